#include "db/Collations.h"

#include <QCollator>
#include <QLocale>
#include <sqlite3.h>

namespace db {

namespace {

int asciiLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

int noCase(void*, int na, const void* a, int nb, const void* b) {
    return compararSinMayusculas(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

int espanol(void*, int na, const void* a, int nb, const void* b) {
    return compararEspanol(QString::fromUtf8(static_cast<const char*>(a), na),
                           QString::fromUtf8(static_cast<const char*>(b), nb));
}

}  // namespace

int compararSinMayusculas(const char* a, int na, const char* b, int nb) {
    // Fast path over ASCII; from the first other character on, Unicode case folding.
    int i = 0;
    for (; i < na && i < nb; ++i) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[i]);
        if (ca >= 0x80 || cb >= 0x80) break;
        if (int d = asciiLower(ca) - asciiLower(cb)) return d;
    }
    if (i == na || i == nb) return (na - i) == (nb - i) ? 0 : (i == na ? -1 : 1);
    return QString::compare(QString::fromUtf8(a + i, na - i), QString::fromUtf8(b + i, nb - i), Qt::CaseInsensitive);
}

int compararEspanol(const QString& a, const QString& b) {
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    int r = collator.compare(a, b);
    return r != 0 ? r : QString::compare(a, b, Qt::CaseInsensitive);
}

void registrarColaciones(sqlite3* handle) {
    sqlite3_create_collation(handle, "NOCASE", SQLITE_UTF8, nullptr, noCase);
    sqlite3_create_collation(handle, "ESP", SQLITE_UTF8, nullptr, espanol);
}

}  // namespace db
