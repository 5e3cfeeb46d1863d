/*
 * Tests the per-cow history reports, reproductive (cycles and services) and productive (calves),
 * and the LstHtsEAR_DR and LstHtsPxV dialogs that run them. The Historico fixture gives farmer 20
 * Pinta (1001) and the culled Alba (1002), and gives farmer 21, Ana Ruiz, Rubia (2001), who has a
 * FechaBaja. A run takes an ear tag, a farmer code and a living-only flag. The tests fix row
 * order, the living-cow filter and the ear tag taking precedence, and for the dialogs the tag
 * lookup on leaving the box, the selector limited to one farmer, and what the Delete key does in
 * each dialog.
 */
#include "Foco.h"
#include "Rebano.h"
#include "RespuestaSelector.h"
#include "report/VisorInforme.h"
#include "reports/ComandosInformes.h"
#include "reports/HistoricoVaca.h"
#include "reports/LstHistorico.h"
#include "shell/Ciclo.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class Historico : public Rebano {
protected:
    void SetUp() override {
        Rebano::SetUp();
        pedroSanz(db::null);
        ganadero(21, "Ana", "Ruiz");
        vaca(1, 20, "1001", "Pinta", {{"FechaNac", "2001-03-03"}});
        vaca(2, 20, "1002", "Alba", {{"FechaDesecho", "2006-05-05"}, {"Desecho", "Vieja"}});
        vaca(3, 21, "2001", "Rubia", {{"FechaBaja", "2007-01-01"}});
    }
};

}  // namespace

TEST_F(Historico, ReproductivoCadaCicloDeLasVacasElegidas) {
    // The cycles are inserted out of year order, yet the rows are expected in the order 2003,
    // 2004, 2005.
    ciclo(1, 2005, 2, {{"Fecha_Parto", "2004-12-01"}, {"IEPc", 0}});
    ciclo(1, 2003, 0, {{"FinicioP", "2003-03-05"}, {"IEPc", 380}});
    ciclo(1, 2004, 1, {{"Fecha_Parto", "2003-11-20"}, {"DatosCompletos", 1}});
    servicio(1, 2004, 1, 1, "2004-01-10", "Toro A");
    servicio(1, 2004, 1, 2, "2004-02-10", "Toro B");
    ciclo(2, 2005, 3, {{"Fecha_Parto", "2005-01-01"}});
    ciclo(3, 2005, 1);

    // A farmer's living cows: Alba is culled.
    EXPECT_EQ(llenar(corridaHistoricoReproductivo({"", 20, true})), 3);
    auto r = filas();
    const QStringList cols{"C1", "C2", "C3", "C5", "C6", "F1", "C8", "F2", "C12", "C13", "C15", "C17"};
    // C8 is FinicioP written as d/M/yy, and C15 is IEPc 380. In row 2 an IEPc of 0 is shown as
    // "0", not "-".
    EXPECT_EQ(columnas(r[0], cols), (QStringList{"Pedro Sanz - Grado", "600000001", "1001", "2003", "0", "-", "5/3/03",
                                                 "-", "-", "-", "380", "No"}));
    // F2, C12 and C13 are expected as the later of cycle 2004/1's two services, its bull and 2.
    EXPECT_EQ(columnas(r[1], cols), (QStringList{"Pedro Sanz - Grado", "600000001", "1001", "2004", "1", "2003-11-20", "-",
                                                 "2004-02-10", "Toro B", "2", "-", "Sí"}));
    EXPECT_EQ(columnas(r[2], {"C5", "C15"}), (QStringList{"2005", "0"}));

    // All of them: Alba first by name, with her culling.
    EXPECT_EQ(llenar(corridaHistoricoReproductivo({"", 20, false})), 4);
    // With the flag off, Alba's cycle is added, making four rows, and she sorts first by name,
    // with FechaDesecho and Desecho shown.
    EXPECT_EQ(columnas(filas().at(0), {"C3", "C4", "F3", "C14"}), (QStringList{"1002", "Alba", "2006-05-05", "Vieja"}));

    // An ear tag wins over the farmer and the option.
    EXPECT_EQ(llenar(corridaHistoricoReproductivo({"2001", 20, true})), 1);
    // Tag 2001 is farmer 21's Rubia, so the header is Ana Ruiz's even though 20 was passed, and
    // the expected values keep the trailing spaces.
    EXPECT_EQ(columnas(filas().at(0), {"C1", "C2", "C3"}), (QStringList{"Ana Ruiz ", " ", "2001"}));
    EXPECT_EQ(llenar(corridaHistoricoReproductivo({"9999", 20, true})), 0);
}

TEST_F(Historico, ProductivoTernerosPorFechaDeParto) {
    // This is a cow of farmer 21 with an empty tag and a null name whose NombreC is also empty.
    vaca(4, 21, "", db::null, {{"NombreC", ""}});
    ternero(1, 2005, 2, {{"Fecha_Parto", "2005-03-01"}, {"Sexo", "Macho"}, {"Cularidad", "Culón"}, {"PesoDestete", 230},
                         {"Peso", 300}, {"DatosCompletos", 1}});
    ternero(2, 2005, 1, {{"Fecha_Parto", "2005-02-01"}});
    ternero(1, 2004, 1, {{"Fecha_Parto", "2004-02-15"}});
    ternero(2, 2006, 2, {{"Fecha_Parto", "2006-01-20"}});
    ternero(2, 2006, 2, {{"Fecha_Parto", "2006-01-20"}});  // twins: a row each
    ternero(3, 2006, 1, {{"Fecha_Parto", "2006-02-01"}});
    ternero(4, 2006, 1, {{"Fecha_Parto", "2006-02-02"}});

    EXPECT_EQ(llenar(corridaHistoricoProductivo({"", 20, true})), 5);  // Alba culled but still in the herd
    const auto r = filas();
    QStringList orden;
    for (const auto& f : r) orden << f.text("C3") + "@" + f.text("F1");
    // Calves are ordered by calving date across cows, not grouped by cow.
    EXPECT_EQ(orden, (QStringList{"1001@2004-02-15", "1002@2005-02-01", "1001@2005-03-01", "1002@2006-01-20",
                                  "1002@2006-01-20"}));
    // Here C2 is "  / 600000001", unlike the reproductive header. "M-C" joins Sexo and Cularidad,
    // and N2 is PesoDestete.
    EXPECT_EQ(columnas(r[2], {"C1", "C2", "C5", "C6", "C10", "N2", "C17"}),
              (QStringList{"Pedro Sanz - Grado", "  / 600000001", "2005", "2", "M-C", "230", "Sí"}));

    // A farmer without an address; a cow gone from the herd; one without tag or name.
    EXPECT_EQ(llenar(corridaHistoricoProductivo({"", 21, true})), 1);
    // Rubia's calf is dropped by her FechaBaja; cow 4's calf shows "-" for the empty tag and " "
    // for the missing name. With the flag off, both calves are kept.
    EXPECT_EQ(columnas(filas().at(0), {"C1", "C2", "C3", "C4"}), (QStringList{"Ana Ruiz - ", "  ", "-", " "}));
    EXPECT_EQ(llenar(corridaHistoricoProductivo({"", 21, false})), 2);
}

TEST_F(Historico, ElCrotalSeBuscaAlSalirYElSelectorSeLimitaAlGanadero) {
    informes::registrarComandos();
    comandos::ejecutar(comandos::kLstHtsEAR_DR);
    auto& d = ui::formulario<LstHtsEAR_DR>();
    EXPECT_FALSE(ui::formulario<Principal>().isEnabled());
    // The first option starts checked and focus starts on the accept button.
    EXPECT_TRUE(d.Op_E[0]->isChecked());
    EXPECT_EQ(d.focusWidget(), d.B_Aceptar);
    EXPECT_EQ(d.Cd_Ganaderos->currentIndex(), -1);
    EXPECT_EQ(d.Cd_Ganaderos->count(), 3);  // the active farmers, the common bulls' holder among them

    base->insert("X_Temp", {{"C1", "de antes"}});
    d.B_Aceptar->click();
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "Si no indica una Vaca, Seleccione un Ganadero");
    // Without a tag or a farmer the run only warns, so X_Temp keeps just the row written before.
    EXPECT_EQ(base->count("SELECT * FROM X_Temp"), 1);

    d.show();
    // Ear tags are typed with their letters, found without regard to case.
    base->exec("UPDATE T_Vacas SET Crotal = 'ES1002' WHERE Id_Vaca = 2");
    const auto vistos = carpeta.mensajes.vistos.size();
    QTest::keyClicks(d.CT_Estandar[0], "es1002");
    EXPECT_EQ(d.CT_Estandar[0]->text(), "es1002");
    // The box keeps the typed lower case, the lookup still finds ES1002 without a message, and it
    // fills the name box from NombreC.
    salir(d.CT_Estandar[0]);
    EXPECT_EQ(carpeta.mensajes.vistos.size(), vistos);
    EXPECT_EQ(d.CT_Estandar[1]->text(), "");  // Alba has no composed name
    d.CT_Estandar[0]->setText("777");
    salir(d.CT_Estandar[0]);
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "No existe ninguna vaca con el Crotal: 777");
    EXPECT_EQ(carpeta.mensajes.ultimo().titulo, "Atención");
    // An unknown tag warns and empties both boxes.
    EXPECT_TRUE(d.CT_Estandar[0]->text().isEmpty() && d.CT_Estandar[1]->text().isEmpty());

    // With a farmer chosen the selector lists his cows only; a pick fills both boxes.
    base->exec("UPDATE T_Vacas SET NombreC = 'Pinta de Sanz' WHERE Id_Vaca = 1");
    d.Cd_Ganaderos->setCurrentIndex(static_cast<int>(d.Lst_IdGanaderos.indexOf("20")));
    {
        // The answer picks 1001; the selector is expected to list only farmer 20's two cows.
        RespuestaSelector respuesta(8, "1001");
        d.Seleccionar();
        EXPECT_EQ(respuesta.titulo, " Selector de Vacas");
        EXPECT_EQ(respuesta.valores, (QStringList{"ES1002", "1001"}));
    }
    EXPECT_EQ(d.CT_Estandar[0]->text(), "1001");
    EXPECT_EQ(d.CT_Estandar[1]->text(), "Pinta de Sanz");

    // Delete does not clear the farmer here; Enter in the ear-tag box runs the report.
    QTest::keyClick(d.Cd_Ganaderos, Qt::Key_Delete);
    EXPECT_GE(d.Cd_Ganaderos->currentIndex(), 0);
    // This cycle gives the report a row to print.
    ciclo(1, 2005, 1);
    QTest::keyClick(d.CT_Estandar[0], Qt::Key_Return);
    informe::ControlInforme& inf = ui::formulario<Principal>().Inf;
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowTitle(), " Histórico Reproductivo por Vaca");
    const QStringList lineas = inf.ultimoInforme()->textoPagina(0).split('\n');
    EXPECT_TRUE(lineas.contains("Vaca: 1001  Pinta de Sanz")) << lineas.join('\n').toStdString();
    EXPECT_FALSE(ui::cargado<Ciclo>());
    comandos::olvidarTodos();
}

TEST_F(Historico, ElProductivoEmpiezaEnElCrotalYSuprimirBorraElGanadero) {
    ternero(1, 2005, 2, {{"Fecha_Parto", "2005-03-01"}});
    auto& d = ui::mostrarNoModal<LstHtsPxV>();
    EXPECT_EQ(d.windowTitle(), " Histórico Productivo por Vaca");
    // Unlike the reproductive dialog, focus starts in the ear-tag box.
    EXPECT_EQ(d.focusWidget(), d.CT_Estandar[0]);
    d.Cd_Ganaderos->setCurrentIndex(static_cast<int>(d.Lst_IdGanaderos.indexOf("20")));
    // Here Delete clears the farmer choice, so the next accept warns.
    QTest::keyClick(d.Cd_Ganaderos, Qt::Key_Delete);
    EXPECT_EQ(d.Cd_Ganaderos->currentIndex(), -1);
    d.B_Aceptar->click();
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "Si no indica una Vaca, Seleccione un Ganadero");

    d.Cd_Ganaderos->setCurrentIndex(static_cast<int>(d.Lst_IdGanaderos.indexOf("20")));
    d.B_Aceptar->click();
    informe::ControlInforme& inf = ui::formulario<Principal>().Inf;
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowTitle(), " Histórico Productivo por Vaca");
    const QStringList lineas = inf.ultimoInforme()->textoPagina(0).split('\n');
    // This row comes from the 2005 calf and shows its calving date as dd/MM/yyyy.
    EXPECT_TRUE(lineas.contains("1001 | Pinta | 2005 | 01/03/2005 | 2 | No")) << lineas.join('\n').toStdString();
}
