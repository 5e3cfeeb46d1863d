#pragma once
#include "db/Database.h"
#include "shell/informes/ProcesoInforme.h"

#include <QStringList>
#include <cstdint>
#include <vector>

// The technical-indices report of one reference year for some farmers.
namespace IndicesTec {

inline const QString kPlantillaIndicesTecnicos = QStringLiteral("IndTecnicos.rpt");
inline const QString kTituloIndicesTecnicos = QStringLiteral(" Índices Técnicos");

// The scratch tables the report empties, in this order. X_Tmp5, X_Tmp9 and
// X_Tmp10 stay empty.
const QStringList& tablasIndicesTecnicos();

// The run: empties the report's tables and, for every farmer of the list that
// exists (ordered by name and surname), writes a header row into X_Temp and
// the rows of each section:
//   X_Temp1      3 rows  census at the year's end and culls by parity class
//   X_Tmp3       1 row   shares of the cows' conformation classes
//   X_Temp2     12 rows  calvings by month, December of N - 1 first
//   X_TempGraph  4 rows  shares of the calvings by season
//   X_Tmp4       1 row   weaning, AI births, calf conformation, fattening
//   X_Tmp6       4 rows  calving intervals by parity group, incomplete cycles
//   X_Tmp7       4 rows  calf mortality
//   X_Tmp8       4 rows  calves lost to late pregnancy and to mortality
// Each section is worked out for all the farmers at once and written farmer
// by farmer; every row carries the farmer's code (X_Temp in C1). The
// progress goes 7 %, 15 %, 23 %, 47 %, 59 %, 78 %, 89 %, 100 % of 100, and
// the progress window is unloaded at the end. The rows go in one transaction
// that is kept when a section fails: the rows written before stay, the
// progress is left as it is for the dialog to unload, and the error
// (ErrorApp) names the section that failed.
void LlenarIndicesTecnicos(db::Database& db, int anioRef, const std::vector<std::int64_t>& ganaderos,
                           AvanceInforme& avance);

}  // namespace IndicesTec
