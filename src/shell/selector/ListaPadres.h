#pragma once
#include "db/Database.h"

#include <cstdint>

// The sire list of one farm, rebuilt in X_Selector by every sire search:
// first the farm's own bulls, then the bulls of every farm nicknamed
// 'Otros Toros', then the common AI bulls of farmer 1; within each, by farm
// nickname and composed name. Each bull comes once, in the first of these
// lists that holds it. id numbers the rows from 1 in that order; Baja is 1
// for a bull with a removal date. Removed bulls are listed too.
// Runs in one transaction: the table is never left half filled.
// Returns the number of rows written.
std::int64_t rellenarListaPadres(db::Database& base, std::int64_t granja);
