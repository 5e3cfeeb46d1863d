#pragma once
#include "shell/informes/ProcesoInforme.h"

#include <cstdint>

// The causes of delayed pregnancy: one X_Temp row per breeding cycle of the
// farmer's cows in reference year `anio` whose IPR_CP is above 42 days,
// culled cows included, with the cycle's last service and its causes.
CorridaInforme corridaDemora(std::int64_t ganadero, int anio);
// "DEMORA.RPT", titled " Causas Demora Preñez", the year in "AñoRef".
PeticionInforme peticionDemora(const QString& anio);
