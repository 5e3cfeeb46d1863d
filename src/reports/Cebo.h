#pragma once
#include "shell/informes/ProcesoInforme.h"

#include <cstdint>

// The fattening report: one X_Temp row per fattening animal of the farmer in
// reference year `anio`, with the mother of an own-bred animal.
CorridaInforme corridaCebo(std::int64_t ganadero, int anio);
// "CEBO.RPT", titled " Cebo", the year as typed in "AñoRef".
PeticionInforme peticionCebo(const QString& anio);
