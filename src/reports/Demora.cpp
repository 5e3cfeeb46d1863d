/*
 * Builds the run and the request of the delayed-pregnancy report. The run's statement reads each
 * breeding cycle of one farmer's cows in a reference year whose IPR_CP is above 42, together with
 * the cycle's highest-numbered service. Its per-row callback turns each result row into one X_Temp
 * row: first the shared cycle columns from columnasCicloAnual, then the cause columns. The
 * farmer's header data comes from a campos::Ganaderos lookup that every copy of the callback
 * shares.
 */
#include "reports/Demora.h"

#include "reports/FilasRebano.h"
#include "shell/Modulo.h"

#include <memory>

namespace {

// The last service is looked up within the cycle itself.
const char* kCiclos = R"(
SELECT v.Id_Ganadero, v.FechaNac, v.FechaDesecho, v.NombreC, v.Nombre, v.Crotal, c.Fecha_Parto, c.N_Parto, c.IPR_CP,
       c.DemoraServIPR, c.DemoraServ, c.Enfermendad, c.DescEnfermedad, c.TA2MIPR, c.TA_2MIPR, c.DescCausaPpal,
       c.DatosCompletos, s.rowid AS Servicio, s.Fecha_Servicio
FROM T_Vacas v
JOIN T_Cubriciones c ON c.Id_Vaca = v.Id_Vaca
LEFT JOIN T_Servicios s ON s.rowid = (SELECT rowid FROM T_Servicios
                                      WHERE Id_Vaca = c.Id_Vaca AND Año_Ref = c.Año_Ref AND N_Parto = c.N_Parto
                                      ORDER BY N_Servicio DESC LIMIT 1)
WHERE v.Id_Ganadero = ? AND c.Año_Ref = ? AND c.IPR_CP > 42
ORDER BY v.Id_Vaca, c.rowid)";

}  // namespace

CorridaInforme corridaDemora(std::int64_t ganadero, int anio) {
    CorridaInforme c;
    c.consulta = QString::fromUtf8(kCiclos);
    // Bound in placeholder order: the farmer for v.Id_Ganadero first, then the year for c.Año_Ref.
    c.parametros = {ganadero, anio};
    // Held through a shared_ptr, so every copy of the callback works on this same lookup object.
    auto ganaderos = std::make_shared<campos::Ganaderos>(Conexion());
    c.porFila = [ganaderos, ganadero](const db::Row& r, FilasInforme& filas) {
        const campos::Ganadero& g = (*ganaderos)(ganadero);
        db::Value servicio;
        // Servicio is the rowid from the LEFT JOIN, so it is null when the cycle has no service,
        // and C10 stays null. When a service exists but its date formats to null, C10 becomes a
        // single blank, so the column still shows that a service exists.
        if (!r.isNull("Servicio")) {
            servicio = campos::fechaCorta(r.value("Fecha_Servicio"), false);
            if (servicio.isNull()) servicio = QStringLiteral(" ");
        }
        db::Fields f = columnasCicloAnual(g, r);
        // C9 carries the description only when Enfermendad is numerically above zero; otherwise it
        // is null. For example, Enfermendad 0 with any DescEnfermedad gives a null C9.
        const db::Fields causas{{"C7", campos::siMayorQueCero(r.value("DemoraServIPR"))},
                                {"C5", campos::fechaCorta(r.value("FechaDesecho"), false)},
                                {"C8", campos::siMayorQueCero(r.value("DemoraServ"))},
                                {"C9", campos::numero(r.value("Enfermendad")) > 0 ? r.value("DescEnfermedad") : db::Value()},
                                {"C10", servicio},
                                {"C11", campos::siMayorQueCero(r.value("TA2MIPR"))},
                                {"C12", campos::siMayorQueCero(r.value("TA_2MIPR"))},
                                {"C13", r.value("DescCausaPpal")},
                                {"C15", campos::completo(r.value("DatosCompletos"))}};
        // The cause columns go after the shared C1–C4, F1, N1 and N2.
        f.insert(f.end(), causas.begin(), causas.end());
        filas.agregar(f);
    };
    return c;
}

PeticionInforme peticionDemora(const QString& anio) {
    return {.plantilla = QStringLiteral("DEMORA.RPT"), .titulo = QStringLiteral(" Causas Demora Preñez"),
            .parametros = {{QStringLiteral("AñoRef"), anio}}};
}
