#include "CarpetaPrueba.h"
#include "Granja.h"
#include "indices/IndicesTec.h"

#include <gtest/gtest.h>

using namespace IndicesTec;

namespace {

// One farm's stock for reference year 2006 (start 1/12/2005, end counted on
// 1/12/2006), with every date moved by `desfase` years.
void llenarFinca(Granja& g) {
    // Bulls: present; removed on the end day; removed on the start day;
    // registered after the year.
    g.toro();
    g.toro({{"FechaBaja", g.f("2006-12-01")}});
    g.toro({{"FechaBaja", g.f("2005-12-01")}});
    g.toro({{"FechaAlta", g.f("2007-03-01")}});

    // Cows and heifers.
    const int v1 = g.vaca();
    g.ciclo(v1, 2005, 1, {{"Fecha_Parto", g.f("2005-01-10")}});
    g.ciclo(v1, 2006, 2, {{"Fecha_Parto", g.f("2006-02-10")}});
    const int h1 = g.vaca();
    g.ciclo(h1, 2006, 0);
    g.ciclo(h1, 2007, 1, {{"Fecha_Parto", g.f("2006-12-01")}});  // calves on the end day itself
    const int v2 = g.vaca({{"FechaBaja", g.f("2006-12-01")}});
    g.ciclo(v2, 2004, 3, {{"Fecha_Parto", g.f("2004-03-01")}});
    const int v3 = g.vaca({{"FechaCompra", g.f("2005-12-01")}});
    g.ciclo(v3, 2005, 1, {{"Fecha_Parto", g.f("2005-04-01")}});
    g.vaca();                                                    // no cycle: neither
    g.ciclo(g.vaca(), 2007, 0);                                  // heifer whose cycle is of 2007

    // Calves of v1 (always present).
    auto ternero = [&](int madre, int anio, const char* nacido, const char* destino, const db::Fields& mas = {}) {
        db::Fields campos{{"Fecha_Parto", g.f(nacido)}, {"DESTINOTERNERO", destino}};
        campos.insert(campos.end(), mas.begin(), mas.end());
        g.ternero(madre, anio, 2, campos);
    };
    ternero(v1, 2005, "2005-10-01", "Recría", {{"FechaDestete", g.f("2006-04-01")}});  // 2 and 14 months
    ternero(v1, 2005, "2005-09-30", "recría", {{"FechaDestete", g.f("2005-12-01")}});  // 3 and 15 months; weaned on the start day
    ternero(v1, 2004, "2004-10-15", "Recría", {{"FechaDestete", g.f("2005-04-01")}});  // 14 months at the start
    ternero(v1, 2004, "2004-08-01", "Recría", {{"FechaDestete", g.f("2005-02-01")}});  // 16 months at the start
    ternero(v1, 2006, "2006-03-01", "Recría");                                         // suckling at the end
    ternero(v1, 2006, "2006-05-01", "Cebo", {{"FVentaAD", g.f("2006-12-01")}});        // sold on the end day
    ternero(v1, 2006, "2006-11-30", "VentaD", {{"FechaMuerte", g.f("2006-12-02")}});   // died after the end day
    ternero(v1, 2007, "2006-12-01", "VentaD");                                         // born on the end day
    ternero(v2, 2006, "2006-06-01", "VentaD");  // mother removed on the end day
    ternero(v3, 2005, "2005-11-01", "VentaD");  // mother bought on the start day

    // Fattening: entered the day before the end; on the end day; slaughtered
    // on the start day; dead during the year; present all year; no entry date.
    g.cebo(2006, {{"FechaCebo", g.f("2006-11-30")}});
    g.cebo(2007, {{"FechaCebo", g.f("2006-12-01")}});
    g.cebo(2005, {{"FechaCebo", g.f("2005-06-01")}, {"FechaSacrif", g.f("2005-12-01")}});
    g.cebo(2005, {{"FechaCebo", g.f("2005-06-01")}, {"FechaMuerte", g.f("2006-03-01")}});
    g.cebo(2006, {{"FechaCebo", g.f("2005-11-30")}});
    g.cebo(2006, {{"FechaCebo", db::null}});
}

void otraFinca(Granja& g) {
    g.toro();
    const int v = g.vaca();
    g.ciclo(v, 2005, 1, {{"Fecha_Parto", g.f("2005-01-10")}});
    g.ternero(v, 2006, 1, {{"Fecha_Parto", g.f("2006-03-01")}, {"DESTINOTERNERO", "Recría"}});
    g.cebo(2006, {{"FechaCebo", g.f("2005-06-01")}});
}

}  // namespace

class InventarioFinca : public ::testing::TestWithParam<int> {};

TEST_P(InventarioFinca, RecuentosAlInicioYAlFinDelAnio) {
    BasePrueba b;
    db::Database& db = b.db;
    const int desfase = GetParam();
    Granja g(db, 10, desfase), otra(db, 20, desfase);
    llenarFinca(g);
    otraFinca(otra);
    const int anio = g.a(2006);
    ASSERT_EQ(fechaInventario(anio, Momento::Inicio), QDate(2005 + desfase, 12, 1));
    ASSERT_EQ(fechaInventario(anio, Momento::Fin), QDate(2006 + desfase, 12, 1));

    struct Fila { const char* clase; int Inventario::*campo; int inicio; int fin; };
    const Fila filas[] = {
        {"Toros", &Inventario::toros, 3, 2},
        {"Vacas (Nº parto > 0)", &Inventario::vacas, 2, 2},
        {"Novillas (Nº parto = 0)", &Inventario::novillas, 1, 2},
        {"Terneras (recría)", &Inventario::ternerasRecria, 3, 2},
        {"Terneros mamones", &Inventario::ternerosMamones, 1, 2},
        {"Terneros en cebo", &Inventario::ternerosEnCebo, 2, 2},
    };
    const Inventario inicio = DameInventario(db, 10, anio, Momento::Inicio);
    const Inventario fin = DameInventario(db, 10, anio, Momento::Fin);
    for (const auto& f : filas) {
        SCOPED_TRACE(f.clase);
        EXPECT_EQ(inicio.*f.campo, f.inicio);
        EXPECT_EQ(fin.*f.campo, f.fin);
    }
    // 4.5 + 2 + 0.8 + 1.2 + 1.2 = 9.7 and 3 + 2 + 1.6 + 0.8 + 1.2 = 8.6.
    EXPECT_EQ(DameUGM(db, 10, anio, Momento::Inicio), 10);
    EXPECT_EQ(DameUGM(db, 10, anio, Momento::Fin), 9);

    // The single calculators as the inventory calls them.
    const QDate diaFin = fechaInventario(anio, Momento::Fin);
    EXPECT_EQ(DameTorosFin(db, 10, diaFin), DameTorosInicio(db, 10, diaFin));
    // With N instead of N + 1 the heifer whose cycle is of the next year is left out.
    EXPECT_EQ(DameVacasNovillas(db, 10, diaFin, Hembras::Novillas, anio), 1);
    EXPECT_EQ(DameTernerosEnCebo(db, 20, diaFin), 1);
}

INSTANTIATE_TEST_SUITE_P(Anios, InventarioFinca, ::testing::Values(0, 30));

TEST(UnidadesGanaderas, SumaExactaDeCoeficientes) {
    struct Caso { Inventario i; int esperado; };
    const Caso casos[] = {
        {{1, 10, 0, 0, 0, 0}, 12},   // 11.5: halves away from zero
        {{3, 0, 2, 2, 0, 1}, 8},     // 4.5 + 1.6 + 0.8 + 0.6 = 7.5 exactly (7.4999... in doubles)
        {{0, 0, 0, 0, 500, 0}, 0},   // suckling calves carry no weight
        {{0, 0, 1, 0, 0, 0}, 1},     // 0.8
        {{0, 0, 0, 1, 0, 0}, 0},     // 0.4
        {{0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : casos) EXPECT_EQ(unidadesGanaderas(c.i), c.esperado);
}
