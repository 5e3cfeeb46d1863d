/*
 * Tests the herd performance reports, productive and reproductive, plus the field helpers they
 * use. `CamposInforme` is checked directly: the sex-and-conformation code and the joining of two
 * phone numbers. The fill tests insert cows, calves, cycles and services for farmer 20 and compare
 * `X_Temp` columns. The dialog test runs each report's command, checks that the main window is
 * disabled while its dialog is open, and checks the year validation and the shown report.
 */
#include "Rebano.h"
#include "report/VisorInforme.h"
#include "reports/CamposInforme.h"
#include "reports/ComandosInformes.h"
#include "reports/ComportamientoRebano.h"
#include "reports/LstComportamiento.h"
#include "shell/Ciclo.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class Comportamiento : public Rebano {
protected:
    void SetUp() override {
        Rebano::SetUp();
        pedroSanz();
    }
};

}  // namespace

TEST(CamposInforme, SexoCularidadYTelefonos) {
    struct Caso { db::Value sexo, cularidad; QString esperado; };
    // The code is the sex's first letter, a dash, then the letters of the conformation: "G-Culón"
    // becomes "GC". A Null conformation leaves a space after the dash, and a Null or empty sex
    // gives Null.
    const Caso casos[] = {{"Macho", "Normal", "M-N"},    {"Hembra", "Aculonado", "H-A"}, {"Hembra", "G-Culón", "H-GC"},
                          {"Macho", "G-Normal", "M-GN"}, {"Macho", db::null, "M- "},     {db::null, "Normal", "-"},
                          {"", "Culón", "-"}};
    for (const Caso& c : casos) {
        const db::Value v = campos::sexoCularidad(c.sexo, c.cularidad);
        EXPECT_EQ(v.isNull() ? QString("-") : v.toText(), c.esperado) << c.esperado.toStdString();
    }
    EXPECT_EQ(campos::telefonos("985", "600"), "985 / 600");
    EXPECT_EQ(campos::telefonos("985", ""), "985");
    EXPECT_EQ(campos::telefonos("", "600"), "600");
    // Two empty numbers give a single space, not an empty string.
    EXPECT_EQ(campos::telefonos("", ""), " ");
}

TEST_F(Comportamiento, ProductivoTernerosDelAnioYLosIncompletosDelAnterior) {
    // Farmer 21 points to address 0, which has no row, so its header and phones come out blank.
    ganadero(21, "Ana", "Ruiz", 0);
    vaca(1, 20, "ES01", "Pinta", {{"NombreC", ""}, {"FechaDesecho", "2025-02-01"}});  // culled: still listed
    vaca(2, 20, "ES02", "Alba", {{"NombreC", "Alba de Casa"}});
    vaca(3, 21, "ES03", "Otra");
    // Twins of 2006, complete.
    for (auto [sexo, cul] : {std::pair{"Macho", db::Value("G-Normal")}, {"Hembra", db::Value()}})
        ternero(1, 2006, 3, {{"Fecha_Parto", "2006-02-10"}, {"Sexo", sexo}, {"Cularidad", cul}, {"DatosCompletos", 1},
                             {"Semental", "Toro A"}, {"PesoNac", 42.5}, {"GDestete", 1050}, {"EdadDestete", 180},
                             {"FechaDestete", "2006-08-09"}, {"FechaPeso", "2006-10-01"}, {"Peso", 260},
                             {"PesoDestete", 230}, {"CuartosPerdidos", 1}, {"Muere", "No"}, {"DESTINOTERNERO", "Cebo"}});
    // The 2005 calf with `DatosCompletos` 0 is carried into 2006; the complete one, the Null one
    // and the 2004 one are not. The invalid month shows as "-" in F1.
    ternero(2, 2005, 1, {{"DatosCompletos", 0}, {"Fecha_Parto", "2005-13-01"}});  // incomplete: carried over
    ternero(2, 2005, 1, {{"DatosCompletos", 1}});
    ternero(2, 2005, 1, {{"DatosCompletos", db::null}});
    ternero(2, 2004, 1, {{"DatosCompletos", 0}});
    ternero(3, 2006, 2);  // another farmer

    // Three rows: cow 2's carried calf and the twins of 2006. Cow 3 belongs to farmer 21.
    EXPECT_EQ(llenar(corridaComportamientoProductivo(20, 2006)), 3);
    const auto r = filas();
    ASSERT_EQ(r.size(), 3u);
    // Cows by name: Alba before Pinta.
    EXPECT_EQ(columnas(r[0], {"C3", "C4", "C5", "F1", "C6", "C17"}),
              (QStringList{"ES02", "Alba de Casa", "2005", "-", "1", "No"}));
    EXPECT_EQ(columnas(r[1], {"C1", "C2", "C3", "C4", "C5", "F1", "C6", "C7", "C9", "C10", "C11", "C15", "C16", "C17",
                              "F2", "N1", "F3", "N2", "N3"}),
              (QStringList{"Pedro Sanz - Grado", "985000001 / 600000001", "ES01", "Pinta", "2006", "2006-02-10", "3",
                           "Toro A", "42,5", "M-GN", "No", "Cebo", "1050", "Sí", "2006-08-09", "180", "2006-10-01", "260",
                           "1"}));
    // The second twin has no conformation, so its code ends in a space.
    EXPECT_EQ(columnas(r[2], {"C10"}), QStringList{"H- "});
    EXPECT_TRUE(r[1].isNull("F4") && r[1].isNull("N4") && r[1].isNull("M1"));

    // A second run holds only its own farmer's rows.
    EXPECT_EQ(llenar(corridaComportamientoProductivo(21, 2006)), 1);
    EXPECT_EQ(columnas(filas().at(0), {"C1", "C2", "C3"}), (QStringList{"Ana Ruiz ", " ", "ES03"}));
}

TEST_F(Comportamiento, ReproductivoCiclosDelAnioConSusConsultas) {
    vaca(1, 20, "ES01", "Ana", {{"FechaNac", "2003-05-05"}, {"NombreC", ""}});
    vaca(2, 20, "ES02", "Bea", {{"FechaDesecho", "2005-12-20"}});                      // culled in 2005: out
    vaca(3, 20, "ES03", "Cris", {{"FechaDesecho", "2006-01-10"}, {"Desecho", "Vieja"}});  // culled in 2006: in
    // Ana: a heifer's cycle of 2006 and an incomplete cycle of 2005.
    ciclo(1, 2006, 0, {{"IPR_CP", 35}, {"IEPc", 400}, {"FinicioP", "2024-03-05"}, {"FechaEspParto", "2006-11-02"},
                       {"DatosCompletos", 1}, {"DescCausaPpal", "Anestro"}});
    ciclo(1, 2005, 2, {{"Fecha_Parto", "2004-12-20"}, {"IEPc", 0}, {"DatosCompletos", 0},
                       {"FechaRealParto", "2005-10-01"}, {"FechaEspParto", "2005-10-09"}});
    // Only the reference year and the one before are read, so this 2004 cycle never appears.
    ciclo(1, 2004, 1, {{"DatosCompletos", 0}});  // two years back: never
    servicio(1, 2006, 0, 1, "2006-01-01", "Toro A");
    // Services are inserted out of order; the row shows the one with the highest number (3, Toro
    // C) and the count 3.
    servicio(1, 2006, 0, 3, "2006-03-01", "Toro C");
    servicio(1, 2006, 0, 2, "2006-02-01", "Toro B");
    ternero(1, 2005, 2, {{"DifParto", "Difícil"}});
    ternero(1, 2005, 2, {{"DifParto", "Fácil"}});  // twin: the first row counts
    base->insert("T_CCVacas", {{"Id_Vaca", 1}, {"AñoRef", 2006}, {"NumParto", 0}, {"CCmar", "3"}, {"CCnov", "2,5"}});
    ciclo(2, 2006, 1);
    ciclo(3, 2006, 4, {{"Fecha_Parto", "2005-12-01"}, {"IEPc", 412}});
    // An empty calving number still lists the cycle, with "-" in C6.
    ciclo(3, 2006, db::Value(""), {{"Fecha_Parto", "2005-12-02"}});  // no calving number: listed all the same
    // A row left in `X_Temp` from before is not among the results, so the fill starts from an
    // empty table.
    base->insert("X_Temp", {{"C1", "de antes"}});

    EXPECT_EQ(llenar(corridaComportamientoReproductivo(20, 2006)), 4);
    const auto r = filas();
    ASSERT_EQ(r.size(), 4u);
    const QStringList cols{"C3", "C4", "C5", "C6", "F1", "C7", "C8", "C9", "C10", "F2", "C12", "C13", "F3", "C14",
                           "C15", "C16", "C17", "F4"};
    // `FinicioP` 2024-03-05 shows as "5/3/24", and C9 and C10 hold the March and November body
    // condition from `T_CCVacas`. For this heifer's cycle C15 holds `IPR_CP` 35.
    EXPECT_EQ(columnas(r[0], cols), (QStringList{"ES01", "Ana", "2006", "0", "2003-05-05", "-", "5/3/24", "3", "2,5",
                                                 "2006-03-01", "Toro C", "3", "-", "-", "35", "Anestro", "Sí", "2006-11-02"}));
    // For the incomplete 2005 cycle the first calf row's difficulty is shown and F4 holds the real
    // calving date rather than the expected one.
    EXPECT_EQ(columnas(r[1], cols), (QStringList{"ES01", "Ana", "2005", "2", "2004-12-20", "Difícil", "-", "-", "-", "-",
                                                 "-", "-", "-", "-", "-", "-", "No", "2005-10-01"}));
    // Cow 3, culled in 2006, shows its culling date and reason, and for its fourth calving C15
    // holds `IEPc` 412.
    EXPECT_EQ(columnas(r[2], {"C3", "C6", "F1", "F3", "C14", "C15"}),
              (QStringList{"ES03", "4", "2005-12-01", "2006-01-10", "Vieja", "412"}));
    EXPECT_EQ(columnas(r[3], {"C3", "C6", "F1", "C7", "C15"}), (QStringList{"ES03", "-", "-", "-", "-"}));
    EXPECT_TRUE(r[0].isNull("C11") && r[0].isNull("N1") && r[0].isNull("M1"));
}

TEST_F(Comportamiento, LosDialogosPidenElAnioYMuestranSuInforme) {
    vaca(1, 20, "ES01", "Pinta");
    ternero(1, 2026, 2, {{"Fecha_Parto", "2026-01-15"}, {"Sexo", "Hembra"}, {"Cularidad", "Normal"}});
    ciclo(1, 2026, 2, {{"Fecha_Parto", "2026-01-15"}});
    informes::registrarComandos();
    struct Dialogo {
        QString comando, titulo, linea;
        std::function<DialogoInforme&()> abierto;
    };
    const Dialogo dialogos[] = {
        {comandos::kLstEAR_DP, " Comportamiento Productivo del Rebaño", "ES01 | Pinta | 2026 | 15/01/2026 | 2 | H-N | No",
         [] { return std::ref(static_cast<DialogoInforme&>(ui::formulario<LstEAR_DP>())); }},
        {comandos::kLstEAR_DR, " Comportamiento Reproductivo del Rebaño", "ES01 | Pinta | 2026 | 2 | 15/01/2026 | No",
         [] { return std::ref(static_cast<DialogoInforme&>(ui::formulario<LstEAR_DR>())); }},
    };
    for (const Dialogo& x : dialogos) {
        SCOPED_TRACE(x.titulo.toStdString());
        comandos::ejecutar(x.comando);
        DialogoInforme& d = x.abierto();
        EXPECT_FALSE(ui::formulario<Principal>().isEnabled());
        EXPECT_EQ(d.windowTitle(), x.titulo);
        EXPECT_EQ(d.Filtro->Ct_E->text(), "2026");
        EXPECT_EQ(d.Filtro->Et_CR.back()->text(), "Año de Referencia");
        // Farmer 20 is ticked through the list parallel to the items.
        d.Filtro->lstGanadero->item(static_cast<int>(d.Filtro->lst_Id_Ganadero.indexOf("20")))->setCheckState(Qt::Checked);
        // A three-digit year is refused with a message, and the dialog stays open for the
        // corrected year.
        d.Filtro->Ct_E->setText("202");
        d.B_Aceptar->click();
        EXPECT_EQ(carpeta.mensajes.ultimo().texto, "Debe indicar el año de Referencia");
        d.Filtro->Ct_E->setText("2026");
        d.B_Aceptar->click();
        informe::ControlInforme& inf = ui::formulario<Principal>().Inf;
        ASSERT_NE(inf.visor(), nullptr);
        EXPECT_EQ(inf.visor()->windowTitle(), x.titulo);
        EXPECT_EQ(inf.campoParametro(0), "");  // cleared once the report is shown
        const QStringList lineas = inf.ultimoInforme()->textoPagina(0).split('\n');
        EXPECT_TRUE(lineas.contains("Año de referencia 2026")) << lineas.join('\n').toStdString();
        EXPECT_TRUE(lineas.contains(x.linea)) << lineas.join('\n').toStdString();
        EXPECT_FALSE(ui::cargado<Ciclo>());
        // Cancelling the dialog enables the main window again, so the next dialog in the loop
        // starts from the same state.
        d.B_Cancelar->click();
        EXPECT_TRUE(ui::formulario<Principal>().isEnabled());
    }
    comandos::olvidarTodos();
}
