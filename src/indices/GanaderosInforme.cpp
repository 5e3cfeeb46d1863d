/*
 * Loads the listed farmers that exist, joined to the address their Id_Direccion names, and turns
 * each into the name and phone texts of a report header. escribirCabecera then writes one X_Temp
 * row from those texts.
 */
#include "GanaderosInforme.h"

#include "Apoyo.h"
#include "Convert.h"

namespace IndicesTec {

std::vector<GanaderoInforme> DameGanaderosInforme(db::Database& db, const std::vector<std::int64_t>& lista) {
    std::vector<GanaderoInforme> ganaderos;
    // The whole list is bound once as ?1, and apoyo::enGranjas tests membership against it.
    for (const auto& g : db.query(
             QStringLiteral("SELECT g.Id_Ganadero, g.Nombre, g.Apellidos, d.TelefonoP, d.TelefonoM, d.Localidad"
                            " FROM T_Ganaderos g LEFT JOIN T_Direcciones d"
                            " ON d.Id_GV = g.Id_Ganadero AND d.Id_Direccion = g.Id_Direccion WHERE ") +
                 apoyo::enGranjas(QStringLiteral("g.Id_Ganadero"), QStringLiteral("?1")) +
                 QStringLiteral(" ORDER BY g.Nombre COLLATE ESP, g.Apellidos COLLATE ESP, g.Id_Ganadero"),
             {apoyo::listaGranjas(lista)})) {
        db::Value telefonos;
        // Phones are set only when the address has at least one, otherwise telefonos stays a
        // default Value. For example, P "981" with M Null gives "981".
        if (!g.value(3).isNull() || !g.value(4).isNull())
            telefonos = g.text(3) + (g.value(4).isNull() ? QString() : QStringLiteral(" / ") + g.text(4));
        ganaderos.push_back(
            {g.integer(0), g.text(1) + QLatin1Char(' ') + g.text(2) + QStringLiteral(" - ") + g.text(5), telefonos});
    }
    return ganaderos;
}

void escribirCabecera(FilasInforme& filas, const GanaderoInforme& g, int anioRef) {
    filas.agregar(QStringLiteral("X_Temp"), {{"C1", conv::textoClave(g.id)},
                                             {"C2", g.nombre},
                                             {"C3", g.telefonos},
                                             {"C4", QString::number(anioRef)}});
}

}  // namespace IndicesTec
