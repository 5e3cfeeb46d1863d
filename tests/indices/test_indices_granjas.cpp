/*
 * Checks that the association-wide figures from granjas:: match the single-farm calculators, farm
 * by farm, on the sample association for two reference years. The figures cover censuses, calvings
 * per month, calves, cycles and fattening animals, each returned as a map keyed by farm. The bulk
 * calls run once per year, before the farm loop. A farm missing from a map is compared as a
 * default-constructed value, so the single-farm calculators must give zeros for it.
 */
#include "CarpetaPrueba.h"
#include "indices/Apoyo.h"
#include "indices/ConsultasIndices.h"
#include "indices/IndicesGranjas.h"
#include "indices/IndicesTec.h"

#include <gtest/gtest.h>

using namespace IndicesTec;

// The figures worked out for all farms at once are the figures of the
// per-farm calculators, farm by farm, on the sample association.
TEST(IndicesGranjas, LasCifrasDeTodasLasGranjasSonLasDeCadaGranja) {
    CarpetaPrueba carpeta(CarpetaPrueba::Contenido::Ejemplo);
    db::Database& db = carpeta.abrirConexion();
    granjas::Granjas lista;
    for (const auto& r : db.query("SELECT Id_Ganadero FROM T_Ganaderos")) lista.push_back(r.integer(0));
    // At least four farms, so that several farms are compared in one run.
    ASSERT_GT(lista.size(), 3u);

    for (int anio : {2021, 2024}) {
        const auto periodo = periodoReferencia(anio);
        const auto censos = granjas::DameCensos(db, lista, anio);
        const auto meses = granjas::DamePartosPorMes(db, lista, anio);
        const auto terneros = granjas::DameTerneros(db, lista, anio);
        const auto ciclos = granjas::DameCiclos(db, lista, anio);
        const auto cebos = granjas::DameCebos(db, lista, anio);
        int conPartos = 0;
        for (const auto g : lista) {
            SCOPED_TRACE(QString("granja %1, año %2").arg(g).arg(anio).toStdString());
            // Uses find rather than operator[], so an absent farm gives a value-initialized entry
            // without being inserted into the map.
            auto de = [g](const auto& mapa) {
                const auto it = mapa.find(g);
                return it == mapa.end() ? typename std::decay_t<decltype(mapa)>::mapped_type{} : it->second;
            };
            const auto c = de(censos);
            EXPECT_EQ(c.novillas.presentes, DameCensoFecha(db, g, anio, periodo.fin, ClaseParto::Novillas));
            EXPECT_EQ(c.novillas.bajas, DameBajasPeriodo(db, g, periodo.inicio, periodo.fin, anio, ClaseParto::Novillas));
            const ClaseParto clases[] = {ClaseParto::PrimerParto, ClaseParto::De2a6Partos, ClaseParto::MasDe6Partos};
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(c.clases[i].presentes, DameCensoFecha(db, g, anio, periodo.fin, clases[i]));
                EXPECT_EQ(c.clases[i].bajas, DameBajasPeriodo(db, g, periodo.inicio, periodo.fin, anio, clases[i]));
            }
            const Cularidad deVacas[] = {Cularidad::GNormal, Cularidad::GAculonado, Cularidad::GCulon};
            for (size_t i = 0; i < 3; ++i) EXPECT_EQ(c.cularidad[i], DameVacasCularidad(db, g, anio, deVacas[i]));

            const auto m = de(meses);
            // Month i starts at the period start moved on by i months and ends the day before the
            // next month begins. For a start on the first of a month, these are whole calendar
            // months.
            for (int i = 0; i < 12; ++i) {
                const QDate inicio = periodo.inicio.addMonths(i), fin = inicio.addMonths(1).addDays(-1);
                EXPECT_EQ(m[i].primeros, DamePartosPeriodo(db, g, inicio, fin, FiltroParto::Primero, anio));
                EXPECT_EQ(m[i].siguientes, DamePartosPeriodo(db, g, inicio, fin, FiltroParto::Siguientes, anio));
                // Adds up first calvings over all farms and months, so the final check can show
                // that the comparison was not made on empty data.
                conPartos += m[i].primeros;
            }

            const auto t = de(terneros);
            EXPECT_EQ(t.nacidos, DameNumPartos(db, g, anio));
            EXPECT_EQ(t.muertos, DameTernerosMuertos(db, g, anio));
            // The three death classes together, taken as a percentage of the calves born, must
            // equal DamePMortalidad.
            EXPECT_EQ(apoyo::porcentajePar(t.bajas[0] + t.bajas[1] + t.bajas[2], t.nacidos),
                      ConsultasIndices::DamePMortalidad(db, g, anio));
            const FiltroParto filtros[] = {FiltroParto::Primero, FiltroParto::Siguientes};
            for (size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(t.destetados[i].numero, ConsultasIndices::DameNumTerneros(db, g, anio, filtros[i]));
                EXPECT_EQ(t.destetados[i].edad, ConsultasIndices::DameEdadTerneros(db, g, anio, filtros[i]));
                EXPECT_EQ(t.destetados[i].peso, ConsultasIndices::DamePesoTerneros(db, g, anio, filtros[i]));
                EXPECT_EQ(t.destetados[i].ganancia, ConsultasIndices::DameGdT(db, g, anio, filtros[i]));
            }
            EXPECT_EQ(t.porcentajeIA, DamePorcPartosIA(db, g, anio));
            const Cularidad todas[] = {Cularidad::Normal,  Cularidad::Aculonado,  Cularidad::Culon,
                                       Cularidad::GNormal, Cularidad::GAculonado, Cularidad::GCulon};
            for (size_t i = 0; i < 6; ++i) EXPECT_EQ(t.cularidad[i], DameTernerosCularidad(db, g, anio, todas[i]));

            const auto ci = de(ciclos);
            EXPECT_EQ(ci.perdidasPrenez, DamePerdidasPrenezDecimas(db, g, anio));
            // Group 2 is the all-cows group. Its mean equals DameIEPC, and its cycle count is the
            // sum of groups 0 and 1. In every group, the cycles split into those up to 400 days
            // and those over 400.
            EXPECT_EQ(ci.grupos[2].todos.media, ConsultasIndices::DameIEPC(db, g, anio));
            for (const auto& gr : ci.grupos) EXPECT_EQ(gr.todos.ciclos, gr.hasta400.ciclos + gr.mas400.ciclos);
            EXPECT_EQ(ci.grupos[2].todos.ciclos, ci.grupos[0].todos.ciclos + ci.grupos[1].todos.ciclos);

            const auto ce = de(cebos);
            using ConsultasIndices::DameCebos;
            EXPECT_EQ(ce.machosPropios, DameCebos(db, g, anio, Sexo::Macho, OrigenCebo::Propio));
            EXPECT_EQ(ce.hembrasPropias, DameCebos(db, g, anio, Sexo::Hembra, OrigenCebo::Propio));
            // Animals bought after weaning form a single figure covering both sexes.
            EXPECT_EQ(ce.compradosPostD, DameCebos(db, g, anio, Sexo::Macho, OrigenCebo::CompradoPostD) +
                                             DameCebos(db, g, anio, Sexo::Hembra, OrigenCebo::CompradoPostD));
            EXPECT_EQ(ce.muertos, DameCebosMuertos(db, g, anio));
        }
        EXPECT_GT(conPartos, 0);  // the sample has first calvings in the year
    }
}
