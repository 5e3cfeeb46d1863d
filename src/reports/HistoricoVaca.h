#pragma once
#include "shell/informes/ProcesoInforme.h"

#include <cstdint>

// The cows of a per-cow history: the cow (or cows) with one ear tag,
// whatever her farmer and state; without an ear tag, the farmer's cows, or
// only those still in the herd.
struct VacasHistorico {
    QString crotal;
    std::int64_t ganadero = 0;
    bool soloVivas = true;
};

// Reproductive history: one X_Temp row per breeding cycle of every year,
// cows by farmer and name, each cow's cycles oldest first. "Sólo vivas"
// means not culled (no FechaDesecho).
CorridaInforme corridaHistoricoReproductivo(const VacasHistorico& vacas);
PeticionInforme peticionHistoricoReproductivo();  // "Hts_R.rpt"

// Productive history: one X_Temp row per calf record, in calving-date order
// across the cows. "Sólo vivas" means still in the herd (no FechaBaja).
CorridaInforme corridaHistoricoProductivo(const VacasHistorico& vacas);
PeticionInforme peticionHistoricoProductivo();  // "HTS_P.rpt"
