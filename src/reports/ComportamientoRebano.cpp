/*
 * Builds the two herd-behaviour runs for one farmer. Both use the cow query from consultaVacas,
 * which orders the cows by name and takes the farmer as its first parameter. For each cow, both
 * re-bind a per-cow query held in a shared LecturasVaca and emit one X_Temp row per record it
 * returns. The productive run reads T_Partos. The reproductive run reads cycles through
 * consultaCiclosVaca and adds a cull-year condition to the cow query, and with it a second
 * parameter.
 */
#include "reports/ComportamientoRebano.h"

#include "reports/FilasRebano.h"

#include <memory>

namespace {

// The condition is spliced after the farmer test, so it must begin with " AND" and its
// placeholders come after the farmer's.
QString consultaVacas(const QString& condicion) {
    return QStringLiteral("SELECT v.Id_Ganadero, v.Id_Vaca, v.Crotal, v.Nombre, v.NombreC, v.FechaNac, v.FechaDesecho,"
                          " v.Desecho FROM T_Ganaderos g JOIN T_Vacas v ON v.Id_Ganadero = g.Id_Ganadero"
                          " WHERE g.Id_Ganadero = ?%1 ORDER BY g.Id_Ganadero, v.Nombre COLLATE ESP, v.Id_Vaca")
        .arg(condicion);
}

}  // namespace

CorridaInforme corridaComportamientoProductivo(std::int64_t ganadero, int anio) {
    CorridaInforme c;
    c.consulta = consultaVacas({});
    c.parametros = {ganadero};
    // Bound per cow with the cow, the year and the year before. For anio 2024 this gives her 2024
    // records and her incomplete 2023 ones.
    auto l = std::make_shared<LecturasVaca>(QStringLiteral(
        "SELECT * FROM T_Partos WHERE Id_Vaca = ? AND (Año_Ref = ? OR (Año_Ref = ? AND DatosCompletos = 0)) ORDER BY rowid"));
    c.porFila = [l, anio](const db::Row& v, FilasInforme& filas) {
        const campos::Ganadero& g = l->ganaderos(v.value("Id_Ganadero"));
        // Each cow re-binds the same query, and step then walks only that cow's records.
        l->registros.bind({v.value("Id_Vaca"), anio, anio - 1});
        while (l->registros.step()) {
            db::Fields f{{"C1", g.cabecera()},
                         {"C2", g.telefonos()},
                         {"C3", v.value("Crotal")},
                         {"C4", campos::nombreVaca(v.value("NombreC"), v.value("Nombre"))},
                         {"N2", l->registros.value("Peso")}};
            camposTernero(l->registros.row(), f);
            filas.agregar(f);
        }
    };
    return c;
}

PeticionInforme peticionComportamientoProductivo(const QString& anio) {
    return {.plantilla = QStringLiteral("COM_PRO.rpt"),
            .titulo = QStringLiteral(" Comportamiento Productivo del Rebaño"),
            .parametros = {{QStringLiteral("AñoRef"), anio}}};
}

CorridaInforme corridaComportamientoReproductivo(std::int64_t ganadero, int anio) {
    CorridaInforme c;
    c.consulta = consultaVacas(
        QStringLiteral(" AND (v.FechaDesecho IS NULL OR CAST(strftime('%Y', v.FechaDesecho) AS INTEGER) >= ?)"));
    // The order matches the placeholders: the farmer first, then the cull year.
    c.parametros = {ganadero, anio};
    auto l = std::make_shared<LecturasVaca>(consultaCiclosVaca(
        QStringLiteral("c.Año_Ref = ? OR (c.Año_Ref = ? AND c.DatosCompletos = 0)"), QStringLiteral("c.rowid")));
    c.porFila = [l, anio](const db::Row& v, FilasInforme& filas) {
        const campos::Ganadero& g = l->ganaderos(v.value("Id_Ganadero"));
        l->registros.bind({v.value("Id_Vaca"), anio, anio - 1});
        while (l->registros.step()) filas.agregar(filaCiclo(g, v, l->registros.row(), InformeCiclos::Rebano));
    };
    return c;
}

PeticionInforme peticionComportamientoReproductivo(const QString& anio) {
    return {.plantilla = QStringLiteral("COM_REP.rpt"),
            .titulo = QStringLiteral(" Comportamiento Reproductivo del Rebaño"),
            .parametros = {{QStringLiteral("AñoRef"), anio}}};
}
