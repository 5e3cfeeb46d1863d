/*
 * Builds the two per-cow history reports. Both choose their cows through eleccion: either an ear
 * tag alone, or a farmer with an optional still-in-herd condition whose column differs between the
 * two reports. The reproductive run reads the chosen cows in one statement. For each cow row, it
 * rebinds a cycle statement prepared once in a shared LecturasVaca and writes one row per cycle
 * through filaCiclo. The productive run reads calf records already joined to farmer, address and
 * cow, and writes each one through filaTernero and camposTernero.
 */
#include "reports/HistoricoVaca.h"

#include "reports/FilasRebano.h"

#include <memory>

namespace {

// The cows' condition and its values.
std::pair<QString, db::Params> eleccion(const VacasHistorico& v, const QString& vivas) {
    // An ear tag takes priority: the farmer and soloVivas are ignored, and every cow with that tag
    // matches.
    if (!v.crotal.isEmpty()) return {QStringLiteral("v.Crotal = ?"), {v.crotal}};
    // vivas is the caller's SQL text. Both statements alias cows as v and farmers as g, so the
    // condition fits either one.
    return {QStringLiteral("g.Id_Ganadero = ?") + (v.soloVivas ? QStringLiteral(" AND ") + vivas : QString()), {v.ganadero}};
}

// %1 takes the eleccion condition. The address is the first T_Direcciones row for the farmer's
// Id_Direccion, and rows are ordered by calving date across all the chosen cows.
const char* kTerneros = R"(
SELECT g.Nombre AS NombreG, g.Apellidos, d.Localidad, d.TelefonoP, d.TelefonoM,
       v.Nombre, v.NombreC, v.Crotal,
       p.Año_Ref, p.Fecha_Parto, p.N_Parto, p.Semental, p.OrigenTernero, p.PesoNac, p.Sexo, p.Cularidad, p.Muere,
       p.DifMamar, p.Cria, p.Suplem3m, p.DESTINOTERNERO, p.GDestete, p.DatosCompletos, p.FechaDestete, p.EdadDestete,
       p.PesoDestete, p.FechaPeso, p.CuartosPerdidos
FROM T_Ganaderos g
JOIN T_Vacas v ON v.Id_Ganadero = g.Id_Ganadero
JOIN T_Partos p ON p.Id_Vaca = v.Id_Vaca
LEFT JOIN T_Direcciones d ON d.rowid = (SELECT rowid FROM T_Direcciones
                                        WHERE Id_GV = g.Id_Ganadero AND Id_Direccion = g.Id_Direccion LIMIT 1)
WHERE %1
ORDER BY p.Fecha_Parto, p.rowid)";

// This history's phones: the fixed one or a blank, then " / " and the
// mobile, or a blank.
QString telefonosHistorico(const db::Row& r) {
    // For example, fixed "A" and mobile "B" give "A / B". With no fixed phone the result is "  /
    // B", and with no mobile it is "A ".
    return (r.isNull("TelefonoP") ? QStringLiteral(" ") : r.text("TelefonoP")) +
           (r.isNull("TelefonoM") ? QStringLiteral(" ") : QStringLiteral(" / ") + r.text("TelefonoM"));
}

void filaTernero(const db::Row& r, FilasInforme& filas) {
    const db::Value crotal = r.value("Crotal");
    // C3 is null when the ear tag has no text.
    db::Fields f{{"C1", r.text("NombreG") + QLatin1Char(' ') + r.text("Apellidos") + QStringLiteral(" - ") + r.text("Localidad")},
                 {"C2", telefonosHistorico(r)},
                 {"C3", crotal.toText().isEmpty() ? db::Value() : crotal},
                 {"C4", campos::oBlanco(campos::nombreVaca(r.value("NombreC"), r.value("Nombre")))},
                 {"N2", r.value("PesoDestete")}};
    // The calf columns follow C1–C4 and N2.
    camposTernero(r, f);
    filas.agregar(f);
}

}  // namespace

CorridaInforme corridaHistoricoReproductivo(const VacasHistorico& vacas) {
    const auto [condicion, parametros] = eleccion(vacas, QStringLiteral("v.FechaDesecho IS NULL"));
    CorridaInforme c;
    c.consulta = QStringLiteral("SELECT v.Id_Ganadero, v.Id_Vaca, v.Crotal, v.Nombre, v.NombreC, v.FechaNac, v.FechaDesecho,"
                                " v.Desecho FROM T_Ganaderos g JOIN T_Vacas v ON v.Id_Ganadero = g.Id_Ganadero WHERE ") +
                 condicion + QStringLiteral(" ORDER BY g.Id_Ganadero, v.Nombre COLLATE ESP, v.Id_Vaca");
    c.parametros = parametros;
    // The condition "1 = 1" keeps every cycle of the bound cow, ordered by year and then rowid, so
    // the oldest cycle comes first.
    auto l = std::make_shared<LecturasVaca>(consultaCiclosVaca(QStringLiteral("1 = 1"), QStringLiteral("c.Año_Ref, c.rowid")));
    c.porFila = [l](const db::Row& v, FilasInforme& filas) {
        // The lookup uses the cow's own farmer, since cows chosen by ear tag may belong to
        // different farmers.
        const campos::Ganadero& g = l->ganaderos(v.value("Id_Ganadero"));
        l->registros.bind({v.value("Id_Vaca")});
        while (l->registros.step()) filas.agregar(filaCiclo(g, v, l->registros.row(), InformeCiclos::Historico));
    };
    return c;
}

PeticionInforme peticionHistoricoReproductivo() {
    return {.plantilla = QStringLiteral("Hts_R.rpt"), .titulo = QStringLiteral(" Histórico Reproductivo por Vaca")};
}

CorridaInforme corridaHistoricoProductivo(const VacasHistorico& vacas) {
    const auto [condicion, parametros] = eleccion(vacas, QStringLiteral("v.FechaBaja IS NULL"));
    CorridaInforme c;
    c.consulta = QString::fromUtf8(kTerneros).arg(condicion);
    c.parametros = parametros;
    // A plain function with no state, so no shared lookup object is needed.
    c.porFila = filaTernero;
    return c;
}

PeticionInforme peticionHistoricoProductivo() {
    return {.plantilla = QStringLiteral("HTS_P.rpt"), .titulo = QStringLiteral(" Histórico Productivo por Vaca")};
}
