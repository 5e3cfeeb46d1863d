#pragma once
#include "Definiciones.h"
#include "db/Database.h"

#include <cstdint>

// Census and culling of a farm's breeding females. The parity number of a
// cow for reference year N is the calving number of her last breeding cycle
// up to N (latest Año_Ref, then highest N_Parto); a cow without any cycle up
// to N has none and is in no class, not even Novillas.
// Every calculator only reads; a database error or an invalid date throws
// ErrorApp.
namespace IndicesTec {

// Cows of the class present at `fecha`: not culled before it (FechaDesecho
// Null or on/after it) and bought on or before it, or never bought.
int DameCensoFecha(db::Database& db, std::int64_t ganadero, int anioRef, const QDate& fecha, ClaseParto clase);

// Cows of the class culled from `inicio` to `fin`, both included.
int DameBajasPeriodo(db::Database& db, std::int64_t ganadero, const QDate& inicio, const QDate& fin, int anioRef,
                     ClaseParto clase);

// Cows of a conformation class not culled before the year began (culled
// after 30 November of N - 1, or never) with at least one cycle up to N.
int DameVacasCularidad(db::Database& db, std::int64_t ganadero, int anioRef, Cularidad cularidad);

// Average calved cows over the year: a cow with a calving on or before the
// year's end that had not left before it began counts whole when she calved
// in the year, never left, or left after the year; a cow that left during
// the year counts the days from its start to her leaving, over 365.
// Rounded once, halves away from zero.
int DameCensoMedioVacas(db::Database& db, std::int64_t ganadero, int anioRef);

// Average cows with calvings (a cycle up to N opened by a calving), by
// purchase and removal dates: whole when neither bought nor removed within
// the year, else the days present within it, over 365. Rounded once,
// halves away from zero.
int DameCensoMedioParidas(db::Database& db, std::int64_t ganadero, int anioRef);

}  // namespace IndicesTec
