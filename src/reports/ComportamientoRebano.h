#pragma once
#include "shell/informes/ProcesoInforme.h"

#include <cstdint>

// The behaviour of a farmer's herd in reference year `anio`.

// Productive: one X_Temp row per calf record of the farmer's cows (culled
// and sold ones too) of that year, and of the year before while its record
// is incomplete; cows by name.
CorridaInforme corridaComportamientoProductivo(std::int64_t ganadero, int anio);
// "COM_PRO.rpt", with the year as typed in the parameter "AñoRef".
PeticionInforme peticionComportamientoProductivo(const QString& anio);

// Reproductive: one X_Temp row per breeding cycle of that year, and of the
// year before while its data are incomplete, of the farmer's cows not
// culled before calendar year `anio`.
CorridaInforme corridaComportamientoReproductivo(std::int64_t ganadero, int anio);
// "COM_REP.rpt", with the parameter "AñoRef".
PeticionInforme peticionComportamientoReproductivo(const QString& anio);
