#pragma once
#include <QString>

struct sqlite3;

namespace db {

// Text comparison as the program expects it, registered on every connection:
//  - NOCASE (the collation the text columns declare) is replaced by a
//    comparison that ignores case for every letter, not only A-Z: 'ÑANDÚ'
//    equals 'ñandú', 'G-Culón' equals 'g-culón'; accents still count.
//  - ESP orders text for people in Spanish (ñ after n, á with a), ignoring case.
//  - LIKE ignores case for every letter as well ('Ñandú' LIKE 'ñAN%'), with
//    its usual % and _ and an optional ESCAPE character.
// Files stay plain SQLite files: the standard tool reads them with its own
// ASCII-only NOCASE.
void registrarColaciones(sqlite3* handle);

int compararSinMayusculas(const char* a, int na, const char* b, int nb);
int compararEspanol(const QString& a, const QString& b);

// The LIKE comparison: % any run of characters, _ one character, the escape
// character (when given) makes the next character literal. Case is ignored
// for every letter; accents count.
bool comoSinMayusculas(const QString& texto, const QString& patron, QChar escape = QChar());

}  // namespace db
