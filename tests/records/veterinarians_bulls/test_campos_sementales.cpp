#include "SementalesPrueba.h"
#include "shell/Modulo.h"
#include "shell/familias/CambioPestana.h"
#include "shell/familias/EditorAnual.h"
#include "shell/familias/Ficha.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

TEST_F(SementalesPrueba, TeclasDeLosCampos) {
    Sementales& w = abrirToro("57001");
    // A date box refuses a letter, yet the bull shown goes into modification.
    QTest::keyClicks(w.CT_Estandar[6], "1a5/04/2020");
    EXPECT_EQ(w.CT_Estandar[6]->text(), "15/04/2020");
    EXPECT_EQ(botones(w), kEditando);
    QTest::keyClicks(w.CT_Estandar[14], "-1x,5");  // a merit: minus sign and comma
    EXPECT_EQ(w.CT_Estandar[14]->text(), "-1,5");
    QTest::keyClicks(w.CT_Estandar[0], "12a");  // the code box: digits only
    EXPECT_EQ(w.CT_Estandar[0]->text(), "5700112");
    // Enter in the code box while modifying loads nothing.
    w.CT_Estandar[0]->setText("6001");
    QTest::keyClick(w.CT_Estandar[0], Qt::Key_Return);
    salir(w.CT_Estandar[0]);
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Rubio");
    w.B_Cancelar->click();

    struct Caso { QWidget* control; Qt::Key tecla; bool modifica; };
    const Caso casos[] = {
        {w.CT_Estandar[24], Qt::Key_7, true},      // typing in a reliability box
        {w.CT_Estandar[24], Qt::Key_Delete, false}, // but not Delete there
        {w.CT_Estandar[20], Qt::Key_Delete, true},
        {w.CtextoBaja, Qt::Key_A, true},
        {w.CD_Raza, Qt::Key_Delete, true},
        {w.CD_Cularidad, Qt::Key_Delete, false},   // Delete only clears the choice
        {w.CT_Estandar[22], Qt::Key_1, false},     // the serology row never does
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.control->metaObject()->className());
        ASSERT_EQ(botones(w), kMostrado);
        caso.control->setEnabled(true);
        QTest::keyClick(caso.control, caso.tecla);
        EXPECT_EQ(botones(w) == kEditando, caso.modifica);
        if (botones(w) == kEditando) w.B_Cancelar->click();
    }
}

TEST_F(SementalesPrueba, NombreCompuestoYCausaDeBaja) {
    toro(7, 1, "Rubio");
    Sementales& w = abrirToro("57001");
    w.CD_Cularidad->setCurrentIndex(1);  // G-Aculonado
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rubio-A");
    w.CT_Estandar[1]->setText("Rojo");
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rubio-A");  // nothing recomposes but the two events
    salir(w.CT_Estandar[1]);
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rojo-A");
    w.CD_Cularidad->setCurrentIndex(4);  // Aculonado
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rojo");
    w.CT_Estandar[2]->setText("Escrito a mano");
    w.Et_Ganadero[0]->setText("1");  // another farm alone does not recompose
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Escrito a mano");
    w.CD_Cularidad->setCurrentIndex(2);
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rojo(IA)-C");

    // "Otra" opens the free-text cause; another cause closes it and keeps its text.
    EXPECT_FALSE(w.CtextoBaja->isEnabled());
    w.CD_CBaja->setCurrentIndex(w.CD_CBaja->findText("Otra"));
    EXPECT_TRUE(w.CtextoBaja->isEnabled());
    w.CtextoBaja->setText("Cojera");
    w.CD_CBaja->setCurrentIndex(0);
    EXPECT_FALSE(w.CtextoBaja->isEnabled());
    EXPECT_EQ(w.CtextoBaja->text(), "Cojera");

    teclearCodigo(w, "7");  // a bull of farm 1 loads with its own stored name
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rubio");
    w.CD_Cularidad->setCurrentIndex(2);
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rubio(IA)-C");
}

TEST_F(SementalesPrueba, PestanasSoloConCodigo) {
    Sementales& w = abrir();
    QTabBar* tab = w.TabGeneral;
    auto pulsar = [&](int i) { QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(i).center()); };
    EXPECT_EQ(w.PestanaActual(), 1);
    EXPECT_TRUE(w.FrameGeneral[1]->isVisible());
    EXPECT_FALSE(w.FrameGeneral[2]->isVisible());
    pulsar(1);
    EXPECT_EQ(w.PestanaActual(), 1);
    teclearCodigo(w, "57001");
    pulsar(2);
    EXPECT_EQ(w.PestanaActual(), 3);
    EXPECT_TRUE(w.FrameGeneral[3]->isVisible());
    EXPECT_FALSE(w.FrameGeneral[1]->isVisible());
    EXPECT_EQ(tab->tabText(1), " IBR / BVD / Neospora");
}

TEST_F(SementalesPrueba, CabeceraDeLaGranjaYFechasDeVacunacion) {
    Sementales& w = abrirToro("57001");
    EXPECT_EQ(w.Et_Ganadero[1]->text(), "Casa Pedro");
    EXPECT_EQ(w.Et_Ganadero[2]->text(), "Pola de Siero");
    auto elementos = [](QComboBox* l) {
        QStringList e;
        for (int i = 0; i < l->count(); ++i) e << l->itemText(i);
        return e;
    };
    // One item per line of the farm, in line order; an empty one where a line has no date.
    EXPECT_EQ(elementos(w.Cb_IBN[0]), (QStringList{"01/04/2023", "01/10/2023", "05/01/2024"}));
    EXPECT_EQ(elementos(w.Cb_IBN[1]), (QStringList{"02/04/2023", "", "06/01/2024"}));
    EXPECT_EQ(elementos(w.Cb_IBN[2]), (QStringList{"", "03/10/2023", ""}));
    EXPECT_EQ(elementos(w.Cb_IBN[3]), (QStringList{"Negativa", "Positiva", "Dudosa", "ConvSp", "ConvBp"}));
    EXPECT_EQ(elementos(w.Cb_IBR[5]), (QStringList{"Negativa", "Positiva", "Dudosa"}));

    // A farm without nickname nor address: its name, and no locality; no vaccination lines.
    toro(5001, 5, "Pinto");
    teclearCodigo(w, "5001");
    EXPECT_EQ(w.Et_Ganadero[1]->text(), "Ana Ruiz");
    EXPECT_EQ(w.Et_Ganadero[2]->text(), "");
    EXPECT_EQ(w.Cb_IBN[0]->count(), 0);
}

TEST_F(SementalesPrueba, EdadAlSalirDelAnio) {
    Conexion().exec("UPDATE T_Sementales SET FechaNac = '2001-12-31' WHERE Id_Semental = 57001");
    Sementales& w = abrirToro("57001");
    QTest::keyClick(w.GridPatologia->Rejilla, Qt::Key_Insert);
    w.CT_Estandar[22]->setText("2005");
    salir(w.CT_Estandar[22]);
    EXPECT_EQ(w.CT_Estandar[23]->text(), "4");
    w.CT_Estandar[22]->setText("205");  // not four digits: the age stays
    salir(w.CT_Estandar[22]);
    EXPECT_EQ(w.CT_Estandar[23]->text(), "4");
    w.CT_Estandar[6]->setText("31/02/2001");  // no date: the age stays
    w.CT_Estandar[22]->setText("2006");
    salir(w.CT_Estandar[22]);
    EXPECT_EQ(w.CT_Estandar[23]->text(), "4");
}
