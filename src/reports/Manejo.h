#pragma once
#include "shell/informes/ProcesoInforme.h"

#include <cstdint>

// The management sheet of a farm for calendar year `anio`: one X_Temp row
// with the average herd in livestock units over the reference year that
// ends on 30 November of `anio`, the grouping of calvings, the fertilised
// share of the area and the stocking rate, the common pastures, the winter
// feeding and the production system of that year. No row when the farmer
// does not exist.
CorridaInforme corridaManejo(std::int64_t ganadero, int anio);
// "MANEJO.RPT", titled " Manejo", the year in "AñoRef".
PeticionInforme peticionManejo(const QString& anio);
