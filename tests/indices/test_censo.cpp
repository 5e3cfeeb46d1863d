/*
 * Tests the IndicesTec census functions over small farms built with Granja. Reference year N runs
 * from 1 December of N-1 to 30 November of N. The functions covered are: head count at the end of
 * the period by calving class, culls within the period, cows of a cularidad, the average census of
 * calved cows (a cow present for part of the year counts in fractions of 365 days), the average
 * census of calved cows when they are bought or leave, and the average census of females rounded
 * half to even.
 */
#include "CarpetaPrueba.h"
#include "ErrorApp.h"
#include "Granja.h"
#include "indices/IndicesTec.h"

#include <gtest/gtest.h>

using namespace IndicesTec;

namespace {

// Reference year 2031 (1/12/2030 to 30/11/2031): a year a two-digit-year
// window would have read as 1931.
struct FincaCenso : BasePrueba {
    // Farm 10 with its farmer row; the other cows' data is filled in by the constructor.
    Granja g{db, 10};

    FincaCenso() {
        // Adds one cow and then its cycles as (reference year, calving number).
        auto vacaConCiclos = [&](std::initializer_list<std::pair<int, int>> ciclos, const db::Fields& campos = {}) {
            const int v = g.vaca(campos);
            for (auto [anio, parto] : ciclos) g.ciclo(v, anio, parto);
        };
        vacaConCiclos({{2030, 0}});                                                // heifer
        vacaConCiclos({{2030, 0}, {2031, 1}});                                     // first-calver
        vacaConCiclos({{2031, 3}});                                                // 2 to 6
        vacaConCiclos({{2031, 7}});                                                // more than 6
        vacaConCiclos({{2032, 2}});                                                // cycles only after the year
        vacaConCiclos({{2031, 1}, {2031, 2}}, {{"FechaDesecho", g.f("2031-11-30")}});  // culled on the day: 2
        vacaConCiclos({{2031, 1}}, {{"FechaDesecho", g.f("2031-11-29")}});        // culled the day before
        vacaConCiclos({{2031, 0}}, {{"FechaCompra", g.f("2031-11-30")}});         // bought on the day
        vacaConCiclos({{2031, 0}}, {{"FechaCompra", g.f("2031-12-01")}});         // bought after
        vacaConCiclos({{2029, 4}, {2031, 1}});                                     // latest year, not highest
        vacaConCiclos({{2031, 3}}, {{"FechaDesecho", g.f("2030-12-01")}});        // culled on the first day
        vacaConCiclos({{2031, 2}}, {{"FechaDesecho", g.f("2030-11-30")}});        // culled before the year
        // Overriding Id_Ganadero puts this cow outside farm 10.
        vacaConCiclos({{2031, 1}}, {{"Id_Ganadero", 11}});                         // another farm
        g.vaca();                                                                  // no cycle at all
    }
};

}  // namespace

TEST(Censo, CensoAlFinDelAnioYBajasDelAnioPorClase) {
    FincaCenso finca;
    const auto periodo = periodoReferencia(2031);
    ASSERT_EQ(periodo.inicio, QDate(2030, 12, 1));
    ASSERT_EQ(periodo.fin, QDate(2031, 11, 30));

    struct Caso { ClaseParto clase; int censo; int bajas; };
    // Worked from the fixture. The heifers are the first heifer and the one bought on the last
    // day. First calf: the first-calver and the cow whose latest year shows calving 1; the one
    // culled the day before counts only as a cull. 2 to 6: the cow with 3 calvings and the cow
    // culled on the last day, which is still present; the culls are that cow and the one culled on
    // the first day. ConPartos sums the calved classes: 5 and 3.
    const Caso casos[] = {
        {ClaseParto::Novillas, 2, 0},     {ClaseParto::PrimerParto, 2, 1}, {ClaseParto::De2a6Partos, 2, 2},
        {ClaseParto::MasDe6Partos, 1, 0}, {ClaseParto::ConPartos, 5, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.clase));
        EXPECT_EQ(DameCensoFecha(finca.db, 10, 2031, periodo.fin, c.clase), c.censo);
        EXPECT_EQ(DameBajasPeriodo(finca.db, 10, periodo.inicio, periodo.fin, 2031, c.clase), c.bajas);
    }
    // Heifers 2 and cows 5 present, 3 cows culled: 2 x 0.7 + 5 + 1.5 = 7.9.
    EXPECT_EQ(DameCensoMedioHembras(finca.db, 10, 2031), 8);
}

TEST(Censo, FechaNoValidaEsUnError) {
    FincaCenso finca;
    try {
        // An invalid date raises ErrorApp number 13.
        DameCensoFecha(finca.db, 10, 2031, QDate(), ClaseParto::ConPartos);
        FAIL() << "sin error";
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), 13);
    }
}

TEST(Censo, VacasDeUnaCularidad) {
    BasePrueba base;
    db::Database& db = base.db;
    Granja g(db, 10);
    auto vaca = [&](const char* cularidad, const char* desecho, int anioCiclo) {
        const int v = g.vaca({{"Cularidad", cularidad}, {"FechaDesecho", g.f(desecho)}});
        if (anioCiclo) g.ciclo(v, anioCiclo, 1);
    };
    vaca("G-Culón", nullptr, 2005);
    // The cull on the first day falls inside the year, and the cularidad matches despite its
    // different case.
    vaca("g-culón", "2005-12-01", 2006);  // culled on the first day; stored in other case
    vaca("G-Culón", "2005-11-30", 2005);  // culled before the year
    vaca("G-Culón", nullptr, 2007);       // cycles only after the year
    vaca("G-Culón", nullptr, 0);          // no cycle
    vaca("Culón", nullptr, 2006);
    vaca("G-Culon", nullptr, 2006);       // accents count
    // Only the first two cows qualify: the one culled before the year, the one whose cycles come
    // after it, the one with no cycle and the unaccented one do not.
    EXPECT_EQ(DameVacasCularidad(db, 10, 2006, Cularidad::GCulon), 2);
    EXPECT_EQ(DameVacasCularidad(db, 10, 2006, Cularidad::Culon), 1);
    EXPECT_EQ(DameVacasCularidad(db, 10, 2006, Cularidad::GNormal), 0);
}

TEST(Censo, CensoMedioDeVacasParidas) {
    BasePrueba base;
    db::Database& db = base.db;
    // Three cows of year 2006 (1/12/2005 to 30/11/2006): calved in the year;
    // last calved in 2004 and still present; calved in May 2005 and left on
    // 31/05/2006 (181 days).
    auto tresVacas = [&](Granja& g) {
        g.ciclo(g.vaca(), 2006, 2, {{"Fecha_Parto", g.f("2006-03-10")}});
        g.ciclo(g.vaca(), 2004, 1, {{"Fecha_Parto", g.f("2004-04-01")}});
        g.ciclo(g.vaca({{"FechaBaja", g.f("2006-05-31")}}), 2005, 3, {{"Fecha_Parto", g.f("2005-05-10")}});
        // Neither counts: left before the year; first calving after it.
        g.ciclo(g.vaca({{"FechaBaja", g.f("2005-11-30")}}), 2005, 1, {{"Fecha_Parto", g.f("2005-02-01")}});
        g.ciclo(g.vaca(), 2007, 1, {{"Fecha_Parto", g.f("2006-12-05")}});
    };
    Granja a(db, 10), b(db, 20), c(db, 30);
    tresVacas(a);
    tresVacas(b);
    // A second part-year cow of 181 days gives farm 20 2 + 362/365, which rounds to 3.
    b.ciclo(b.vaca({{"FechaBaja", b.f("2006-05-31")}}), 2005, 2, {{"Fecha_Parto", b.f("2005-05-20")}});
    c.ciclo(c.vaca({{"FechaBaja", c.f("2006-06-15")}}), 2006, 4, {{"Fecha_Parto", c.f("2006-02-01")}});

    EXPECT_EQ(DameCensoMedioVacas(db, 10, 2006), 2);  // 2 + 181 / 365
    EXPECT_EQ(DameCensoMedioVacas(db, 20, 2006), 3);  // 2 + 362 / 365
    EXPECT_EQ(DameCensoMedioVacas(db, 30, 2006), 1);  // calved in the year, left in June
    // A farm with no rows gives 0.
    EXPECT_EQ(DameCensoMedioVacas(db, 40, 2006), 0);
}

TEST(Censo, CensoMedioDeParidasPorCompraYBaja) {
    BasePrueba base;
    db::Database& db = base.db;
    struct VacaCaso { const char* compra; const char* baja; int parto; };
    struct Caso { const char* nombre; std::vector<VacaCaso> vacas; int esperado; };
    const std::vector<Caso> casos = {
        {"comprada el 31/05: 183 días", {{"2006-05-31", nullptr, 1}}, 1},
        {"comprada el 01/06: 182 días", {{"2006-06-01", nullptr, 1}}, 0},
        {"baja el 30/11 (364) y comprada el 31/05 (183): nunca entera", {{nullptr, "2006-11-30", 2}, {"2006-05-31", nullptr, 1}}, 1},
        {"comprada y de baja en el año: 184 días", {{"2006-03-01", "2006-09-01", 1}, {"2006-03-01", "2006-09-01", 1}}, 1},
        {"enteras: antes y después del año", {{"2005-06-01", "2006-12-01", 1}, {nullptr, nullptr, 3}}, 2},
        {"no cuentan: novilla, baja antes, compra después",
         {{nullptr, nullptr, 0}, {nullptr, "2005-11-30", 1}, {"2006-12-01", nullptr, 1}}, 0},
    };
    std::int64_t id = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case gets its own farm, 101 onward, so the cows of different cases never mix.
        Granja g(db, ++id);
        for (const auto& v : c.vacas)
            g.ciclo(g.vaca({{"FechaCompra", g.f(v.compra)}, {"FechaBaja", g.f(v.baja)}}), 2005, v.parto);
        EXPECT_EQ(DameCensoMedioParidas(db, id, 2006), c.esperado);
    }
}

TEST(Censo, CensoMedioDeHembrasRedondeaLasMitadesAlPar) {
    BasePrueba base;
    db::Database& db = base.db;
    struct Caso { int novillas, bajasNovillas, vacas, bajasVacas, esperado; };
    const Caso casos[] = {
        {10, 3, 40, 5, 51},  // (1.5 + 10) x 0.7 + 40 + 2.5 = 50.55
        {0, 1, 12, 0, 12},   // 0.35 + 12 = 12.35
        {0, 0, 12, 1, 12},   // 12.5
        {0, 0, 13, 1, 14},   // 13.5
        {0, 0, 0, 0, 0},
    };
    std::int64_t id = 100;
    for (const auto& c : casos) {
        Granja g(db, ++id);
        auto vacas = [&](int n, int parto, const char* desecho) {
            for (int i = 0; i < n; ++i) g.ciclo(g.vaca({{"FechaDesecho", g.f(desecho)}}), 2006, parto);
        };
        vacas(c.novillas, 0, nullptr);
        // Culled within the year, so these count half.
        vacas(c.bajasNovillas, 0, "2006-02-01");
        vacas(c.vacas, 2, nullptr);
        vacas(c.bajasVacas, 2, "2006-02-01");
        EXPECT_EQ(DameCensoMedioHembras(db, id, 2006), c.esperado) << c.novillas << " " << c.vacas;
    }
}
