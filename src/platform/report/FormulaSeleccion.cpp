/*
 * Parses a selection formula into a tree and writes it as a parenthesized SQL condition with bound
 * literals. simbolos splits the text into tokens. Analizador reads them by recursive descent, with
 * "or" over "and" over "not" over primaries. While reading it records each table a field names and
 * limits both the reading depth and the depth and height of the tree it builds. generar then walks
 * the tree, asks a caller-supplied resolver for each column's SQL and pushes each literal as a
 * parameter in the order its "?" appears.
 */
#include "report/FormulaSeleccion.h"

#include "report/ErroresInforme.h"

#include <algorithm>
#include <vector>

namespace informe {

namespace {

// Fin marks the end of the input.
enum class TipoSimbolo { Campo, Texto, Numero, Operador, Palabra, Abre, Cierra, Fin };

struct Simbolo {
    TipoSimbolo tipo = TipoSimbolo::Fin;
    QString texto;   // operator, keyword (lower case), text literal, or "Tabla.Columna"
    db::Value valor;  // number literal
    // A 0-based offset; messages report it plus one.
    int posicion = 0;
};

// How deep a formula may nest: groups (a chain of "and" or "or", a "not")
// inside groups. SQLite's parser accepts about 30 such groups in the form
// the formula is written to SQL; the statement around it takes a few more.
constexpr int kAnidamientoMaximo = 20;
// How tall the formula's expression may grow: each link of a chain is a
// level. SQLite refuses expressions taller than 1000.
constexpr int kAlturaMaxima = 900;
// How much of a formula an error message quotes.
constexpr int kTextoCitado = 200;

[[noreturn]] void fallo(const QString& formula, const QString& motivo) {
    // Quotes at most the first 200 characters, then "...".
    const QString citada = formula.size() > kTextoCitado ? formula.left(kTextoCitado) + QStringLiteral("...") : formula;
    throw ErrorApp(errores::kFormulaNoValida,
                   QStringLiteral("Fórmula de selección no válida (%1): %2").arg(motivo, citada));
}

// Always ends with a Fin token at position n, so the parser can call actual() at the end of input.
std::vector<Simbolo> simbolos(const QString& f) {
    std::vector<Simbolo> r;
    int i = 0;
    const int n = static_cast<int>(f.size());
    while (i < n) {
        const QChar c = f[i];
        if (c.isSpace()) { ++i; continue; }
        Simbolo s;
        s.posicion = i;
        if (c == QLatin1Char('{')) {
            // A field runs to the first closing brace, so braces cannot nest.
            const int fin = f.indexOf(QLatin1Char('}'), i + 1);
            if (fin < 0) fallo(f, QStringLiteral("falta \"}\""));
            s.tipo = TipoSimbolo::Campo;
            // The content is trimmed; for example, "{ Clientes.Nombre }" becomes
            // "Clientes.Nombre".
            s.texto = f.mid(i + 1, fin - i - 1).trimmed();
            i = fin + 1;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quote inside is written twice, as in 'O''Neill'.
            s.tipo = TipoSimbolo::Texto;
            ++i;
            for (;;) {
                if (i >= n) fallo(f, QStringLiteral("texto sin cerrar"));
                if (f[i] == c) {
                    // Only the opening quote character ends the text, so a text in double quotes
                    // keeps any apostrophes.
                    if (i + 1 < n && f[i + 1] == c) { s.texto += c; i += 2; continue; }
                    ++i;
                    break;
                }
                s.texto += f[i++];
            }
        } else if (c.isDigit() || (c == QLatin1Char('-') && i + 1 < n && f[i + 1].isDigit())) {
            int j = i + 1;
            while (j < n && f[j].isDigit()) ++j;
            bool decimal = false;
            if (j < n && f[j] == QLatin1Char('.')) {
                decimal = true;
                ++j;
                while (j < n && f[j].isDigit()) ++j;
            }
            const QString t = f.mid(i, j - i);
            bool ok = false;
            if (decimal) s.valor = t.toDouble(&ok);
            else s.valor = static_cast<long long>(t.toLongLong(&ok));
            if (!ok) fallo(f, QStringLiteral("número no válido: %1").arg(t));
            s.tipo = TipoSimbolo::Numero;
            i = j;
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            s.tipo = c == QLatin1Char('(') ? TipoSimbolo::Abre : TipoSimbolo::Cierra;
            ++i;
        } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            s.tipo = TipoSimbolo::Operador;
            s.texto = c;
            ++i;
            // Only <=, >= and <> take two characters. "=" never takes a second one, so "==" gives
            // two "=" tokens and the parser rejects it.
            if (i < n && (f[i] == QLatin1Char('=') || (c == QLatin1Char('<') && f[i] == QLatin1Char('>'))) &&
                c != QLatin1Char('=')) {
                s.texto += f[i];
                ++i;
            }
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (f[j].isLetterOrNumber() || f[j] == QLatin1Char('_'))) ++j;
            s.tipo = TipoSimbolo::Palabra;
            // Lowercased, so keywords are case-insensitive; any other word is rejected, so columns
            // must be written in braces.
            s.texto = f.mid(i, j - i).toLower();
            static const QStringList conocidas{"and", "or", "not", "isnull", "true", "false"};
            if (!conocidas.contains(s.texto)) fallo(f, QStringLiteral("no se admite \"%1\"").arg(f.mid(i, j - i)));
            i = j;
        } else {
            fallo(f, QStringLiteral("no se admite \"%1\"").arg(c));
        }
        r.push_back(s);
    }
    Simbolo fin;
    fin.posicion = n;
    r.push_back(fin);
    return r;
}

}  // namespace

struct FormulaSeleccion::Nodo {
    enum class Tipo { Y, O, No, Comparar, EsNulo, Constante };
    Nodo() = default;
    Nodo(const Nodo&) = delete;
    Nodo& operator=(const Nodo&) = delete;
    ~Nodo();

    Tipo tipo = Tipo::Constante;
    // Y and O: the terms of the chain, two or more; No: the one it negates.
    std::vector<std::unique_ptr<Nodo>> hijos;
    int anidamiento = 0;  // groups inside groups, this one included
    int altura = 2;       // levels of the expression SQLite builds
    QString operador;
    // Operands of a comparison (or the column of EsNulo): a column when
    // tabla is not empty, else the literal in `valor`.
    struct Operando {
        QString tabla, columna;
        db::Value valor;
    } izquierda, derecha;
    // The value of a Constante node.
    bool constante = true;
};

// Freed without recursion, however the tree was built.
FormulaSeleccion::Nodo::~Nodo() {
    // A node's children are moved into a work list, and each popped node's children are moved out
    // before that node dies. When a popped node is destroyed its hijos is already empty, so
    // destruction never recurses.
    std::vector<std::unique_ptr<Nodo>> pendientes = std::move(hijos);
    while (!pendientes.empty()) {
        std::unique_ptr<Nodo> n = std::move(pendientes.back());
        pendientes.pop_back();
        for (auto& h : n->hijos) pendientes.push_back(std::move(h));
        n->hijos.clear();
    }
}

namespace {

using Nodo = FormulaSeleccion::Nodo;

class Analizador {
public:
    // Tokenizes the whole formula at construction, so token errors are thrown here. f_ refers to
    // the caller's text, which must outlive the analyzer.
    Analizador(const QString& f, QStringList& tablas) : f_(f), s_(simbolos(f)), tablas_(tablas) {}

    std::unique_ptr<Nodo> todo() {
        auto n = o();
        // After the full "or" expression only Fin may remain.
        if (actual().tipo != TipoSimbolo::Fin) fallo(f_, QStringLiteral("sobra texto desde la posición %1").arg(actual().posicion + 1));
        return n;
    }

private:
    const Simbolo& actual() const { return s_[i_]; }
    bool esPalabra(const char* p) const { return actual().tipo == TipoSimbolo::Palabra && actual().texto == QLatin1String(p); }

    // A group over `hijos`, with its depth checked: a chain is one group
    // and one level of the expression per link, a "not" one of each.
    std::unique_ptr<Nodo> grupo(Nodo::Tipo t, std::vector<std::unique_ptr<Nodo>> hijos) {
        auto n = std::make_unique<Nodo>();
        n->tipo = t;
        int anidamiento = 0, altura = 0;
        for (const auto& h : hijos) {
            anidamiento = std::max(anidamiento, h->anidamiento);
            altura = std::max(altura, h->altura);
        }
        n->anidamiento = anidamiento + 1;
        // A chain of k terms adds k-1 levels, and a "not" adds 1. For example, "a and b and c"
        // over leaves of height 2 gives height 4 and nesting 1.
        n->altura = altura + std::max<int>(1, static_cast<int>(hijos.size()) - 1);
        n->hijos = std::move(hijos);
        if (n->anidamiento > kAnidamientoMaximo)
            fallo(f_, QStringLiteral("anidada a más de %1 niveles").arg(kAnidamientoMaximo));
        if (n->altura > kAlturaMaxima) fallo(f_, QStringLiteral("demasiado larga"));
        return n;
    }

    // A chain of `palabra` ("and", "or") over the terms `termino` reads.
    template <class F>
    std::unique_ptr<Nodo> cadena(Nodo::Tipo t, const char* palabra, F termino) {
        auto primero = termino();
        if (!esPalabra(palabra)) return primero;
        std::vector<std::unique_ptr<Nodo>> hijos;
        hijos.push_back(std::move(primero));
        while (esPalabra(palabra)) {
            ++i_;
            hijos.push_back(termino());
            // Caps the number of terms before grupo runs, so a long chain stops growing early.
            if (static_cast<int>(hijos.size()) > kAlturaMaxima) fallo(f_, QStringLiteral("demasiado larga"));
        }
        return grupo(t, std::move(hijos));
    }

    std::unique_ptr<Nodo> o() { return cadena(Nodo::Tipo::O, "or", [this] { return y(); }); }
    std::unique_ptr<Nodo> y() { return cadena(Nodo::Tipo::Y, "and", [this] { return no(); }); }
    std::unique_ptr<Nodo> no() {
        int negaciones = 0;
        // Each "not" counts as an open group while its operand is read, so a run of "not"s is also
        // limited to kAnidamientoMaximo.
        for (; esPalabra("not"); ++i_, ++negaciones) abrir();
        auto n = primario();
        // Wraps the innermost "not" first and closes one open group per "not".
        for (; negaciones > 0; --negaciones, --abiertos_) {
            std::vector<std::unique_ptr<Nodo>> hijo;
            hijo.push_back(std::move(n));
            n = grupo(Nodo::Tipo::No, std::move(hijo));
        }
        return n;
    }

    // One more group open while reading (a parenthesis, a "not"): reading
    // never goes deeper than a formula may nest, so it needs little stack.
    void abrir() {
        if (++abiertos_ > kAnidamientoMaximo) fallo(f_, QStringLiteral("anidada a más de %1 niveles").arg(kAnidamientoMaximo));
    }

    void esperar(TipoSimbolo t, const char* que) {
        if (actual().tipo != t) fallo(f_, QStringLiteral("se esperaba %1 en la posición %2").arg(QLatin1String(que)).arg(actual().posicion + 1));
        ++i_;
    }

    Nodo::Operando operando() {
        Nodo::Operando op;
        const Simbolo& s = actual();
        switch (s.tipo) {
            case TipoSimbolo::Campo: {
                const int punto = s.texto.indexOf(QLatin1Char('.'));
                // Rejects a field with no dot, a leading dot or a trailing dot, such as {Nombre},
                // {.Nombre} or {Tabla.}.
                if (punto <= 0 || punto == s.texto.size() - 1)
                    fallo(f_, QStringLiteral("el campo {%1} debe ser {Tabla.Columna}").arg(s.texto));
                op.tabla = s.texto.left(punto).trimmed();
                op.columna = s.texto.mid(punto + 1).trimmed();
                bool ya = false;
                // Tables are kept once each, case-insensitively, in the spelling first seen.
                for (const QString& t : tablas_) ya = ya || t.compare(op.tabla, Qt::CaseInsensitive) == 0;
                if (!ya) tablas_ << op.tabla;
                break;
            }
            case TipoSimbolo::Texto: op.valor = s.texto; break;
            case TipoSimbolo::Numero: op.valor = s.valor; break;
            default: fallo(f_, QStringLiteral("se esperaba un campo o un valor en la posición %1").arg(s.posicion + 1));
        }
        ++i_;
        return op;
    }

    std::unique_ptr<Nodo> primario() {
        if (actual().tipo == TipoSimbolo::Abre) {
            ++i_;
            abrir();
            // Parentheses add no node: "(a)" returns a's node and counts only toward the reading
            // depth.
            auto n = o();
            esperar(TipoSimbolo::Cierra, "\")\"");
            --abiertos_;
            return n;
        }
        if (esPalabra("true") || esPalabra("false")) {
            auto n = std::make_unique<Nodo>();
            // A Constante node, the default type, holding true or false.
            n->constante = esPalabra("true");
            ++i_;
            return n;
        }
        if (esPalabra("isnull")) {
            ++i_;
            esperar(TipoSimbolo::Abre, "\"(\"");
            auto n = std::make_unique<Nodo>();
            n->tipo = Nodo::Tipo::EsNulo;
            // isnull takes a field only, never a literal.
            if (actual().tipo != TipoSimbolo::Campo) fallo(f_, QStringLiteral("isnull lleva un campo {Tabla.Columna}"));
            n->izquierda = operando();
            esperar(TipoSimbolo::Cierra, "\")\"");
            return n;
        }
        // Anything else is a comparison; both sides may be literals, so "1 = 1" becomes "? = ?".
        auto n = std::make_unique<Nodo>();
        n->tipo = Nodo::Tipo::Comparar;
        n->izquierda = operando();
        if (actual().tipo != TipoSimbolo::Operador) fallo(f_, QStringLiteral("se esperaba un operador de comparación en la posición %1").arg(actual().posicion + 1));
        // The operator's text is copied as it is into the SQL.
        n->operador = actual().texto;
        ++i_;
        n->derecha = operando();
        return n;
    }

    const QString& f_;
    std::vector<Simbolo> s_;
    size_t i_ = 0;
    int abiertos_ = 0;
    QStringList& tablas_;
};

// Recursion happens only through Y, O and No nodes, so its depth is bounded by the nesting limit.
void generar(const Nodo& n, const FormulaSeleccion::ResolverColumna& r, CondicionSql& out) {
    auto operando = [&](const Nodo::Operando& op) {
        if (!op.tabla.isEmpty()) {
            out.sql += r(op.tabla, op.columna);
        } else {
            // The left operand is written before the right and children in sequence, so parameters
            // follow the order of their placeholders.
            out.sql += QLatin1Char('?');
            out.parametros.push_back(op.valor);
        }
    };
    switch (n.tipo) {
        case Nodo::Tipo::Y:
        case Nodo::Tipo::O:
            out.sql += QLatin1Char('(');
            for (size_t i = 0; i < n.hijos.size(); ++i) {
                if (i > 0) out.sql += n.tipo == Nodo::Tipo::Y ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
                generar(*n.hijos[i], r, out);
            }
            out.sql += QLatin1Char(')');
            break;
        case Nodo::Tipo::No:
            out.sql += QStringLiteral("(NOT ");
            generar(*n.hijos.front(), r, out);
            out.sql += QLatin1Char(')');
            break;
        case Nodo::Tipo::Comparar:
            operando(n.izquierda);
            out.sql += QLatin1Char(' ') + n.operador + QLatin1Char(' ');
            operando(n.derecha);
            break;
        case Nodo::Tipo::EsNulo:
            operando(n.izquierda);
            out.sql += QStringLiteral(" IS NULL");
            break;
        // Constants are written as 1 or 0.
        case Nodo::Tipo::Constante: out.sql += n.constante ? QStringLiteral("1") : QStringLiteral("0"); break;
    }
}

}  // namespace

FormulaSeleccion::FormulaSeleccion() = default;
FormulaSeleccion::~FormulaSeleccion() = default;
FormulaSeleccion::FormulaSeleccion(FormulaSeleccion&&) noexcept = default;
FormulaSeleccion& FormulaSeleccion::operator=(FormulaSeleccion&&) noexcept = default;

FormulaSeleccion FormulaSeleccion::analizar(const QString& texto) {
    FormulaSeleccion f;
    f.texto_ = texto;
    // The text is kept even when blank; a blank formula has no tree.
    if (texto.trimmed().isEmpty()) return f;
    // Fills tablas_ while parsing and throws kFormulaNoValida on any error.
    f.raiz_ = Analizador(texto, f.tablas_).todo();
    return f;
}

CondicionSql FormulaSeleccion::sql(const ResolverColumna& resolver) const {
    CondicionSql c;
    // With no tree the condition's SQL is empty and it has no parameters.
    if (raiz_) generar(*raiz_, resolver, c);
    return c;
}

}  // namespace informe
