#pragma once
#include "shell/familias/EditorAnual.h"

// The bull's two yearly health grids, as members of the year-grid editor:
// the serology results (T_PatologiaSem) and the vaccinations with their
// results (T_PatologiaSemR), one line per natural year, latest first.
namespace semental {

MiembroAnual miembroSerologia();
MiembroAnual miembroVacunas();

// Columns of the vaccination grid whose lists hold the farm's vaccination
// dates (IBR, BVD, Neospora), filled for the farm shown.
inline constexpr int kPrimeraColumnaFechas = 2;

}  // namespace semental
