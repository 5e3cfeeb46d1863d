#pragma once
#include "shell/informes/ProcesoInforme.h"

#include <cstdint>

// The cows of a farmer in reference year `anio` (1 December of the year
// before to 30 November): not culled before it began, not bought after it
// ended, and with a breeding cycle of that year or earlier; each with her
// latest such cycle. Only cycles opened by a calving count unless
// conNovillas (heifers in their first cycle). One X_Temp row per cow.
CorridaInforme corridaListaVacas(std::int64_t ganadero, int anio, bool conNovillas);

// The list: "rVacas.rpt", or "rTVacas.rpt" with the farm's bulls, titled
// " Vacas ", the year in the parameter "Titulo" as " (2005)".
PeticionInforme peticionListaVacas(const QString& anio, bool conToros);
