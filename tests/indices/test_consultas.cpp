/*
 * Tests the per-farm index queries of ConsultasIndices on small hand-built farms. Each test fills
 * a fresh BasePrueba database through Granja helpers, then checks counts, averages and percentages
 * for one reference year. Other farms, other years and near-miss values are added on purpose to
 * show that they stay out of the figures. The last test checks that a failing query raises
 * ErrorApp instead of returning zero.
 */
#include "CarpetaPrueba.h"
#include "ErrorApp.h"
#include "Granja.h"
#include "indices/ConsultasIndices.h"

#include <gtest/gtest.h>

using namespace ConsultasIndices;
using IndicesTec::Cularidad;
using IndicesTec::FiltroParto;
using IndicesTec::OrigenCebo;
using IndicesTec::Sexo;

TEST(ConsultasIndices, TernerosDestetadosYSusMedias) {
    BasePrueba b;
    Granja g(b.db, 10);
    const int v1 = g.vaca(), v2 = g.vaca();
    // The calf goes to farm 10 in reference year anio, which is 2006 unless given. The expected
    // figures leave out the calf with "Perinatal" and the calf with a null Muere.
    auto ternero = [&](int vaca, int parto, const db::Value& muere, double gd, int edad, const db::Value& peso,
                       int anio = 2006) {
        g.ternero(vaca, anio, parto,
                  {{"Muere", muere}, {"GDestete", gd}, {"EdadDestete", edad}, {"PesoDestete", peso}});
    };
    ternero(v1, 1, "No", 501, 120, 200);  // twins of a first calving, both weaned
    ternero(v1, 1, "No", 600, 121, 210);
    ternero(v1, 1, "No", 500, 200, 300);  // 500 g/day
    ternero(v1, 1, "No", 600, 119, 300);  // 119 days
    ternero(v1, 1, "Perinatal", 600, 200, 300);
    ternero(v1, 1, db::null, 600, 200, 300);
    ternero(v2, 2, "No", 700, 151, 250);
    ternero(v2, 3, "No", 600, 152, db::null);  // no weight: left out of that average only
    ternero(v2, 2, "No", 900, 300, 400, 2005);

    struct Caso { FiltroParto filtro; int num, edad, peso, gd; };
    const Caso casos[] = {
        {FiltroParto::Primero, 2, 120, 205, 550},     // 120.5 -> 120, 550.5 -> 550
        {FiltroParto::Siguientes, 2, 152, 250, 650},  // 151.5 -> 152
        {FiltroParto::Todos, 4, 136, 220, 600},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.filtro));
        EXPECT_EQ(DameNumTerneros(b.db, 10, 2006, c.filtro), c.num);
        EXPECT_EQ(DameEdadTerneros(b.db, 10, 2006, c.filtro), c.edad);
        EXPECT_EQ(DamePesoTerneros(b.db, 10, 2006, c.filtro), c.peso);
        EXPECT_EQ(DameGdT(b.db, 10, 2006, c.filtro), c.gd);
        // A year with no calves gives 0, not an error or a division by zero.
        EXPECT_EQ(DameNumTerneros(b.db, 10, 2007, c.filtro), 0);
        EXPECT_EQ(DameEdadTerneros(b.db, 10, 2007, c.filtro), 0);
        EXPECT_EQ(DameGdT(b.db, 10, 2007, c.filtro), 0);
    }
}

TEST(ConsultasIndices, CebosYTernerosDeUnaCularidad) {
    BasePrueba b;
    Granja g(b.db, 10), otra(b.db, 20);
    auto cebo = [](Granja& granja, int anio, const char* sexo, const char* origen, const char* muerte = nullptr) {
        granja.cebo(anio, {{"Sexo", sexo}, {"Origen", origen}, {"FechaMuerte", granja.f(muerte)}});
    };
    // Sex and origin are matched without regard to case, and a death date does not remove an
    // animal from DameCebos. So both 2006 own males count, while plain "Comprado" is neither own
    // nor bought after weaning.
    cebo(g, 2006, "Macho", "Propio");
    cebo(g, 2006, "macho", "propio", "2006-05-01");
    cebo(g, 2006, "Macho", "Comprado PostD");
    cebo(g, 2006, "Macho", "Comprado");
    cebo(g, 2006, "Hembra", "Comprado PostD");
    cebo(g, 2005, "Macho", "Propio");
    cebo(otra, 2006, "Macho", "Propio");
    EXPECT_EQ(DameCebos(b.db, 10, 2006, Sexo::Macho, OrigenCebo::Propio), 2);
    EXPECT_EQ(DameCebos(b.db, 10, 2006, Sexo::Macho, OrigenCebo::CompradoPostD), 1);
    EXPECT_EQ(DameCebos(b.db, 10, 2006, Sexo::Hembra, OrigenCebo::CompradoPostD), 1);
    EXPECT_EQ(DameCebos(b.db, 10, 2006, Sexo::Hembra, OrigenCebo::Propio), 0);
    // Leaves out the male that died and takes the three other 2006 males, whatever their origin.
    EXPECT_EQ(DameCebosVivos(b.db, 10, 2006, Sexo::Macho), 3);
    EXPECT_EQ(DameCebosVivos(b.db, 10, 2007, Sexo::Macho), 0);

    const int v = g.vaca();
    // The G-Culón count takes the perinatal death and the lower-case value. It skips the calf with
    // no calving number and the plain "Culón", which gives 2.
    g.ternero(v, 2006, 1, {{"Cularidad", "G-Culón"}, {"Muere", "Perinatal"}});
    g.ternero(v, 2006, 2, {{"Cularidad", "g-culón"}});
    g.ternero(v, 2006, db::null, {{"Cularidad", "G-Culón"}});  // no calving number
    g.ternero(v, 2006, 2, {{"Cularidad", "Culón"}});
    EXPECT_EQ(DameCT(b.db, 10, 2006, Cularidad::GCulon), 2);
    EXPECT_EQ(DameCT(b.db, 10, 2006, Cularidad::Normal), 0);
}

TEST(ConsultasIndices, CensoPorCiclosDelAnio) {
    BasePrueba b;
    Granja g(b.db, 10);
    auto vaca = [&](int parto, const char* desecho, int anio = 2006) {
        g.ciclo(g.vaca({{"FechaDesecho", g.f(desecho)}}), anio, parto);
    };
    // Traced census: heifers give 1, because the heifer culled on 31 December is not counted.
    // First calving gives 1, because the other cycle is of 2005. Two to six counts calvings 2 and
    // 6 but not 4, which was culled on 30 December. More than six counts 7 and 9; the cow with 9
    // was culled after the year.
    vaca(0, nullptr);
    vaca(0, "2006-12-31");
    vaca(1, nullptr);
    vaca(1, nullptr, 2005);
    vaca(2, "2006-12-31");  // culled on 31 December of the year: still counted
    vaca(6, nullptr);
    vaca(4, "2006-12-30");
    vaca(7, nullptr);
    vaca(9, "2007-01-10");
    EXPECT_EQ(DameCensoNov(b.db, 10, 2006), 1);
    EXPECT_EQ(DameCensoNov1P(b.db, 10, 2006), 1);
    EXPECT_EQ(DameCensoVacas2a6(b.db, 10, 2006), 2);
    EXPECT_EQ(DameCensoVacas66(b.db, 10, 2006), 2);
}

TEST(ConsultasIndices, EventosDeParto) {
    BasePrueba b;
    Granja g(b.db, 10);
    const int v1 = g.vaca(), v2 = g.vaca();
    g.ternero(v1, 2006, 2, {{"Fecha_Parto", g.f("2005-12-01")}});
    g.ternero(v1, 2006, 2, {{"Fecha_Parto", g.f("2005-12-01")}});  // twin
    g.ternero(v2, 2006, 1, {{"Fecha_Parto", g.f("2006-02-28")}});
    g.ternero(v2, 2007, 2, {{"Fecha_Parto", g.f("2006-03-01")}});
    g.ternero(v2, 2006, 1, {{"Fecha_Parto", db::null}});
    // 1/12/2007 to the end of February 2008, a leap year: 29 February included.
    g.ternero(v1, 2008, 3, {{"Fecha_Parto", g.f("2008-02-29")}});

    // Calvings count as events, so the twins of 1 December make one calving. Both ends of the
    // range are included, so 28 February counts.
    EXPECT_EQ(DameCensoPartos(b.db, 10, QDate(2005, 12, 1), QDate(2006, 2, 28), FiltroParto::Todos), 2);
    // The range is matched on Fecha_Parto, not on the cycle's year. The 2007 calf born on 1 March
    // 2006 counts, and the calf without a date does not.
    EXPECT_EQ(DameCensoPartos(b.db, 10, QDate(2005, 12, 1), QDate(2006, 11, 30), FiltroParto::Todos), 3);
    // Siguientes keeps the twin calving and the 1 March calving, both of them second calvings.
    EXPECT_EQ(DameCensoPartos(b.db, 10, QDate(2005, 12, 1), QDate(2006, 11, 30), FiltroParto::Siguientes), 2);
    EXPECT_EQ(DameCensoPartos(b.db, 10, QDate(2007, 12, 1), QDate(2008, 2, 29), FiltroParto::Todos), 1);
}

TEST(ConsultasIndices, MortalidadIntervaloYPerdidas) {
    BasePrueba b;
    Granja g(b.db, 10);
    const int v = g.vaca();
    for (const char* muere : {"Perinatal", "DespuésD", "No", "No"}) g.ternero(v, 2006, 2, {{"Muere", muere}});
    // Only one of the two outcomes other than "No" enters this figure: 1 death in 4 calves is 25
    // %.
    EXPECT_EQ(DamePMortalidad(b.db, 10, 2006), 25);
    EXPECT_EQ(DamePMortalidad(b.db, 10, 2005), 0);

    g.ciclo(v, 2006, 1, {{"IEPc", 380}});
    g.ciclo(v, 2006, 2, {{"IEPc", 391}});
    g.ciclo(v, 2006, 0, {{"IEPc", 800}});  // no calving opened it
    g.ciclo(v, 2006, 3, {{"IEPc", 0}});
    g.ciclo(v, 2006, 4, {{"IEPc", -20}});
    // Only the cycles of calvings 1 and 2 count here. That leaves 380 and 391, whose mean goes to
    // the even 386.
    EXPECT_EQ(DameIEPC(b.db, 10, 2006), 386);  // 385.5
    EXPECT_EQ(DameIEPC(b.db, 10, 2005), 0);

    // Losses: pregnancy 3 cycles of IEPc 25, -1020 / 365 = -2.8; 3 dead
    // calves; 8 calvings: 0.2 x 100 / 8 = 2.5, to 2 (3 with doubles).
    Granja p(b.db, 20);
    const int w = p.vaca();
    for (int i = 0; i < 3; ++i) p.ciclo(w, 2006, 1, {{"IEPc", 25}});
    for (int i = 0; i < 3; ++i) p.ternero(w, 2006, 1, {{"Muere", "NaceM"}});
    // The pregnancy term must be rounded to one decimal before use. Unrounded, 0.2055 × 100 / 8 =
    // 2.57 would give 3.
    EXPECT_EQ(PerdidasProductividad(b.db, 20, 2006, 8), 2);
    // Zero calvings gives 0 instead of a division by zero.
    EXPECT_EQ(PerdidasProductividad(b.db, 20, 2006, 0), 0);
    EXPECT_EQ(PerdidasProductividad(b.db, 20, 2006, 3), 7);  // 0.2 x 100 / 3 = 6.67
    // Farm 10: IEPc 380, 391 and 800 give 476 / 365 = 1.3, and one dead calf:
    // 2.3 x 100 / 4 = 57.5, to 58.
    EXPECT_EQ(PerdidasProductividad(b.db, 10, 2006, 4), 58);
}

TEST(ConsultasIndices, LosErroresNoSeConviertenEnCero) {
    BasePrueba b;
    Granja g(b.db, 10);
    // Dropping the table makes the cebo query fail. An invalid start date makes DameCensoPartos
    // fail as well.
    b.db.exec("DROP TABLE T_Cebo");
    EXPECT_THROW(DameCebos(b.db, 10, 2006, Sexo::Macho, OrigenCebo::Propio), ErrorApp);
    EXPECT_THROW(DameCensoPartos(b.db, 10, QDate(), QDate(2006, 1, 1), FiltroParto::Todos), ErrorApp);
}
