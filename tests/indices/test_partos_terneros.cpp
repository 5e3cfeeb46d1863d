/*
 * Checks the index functions that count calvings, calves, cycles and fattening animals of one farm
 * in one reference year. Each test fills a fresh database through Granja with rows that sit just
 * inside or just outside a rule: a window's first and last day, another year, a missing calving
 * number, a null field, or text in another case. It then compares each function's result with the
 * count those rows allow. Percentages come back as rounded integers, and the pregnancy-loss figure
 * as a value with one decimal.
 */
#include "CarpetaPrueba.h"
#include "Granja.h"
#include "indices/IndicesTec.h"

#include <gtest/gtest.h>

using namespace IndicesTec;

TEST(PartosTerneros, PartosDeUnPeriodo) {
    BasePrueba b;
    Granja g(b.db, 10);
    const int v1 = g.vaca(), v2 = g.vaca(), v3 = g.vaca();
    g.ternero(v1, 2030, 1, {{"Fecha_Parto", g.f("2029-12-01")}});  // first day
    g.ternero(v1, 2030, 1, {{"Fecha_Parto", g.f("2029-12-01")}});  // its twin
    g.ternero(v2, 2030, 2, {{"Fecha_Parto", g.f("2029-12-31")}});  // last day
    g.ternero(v3, 2030, 3, {{"Fecha_Parto", g.f("2030-01-01")}});  // after the window
    g.ternero(v3, 2030, 3, {{"Fecha_Parto", db::null}});           // undated
    g.ternero(v2, 2031, 3, {{"Fecha_Parto", g.f("2029-12-15")}});  // another year

    const QDate inicio(2029, 12, 1), fin(2029, 12, 31);
    // Primero takes calving number 1 only (the twins); Siguientes takes higher numbers only (the
    // calving on the last day).
    EXPECT_EQ(DamePartosPeriodo(b.db, 10, inicio, fin, FiltroParto::Primero, 2030), 1);
    EXPECT_EQ(DamePartosPeriodo(b.db, 10, inicio, fin, FiltroParto::Siguientes, 2030), 1);
    EXPECT_EQ(DamePartosPeriodo(b.db, 10, inicio, fin, FiltroParto::Todos, 2030), 2);
    // The end date is inclusive, so moving it to 1 January takes in the calving on that day.
    EXPECT_EQ(DamePartosPeriodo(b.db, 10, inicio, QDate(2030, 1, 1), FiltroParto::Todos, 2030), 3);
    // Counts the calf rows of the year that have a calving number, dated or not, which gives the
    // five rows of 2030 including the undated one.
    EXPECT_EQ(DameNumPartos(b.db, 10, 2030), 5);  // calves, twins as two
}

TEST(PartosTerneros, VacasSinCrotalNoSeConfunden) {
    BasePrueba b;
    Granja g(b.db, 10);
    // Two cows without ear tag or name, calving on the same day, both culled
    // on the same day: two calvings and two cows.
    for (int i = 0; i < 2; ++i) {
        // Tag and name are both null, so the two cows differ only by their own row; the expected
        // counts show that they are kept apart.
        const int v = g.vaca({{"Crotal", db::null}, {"NombreC", db::null}, {"FechaBaja", g.f("2006-03-01")}});
        g.ternero(v, 2006, 2, {{"Fecha_Parto", g.f("2006-01-15")}});
        g.ciclo(v, 2006, 2, {{"Fecha_Parto", g.f("2006-01-15")}});
    }
    EXPECT_EQ(DamePartosPeriodo(b.db, 10, QDate(2006, 1, 1), QDate(2006, 1, 31), FiltroParto::Todos, 2006), 2);
    EXPECT_EQ(DameCensoMedioVacas(b.db, 10, 2006), 2);
    // On 1 February, before the shared culling date, both are still counted as cows.
    EXPECT_EQ(DameVacasNovillas(b.db, 10, QDate(2006, 2, 1), Hembras::Vacas, 2006), 2);
}

TEST(PartosTerneros, PorcentajeDePartosDeInseminacion) {
    BasePrueba b;
    // Farm 1, built without a farmer row, holds the common bulls; a calf counts as from
    // insemination when its sire name matches one of them.
    Granja comunes(b.db, 1, 0, false);   // farm 1 of the fixed rows
    comunes.toro({{"NombreC", "TORO IA"}});
    comunes.toro({{"NombreC", "Toro IA"}});  // two common bulls share the name
    // Matching ignores case, including accented capitals, as "ñandú" and "toro ia" below show.
    comunes.toro({{"NombreC", "ÑANDÚ"}});
    Granja otra(b.db, 30);
    // A bull of an ordinary farm does not make "PROPIO" count as insemination.
    otra.toro({{"NombreC", "PROPIO"}});

    struct Caso { const char* nombre; int deIA; int otros; int esperado; };
    // This percentage rounds halves to even, so 37.5 gives 38 and 12.5 gives 12; with no calves
    // the result is 0.
    const Caso casos[] = {
        {"3 de 8: 37,5", 3, 5, 38}, {"1 de 8: 12,5", 1, 7, 12}, {"sin terneros", 0, 0, 0}, {"todos", 4, 0, 100},
    };
    std::int64_t id = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case gets its own farm, numbered from 101 upwards, so the calves of earlier cases
        // never mix in.
        Granja g(b.db, ++id);
        const int v = g.vaca();
        for (int i = 0; i < c.deIA; ++i) g.ternero(v, 2006, 1, {{"Semental", i % 2 ? "toro ia" : "ñandú"}});
        for (int i = 0; i < c.otros; ++i) g.ternero(v, 2006, 1, {{"Semental", i % 2 ? "PROPIO" : "OTRO"}});
        // Added only when insemination calves exist, so the "sin terneros" case keeps no calf of
        // 2006 at all.
        if (c.deIA) g.ternero(v, 2006, db::null, {{"Semental", "TORO IA"}});  // no calving number: not counted
        g.ternero(v, 2005, 1, {{"Semental", "TORO IA"}});                     // another year
        EXPECT_EQ(DamePorcPartosIA(b.db, id, 2006), c.esperado);
    }
}

TEST(PartosTerneros, TernerosDestetadosDeUnaCularidad) {
    BasePrueba b;
    Granja g(b.db, 10);
    const int v = g.vaca();
    // Every calf of the cow is written for calving 2 with the four fields the weaning rule reads.
    auto ternero = [&](const db::Value& muere, double gd, int edad, const char* cularidad, int anio = 2006) {
        g.ternero(v, anio, 2, {{"Muere", muere}, {"GDestete", gd}, {"EdadDestete", edad}, {"Cularidad", cularidad}});
    };
    // A calf counts as weaned when Muere is "No", the weaning gain is above 500 and the weaning
    // age is at least 120 days; this calf sits on both limits.
    ternero("No", 501, 120, "Culón");
    ternero("no", 700, 200, "culón");       // coded values compare without case
    ternero("No", 500, 200, "Culón");       // 500 g/day: not weaned
    ternero("No", 700, 119, "Culón");       // 119 days
    ternero(db::null, 700, 200, "Culón");   // Muere unknown
    ternero("Perinatal", 700, 200, "Culón");
    ternero("No", 700, 200, "G-Culón");
    ternero("No", 700, 200, "Culón", 2005);
    // Only the first two calves pass; each of the rest fails the gain, age, death, year or
    // cularity test.
    EXPECT_EQ(DameTernerosCularidad(b.db, 10, 2006, Cularidad::Culon), 2);
    EXPECT_EQ(DameTernerosCularidad(b.db, 10, 2006, Cularidad::GCulon), 1);
    EXPECT_EQ(DameTernerosCularidad(b.db, 10, 2006, Cularidad::Normal), 0);

    Granja sinFicha(b.db, 20, 0, false);  // cows of a farm without its T_Ganaderos row
    sinFicha.ternero(sinFicha.vaca(), 2006, 1, {{"Muere", "No"}, {"GDestete", 700}, {"EdadDestete", 200}, {"Cularidad", "Culón"}});
    // Calves of a farm with no T_Ganaderos row are not counted at all.
    EXPECT_EQ(DameTernerosCularidad(b.db, 20, 2006, Cularidad::Culon), 0);
}

TEST(PartosTerneros, PorcentajeDeAbortos) {
    BasePrueba b;
    Granja g(b.db, 10);
    // Culling dates decide which cows' cycles are looked at: v1 is never culled, v2 is culled in
    // January of the year and v3 in the December before.
    auto vaca = [&](const char* desecho) { return g.vaca({{"FechaDesecho", g.f(desecho)}}); };
    const int v1 = vaca(nullptr), v2 = vaca("2006-01-01"), v3 = vaca("2005-12-15");
    g.ciclo(v1, 2006, 2, {{"Aborto", 1}});
    g.ciclo(v1, 2005, 1, {{"DatosCompletos", 0}});   // incomplete cycle of the year before: counts
    g.ciclo(v1, 2005, 0, {{"DatosCompletos", 1}});   // complete: does not
    g.ciclo(v2, 2006, 3, {{"Aborto", db::null}});    // culled in January of the year: looked at
    g.ciclo(v3, 2006, 1, {{"Aborto", 1}});           // culled in December before: left out
    // The cycles looked at are v1's abortion of 2006, v1's incomplete cycle of 2005 and v2's
    // cycle.
    EXPECT_EQ(DamePorcAbortos(b.db, 10, 2006), 33);  // 1 of 3

    Granja h(b.db, 20);
    const int w = h.vaca();
    for (int i = 0; i < 8; ++i) h.ciclo(w, 2006, i, {{"Aborto", i == 0 ? 1 : 0}});
    // Rounding here differs from the insemination percentage, which gives 12 for the same 12.5.
    EXPECT_EQ(DamePorcAbortos(b.db, 20, 2006), 13);  // 12.5, halves away from zero
    EXPECT_EQ(DamePorcAbortos(b.db, 20, 2004), 0);
}

TEST(PartosTerneros, PerdidasPorPrenezTardia) {
    BasePrueba b;
    struct Caso { std::vector<db::Value> iepc; double esperado; };
    // Each counted IEPc adds its days above 365, negative when below, and zero or null values are
    // skipped. The sum is divided by 365 and rounded to one decimal; for the first case, 35 + 135
    // − 65 = 105.
    const std::vector<Caso> casos = {
        {{400, 500, 300}, 0.3},             // 105 / 365 = 0.2877
        {{300}, -0.2},                      // -65 / 365 = -0.178
        {{0, db::null}, 0.0},               // none counts
        {{}, 0.0},
        {{383, 365, 365, 365}, 0.0},        // 18 / 365 = 0.049
        {{420}, 0.2},                       // 55 / 365 = 0.1507
    };
    std::int64_t id = 100;
    for (const auto& c : casos) {
        Granja g(b.db, ++id);
        const int v = g.vaca();
        // All cycles go to the same cow and calving number, so the days are summed per row, not
        // per cow.
        for (const auto& iepc : c.iepc) g.ciclo(v, 2006, 1, {{"IEPc", iepc}});
        g.ciclo(v, 2005, 1, {{"IEPc", 900}});  // another year
        // The result is already rounded, so an exact double comparison holds.
        EXPECT_DOUBLE_EQ(DamePerdidasPrenez(b.db, id, 2006), c.esperado) << id;
    }
}

TEST(PartosTerneros, TernerosMuertosYVivosYCebosMuertos) {
    BasePrueba b;
    Granja g(b.db, 10);
    const int v = g.vaca();
    // The first four codes count as dead calves; "No" and both spellings of "DespuésD" do not.
    for (const char* muere : {"Perinatal", "Antes30d", "AntesD", "NaceM", "No", "DespuésD", "despuésd"})
        g.ternero(v, 2006, 2, {{"Muere", muere}});
    g.ternero(v, 2006, 2, {{"Muere", db::null}});           // unknown: alive here
    g.ternero(v, 2006, db::null, {{"Muere", "Perinatal"}});  // no calving number: born, not dead
    g.ternero(v, 2007, 2, {{"Muere", "Perinatal"}});
    // Nine calves of 2006 are counted as born, including the one with no calving number.
    EXPECT_EQ(DameNumPartos(b.db, 10, 2006), 9);
    EXPECT_EQ(DameTernerosMuertos(b.db, 10, 2006), 4);
    // Alive is born minus dead, 9 − 4 = 5, so the calf with unknown Muere and the unnumbered calf
    // both count as alive.
    EXPECT_EQ(DameTernerosVivos(b.db, 10, 2006), 5);

    g.cebo(2006, {{"CausaMuerte", "Neumonía"}});
    g.cebo(2006, {{"CausaMuerte", "Otra"}, {"FechaMuerte", db::null}, {"Origen", "Comprado"}});
    g.cebo(2006, {{"FechaMuerte", g.f("2006-05-01")}});  // a date without a cause
    g.cebo(2005, {{"CausaMuerte", "Otra"}});
    // A fattening animal counts as dead when it has a cause of death, whatever its date or origin,
    // which holds only for the first two.
    EXPECT_EQ(DameCebosMuertos(b.db, 10, 2006), 2);
    // Farm 11 has no fattening rows, so the count is 0.
    EXPECT_EQ(DameCebosMuertos(b.db, 11, 2006), 0);
}
