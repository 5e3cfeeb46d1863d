#pragma once
// The herd-index calculators: plain functions over the open database, each
// for one farm (Id_Ganadero) and one reference year, called by the index
// reports and the farm window.
#include "Censo.h"
#include "Definiciones.h"
#include "Inventario.h"
#include "PartosTerneros.h"
#include "UnidadesGanaderas.h"
