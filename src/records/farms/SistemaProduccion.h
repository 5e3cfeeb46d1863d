#pragma once
#include "db/Database.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The farm's production-system summary: one line per breeding-period year
// (T_IPR), joined by farm and year with the fertiliser and areas, common
// pastures, winter feeding and production-system tables, and the herd's
// livestock units of the reference year of the same number. Every figure is
// worked out exactly from the stored decimals: halves never drift.
namespace sistema_produccion {

enum Columna {
    kGanadero,    // Id_Ganadero
    kAnio,        // the year
    kUGM,         // mean of the livestock units at the start and at the end, halves up
    kPartosAgrup, // PartosAgrup
    kAbonado,     // Abonado
    kHaAbonadas,  // HasAbonadas / HasNoCom x 100, halves to even; empty without area
    kCarga,       // UGM / HasNoCom, one decimal, halves up; empty without area
    kDiasPC,      // days from InicioPC to FinPC
    kAlimPC,      // AlimPC
    kUGMenPC,     // NovVacasPC / UGM x 100, halves up; empty unless both are above 0
    kDiasPI,      // days from InicioPI to FinPI
    kAlimPI,      // AlimPI
    kTipoSP,      // TipoSP, the one stored value
    kColumnas
};
using Linea = std::array<QString, kColumnas>;

// Line `linea` (from 1) of `lineas` is being worked out, for year `anio`.
using Avance = std::function<void(int linea, int lineas, int anio)>;

// The progress shown while line `linea` of `lineas` is worked out: from 20
// (the statement) to 100 (the last line), whatever the number of lines.
int porcentajeAvance(int linea, int lineas);

// The farm's lines in year order (a statement for the yearly rows, and two
// livestock-unit computations per line).
std::vector<Linea> resumen(db::Database& db, std::int64_t ganadero, const Avance& avance = {});

// The farm's production-system types := one row per (year, type) given, the
// type Null when empty; rows of other years go. Runs in the caller's
// transaction.
void guardarTipos(db::Database& db, std::int64_t ganadero, const std::vector<std::pair<QString, QString>>& tipos);

}  // namespace sistema_produccion
