#pragma once
#include "Definiciones.h"
#include "db/Database.h"

#include <cstdint>

// Calvings and calves of a farm's cows in one reference year N (the calves
// whose Año_Ref is N), and its dead fattening animals. A calf is one T_Partos
// row: twins are two calves. Only reads; errors throw ErrorApp.
namespace IndicesTec {

// Calvings of year N whose calving number passes the filter and whose date
// lies from `inicio` to `fin`, both included. Twins make one calving.
int DamePartosPeriodo(db::Database& db, std::int64_t ganadero, const QDate& inicio, const QDate& fin,
                      FiltroParto filtro, int anioRef);

// Share (%) of the year's calves (with a calving number) sired by a common
// artificial-insemination bull (a bull of farm 1 whose NombreC the calf's
// Semental names). Each calf counts once, so the share never exceeds 100.
// Halves to even; 0 without calves.
int DamePorcPartosIA(db::Database& db, std::int64_t ganadero, int anioRef);

// Weaned calves (lived, more than 500 g/day, weaned at 120 days or more) of
// the year with their own conformation class. 0 for a farm without a
// T_Ganaderos row.
int DameTernerosCularidad(db::Database& db, std::int64_t ganadero, int anioRef, Cularidad cularidad);

// Share (%) of breeding cycles ending in abortion (Aborto = 1): the cycles of
// year N, plus those of N - 1 still incomplete (DatosCompletos = 0), of the
// farm's cows never culled or culled in calendar year N or later. Halves
// away from zero; 0 without cycles.
int DamePorcAbortos(db::Database& db, std::int64_t ganadero, int anioRef);

// Calves lost to late pregnancy: the sum of IEPc - 365 over the year's cycles
// with IEPc > 0, over 365, to one decimal with halves to even (may be
// negative). DamePerdidasPrenezDecimas gives the same figure in tenths.
double DamePerdidasPrenez(db::Database& db, std::int64_t ganadero, int anioRef);
std::int64_t DamePerdidasPrenezDecimas(db::Database& db, std::int64_t ganadero, int anioRef);

// Calves of the year, dead ones included.
int DameNumPartos(db::Database& db, std::int64_t ganadero, int anioRef);
// Calves dead before weaning: Muere neither 'No' nor 'DespuésD' nor Null
// (calves without a calving number are not counted).
int DameTernerosMuertos(db::Database& db, std::int64_t ganadero, int anioRef);
// DameNumPartos minus DameTernerosMuertos.
int DameTernerosVivos(db::Database& db, std::int64_t ganadero, int anioRef);

// Fattening animals of the year with a cause of death, any sex and origin.
int DameCebosMuertos(db::Database& db, std::int64_t ganadero, int anioRef);

}  // namespace IndicesTec
