/*
 * Tests two yearly reports: pregnancy delay (corridaDemora and the InfDemora dialog) and
 * reproductive diseases (corridaEnfermedades and the InfEnfermedades dialog with its criteria).
 * The Demora fixture adds farmer 20 through pedroSanz(db::null) and farmer 21, Ana Ruiz, who has
 * no cows. Each test adds cycles, services and test results, then either checks the rows written
 * for one farmer and year or drives a dialog until the viewer on Principal's Inf opens. A separate
 * plain test of cumpleCriterios and textoCondicion needs no database and fixes the matching rule
 * for each disease and criterion index.
 */
#include "Rebano.h"
#include "report/VisorInforme.h"
#include "reports/ComandosInformes.h"
#include "reports/Demora.h"
#include "reports/Enfermedades.h"
#include "reports/InfAnuales.h"
#include "shell/Ciclo.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class Demora : public Rebano {
protected:
    void SetUp() override {
        Rebano::SetUp();
        pedroSanz(db::null);
        ganadero(21, "Ana", "Ruiz");
    }
};

}  // namespace

// Only cycles of the chosen year whose IPR_CP is above 42 give rows. 42 itself, a null value and
// another year's cycle are all left out.
TEST_F(Demora, SoloLosCiclosConIprCpMayorDe42ConSuUltimoServicio) {
    // An empty NombreC is expected to fall back to the name, so C4 shows "Pinta".
    vaca(1, 20, "ES01", "Pinta", {{"NombreC", ""}, {"FechaNac", "2020-03-01"}, {"FechaDesecho", "2026-02-05"}});
    vaca(2, 20, "ES02", "Mora", {{"NombreC", "Mora de Casa"}});
    ciclo(1, 2026, 0, {{"IPR_CP", 43}, {"DemoraServIPR", 1}, {"DemoraServ", 0}, {"Enfermendad", 1},
                       {"DescEnfermedad", "Metritis"}, {"TA2MIPR", -1}, {"TA_2MIPR", db::null}, {"DescCausaPpal", "Anestro"},
                       {"DatosCompletos", db::null}});
    ciclo(1, 2026, 1, {{"IPR_CP", 42}});          // the boundary: not delayed
    ciclo(1, 2025, 2, {{"IPR_CP", 90}});          // another year
    ciclo(2, 2026, 3, {{"IPR_CP", db::null}});    // no IPR-CP
    ciclo(2, 2026, 4, {{"IPR_CP", 120}, {"Fecha_Parto", "2025-12-24"}, {"Enfermendad", 0}, {"DescEnfermedad", "Otra"},
                       {"TA2MIPR", 1}, {"DatosCompletos", 1}});
    servicio(1, 2026, 0, 1, "2026-01-10", "Toro A");
    servicio(1, 2026, 0, 2, "2026-02-20", "Toro B");
    servicio(1, 2026, 1, 7, "2026-05-05", "Toro C");  // a service of the cow's other cycle of the year
    servicio(2, 2026, 4, 1, "31/02/2026", "Toro D");  // a date that is none

    // Two rows: cow 1's 2026 cycle 0 and cow 2's cycle 4.
    EXPECT_EQ(llenar(corridaDemora(20, 2026)), 2);
    const auto r = filas();
    const QStringList cols{"C1", "C2", "C3", "C4", "F1", "N1", "N2", "C5", "C7", "C8", "C9", "C10", "C11", "C12", "C13",
                           "C15"};
    // Traced for row 0: C5 is FechaDesecho as dd/MM/yy; C9 shows DescEnfermedad because
    // Enfermendad is 1; C10 is 20/02/26, the later of this cycle's two services, not the 05/05
    // service of cycle 1; C13 is DescCausaPpal; C15 is "No" for a null DatosCompletos.
    EXPECT_EQ(columnas(r[0], cols), (QStringList{"Pedro Sanz - Grado", "600000001", "ES01", "Pinta", "2020-03-01", "0",
                                                 "43", "05/02/26", "Sí", "-", "Metritis", "20/02/26", "-", "-", "Anestro",
                                                 "No"}));
    // Row 1 hides DescEnfermedad because Enfermendad is 0, shows " " in C10 because its only
    // service date cannot be read, and shows "Sí" in C11 and C15.
    EXPECT_EQ(columnas(r[1], cols), (QStringList{"Pedro Sanz - Grado", "600000001", "ES02", "Mora de Casa", "2025-12-24",
                                                 "4", "120", "-", "-", "-", "-", " ", "Sí", "-", "-", "Sí"}));
    // Farmer 21 has no cows, so nothing is written.
    EXPECT_EQ(llenar(corridaDemora(21, 2026)), 0);
}

TEST_F(Demora, SinCiclosSeAvisaYNoSeAbreElInforme) {
    vaca(1, 20, "ES01", "Pinta");
    ciclo(1, 2026, 1, {{"IPR_CP", 60}});
    auto& d = ui::mostrarNoModal<InfDemora>();
    EXPECT_EQ(d.windowTitle(), " Causas Demora Preñez");
    const auto tickar = [&](const char* id) {
        d.Filtro->lstGanadero->item(static_cast<int>(d.Filtro->lst_Id_Ganadero.indexOf(id)))->setCheckState(Qt::Checked);
    };
    // Only farmer 21 is ticked, and he has no cycles. The run warns and opens no viewer and no
    // progress window.
    tickar("21");
    d.B_Aceptar->click();
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "No hay Cubriciones en el periodo indicado");
    informe::ControlInforme& inf = ui::formulario<Principal>().Inf;
    EXPECT_EQ(inf.visor(), nullptr);
    EXPECT_FALSE(ui::cargado<Ciclo>());

    // Farmer 21 stays ticked; adding farmer 20 brings in the cycle with IPR_CP 60.
    tickar("20");
    d.B_Aceptar->click();
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowTitle(), " Causas Demora Preñez");
    const QStringList lineas = inf.ultimoInforme()->textoPagina(0).split('\n');
    EXPECT_TRUE(lineas.contains("Año de referencia 2026")) << lineas.join('\n').toStdString();
    EXPECT_TRUE(lineas.contains("ES01 | Pinta | 1 | 60 | No")) << lineas.join('\n').toStdString();
}

TEST(Enfermedades, LosCriterios) {
    // enfermedad indexes one of the three result strings (-1 means none), criterio -1 means no
    // criterion, and valor is the threshold used by criterion 3.
    struct Caso { int enfermedad, criterio; const char* valor; const char* resultado; bool listado; };
    // Criterion 0 needs a result starting with "conv" in any case, so "Con" fails. Criterion 1 is
    // "Positiva" and criterion 2 is "negativa", both in any case. Criterion 3 needs a number above
    // valor: "10,5" passes, "10" does not, and a text value or an empty or text threshold fails.
    const Caso casos[] = {
        {-1, -1, "", "Positiva", true},  {-1, 1, "", "Negativa", true},   // no disease: everything
        {0, -1, "", "Positiva", true},   {0, -1, "", "", true},            // a disease without a criterion: everything
        {0, 0, "", "ConvSp", true},      {0, 0, "", "CONVBP", true},     {0, 0, "", "conv", true},
        {0, 0, "", "Con", false},        {0, 0, "", "Positiva", false},  {0, 0, "", "", false},
        {1, 1, "", "Positiva", true},    {1, 1, "", "POSITIVA", true},   {1, 1, "", "Dudosa", false},
        {1, 2, "", "negativa", true},    {1, 2, "", "", false},
        {2, 3, "10", "12", true},        {2, 3, "10", "10,5", true},     {2, 3, "10", "10", false},
        {2, 3, "10", "Positiva", false}, {2, 3, "", "12", false},        {2, 3, "diez", "12", false},
    };
    for (const Caso& c : casos) {
        CriteriosEnfermedad k{false, c.enfermedad, c.criterio, c.valor};
        // The other slots hold "otro", so only the chosen disease's slot can decide the match.
        std::array<QString, 3> resultados{"otro", "otro", "otro"};
        if (c.enfermedad >= 0) resultados[static_cast<size_t>(c.enfermedad)] = c.resultado;
        EXPECT_EQ(cumpleCriterios(k, resultados), c.listado)
            << c.enfermedad << " " << c.criterio << " '" << c.valor << "' '" << c.resultado << "'";
    }
    // The heading is the year, then " / Vacas Problemáticas" when that flag is set, then the
    // disease and criterion. The last two checks show that a disease without a criterion, or a
    // criterion without a disease, adds nothing; in the NEOSPORA case the value 7 is not shown for
    // criterion 1.
    EXPECT_EQ(textoCondicion("2024", {}), "(2024)");
    EXPECT_EQ(textoCondicion("2024", {true, -1, -1, ""}), "(2024 / Vacas Problemáticas)");
    EXPECT_EQ(textoCondicion("2024", {true, 2, 1, "7"}), "(2024 / Vacas Problemáticas : NEOSPORA Positiva )");
    EXPECT_EQ(textoCondicion("2024", {false, 0, 3, "10"}), "(2024 / IBR > 10)");
    EXPECT_EQ(textoCondicion("2024", {false, 0, -1, ""}), "(2024)");
    EXPECT_EQ(textoCondicion("2024", {false, -1, 2, ""}), "(2024)");
}

TEST_F(Demora, EnfermedadesUnaFilaPorCicloConSusResultados) {
    vaca(1, 20, "ES01", "Pinta", {{"FechaNac", "2020-03-01"}});
    vaca(2, 20, "ES02", "Mora");
    ciclo(1, 2026, 0, {{"IPR_CP", 43}, {"Metritis", 1}, {"Repetidora", 0}, {"Num_Abortos", 1}, {"N_ME", 2},
                       {"DescEnfReprod", "Quiste"}, {"Estado", "Preñada"}, {"DatosCompletos", 1}});
    ciclo(1, 2026, 1, {{"IPR_CP", 42}, {"Fecha_Parto", "2025-12-30"}, {"Estado", "preñada"}});
    ciclo(2, 2026, 2, {{"IPR_CP", db::null}, {"Estado", "Vacía"}, {"DatosCompletos", db::null}});
    base->insert("T_R_IBRBVD", {{"Id_Ganadero", 20}, {"Id_Vaca", 1}, {"AñoRef", 2026}, {"NumParto", 0}, {"IBR", "ConvSp"},
                                {"BVD", "Negativa"}});
    // This is a second IBR row for the same cycle; row 0 still expects ConvSp.
    base->insert("T_R_IBRBVD", {{"Id_Ganadero", 20}, {"Id_Vaca", 1}, {"AñoRef", 2026}, {"NumParto", 0}, {"IBR", "Otra fila"}});
    base->insert("T_R_NEOSPIROSIS", {{"Id_Ganadero", 20}, {"Id_Vaca", 1}, {"AñoRef", 2026}, {"NumParto", 0},
                                     {"Neospirosis", "12"}});
    // A result kept under another farmer's code (the cow changed hands) is not found.
    base->insert("T_R_IBRBVD", {{"Id_Ganadero", 21}, {"Id_Vaca", 2}, {"AñoRef", 2026}, {"NumParto", 2}, {"IBR", "Positiva"}});

    // There is one row per cycle of the year, including the cycle with a null IPR_CP.
    EXPECT_EQ(llenar(corridaEnfermedades(20, 2026, {})), 3);
    auto r = filas();
    const QStringList cols{"C1", "C3", "F1", "N1", "N2", "C5", "C6", "N4", "C7", "C8", "C9", "N3", "C11", "C12", "C13"};
    // Row 0 shows N2 43, "Sí" and "-" for Metritis 1 and Repetidora 0, the IBR, BVD and
    // Neospirosis results, then N_ME, DescEnfReprod, Estado and DatosCompletos.
    EXPECT_EQ(columnas(r[0], cols), (QStringList{"Pedro Sanz - Grado", "ES01", "2020-03-01", "0", "43", "Sí", "-", "1",
                                                 "ConvSp", "Negativa", "12", "2", "Quiste", "Preñada", "Sí"}));
    // Estado "preñada" in lower case is expected as "-", and so is "Vacía" in row 2. Cycle 1 has
    // no results, so C7 is "-".
    EXPECT_EQ(columnas(r[1], {"F1", "C7", "C12", "C13"}), (QStringList{"2025-12-30", "-", "-", "No"}));
    EXPECT_EQ(columnas(r[2], {"C3", "C7", "C12", "C13"}), (QStringList{"ES02", "-", "-", "No"}));

    EXPECT_EQ(llenar(corridaEnfermedades(20, 2026, {true, -1, -1, ""})), 1);      // problem cows: IPR_CP above 42
    // Only cycle 0 has a Neospirosis result above 10 ("12").
    EXPECT_EQ(llenar(corridaEnfermedades(20, 2026, {false, 2, 3, "10"})), 1);     // Neospora above 10
    EXPECT_EQ(llenar(corridaEnfermedades(20, 2026, {false, 0, 1, ""})), 0);       // IBR positive: none here
    EXPECT_EQ(llenar(corridaEnfermedades(20, 2026, {false, 0, -1, ""})), 3);      // a disease alone filters nothing
}

TEST_F(Demora, ElDialogoDeEnfermedades) {
    vaca(1, 20, "ES01", "Pinta");
    ciclo(1, 2026, 1, {{"IPR_CP", 50}});
    base->insert("T_R_NEOSPIROSIS", {{"Id_Ganadero", 20}, {"Id_Vaca", 1}, {"AñoRef", 2026}, {"NumParto", 1},
                                     {"Neospirosis", "Positiva"}});
    informes::registrarComandos();
    comandos::ejecutar(comandos::kInfEnfermedades);
    auto& d = ui::formulario<InfEnfermedades>();
    EXPECT_FALSE(ui::formulario<Principal>().isEnabled());
    // The year box starts at 2026.
    EXPECT_EQ(d.Ct_E->text(), "2026");
    EXPECT_EQ(d.Cb_Ganadero->currentIndex(), 0);  // the first farmer is chosen
    EXPECT_EQ(d.Cb_Ganadero->currentText(), "Ana Ruiz");
    // The value box stays hidden until criterion 3 is chosen.
    EXPECT_TRUE(d.Ct_Valor->isHidden());

    d.Cb_Con[0]->setCurrentIndex(2);
    d.Cb_Con[1]->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, so the test emits it to reach the slot that shows
    // or hides Ct_Valor.
    emit d.Cb_Con[1]->activated(3);
    EXPECT_FALSE(d.Ct_Valor->isHidden());
    d.Ct_Valor->setText("9");
    d.Cb_Con[1]->setCurrentIndex(1);
    // Choosing criterion 1 hides the value box again and empties it.
    emit d.Cb_Con[1]->activated(1);
    EXPECT_TRUE(d.Ct_Valor->isHidden());
    EXPECT_TRUE(d.Ct_Valor->text().isEmpty());

    d.Ct_E->setText("20a6");  // any key may be typed: the year is checked
    d.B_Aceptar->click();
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "Debe indicar el año de Referencia");
    d.Ct_E->setText("2026");
    d.B_Aceptar->click();  // Ana has no cows
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "No hay Cubriciones en el periodo indicado");
    informe::ControlInforme& inf = ui::formulario<Principal>().Inf;
    EXPECT_EQ(inf.visor(), nullptr);

    d.Cb_Ganadero->setCurrentIndex(d.Id_Ganadero.indexOf("20"));
    // The disease and criterion are still 2 and 1 (NEOSPORA Positiva) together with the
    // problem-cows flag, and the value box is empty.
    d.Ch_Problematicas->setChecked(true);
    d.B_Aceptar->click();
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowTitle(), " Enfermedades Reproductivas");
    EXPECT_EQ(inf.campoParametro(1), "");
    const QStringList lineas = inf.ultimoInforme()->textoPagina(0).split('\n');
    EXPECT_TRUE(lineas.contains("(2026 / Vacas Problemáticas : NEOSPORA Positiva )")) << lineas.join('\n').toStdString();
    // The one cycle has IPR_CP 50 and a Positiva Neospirosis, so it meets both conditions.
    EXPECT_EQ(inf.ultimoInforme()->filas().size(), 1u);

    d.Cb_Con[1]->setCurrentIndex(3);
    // Delete in the disease box clears both boxes and hides the value box.
    QTest::keyClick(d.Cb_Con[0], Qt::Key_Delete);
    EXPECT_EQ(d.Cb_Con[0]->currentIndex(), -1);
    EXPECT_EQ(d.Cb_Con[1]->currentIndex(), -1);
    EXPECT_TRUE(d.Ct_Valor->isHidden());
    comandos::olvidarTodos();
}
