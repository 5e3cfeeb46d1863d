#pragma once
#include "Definiciones.h"
#include "db/Database.h"

#include <cstdint>

// A farm's stock on one day. The yearly inventory counts at the start of
// reference year N (1 December of N - 1) and at its end, on the day after
// it (1 December of N): fechaInventario gives that day, and DameInventario
// takes every count as the inventory report and the livestock units do.
// Only reads; errors throw ErrorApp.
namespace IndicesTec {

// The farm's bulls not removed by `fecha` (FechaBaja Null or after it);
// the entry date is not tested. One count under the two names its callers use.
int DameTorosInicio(db::Database& db, std::int64_t ganadero, const QDate& fecha);
inline int DameTorosFin(db::Database& db, std::int64_t ganadero, const QDate& fecha) {
    return DameTorosInicio(db, ganadero, fecha);
}

enum class Hembras { Novillas, Vacas };

// Cows (highest calving number 1 or more) or heifers (0) still in the herd
// after `fecha` and bought strictly before it or never, by their cycles
// without a calving date or opened by a calving strictly before `fecha`,
// whose latest Año_Ref is at most `anioRef`. A cow without such a cycle is
// in neither group.
int DameVacasNovillas(db::Database& db, std::int64_t ganadero, const QDate& fecha, Hembras hembras, int anioRef);

// Replacement heifer calves ('Recría') under 15 months at `fecha` (months
// counted by calendar month, days ignored), born in reference years N - 2
// and N - 1 at the start, N - 1 and N at the end. Death, sale and the
// mother's presence are not tested.
int DameTernerasRecria(db::Database& db, std::int64_t ganadero, const QDate& fecha, int anioRef, Momento momento);

// Fattening animals that entered fattening strictly before `fecha` and were
// neither slaughtered nor dead on or before it.
int DameTernerosEnCebo(db::Database& db, std::int64_t ganadero, const QDate& fecha);

// Suckling calves: calves of reference year N - 1 (start) or N (end) born
// strictly before `fecha`, not weaned, dead nor sold on or before it, whose
// mother was still in the herd after `fecha` and bought strictly before it
// or never.
int DameTernerosMamones(db::Database& db, std::int64_t ganadero, const QDate& fecha, int anioRef, Momento momento);

struct Inventario {
    int toros = 0;
    int vacas = 0;
    int novillas = 0;
    int ternerasRecria = 0;
    int ternerosMamones = 0;
    int ternerosEnCebo = 0;
};

// Every count at fechaInventario(anioRef, momento). At the end the cows and
// heifers are taken with N + 1 as the latest year of their cycles.
Inventario DameInventario(db::Database& db, std::int64_t ganadero, int anioRef, Momento momento);

}  // namespace IndicesTec
