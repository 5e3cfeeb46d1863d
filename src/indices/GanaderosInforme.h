#pragma once
#include "db/Database.h"
#include "shell/informes/ProcesoInforme.h"

#include <QString>
#include <cstdint>
#include <vector>

// The farmers of an index report, with the texts of their header.
namespace IndicesTec {

struct GanaderoInforme {
    std::int64_t id = 0;
    QString nombre;        // "Nombre Apellidos - Localidad", each Null part as ""
    db::Value telefonos;   // "P / M", "P", " / M"; Null when the address has neither
};

// The farmers of the list that exist, in Spanish order of name and surname,
// each with the address row his Id_Direccion names (a farmer without one
// gets a name ending in " - " and no phones).
std::vector<GanaderoInforme> DameGanaderosInforme(db::Database& db, const std::vector<std::int64_t>& lista);

// The header row of X_Temp of the technical indices and the inventory:
// C1 the farmer's code, C2 his name, C3 his phones, C4 the reference year.
void escribirCabecera(FilasInforme& filas, const GanaderoInforme& g, int anioRef);

}  // namespace IndicesTec
