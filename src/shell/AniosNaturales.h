#pragma once
#include "db/Database.h"

#include <functional>

// The current calendar year's empty health rows (body condition, IBR/BVD,
// Neospora, mastitis vaccination) for every cow still in the herd. Rows that
// exist are left as they are; a second run in the same year adds nothing.
namespace anios_naturales {

// Progress: (steps done, steps in all).
using Avance = std::function<void(int hecho, int total)>;

// Adds the missing rows in one transaction: all of them or, on a failure,
// none (the error goes back to the caller). Returns the rows added.
std::int64_t InicializarAniosNaturales(db::Database& base, int anio, const Avance& avance = {});

}  // namespace anios_naturales
