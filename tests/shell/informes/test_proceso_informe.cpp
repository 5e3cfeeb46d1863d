/*
 * Tests ProcesoInforme and LlenarInforme, which empty the report tables, run the driving query and
 * call porFila once per driving row to add X_Temp rows. They report progress to the avance and
 * then show the template on a ControlInforme. The fixture writes a grouped template, three farmers
 * (Luis has no cows), three cows in T_PruebaVacas and one stale X_Temp row that each run must
 * clear. AvanceAnotado records every progress call so tests can compare the exact sequence. An
 * error thrown from porFila reaches the caller as it was thrown.
 */
#include "ImpresionQt.h"
#include "AvanceAnotado.h"
#include "CarpetaPrueba.h"
#include "report/ErroresInforme.h"
#include "report/VisorInforme.h"
#include "shell/informes/ProcesoInforme.h"
#include "shell/Modulo.h"

#include "Plantillas.h"
#include <gtest/gtest.h>

namespace {

// Groups X_Temp rows by C1 and sums Peso per group and over the whole report; the header takes the
// AñoRef parameter, and the sin-datos text is shown when there are no rows.
const QString kRebano = R"([informe]
titulo = Rebaño
[cabecera]
texto = Rebaño del año {?AñoRef} | titulo
[seccion]
tabla = X_Temp
sin-datos = Sin vacas.
[grupo]
campo = C1
cabecera = {C1}
pie = Vacas: {#cuenta}
[columna]
titulo = Crotal
campo = {C3}
[columna]
titulo = Año
campo = {C5}
[columna]
titulo = Peso
campo = {N1}
resumen = suma
)";

class Proceso : public ::testing::Test {
protected:
    void SetUp() override {
        base = &carpeta.abrirConexion();
        base->exec("CREATE TABLE T_PruebaVacas (Id_Vaca INTEGER PRIMARY KEY, Id_Ganadero INTEGER, Crotal TEXT, AnioRef TEXT, Peso REAL)");
        escribirPlantilla(carpeta.ruta("Informes"), "Rebaño.rpt", kRebano);
        base->exec("DELETE FROM T_Ganaderos");
        base->insert("T_Ganaderos", {{"Id_Ganadero", 1}, {"Nombre", "Ana"}, {"Apellidos", "Sanz"}});
        base->insert("T_Ganaderos", {{"Id_Ganadero", 2}, {"Nombre", "Luis"}, {"Apellidos", "Gil"}});
        base->insert("T_Ganaderos", {{"Id_Ganadero", 3}, {"Nombre", "Eva"}, {"Apellidos", "Mora"}});
        int id = 0;
        for (auto [g, crotal, anio, peso] : {std::tuple{1, "ES1", "2025", 400.0}, {1, "ES2", "2027", 380.0},
                                             {3, "ES3", "2026", 500.0}})
            base->insert("T_PruebaVacas", {{"Id_Vaca", ++id}, {"Id_Ganadero", g}, {"Crotal", crotal}, {"AnioRef", anio}, {"Peso", peso}});
        base->insert("X_Temp", {{"C1", "fila de una corrida anterior"}});
    }

    // One X_Temp row per cow of each farmer of the driving query.
    CorridaInforme corrida(const QString& donde = "1 = 1") {
        CorridaInforme c;
        // Ordered by Nombre, so the driving rows come as Ana, Eva, Luis; Luis adds no X_Temp row.
        c.consulta = "SELECT Id_Ganadero, Nombre, Apellidos FROM T_Ganaderos WHERE " + donde + " ORDER BY Nombre";
        c.porFila = [this](const db::Row& g, FilasInforme& filas) {
            for (const auto& v : base->query("SELECT Crotal, AnioRef, Peso FROM T_PruebaVacas WHERE Id_Ganadero = ? ORDER BY Crotal",
                                             {g.value("Id_Ganadero")}))
                filas.agregar({{"C1", g.text("Nombre") + " " + g.text("Apellidos")}, {"C3", v.text("Crotal")},
                               {"C5", v.text("AnioRef")}, {"N1", v.value("Peso")}});
        };
        return c;
    }
    QStringList lineas() const { return inf.ultimoInforme()->textoPagina(0).split('\n'); }

    CarpetaPrueba carpeta;
    db::Database* base = nullptr;
    informe::ControlInforme inf;
    AvanceAnotado avance;
};

}  // namespace

TEST_F(Proceso, VaciaLlenaFilaAFilaYMuestraLaPlantilla) {
    // The fields in order: template, window title, selection formula, parameters, a flag and
    // settings.
    PeticionInforme p{"Rebaño.rpt", " Comportamiento Productivo del Rebaño", "", {{"AñoRef", "2026"}}, false, {}};
    ProcesoInforme(*base, corrida(), avance, inf, p);

    // Progress counts driving rows, not X_Temp rows: three farmers give 1/3 to 3/3 between mostrar
    // and descargar.
    EXPECT_EQ(avance.vistos, QStringList({"mostrar", "1/3", "2/3", "3/3", "descargar"}));
    // Three cows and no stale row, because X_Temp was emptied before filling.
    EXPECT_EQ(base->count("SELECT * FROM X_Temp"), 3);
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowTitle(), " Comportamiento Productivo del Rebaño");
    // Group footers sum Peso (400 + 380 = 780 for Ana) and count the cows; the last line is the
    // report total, 780 + 500 = 1280.
    EXPECT_EQ(lineas(), QStringList({"Rebaño del año 2026", "Crotal | Año | Peso", "Ana Sanz", "ES1 | 2025 | 400",
                                     "ES2 | 2027 | 380", "780", "Vacas: 2", "Eva Mora", "ES3 | 2026 | 500", "500",
                                     "Vacas: 1", "1280"}));
    // The fields go back to "" once the report is shown; the settings stay.
    EXPECT_EQ(inf.campoParametro(0), "");
    EXPECT_EQ(inf.ajuste(67).toInt(), 2);
    EXPECT_TRUE(inf.ajuste(125).toBool());
    EXPECT_EQ(inf.archivoInforme(), carpeta.ruta("Informes/Rebaño.rpt"));
}

TEST_F(Proceso, LaFormulaYLosParametrosDeUnaCorridaNoPasanALaSiguiente) {
    PeticionInforme conFormula{"Rebaño.rpt", " Controles de Rebaño", "{X_Temp.C5} <= '2026'", {{"AñoRef", "2026"}}, true, {}};
    ProcesoInforme(*base, corrida(), avance, inf, conFormula);
    // The formula keeps ES1 (2025) and ES3 (2026) and drops ES2 (2027).
    EXPECT_EQ(inf.ultimoInforme()->filas().size(), 2u);
    EXPECT_EQ(inf.campoParametro(0), "AñoRef;2026;TRUE");  // left set, as the inventory does

    // Settings 115 and 24 come from the request and are still set after the report is shown.
    PeticionInforme sinFormula{"Rebaño.rpt", " Vacas ", "", {}, false, {{115, true}, {24, 0}}};
    ProcesoInforme(*base, corrida(), avance, inf, sinFormula);
    EXPECT_EQ(inf.formulaSeleccion(), "");
    EXPECT_EQ(inf.campoParametro(0), "");
    EXPECT_EQ(inf.ultimoInforme()->filas().size(), 3u);
    EXPECT_EQ(lineas().first(), "Rebaño del año");  // no parameter left from the run before
    EXPECT_TRUE(inf.ajuste(115).toBool());
    EXPECT_EQ(inf.ajuste(24).toInt(), 0);
}

TEST_F(Proceso, SinFilasConductorasMuestraLaPlantillaVacia) {
    CorridaInforme c = corrida("Id_Ganadero > 10");
    // sinFilas runs in place of the per-row work, between mostrar and descargar.
    c.sinFilas = [this] { avance.vistos << "sin filas"; };
    ProcesoInforme(*base, c, avance, inf, {"Rebaño.rpt", " Vacas ", "", {}, false, {}});
    EXPECT_EQ(avance.vistos, QStringList({"mostrar", "sin filas", "descargar"}));
    // The stale row is gone even though nothing was written.
    EXPECT_EQ(base->count("SELECT * FROM X_Temp"), 0);
    EXPECT_TRUE(lineas().contains("Sin vacas."));
}

TEST_F(Proceso, UnErrorAMitadDejaLasFilasEscritasYNoMuestraNada) {
    CorridaInforme c = corrida();
    auto escribir = c.porFila;
    c.porFila = [&](const db::Row& g, FilasInforme& filas) {
        // Eva is the second driving row, so the throw comes at 2/3, after Ana's rows are written.
        if (g.integer("Id_Ganadero") == 3) throw ErrorApp(6, "Desbordamiento");
        escribir(g, filas);
    };
    try {
        ProcesoInforme(*base, c, avance, inf, {"Rebaño.rpt", " Vacas ", "", {}, false, {}});
        FAIL();
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), 6);
    }
    EXPECT_EQ(avance.vistos, QStringList({"mostrar", "1/3", "2/3"}));  // left on screen
    EXPECT_EQ(base->count("SELECT * FROM X_Temp"), 2);                 // Ana's two cows
    // No transaction is left open after the throw.
    EXPECT_FALSE(base->inTransaction());
    EXPECT_EQ(inf.visor(), nullptr);
}

TEST_F(Proceso, VaciaCadaTablaDelInforme) {
    base->insert("X_Tmp5", {{"Id_Ganadero", 1}, {"N", "7"}});
    CorridaInforme c = corrida();
    // Every table listed in tablas is emptied, not only X_Temp.
    c.tablas = {"X_Temp", "X_Tmp5"};
    EXPECT_EQ(LlenarInforme(*base, c, avance), 3);
    EXPECT_EQ(base->count("SELECT * FROM X_Tmp5"), 0);
    EXPECT_EQ(base->count("SELECT * FROM X_Temp WHERE C1 = 'fila de una corrida anterior'"), 0);

    c.tablas = {"X_Temp", "X_NoExiste"};
    // A listed table that does not exist makes LlenarInforme throw ErrorApp.
    EXPECT_THROW(LlenarInforme(*base, c, avance), ErrorApp);
}
