/*
 * Derives livestock units from an inventory and gives the average count of female stock for a
 * year. Each class count is weighted by its coefficient in tenths, and the sum is divided by ten
 * only once, at the end. The female average combines the census at the period's end with half the
 * animals removed during it, scaled so that integer arithmetic holds the exact value until the
 * final rounding.
 */
#include "UnidadesGanaderas.h"

#include "Apoyo.h"
#include "Censo.h"
#include "shell/Utilidades.h"

namespace IndicesTec {

int unidadesGanaderas(const Inventario& i) {
    using namespace coeficienteUGM;
    // Products are taken in 64 bits so large counts times coefficients cannot overflow int.
    // Suckling calves are left out of the sum.
    const std::int64_t decimas = std::int64_t{i.toros} * kToro + std::int64_t{i.vacas} * kVaca +
                                 std::int64_t{i.novillas} * kNovilla + std::int64_t{i.ternerasRecria} * kTerneraRecria +
                                 std::int64_t{i.ternerosEnCebo} * kTerneroCebo;
    // Dividing the sum once, rather than each class, avoids piling up rounding across the five
    // terms.
    return static_cast<int>(apoyo::cocienteRedondeadoComercial(decimas, 10));
}

int DameUGM(db::Database& db, std::int64_t ganadero, int anioRef, Momento momento) {
    return unidadesGanaderas(DameInventario(db, ganadero, anioRef, momento));
}

int DameCensoMedioHembras(db::Database& db, std::int64_t ganadero, int anioRef) {
    const auto periodo = periodoReferencia(anioRef);
    const std::int64_t novillas = DameCensoFecha(db, ganadero, anioRef, periodo.fin, ClaseParto::Novillas);
    const std::int64_t vacas = DameCensoFecha(db, ganadero, anioRef, periodo.fin, ClaseParto::ConPartos);
    const std::int64_t bajasNovillas =
        DameBajasPeriodo(db, ganadero, periodo.inicio, periodo.fin, anioRef, ClaseParto::Novillas);
    const std::int64_t bajasVacas =
        DameBajasPeriodo(db, ganadero, periodo.inicio, periodo.fin, anioRef, ClaseParto::ConPartos);
    // In twentieths: (bajasNovillas / 2 + novillas) x 7/10 + vacas + bajasVacas / 2.
    const std::int64_t veinteavos = (bajasNovillas + 2 * novillas) * 7 + 20 * vacas + 10 * bajasVacas;
    return static_cast<int>(cocienteRedondeadoPar(veinteavos, 20));
}

}  // namespace IndicesTec
