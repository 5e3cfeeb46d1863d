#include "db/DbErrors.h"

#include <sqlite3.h>

namespace db {

ErrorApp errorFromHandle(sqlite3* handle, int rc) {
    const int primary = rc & 0xff;
    QString detail = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
    QString text;
    switch (primary) {
        case SQLITE_CONSTRAINT: text = QStringLiteral("El registro infringe una clave o una restricción de la tabla"); break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: text = QStringLiteral("La base de datos está en uso por otro proceso"); break;
        case SQLITE_READONLY: text = QStringLiteral("La base de datos es de solo lectura"); break;
        case SQLITE_FULL: text = QStringLiteral("No queda espacio en el disco"); break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: text = QStringLiteral("El fichero no es una base de datos válida"); break;
        case SQLITE_CANTOPEN: text = QStringLiteral("No se puede abrir el fichero de la base de datos"); break;
        default: break;
    }
    if (text.isEmpty()) return ErrorApp(primary, detail);
    return ErrorApp(primary, text + QStringLiteral(" (") + detail + QStringLiteral(")"));
}

}  // namespace db
