#pragma once
#include "db/Database.h"

#include <cstdint>
#include <optional>

// The addresses of farmers and veterinarians, T_Direcciones: key
// (Id_Direccion, Id_GV), Id_GV being the owner's code. The numbers run over
// the whole table, farmers' and veterinarians' rows alike, so that a number
// is unique by itself and readers may look an address up by it alone.
namespace direcciones {

// The highest address number plus 1; 1 for an empty table.
std::int64_t siguienteNumero(db::Database& base);

// The owner's address row; nothing when it is missing.
std::optional<db::Row> leer(db::Database& base, std::int64_t numero, std::int64_t dueno);

// Rewrites the owner's address row in place with these columns, or adds it.
void escribir(db::Database& base, std::int64_t numero, std::int64_t dueno, const db::Fields& columnas);

// Removes the owner's address row.
void borrar(db::Database& base, std::int64_t numero, std::int64_t dueno);

}  // namespace direcciones
