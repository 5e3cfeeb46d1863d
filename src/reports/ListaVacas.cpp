/*
 * Builds the cow-list report of one farmer and year. A cow is listed when she is present in the
 * window from 1 December of the previous year to 30 November of the year: not culled before the
 * window starts and not bought after it ends. Each cow comes with her latest breeding cycle up to
 * that year, optionally only cycles after a calving. Each cow gives one X_Temp row with her
 * registry details, that cycle's calving and the farmer argument in N10.
 */
#include "reports/ListaVacas.h"

#include "reports/CamposInforme.h"

#include <QDate>

namespace {

// %1 takes the calving filter. Binding order is the year in the subquery, then the farmer, then
// the two window dates. A plain JOIN leaves out cows with no qualifying cycle, and the ordering
// picks the latest year and then the highest calving.
const char* kVacas = R"(
SELECT g.Id_Ganadero AS Ganadero, g.Nombre AS NombreG, g.Apellidos, v.*, c.N_Parto AS Parto, c.Fecha_Parto AS FechaParto
FROM T_Vacas v
LEFT JOIN T_Ganaderos g ON g.Id_Ganadero = v.Id_Ganadero
JOIN T_Cubriciones c ON c.rowid = (SELECT rowid FROM T_Cubriciones
                                   WHERE Id_Vaca = v.Id_Vaca AND Año_Ref <= ?%1
                                   ORDER BY Año_Ref DESC, N_Parto DESC LIMIT 1)
WHERE v.Id_Ganadero = ? AND (v.FechaDesecho IS NULL OR v.FechaDesecho >= ?)
  AND (v.FechaCompra IS NULL OR v.FechaCompra <= ?)
ORDER BY v.Id_Vaca)";

void filaVaca(const db::Row& v, std::int64_t ganadero, FilasInforme& filas) {
    // The farmer comes from a LEFT JOIN, so when no farmer row matches, C1 and C2 are empty
    // strings.
    const bool conGanadero = !v.isNull("Ganadero");
    const QString cabecera = conGanadero ? v.text("Ganadero") + QStringLiteral("   ") + v.text("NombreG") +
                                               QLatin1Char(' ') + v.text("Apellidos")
                                         : QString();
    // N10 takes the function's argument rather than the joined column, so it is filled even
    // without a farmer row.
    filas.agregar({{"C1", cabecera},
                   {"C2", conGanadero ? QStringLiteral(" ") : QString()},
                   {"N10", ganadero},
                   {"C3", campos::oBlanco(v.value("Crotal"))},
                   {"C4", campos::oBlanco(v.value("NombreC"))},
                   {"C5", campos::oBlanco(v.value("RegGenealogico"))},
                   {"C6", campos::oBlanco(v.value("RegSaneam"))},
                   {"F1", campos::fecha(v.value("FechaNac"))},
                   {"C8", campos::oBlanco(v.value("NombrePadre"))},
                   {"C9", campos::oBlanco(v.value("NombreMadre"))},
                   {"C10", campos::oBlanco(v.value("Raza"))},
                   {"N1", v.value("Parto")},
                   {"F2", campos::fecha(v.value("FechaParto"))},
                   {"C7", campos::fechaCorta(v.value("FechaDesecho"), true)},
                   {"C11", v.value("CPT")},
                   {"C12", campos::fechaCorta(v.value("FechaCompra"), true)}});
}

}  // namespace

CorridaInforme corridaListaVacas(std::int64_t ganadero, int anio, bool conNovillas) {
    CorridaInforme c;
    c.consulta = QString::fromUtf8(kVacas).arg(conNovillas ? QString() : QStringLiteral(" AND N_Parto > 0"));
    // For example, anio 2024 binds 2023-12-01 and 2024-11-30. A cow culled on 2023-11-15 or bought
    // on 2024-12-05 is left out.
    c.parametros = {anio, ganadero, db::Value(QDate(anio - 1, 12, 1)), db::Value(QDate(anio, 11, 30))};
    c.porFila = [ganadero](const db::Row& v, FilasInforme& filas) { filaVaca(v, ganadero, filas); };
    return c;
}

PeticionInforme peticionListaVacas(const QString& anio, bool conToros) {
    // The title parameter wraps the year, as in " (2024)".
    return {.plantilla = conToros ? QStringLiteral("rTVacas.rpt") : QStringLiteral("rVacas.rpt"),
            .titulo = QStringLiteral(" Vacas "),
            .parametros = {{QStringLiteral("Titulo"), QStringLiteral(" (") + anio + QLatin1Char(')')}},
            .ajustes = {{115, true}, {24, 0}}};
}
