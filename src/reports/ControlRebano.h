#pragma once
#include "shell/informes/ProcesoInforme.h"

#include <cstdint>
#include <optional>

// The herd-control sheet of one farmer: one X_Temp row per cow still in the
// herd (no FechaBaja), the cows marked "X" first, then "Parto + 40d", then
// the others; each with her latest cycle's calving (the latest or the next
// one), its number, her last service and her herd-control mark and note.
// Without a farmer, the cows of every farm (the benchmark's whole association).
CorridaInforme corridaControlRebaño(std::optional<std::int64_t> ganadero);

// The report: "ControlRebaño.rpt", titled " Controles de Rebaño"; only the
// cows in reproductive control (reference year up to this calendar year)
// when soloEnControl.
PeticionInforme peticionControlRebaño(bool soloEnControl);
