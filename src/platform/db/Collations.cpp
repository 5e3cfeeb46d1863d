/*
 * Registers on an SQLite connection the program's own NOCASE and ESP collations and a "like"
 * function taking two or three arguments, all working on UTF-8 text. NOCASE folds ASCII letters
 * directly and hands the rest to Qt's case-insensitive comparison. ESP uses a Spanish QCollator
 * and breaks its ties with a case-insensitive comparison. LIKE compiles its pattern into
 * case-folded letters, "_" and "%", caches it on the SQLite context across rows, and matches with
 * one backtrack point. comoSinMayusculas runs the same matcher on QStrings outside SQL.
 */
#include "db/Collations.h"

#include <QCollator>
#include <QLocale>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace db {

namespace {

// Folds A-Z only; bytes from 0x80 on are left to the Unicode path.
int asciiLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// SQLite passes texts that are not NUL-terminated, so the byte counts bound them.
int noCase(void*, int na, const void* a, int nb, const void* b) {
    return compararSinMayusculas(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

int espanol(void*, int na, const void* a, int nb, const void* b) {
    return compararEspanol(QString::fromUtf8(static_cast<const char*>(a), na),
                           QString::fromUtf8(static_cast<const char*>(b), nb));
}

// A LIKE pattern taken apart once per statement: literal letters (folded),
// "_" and "%".
struct Patron {
    // Letra is one literal character, Uno stands for "_" and Varios for "%".
    enum class Tipo : std::uint8_t { Letra, Uno, Varios };
    struct Pieza {
        Tipo tipo;
        char32_t letra;
    };
    std::vector<Pieza> piezas;
    char32_t escape = 0;
    bool valido = true;  // an escape character at the end matches nothing
};

Patron compilar(const QString& patron, char32_t escape) {
    Patron p;
    p.escape = escape;
    // Works on code points, so "_" matches one whole character even when it takes several UTF-8
    // bytes.
    const auto letras = patron.toUcs4();
    for (qsizetype i = 0; i < letras.size(); ++i) {
        const char32_t c = letras[i];
        if (escape && c == escape) {
            if (++i == letras.size()) {
                p.valido = false;
                break;
            }
            p.piezas.push_back({Patron::Tipo::Letra, QChar::toCaseFolded(letras[i])});
        } else if (c == U'%') {
            // Consecutive "%" collapse into one piece, so "a%%b" compiles like "a%b".
            if (p.piezas.empty() || p.piezas.back().tipo != Patron::Tipo::Varios) p.piezas.push_back({Patron::Tipo::Varios, 0});
        } else if (c == U'_') {
            p.piezas.push_back({Patron::Tipo::Uno, 0});
        } else {
            p.piezas.push_back({Patron::Tipo::Letra, QChar::toCaseFolded(c)});
        }
    }
    return p;
}

// Wildcard matching with one backtrack point (the last "%"), over n folded
// letters given by letra(i).
template <class Letra>
bool coincide(const Patron& p, size_t n, Letra letra) {
    if (!p.valido) return false;
    const auto& pz = p.piezas;
    const size_t m = pz.size();
    size_t t = 0, i = 0, varios = m, desde = 0;
    while (t < n) {
        if (i < m && (pz[i].tipo == Patron::Tipo::Uno || (pz[i].tipo == Patron::Tipo::Letra && pz[i].letra == letra(t)))) {
            ++i;
            ++t;
        } else if (i < m && pz[i].tipo == Patron::Tipo::Varios) {
            varios = i++;
            desde = t;
        } else if (varios < m) {
            i = varios + 1;
            t = ++desde;
        } else {
            return false;
        }
    }
    while (i < m && pz[i].tipo == Patron::Tipo::Varios) ++i;
    return i == m;
}

bool coincideUtf8(const Patron& p, const unsigned char* texto, int n) {
    bool ascii = true;
    // Pure ASCII text is folded byte by byte with no decoding; any other text is decoded and each
    // code point case-folded.
    for (int i = 0; i < n && ascii; ++i) ascii = texto[i] < 0x80;
    if (ascii) return coincide(p, static_cast<size_t>(n), [&](size_t i) { return char32_t(asciiLower(texto[i])); });
    const auto letras = QString::fromUtf8(reinterpret_cast<const char*>(texto), n).toUcs4();
    return coincide(p, static_cast<size_t>(letras.size()), [&](size_t i) { return QChar::toCaseFolded(letras[i]); });
}

// like(pattern, text [, escape]), as SQLite calls it for "text LIKE pattern".
void like(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const auto* patron = sqlite3_value_text(argv[0]);
    const auto* texto = sqlite3_value_text(argv[1]);
    // Leaving no result makes the value NULL, as SQL LIKE gives for a NULL operand.
    if (!patron || !texto) return;  // Null
    char32_t escape = 0;
    if (argc == 3) {
        const auto* e = sqlite3_value_text(argv[2]);
        // A NULL escape gives NULL as well.
        if (!e) return;
        const auto letras = QString::fromUtf8(reinterpret_cast<const char*>(e)).toUcs4();
        if (letras.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = letras[0];
    }
    // Auxdata 0 is tied to the pattern argument: SQLite keeps it while that argument stays the
    // same and drops it when it changes, so only a different escape forces a new compile here.
    auto* compilado = static_cast<Patron*>(sqlite3_get_auxdata(ctx, 0));
    std::unique_ptr<Patron> nuevo;
    if (!compilado || compilado->escape != escape) {
        nuevo = std::make_unique<Patron>(compilar(QString::fromUtf8(reinterpret_cast<const char*>(patron)), escape));
        compilado = nuevo.get();
    }
    const bool r = coincideUtf8(*compilado, texto, sqlite3_value_bytes(argv[1]));
    // Kept for the next row while the pattern stays the same.
    if (nuevo) sqlite3_set_auxdata(ctx, 0, nuevo.release(), [](void* p) { delete static_cast<Patron*>(p); });
    sqlite3_result_int(ctx, r ? 1 : 0);
}

}  // namespace

bool comoSinMayusculas(const QString& texto, const QString& patron, QChar escape) {
    const QByteArray utf8 = texto.toUtf8();
    // A null QChar has code 0, which compilar treats as no escape.
    return coincideUtf8(compilar(patron, escape.unicode()), reinterpret_cast<const unsigned char*>(utf8.constData()),
                        static_cast<int>(utf8.size()));
}

int compararSinMayusculas(const char* a, int na, const char* b, int nb) {
    // Fast path over ASCII; from the first other character on, Unicode case folding.
    int i = 0;
    for (; i < na && i < nb; ++i) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[i]);
        if (ca >= 0x80 || cb >= 0x80) break;
        if (int d = asciiLower(ca) - asciiLower(cb)) return d;
    }
    // One text ran out with every compared byte equal: the texts are equal only when both ended,
    // otherwise the shorter sorts first.
    if (i == na || i == nb) return (na - i) == (nb - i) ? 0 : (i == na ? -1 : 1);
    // The common prefix ends on ASCII bytes, so no multibyte character is split when the rest is
    // decoded.
    return QString::compare(QString::fromUtf8(a + i, na - i), QString::fromUtf8(b + i, nb - i), Qt::CaseInsensitive);
}

int compararEspanol(const QString& a, const QString& b) {
    // Built once on first use and shared by every later call.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    int r = collator.compare(a, b);
    // Collator ties are broken case-insensitively by code unit; only texts that are also equal
    // ignoring case compare equal.
    return r != 0 ? r : QString::compare(a, b, Qt::CaseInsensitive);
}

// Registering "like" for two and three arguments replaces SQLite's built-in LIKE on this
// connection, including the ESCAPE form.
void registrarColaciones(sqlite3* handle) {
    sqlite3_create_collation(handle, "NOCASE", SQLITE_UTF8, nullptr, noCase);
    sqlite3_create_collation(handle, "ESP", SQLITE_UTF8, nullptr, espanol);
    for (int argumentos : {2, 3})
        sqlite3_create_function(handle, "like", argumentos, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, like, nullptr,
                                nullptr);
}

}  // namespace db
