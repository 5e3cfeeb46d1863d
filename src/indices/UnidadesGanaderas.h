#pragma once
#include "Definiciones.h"
#include "Inventario.h"
#include "db/Database.h"

#include <cstdint>

// Herd-size figures of a farm and reference year built on the census and
// inventory counts. Only reads; errors throw ErrorApp.
namespace IndicesTec {

// Livestock-unit coefficients per animal, in tenths (a bull is 1.5).
// Suckling calves carry none.
namespace coeficienteUGM {
constexpr int kToro = 15;
constexpr int kVaca = 10;
constexpr int kNovilla = 8;
constexpr int kTerneraRecria = 4;
constexpr int kTerneroCebo = 6;
}  // namespace coeficienteUGM

// The livestock units of an inventory, to the nearest whole number with
// halves away from zero (10 cows and a bull are 11.5: 12). Exact.
int unidadesGanaderas(const Inventario& inventario);

// The farm's livestock units (U.G.M.) at the start or the end of the year.
int DameUGM(db::Database& db, std::int64_t ganadero, int anioRef, Momento momento);

// Average female census over the year: with the heifers and the cows present
// at 30 November of N (classes Novillas and ConPartos) and the culls of each
// group during the year, (culled heifers / 2 + heifers) x 0.7 + cows +
// culled cows / 2, to the nearest whole number with halves to even. Exact.
int DameCensoMedioHembras(db::Database& db, std::int64_t ganadero, int anioRef);

}  // namespace IndicesTec
