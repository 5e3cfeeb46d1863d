#pragma once
#include "Definiciones.h"
#include "db/Database.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The figures of the technical-indices report for many farms at once. Each
// function reads its tables once for every farm of the list and gives the
// figures farm by farm, equal to what the per-farm calculators give
// (Censo.h, PartosTerneros.h, ConsultasIndices.h): a report over hundreds of
// farms costs a few statements, not a hundred per farm. A farm with nothing
// to count is missing from the result: its figures are all zero.
// Only reads; errors throw ErrorApp.
namespace IndicesTec::granjas {

using Granjas = std::vector<std::int64_t>;
template <class T>
using PorGranja = std::unordered_map<std::int64_t, T>;

// Cows of a parity class present at the year's end and culled during the year
// (DameCensoFecha and DameBajasPeriodo at 30 November of N).
struct CensoClase {
    int presentes = 0;
    int bajas = 0;
};

struct Censo {
    CensoClase novillas;                // class Novillas
    std::array<CensoClase, 3> clases;   // PrimerParto, De2a6Partos, MasDe6Partos
    std::array<int, 3> cularidad{};     // DameVacasCularidad: G-Normal, G-Aculonado, G-Culón
};
PorGranja<Censo> DameCensos(db::Database& db, const Granjas& granjas, int anioRef);

// Calvings of year N (twins once) by month of the year, December of N - 1
// first: DamePartosPeriodo over each month.
struct PartosMes {
    int primeros = 0;    // calving number 1
    int siguientes = 0;  // calving number above 1
};
using PartosPorMes = std::array<PartosMes, 12>;
PorGranja<PartosPorMes> DamePartosPorMes(db::Database& db, const Granjas& granjas, int anioRef);

// Weaned calves of first or later calvings and their average weaning age,
// weight and daily gain (DameNumTerneros, DameEdadTerneros, ...).
struct Destetados {
    int numero = 0;
    int edad = 0;
    int peso = 0;
    int ganancia = 0;
};

// The calves of year N.
struct Terneros {
    int nacidos = 0;                   // DameNumPartos
    int muertos = 0;                   // DameTernerosMuertos
    std::array<int, 3> bajas{};        // died 'Perinatal' or 'NaceM', 'Antes30d', 'AntesD'
    std::array<Destetados, 2> destetados;  // FiltroParto::Primero, Siguientes
    int porcentajeIA = 0;              // DamePorcPartosIA
    std::array<int, 6> cularidad{};    // DameTernerosCularidad, in the order of Cularidad
};
PorGranja<Terneros> DameTerneros(db::Database& db, const Granjas& granjas, int anioRef);

// Cycles with a calving interval (IEPc > 0) and their average interval.
struct Intervalo {
    int ciclos = 0;
    int media = 0;  // whole days, halves to even; 0 without cycles
};
struct GrupoIntervalos {
    Intervalo todos;    // IEPc > 0
    Intervalo hasta400; // 0 < IEPc <= 400
    Intervalo mas400;   // IEPc > 400
};

// The breeding cycles of year N.
struct Ciclos {
    std::array<GrupoIntervalos, 3> grupos;  // FiltroParto::Primero, Siguientes, Todos
    int incompletos = 0;                    // DatosCompletos = 0
    std::int64_t perdidasPrenez = 0;        // DamePerdidasPrenezDecimas (tenths)
};
PorGranja<Ciclos> DameCiclos(db::Database& db, const Granjas& granjas, int anioRef);

// The fattening animals of year N (DameCebos, DameCebosMuertos).
struct Cebos {
    int machosPropios = 0;
    int hembrasPropias = 0;
    int compradosPostD = 0;  // both sexes
    int muertos = 0;         // any origin and sex
    int muertosContados = 0; // dead among the three counts above

    // The live animals of the origins counted. A dead animal of another
    // origin is not taken off them, so the figure is never negative.
    int vivosContados() const { return machosPropios + hembrasPropias + compradosPostD - muertosContados; }
};
PorGranja<Cebos> DameCebos(db::Database& db, const Granjas& granjas, int anioRef);

}  // namespace IndicesTec::granjas
