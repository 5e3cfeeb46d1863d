#pragma once
#include "db/Database.h"
#include "exchange/Intercambio.h"

#include <QString>

// The office's export of one veterinarian's farms (the file the veterinarian
// then installs as his personal database).
namespace exportacion {

// Writes at `destino` the database `origen` reduced to the farmers of the
// veterinarian whose login name is `usuarioVet` and the holders of the
// common AI bulls (TorosComun 'Sí'), with everything that hangs on them:
// their addresses, farm years, fattening batches, cows with their cycles,
// services, calves and health rows, and bulls with their tests. Address rows
// of other owners stay unless their Id_GV is the code of a farmer left out.
// The veterinarians and the fixed lists go whole; the journal keeps the rows
// of `usuarioOficina` only; the office users (Claves) and the report scratch
// tables travel empty.
//
// The file is built under a scratch name beside `destino` in one
// transaction, with the tables, columns and indexes of `origen`, and renamed
// over `destino` only when complete: on any failure (or an exception from
// `progreso`) the scratch file goes and an existing `destino` is as it was.
// `origen` is only read. Throws ErrorApp kSinVeterinario when no
// veterinarian has that login name, kMismoFichero when `destino` is
// `origen`'s file. Returns the number of farmers written.
std::int64_t Exportar(db::Database& origen, const QString& usuarioVet, const QString& usuarioOficina,
                      const QString& destino, const intercambio::Progreso& progreso = {});

}  // namespace exportacion
