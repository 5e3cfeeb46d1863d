/*
 * Builds the herd-control sheet. The query picks each cow without FechaBaja, with her latest cycle
 * and that cycle's last service. filaVaca then decides which calving, calving number and service
 * the sheet shows. A cow with no cycle, or a heifer cycle with no expected date, shows her birth
 * date. A heifer with both expected and real dates shows the real calving, with the service
 * cleared and the year taken from that date. peticionControlRebaño can limit the report to rows
 * whose reference year is not after the current year.
 */
#include "reports/ControlRebano.h"

#include "Clock.h"
#include "reports/CamposInforme.h"
#include "shell/Modulo.h"
#include "shell/Utilidades.h"

#include <memory>

namespace {

// Each cow with her latest cycle (latest reference year, then latest
// calving) and the last service of that cycle.
const char* kVacas = R"(
SELECT v.Id_Ganadero, v.Id_Vaca, v.Crotal, v.Nombre, v.NombreC, v.FechaNac, v.Chekeo, v.ObsControlRebaño,
       c.rowid AS Ciclo, c.Año_Ref, c.N_Parto, c.Fecha_Parto, c.FechaEspParto, c.FechaRealParto,
       s.N_Servicio, s.Fecha_Servicio, s.Semental
FROM T_Ganaderos g
JOIN T_Vacas v ON v.Id_Ganadero = g.Id_Ganadero
LEFT JOIN T_Cubriciones c ON c.rowid = (SELECT rowid FROM T_Cubriciones WHERE Id_Vaca = v.Id_Vaca
                                        ORDER BY Año_Ref DESC, Fecha_Parto DESC LIMIT 1)
LEFT JOIN T_Servicios s ON s.rowid = (SELECT rowid FROM T_Servicios
                                      WHERE Id_Vaca = v.Id_Vaca AND Año_Ref = c.Año_Ref AND N_Parto = c.N_Parto
                                      ORDER BY N_Servicio DESC LIMIT 1)
WHERE v.FechaBaja IS NULL%1
ORDER BY v.Chekeo DESC, v.Id_Vaca)";

// The farmer's phones as this sheet writes them: the fixed one, then
// " / " and the mobile when there is one (" / 600..." with the mobile
// alone); nothing without an address or a phone.
db::Value telefonosControl(const campos::Ganadero& g) {
    // The address flag alone decides. With the flag set but no address row found, both phones are
    // empty and the result is Null.
    if (!g.conDireccion) return {};
    QString t = g.telefonoP;
    if (!g.telefonoM.isEmpty()) t = g.telefonoP + QStringLiteral(" / ") + g.telefonoM;
    return t.isEmpty() ? db::Value() : db::Value(t);
}

void filaVaca(const db::Row& v, campos::Ganaderos& ganaderos, FilasInforme& filas) {
    const campos::Ganadero& g = ganaderos(v.value("Id_Ganadero"));
    // Ciclo is the cycle's rowid from the LEFT JOIN; Null means the cow has no cycle.
    const bool conCiclo = !v.isNull("Ciclo");
    const int anioCiclo = conCiclo ? static_cast<int>(campos::numero(v.value("Año_Ref"))) : 0;
    const auto partoCiclo = conCiclo ? static_cast<std::int64_t>(campos::numero(v.value("N_Parto"))) : 0;

    db::Value anioRef = anioCiclo > 0 ? db::Value(QString::number(anioCiclo)) : db::Value();
    std::int64_t parto = partoCiclo;
    // A cycle with no service shows service number 0.
    db::Value nServicio = v.isNull("N_Servicio") ? db::Value(0) : v.value("N_Servicio");
    db::Value fechaServicio = v.value("Fecha_Servicio");
    db::Value toro = v.value("Semental");
    db::Value fechaParto;

    if (conCiclo) {
        const auto esperada = campos::fechaGuardada(v.value("FechaEspParto"));
        const auto real = campos::fechaGuardada(v.value("FechaRealParto"));
        // Calving number 0 marks a heifer's cycle.
        if (partoCiclo == 0) {
            if (esperada && real) {
                // The heifer has calved: the sheet shows that calving.
                fechaParto = *real;
                parto = 1;
                // The reference year is recomputed from the real calving date instead of the
                // cycle's year.
                anioRef = QString::number(anioReferencia(*real));
                nServicio = 0;
                fechaServicio = {};
                toro = {};
            } else if (esperada) {
                fechaParto = *esperada;
                parto = 1;
            }
        } else if (esperada) {
            fechaParto = *esperada;
            parto = partoCiclo + 1;
        } else {
            // Without an expected date it shows the cycle's own calving date and number.
            fechaParto = campos::fecha(v.value("Fecha_Parto"));
        }
    }
    // Still 0 here means no cycle, or a heifer cycle with no expected date; both show the birth
    // date.
    if (parto == 0) fechaParto = campos::fecha(v.value("FechaNac"));
    // A cow with no cycle year takes the current reference year from DameAnioRef.
    if (anioCiclo == 0) anioRef = DameAnioRef();

    // Unlike cabecera, C1 has no trailing blank when there is no address.
    db::Fields f{{"C1", g.nombre + (g.conDireccion ? QStringLiteral(" - ") + g.localidad : QString())},
                 {"C3", campos::oBlanco(v.value("Crotal"))},
                 {"C4", campos::nombreVaca(v.value("NombreC"), v.value("Nombre"))},
                 {"C5", anioRef},
                 {"F1", fechaParto},
                 {"C6", QString::number(parto)},
                 {"F2", campos::fecha(fechaServicio)},
                 {"C8", campos::texto(nServicio)},
                 {"C9", v.value("Chekeo")},
                 {"M1", v.value("ObsControlRebaño")}};
    // C2 and C7 are added only when they hold something, so otherwise those columns are absent
    // from the row.
    if (const db::Value t = telefonosControl(g); !t.isNull()) f.emplace_back("C2", t);
    if (!toro.toText().isEmpty()) f.emplace_back("C7", toro);
    filas.agregar(f);
}

}  // namespace

CorridaInforme corridaControlRebaño(std::optional<std::int64_t> ganadero) {
    CorridaInforme c;
    // Without a farmer the query has no farmer test and no parameter, and it covers every farmer.
    c.consulta = QString::fromUtf8(kVacas).arg(ganadero ? QStringLiteral(" AND g.Id_Ganadero = ?") : QString());
    if (ganadero) c.parametros = {*ganadero};
    auto ganaderos = std::make_shared<campos::Ganaderos>(Conexion());
    c.porFila = [ganaderos](const db::Row& v, FilasInforme& filas) { filaVaca(v, *ganaderos, filas); };
    return c;
}

PeticionInforme peticionControlRebaño(bool soloEnControl) {
    PeticionInforme p;
    p.plantilla = QStringLiteral("ControlRebaño.rpt");
    p.titulo = QStringLiteral(" Controles de Rebaño");
    // The comparison is between texts, which holds for four-digit years, e.g. '2023' <= '2024'.
    if (soloEnControl) p.formula = QStringLiteral("{X_Temp.C5} <= '%1'").arg(Clock::today().year());
    return p;
}
