#pragma once
#include <QString>
#include <cstdint>

// A farmer leaves the association: de-registered (his records stay, the
// date makes him inactive) or deleted with every record of his farm.
namespace ganadero {

// FechaBaja := the date (a day/month/year text that EsFecha accepts),
// MotivoBaja := the reason, Null when empty. False when no farmer has the
// code (nothing is written).
bool darDeBaja(std::int64_t codigo, const QString& fecha, const QString& motivo);

// The stored reason of the de-registration, "" when there is none.
QString motivoBaja(std::int64_t codigo);

enum class Borrado { Hecho, TorosComunes };

// Deletes the farmer, his address and every row of his farm: the yearly
// tables, the fattening animals, the cows with all their records (each
// through BorrarVaca), the bulls with their yearly tests, the vaccination
// dates and the cows' mastitis vaccinations. One transaction: a failure
// deletes nothing. Farmer 1 holds the common insemination bulls: he is not
// deleted while he has bulls (TorosComunes, nothing deleted).
Borrado borrar(std::int64_t codigo);

}  // namespace ganadero
