#pragma once
#include "db/Database.h"
#include "shell/informes/ProcesoInforme.h"

#include <cstdint>
#include <vector>

// The summary of one farm's technical indices over several reference years.
namespace IndicesTec {

inline const QString kPlantillaResumenIT = QStringLiteral("ResumenIT.rpt");
inline const QString kTituloResumenIT = QStringLiteral(" Resumen de Índices Ténicos");

// The reference years in which the farm's cows have breeding cycles, ascending.
std::vector<int> DameAniosGanadero(db::Database& db, std::int64_t ganadero);

// The run: empties X_Temp and writes one row per year of `anios` in which the
// farm's cows have breeding cycles, ascending (nothing when the farmer does
// not exist). Each row: C1 "Nombre Apellidos - Localidad", C2 the phones,
// C3 the year, C4 average calved cows, C5 calves, C6 winter calvings (%,
// 1 December to the end of February; Null without calvings), C7 calf
// mortality (%), C8 AI calvings (%), C9 weaning age and C10 daily gain of
// the calves of later calvings, C11 fattening (% of the calves; "0" without
// calves), C12 abortions (%), C13 calving interval, C14 productivity losses
// (%), C15 autumn calvings (%, September to November; Null without
// calvings). Calvings count once per cow and date over the whole year,
// whatever their reference year. The progress goes 5 %, 25 %, then per year
// from 38 % (never past 65 %), 78 % and 95 %, and 100 %.
void LlenarResumenIT(db::Database& db, std::int64_t ganadero, const std::vector<int>& anios, AvanceInforme& avance);

}  // namespace IndicesTec
