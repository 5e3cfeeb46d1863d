#pragma once
#include "db/Database.h"
#include "shell/informes/ProcesoInforme.h"

#include <cstdint>
#include <utility>
#include <vector>

// The inventory of a farm with its livestock units, for one reference year.
namespace IndicesTec {

inline const QString kPlantillaParamTecnicos = QStringLiteral("ParamTecnicos.rpt");
inline const QString kTituloParamTecnicos = QStringLiteral(" Inventario");

// The run: empties X_Temp, X_Tmp5 and X_Tmp6 and writes, for every farmer of
// the list that exists (ordered by name and surname):
//   X_Temp  the header row (C1 code, C2 name, C3 phones, C4 year);
//   X_Tmp5  the parameters: N the live fattening animals of the year per 100
//           calves born alive, N1 per 100 calves born (texts, halves away
//           from zero, "0" without calves), N2 the average cows with
//           calvings;
//   X_Tmp6  seven rows, Texto the class, N its count at the start of the
//           year (1 December of N - 1), N1 at its end (1 December of N),
//           N2 its livestock-unit coefficient ("1,5", ...; " " for the
//           suckling calves and the units row), all texts; the last row,
//           "U.G.M.", the livestock units at both moments.
// The progress goes to 7 % for each farmer and to 100 % at the end. The rows
// go in one transaction kept when the run fails.
void LlenarParamTecnicos(db::Database& db, int anioRef, const std::vector<std::int64_t>& ganaderos,
                         AvanceInforme& avance);

// The template's two parameter fields, left set after the report: "Inicio"
// and "Fin", the day of each count ("1/12/23") with "(Inicio)" or "(Fin)"
// on the line under it.
std::vector<std::pair<QString, QString>> parametrosParamTecnicos(int anioRef);

}  // namespace IndicesTec
