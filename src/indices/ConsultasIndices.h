#pragma once
#include "Definiciones.h"
#include "db/Database.h"

#include <cstdint>

// The census, weaning, fattening and loss queries the three index windows
// share (technical indices, their summary, the inventory). Each takes the
// farm and the reference year N. Errors are not turned into a 0: they throw
// ErrorApp to the window, which reports them.
namespace ConsultasIndices {

using IndicesTec::Cularidad;
using IndicesTec::FiltroParto;
using IndicesTec::OrigenCebo;
using IndicesTec::Sexo;

// Breeding cycles of year N with calving number 0 (heifers) or 1 of the
// farm's cows without a culling date.
int DameCensoNov(db::Database& db, std::int64_t ganadero, int anioRef);
int DameCensoNov1P(db::Database& db, std::int64_t ganadero, int anioRef);
// Breeding cycles of year N with calving number 2 to 6, or above 6, of the
// farm's cows not culled or culled on or after 31 December of N.
int DameCensoVacas2a6(db::Database& db, std::int64_t ganadero, int anioRef);
int DameCensoVacas66(db::Database& db, std::int64_t ganadero, int anioRef);

// Calving events (a cow's calves of one calving number and date: twins once)
// dated from `inicio` to `fin`, both included, any reference year.
int DameCensoPartos(db::Database& db, std::int64_t ganadero, const QDate& inicio, const QDate& fin,
                    FiltroParto filtro);

// Weaned calves of year N (lived, more than 500 g/day, weaned at 120 days or
// more) of first or later calvings, and the averages of their weaning age,
// weaning weight and daily gain, each to the nearest whole number with
// halves to even; 0 without calves. A farm without a T_Ganaderos row has no
// weaned calves for DameNumTerneros.
int DameNumTerneros(db::Database& db, std::int64_t ganadero, int anioRef, FiltroParto filtro);
int DameEdadTerneros(db::Database& db, std::int64_t ganadero, int anioRef, FiltroParto filtro);
int DamePesoTerneros(db::Database& db, std::int64_t ganadero, int anioRef, FiltroParto filtro);
int DameGdT(db::Database& db, std::int64_t ganadero, int anioRef, FiltroParto filtro);

// Calves of year N (with a calving number) with that conformation.
int DameCT(db::Database& db, std::int64_t ganadero, int anioRef, Cularidad cularidad);

// Fattening animals of year N of a sex and origin; of a sex without a
// death date.
int DameCebos(db::Database& db, std::int64_t ganadero, int anioRef, Sexo sexo, OrigenCebo origen);
int DameCebosVivos(db::Database& db, std::int64_t ganadero, int anioRef, Sexo sexo);

// Calf mortality up to weaning (%): calves of year N dead 'Perinatal',
// 'Antes30d', 'AntesD' or 'NaceM' over all calves of the year, halves to
// even; 0 without calves.
int DamePMortalidad(db::Database& db, std::int64_t ganadero, int anioRef);

// Average calving interval (days) of year N's cycles opened by a calving
// with IEPc > 0, halves to even; 0 without such cycles.
int DameIEPC(db::Database& db, std::int64_t ganadero, int anioRef);

// Productivity losses (%): (calves lost to late pregnancy + dead calves)
// x 100 / numPartos, halves to even, computed exactly; 0 when numPartos is 0
// or less.
int PerdidasProductividad(db::Database& db, std::int64_t ganadero, int anioRef, int numPartos);

}  // namespace ConsultasIndices
