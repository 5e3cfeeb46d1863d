/*
 * Turns a failed SQLite result into an ErrorApp. The code is masked to its primary value, which
 * becomes the error number, and the text is chosen by that code. For SQLITE_ERROR and
 * SQLITE_CONSTRAINT the message is parsed to name the table, column or key involved. Other listed
 * codes get a fixed Spanish text, and any case left without text keeps SQLite's own message.
 */
#include "db/DbErrors.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace db {

namespace {

// What follows `prefix` in SQLite's message ("no such table: T_Vacas" -> "T_Vacas").
QString after(const QString& message, const QString& prefix) {
    const qsizetype at = message.indexOf(prefix);
    // Only the first occurrence of prefix counts; the rest of the message is trimmed, and an
    // absent prefix gives "".
    return at < 0 ? QString() : message.mid(at + prefix.size()).trimmed();
}

// A statement that names what the file lacks: "no such table", "no such
// column", "table T has no column named C". Empty for any other message.
QString missingName(const QString& message) {
    // Each pattern is tried in order, and the first one found in the message decides the text.
    if (const QString t = after(message, QStringLiteral("no such table:")); !t.isEmpty())
        return QStringLiteral("La base de datos no tiene la tabla %1").arg(t);
    if (const QString c = after(message, QStringLiteral("no such column:")); !c.isEmpty())
        return QStringLiteral("La base de datos no tiene la columna %1").arg(c);
    // Each capture stops at whitespace: "table T_Vacas has no column named Peso" gives "La tabla
    // T_Vacas no tiene la columna Peso".
    static const QRegularExpression noColumn(QStringLiteral("table (\\S+) has no column named (\\S+)"));
    if (const auto m = noColumn.match(message); m.hasMatch())
        return QStringLiteral("La tabla %1 no tiene la columna %2").arg(m.captured(1), m.captured(2));
    return {};
}

// SQLite's own constraint messages; a trigger's RAISE keeps its own text.
QString constraint(const QString& message) {
    if (const QString c = after(message, QStringLiteral("UNIQUE constraint failed:")); !c.isEmpty())
        return QStringLiteral("Ya existe un registro con esa clave (%1)").arg(c);
    if (const QString c = after(message, QStringLiteral("NOT NULL constraint failed:")); !c.isEmpty())
        return QStringLiteral("Falta un valor obligatorio (%1)").arg(c);
    // Any other constraint message, such as a CHECK or FOREIGN KEY failure, gets the generic text.
    if (message.contains(QStringLiteral("constraint failed")))
        return QStringLiteral("El registro infringe una clave o una restricción de la tabla");
    return {};
}

}  // namespace

ErrorApp errorFromMessage(int rc, const QString& message) {
    // Extended codes carry the primary code in the low byte: SQLITE_CONSTRAINT_UNIQUE (2067) masks
    // to SQLITE_CONSTRAINT (19).
    const int primary = rc & 0xff;
    QString text;
    switch (primary) {
        // A message that names no missing table or column leaves text empty, so SQLite's own
        // message is kept.
        case SQLITE_ERROR: text = missingName(message); break;
        case SQLITE_CONSTRAINT: text = constraint(message); break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: text = QStringLiteral("La base de datos está en uso por otro proceso; inténtelo de nuevo"); break;
        case SQLITE_READONLY: text = QStringLiteral("La base de datos es de solo lectura: no se puede modificar"); break;
        case SQLITE_FULL: text = QStringLiteral("No queda espacio en el disco para la base de datos"); break;
        case SQLITE_CORRUPT: text = QStringLiteral("El fichero de la base de datos está dañado"); break;
        case SQLITE_NOTADB: text = QStringLiteral("El fichero no es una base de datos"); break;
        case SQLITE_IOERR: text = QStringLiteral("Error de lectura o escritura en el fichero de la base de datos"); break;
        case SQLITE_CANTOPEN: text = QStringLiteral("No se puede abrir el fichero de la base de datos"); break;
        default: break;
    }
    // The number is the primary code even when rc was extended, so callers can compare it with the
    // plain SQLITE_ constants.
    return ErrorApp(primary, text.isEmpty() ? message : text);
}

ErrorApp errorFromHandle(sqlite3* handle, int rc) {
    // Without a handle there is no message, so the library's generic text for rc is used.
    return errorFromMessage(rc, QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc)));
}

}  // namespace db
