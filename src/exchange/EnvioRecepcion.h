#pragma once
#include <QString>

// A veterinarian's installation and the office exchange its whole database:
// the send copies it to an exchange file, the receive replaces it with the
// file the office prepared. Both work on the program's connection.
namespace envio {

// The send: the journal row "Exportar Datos al Servidor" goes into the open
// database, which is then copied whole (with that row) to `destino`, written
// beside it and renamed over it. On failure the journal row is deleted again
// and an existing `destino` is as it was. Throws ErrorApp (kMismoFichero
// when `destino` is the open database's file).
void EnviarBase(const QString& destino);

// The receive: `origen` must be a database with the program's tables
// (ErrorApp otherwise, nothing changed). What a killed receive left (the
// copy beside the database, a backup half written) goes; then `origen` is
// copied beside the open database; the journal row "Importar Datos del
// Servidor" goes into the open database, which is then backed up (prefix
// DB_VacunoP, see intercambio::copiaDeSeguridad) and replaced by the copy in
// one rename while the connection is closed; the connection is opened again
// on the same path, now the received database. On any failure the open
// database is as it was (without that journal row), and open. Returns the
// backup's path.
QString RecibirBase(const QString& origen);

}  // namespace envio
