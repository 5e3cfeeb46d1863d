/*
 * Builds the multi-year technical-indices summary and lists a farm's reference years.
 * LlenarResumenIT keeps the ticked years in which the farm has cycles, then writes one X_Temp row
 * per year inside one report transaction. The calving counts come from ConsultasIndices, and the
 * calf, AI, abortion and fattening figures from the farm helpers. The calf count of each year is
 * read once and used for C5, for the fattening share and for the productivity losses.
 */
#include "ResumenIT.h"

#include "Apoyo.h"
#include "ConsultasIndices.h"
#include "GanaderosInforme.h"
#include "IndicesGranjas.h"
#include "IndicesTec.h"

#include <algorithm>
#include <set>

namespace IndicesTec {

namespace {

using apoyo::porcentajePar;
namespace C = ConsultasIndices;

QString n(std::int64_t valor) { return QString::number(valor); }

// A share of the year's calvings, Null when there were none.
db::Value deLosPartos(int partos, int total) { return total > 0 ? db::Value(n(porcentajePar(partos, total))) : db::null; }

}  // namespace

std::vector<int> DameAniosGanadero(db::Database& db, std::int64_t ganadero) {
    std::vector<int> anios;
    // DISTINCT with ORDER BY 1 gives each year once, ascending; cycles with a Null Año_Ref are
    // skipped.
    for (const auto& r : db.query(QStringLiteral("SELECT DISTINCT c.Año_Ref FROM T_Vacas v"
                                                 " JOIN T_Cubriciones c ON c.Id_Vaca = v.Id_Vaca"
                                                 " WHERE v.Id_Ganadero = ? AND c.Año_Ref IS NOT NULL ORDER BY 1"),
                                  {ganadero}))
        anios.push_back(static_cast<int>(r.integer(0)));
    return anios;
}

void LlenarResumenIT(db::Database& db, std::int64_t ganadero, const std::vector<int>& anios, AvanceInforme& avance) {
    FilasInforme filas(db);
    TransaccionInforme(db, [&] {
        VaciarTablas(db, {QStringLiteral("X_Temp")});
        avance.mostrar();
        // Asked for one id, this gives at most that farmer, and no row at all when the farmer does
        // not exist.
        const auto ganaderos = DameGanaderosInforme(db, {ganadero});
        int contador = 0;
        for (const auto& g : ganaderos) {
            avance.avanzar(5, 100);
            ++contador;
            const std::set<int> elegidos(anios.begin(), anios.end());
            std::vector<int> delGanadero = DameAniosGanadero(db, g.id);
            // Filtering the farm's own list keeps its ascending order and drops ticked years
            // without cycles.
            std::erase_if(delGanadero, [&](int a) { return !elegidos.contains(a); });
            avance.avanzar(25, 100);
            for (const int anio : delGanadero) {
                contador += 6;
                avance.avanzar(contador + 37 < 100 ? contador + 37 : 65, 100);
                const auto periodo = periodoReferencia(anio);
                // The year's total is the denominator for both the winter share and the autumn
                // share.
                const int partos = C::DameCensoPartos(db, g.id, periodo.inicio, periodo.fin, FiltroParto::Todos);
                // The day before 1 March is the last day of February in leap years too: for 2024
                // it is 29 February.
                const int invierno = C::DameCensoPartos(db, g.id, periodo.inicio, QDate(anio, 3, 1).addDays(-1),
                                                        FiltroParto::Todos);
                const int otono = C::DameCensoPartos(db, g.id, QDate(anio, 9, 1), periodo.fin, FiltroParto::Todos);
                // Read once, then used for C5, as the fattening denominator and as input to
                // PerdidasProductividad.
                const int terneros = DameNumPartos(db, g.id, anio);
                const int mortalidad = C::DamePMortalidad(db, g.id, anio);
                avance.avanzar(78, 100);
                const auto cebos = granjas::DameCebos(db, {g.id}, anio);
                // Example: 18 live fattening animals of 24 calves gives 75; a farm missing from
                // the map gives 0.
                const int cebo = cebos.contains(g.id) ? porcentajePar(cebos.at(g.id).vivosContados(), terneros) : 0;
                filas.agregar(QStringLiteral("X_Temp"),
                              {{"C1", g.nombre},
                               {"C2", g.telefonos},
                               {"C3", n(anio)},
                               {"C4", n(DameCensoMedioVacas(db, g.id, anio))},
                               {"C5", n(terneros)},
                               {"C6", deLosPartos(invierno, partos)},
                               {"C7", n(mortalidad)},
                               {"C8", n(DamePorcPartosIA(db, g.id, anio))},
                               {"C9", n(C::DameEdadTerneros(db, g.id, anio, FiltroParto::Siguientes))},
                               {"C10", n(C::DameGdT(db, g.id, anio, FiltroParto::Siguientes))},
                               {"C11", n(cebo)},
                               {"C12", n(DamePorcAbortos(db, g.id, anio))},
                               {"C13", n(C::DameIEPC(db, g.id, anio))},
                               {"C14", n(C::PerdidasProductividad(db, g.id, anio, terneros))},
                               {"C15", deLosPartos(otono, partos)}});
                avance.avanzar(95, 100);
            }
        }
        avance.avanzar(100, 100);
    });
    avance.descargar();
}

}  // namespace IndicesTec
