#pragma once
#include "db/Database.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The IPR sheet's values of a farm: five texts kept as typed in T_IPR
// (PrimVac, PrimNov, InvVac, InvNov, Blanco). They live in the farm's T_IPR
// row without a year, apart from the breeding-period lines (one row per
// year), so that neither writer erases the other's columns. Older files may
// hold them in a year row: the farm's first row in year order then serves,
// and the first save of either writer moves them into the sheet's own row.
namespace ficha_ipr {

const QStringList& columnas();

// The sheet's five texts ("" for Null); all empty when the farm has none.
QStringList leer(std::int64_t ganadero);

// Writes the five texts (Null when empty) into the farm's sheet row, adding
// it when missing; one transaction.
void guardar(std::int64_t ganadero, const QStringList& valores);

// When the farm has no row without a year, the sheet's values found in its
// year rows (the lowest year that has any) move into a row of their own.
// Runs inside the caller's transaction.
void apartar(db::Database& db, std::int64_t ganadero);

// The name the sheet shows for a farmer: his nickname, or his name and
// surnames; nothing when no farmer has the code.
std::optional<QString> nombreGanadero(std::int64_t ganadero);

}  // namespace ficha_ipr
