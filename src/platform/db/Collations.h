#pragma once
#include <QString>

struct sqlite3;

namespace db {

// Text comparison as the program expects it, registered on every connection:
//  - NOCASE (the collation the text columns declare) is replaced by a
//    comparison that ignores case for every letter, not only A-Z: 'ÑANDÚ'
//    equals 'ñandú', 'G-Culón' equals 'g-culón'; accents still count.
//  - ESP orders text for people in Spanish (ñ after n, á with a), ignoring case.
// Files stay plain SQLite files: the standard tool reads them with its own
// ASCII-only NOCASE.
void registrarColaciones(sqlite3* handle);

int compararSinMayusculas(const char* a, int na, const char* b, int nb);
int compararEspanol(const QString& a, const QString& b);

}  // namespace db
