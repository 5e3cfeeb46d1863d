#pragma once
#include "db/Database.h"
#include "shell/EsquemaPrograma.h"

#include <QString>
#include <QStringList>

// Whether a database file is one of the program's: the login checks the
// personal database, the exchanges every file they receive. A failure is an
// ErrorApp numbered errores::kBaseAjena whose text names the file and says
// what is wrong with it, in Spanish.
namespace comprobar_base {

// An open database that lacks any of `tablas` (by default every table of the
// program's schema; Toros.mdb keeps esquema::tablasToros()) is refused.
void comprobarTablas(db::Database& base, const QStringList& tablas = esquema::tablas());

// The file at `ruta` exists, is not empty, is a SQLite file that opens and
// holds `tablas`. It is only read, never written.
void comprobarFichero(const QString& ruta, const QStringList& tablas = esquema::tablas());

// Runs in `destino` the definition `sql` of object `nombre` (a table, index,
// view or trigger) as the schema of the file `fichero` holds it. It runs as
// exactly one statement: a definition with anything after its statement but
// blanks and comments (which SQLite ignores when it opens the file) runs
// nothing and makes the file no valid database.
void replicarDefinicion(db::Database& destino, const QString& fichero, const QString& nombre, const QString& sql);

}  // namespace comprobar_base
