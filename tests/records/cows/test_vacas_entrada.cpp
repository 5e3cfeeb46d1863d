#include "Foco.h"
#include "RespuestaSelector.h"
#include "VacasPrueba.h"
#include "records/cows/CamposVaca.h"
#include "shell/Modulo.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/IconoBusDato.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void pulsar(Vacas& w, int imagen) { QTest::mouseClick(w.IconoBusDato[imagen], Qt::LeftButton); }

}  // namespace

TEST_F(VacasPrueba, TeclasDeCadaCaja) {
    Vacas& w = abrirVaca(2500001);
    // A letter in a date box is refused, yet the cow goes into modification.
    w.ponerTexto(kFechaCompra, "10/01/");
    QTest::keyClicks(w.CT_Estandar[kFechaCompra], "a1");
    EXPECT_EQ(w.texto(kFechaCompra), "10/01/1");
    EXPECT_EQ(botones(w), kEditando);
    w.B_Cancelar->click();

    // A digit in the birth-weight merit is typed without modification; Delete starts it.
    w.CT_Estandar[kMeritos]->setCursorPosition(0);
    QTest::keyClicks(w.CT_Estandar[kMeritos], "7");
    EXPECT_EQ(w.texto(kMeritos), "7-1,5");
    EXPECT_EQ(botones(w), kMostrado);
    QTest::keyClick(w.CT_Estandar[kMeritos], Qt::Key_Delete);
    EXPECT_EQ(botones(w), kEditando);
    w.B_Cancelar->click();

    struct Caso { int caja; const char* tecleado; const char* queda; };
    const Caso casos[] = {
        {kFechaNac, "ab", "ab"},            // no filter on the birth date
        {15, "x-1,,", "82-1,,"},            // scores: digits, "-" and "," anywhere
        {kCuartosPerdidos, "a", "1"},       // one digit
        {kFechaCuarto + 1, "1a/", "1/"},
    };
    w.ponerTexto(kFechaNac, "");
    for (const Caso& caso : casos) {
        QLineEdit* caja = w.CT_Estandar[caso.caja];
        caja->setCursorPosition(caja->text().size());
        QTest::keyClicks(caja, caso.tecleado);
        EXPECT_EQ(caja->text(), caso.queda) << caso.caja;
    }
    w.B_Cancelar->click();

    // Typing in the code box never starts a modification; a note of several lines does.
    QTest::keyClicks(w.CT_Estandar[kCodigo], "9");
    EXPECT_EQ(botones(w), kMostrado);
    w.CT_Estandar[kCodigo]->setText("2500001");
    QTest::keyClicks(w.CT_Notas[kPatologia], "x");
    EXPECT_EQ(botones(w), kEditando);
    w.B_Cancelar->click();

    // Delete in a list leaves it without choice and starts the modification.
    QTest::keyClick(w.CD_Raza, Qt::Key_Delete);
    EXPECT_EQ(w.CD_Raza->currentIndex(), -1);
    EXPECT_EQ(botones(w), kEditando);
}

TEST_F(VacasPrueba, CuartoPerdidoYNombreCompuesto) {
    Vacas& w = abrirVaca(2500001);
    QTest::mouseClick(w.ImgNulo[4], Qt::LeftButton);
    EXPECT_FALSE(w.marcado(4));
    EXPECT_EQ(botones(w), kEditando);
    QTest::mouseClick(w.ImgNulo[4], Qt::LeftButton);
    QTest::mouseClick(w.ImgNulo[1], Qt::LeftButton);
    EXPECT_TRUE(w.marcado(4));
    EXPECT_TRUE(w.marcado(1));

    // The composed name follows the conformation chosen and the name left.
    auto elegir = [&](const QString& cularidad) {
        const int i = w.CD_Cularidad->findText(cularidad);
        w.CD_Cularidad->setCurrentIndex(i);
        emit w.CD_Cularidad->activated(i);
    };
    elegir("Culón");
    EXPECT_EQ(w.texto(kNombreC), "Estrella");
    elegir("G-Aculonado");
    EXPECT_EQ(w.texto(kNombreC), "Estrella-A");
    w.ponerTexto(kNombre, "Lucero");
    EXPECT_EQ(w.texto(kNombreC), "Estrella-A");  // only leaving the box composes it
    salir(w.CT_Estandar[kNombre]);
    EXPECT_EQ(w.texto(kNombreC), "Lucero-A");
    w.B_Guardar->click();
    const auto r = Conexion().queryRow("SELECT NombreC, Cularidad FROM T_Vacas WHERE Id_Vaca = 2500001");
    EXPECT_EQ(r->text(0), "Lucero-A");
    EXPECT_EQ(r->text(1), "G-Aculonado");
    EXPECT_EQ(Conexion().scalar("SELECT group_concat(Id_Teto) FROM T_Mamitis WHERE Id_Vaca = 2500001 AND marcado = 1")
                  .toText(),
              "1,4");
}

TEST_F(VacasPrueba, BusquedaPorCrotal) {
    Conexion().exec("UPDATE T_Vacas SET Crotal = 'RS3000' WHERE Id_Vaca = 300001");
    Vacas& w = abrirVaca(2500001);
    auto buscar = [&](const QString& crotal) {
        w.ponerTexto(kCrotal, crotal);
        QTest::keyClick(w.CT_Estandar[kCrotal], Qt::Key_Return);
    };
    // Another farmer's cow, written in another case: she and her farmer are shown.
    buscar("rs3000");
    EXPECT_EQ(w.VacaCargada(), 300001);
    EXPECT_EQ(w.Et_Ganadero[1]->text(), "Ana ");
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_TRUE(c.mensajes.vistos.empty());

    // No cow with that tag ("%" is a character, not a pattern).
    w.ficha->pulsarModificar();
    buscar("RS%");
    EXPECT_EQ(c.mensajes.ultimo().texto, "Crotal no encontrado");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Información");
    EXPECT_EQ(w.VacaCargada(), 300001);
    EXPECT_EQ(botones(w), kMostrado);
}

TEST_F(VacasPrueba, RecorrerCrotalesQueAcabanIgual) {
    Conexion().execScript(R"(
UPDATE T_Vacas SET Crotal = 'BB1234' WHERE Id_Vaca = 2500001;
UPDATE T_Vacas SET Crotal = 'aa1234' WHERE Id_Vaca = 2500002;
UPDATE T_Vacas SET Crotal = 'CC1234' WHERE Id_Vaca = 300001;
INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Crotal) VALUES (600001, 6, 'BB12345');
)");
    Vacas& w = abrirVaca(2500001);
    QLineEdit* crotal = w.CT_Estandar[kCrotal];
    QTest::keyClick(crotal, Qt::Key_Down);
    EXPECT_EQ(w.VacaCargada(), 300001);
    QTest::keyClick(crotal, Qt::Key_Down);  // the last of the group
    EXPECT_EQ(w.VacaCargada(), 300001);
    QTest::keyClick(crotal, Qt::Key_Up);
    QTest::keyClick(crotal, Qt::Key_Up);
    EXPECT_EQ(w.VacaCargada(), 2500002);
    QTest::keyClick(crotal, Qt::Key_Up);  // the first
    EXPECT_EQ(w.VacaCargada(), 2500002);
    // Only the last four characters typed: no ear tag of the group is that.
    w.ponerTexto(kCrotal, "1234");
    QTest::keyClick(crotal, Qt::Key_Down);
    EXPECT_EQ(w.VacaCargada(), 2500002);
    EXPECT_TRUE(c.mensajes.vistos.empty());
}

TEST_F(VacasPrueba, BusquedaDeVacas) {
    Vacas& w = abrir();
    {
        RespuestaSelector r(4, "");  // no farmer shown: every cow; Esc changes no field
        pulsar(w, 0);
        EXPECT_EQ(r.titulo, " Selector de Vacas");
        r.valores.sort();
        EXPECT_EQ(r.valores, (QStringList{"2500001", "2500002", "300001"}));
    }
    EXPECT_EQ(w.texto(kNombre), "");
    {
        RespuestaSelector r(4, "2500002");
        pulsar(w, 0);
    }
    EXPECT_EQ(w.texto(kNombre), "Luna");
    EXPECT_EQ(w.Et_Ganadero[1]->text(), "Casa Pedro");
    EXPECT_EQ(botones(w), kMostrado);
    // With a farmer shown, his cows only; a pick drops an edit under way.
    w.ficha->pulsarModificar();
    w.ponerTexto(kNombre, "Cambio");
    {
        RespuestaSelector r(4, "2500001");
        pulsar(w, 0);
        r.valores.sort();
        EXPECT_EQ(r.valores, (QStringList{"2500001", "2500002"}));
    }
    EXPECT_EQ(w.texto(kNombre), "Estrella");
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_EQ(Conexion().scalar("SELECT Nombre FROM T_Vacas WHERE Id_Vaca = 2500002").toText(), "Luna");
}

TEST_F(VacasPrueba, BusquedaDeGanadero) {
    Vacas& w = abrirVaca(2500001);
    {
        RespuestaSelector r(5, "6");
        pulsar(w, 1);
        EXPECT_EQ(r.titulo, " Selector de Ganaderos");
    }
    EXPECT_EQ(w.Et_Ganadero[0]->text(), "6");
    EXPECT_EQ(w.Et_Ganadero[1]->text(), "El Molín");
    EXPECT_EQ(w.Et_Ganadero[2]->text(), "Tineo");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.texto(kNombre), "Estrella");
    w.B_Guardar->click();
    EXPECT_EQ(Conexion().scalar("SELECT Id_Ganadero FROM T_Vacas WHERE Id_Vaca = 2500001").toInt(), 6);
}

TEST_F(VacasPrueba, BusquedasDePadreYMadre) {
    Conexion().execScript(R"(
INSERT INTO T_Sementales (Id_Semental, Id_Ganadero, Nombre, NombreC, RegGenealogico, RegSaneam) VALUES
  (25001, 25, 'Rubio', NULL, 'RG-R', 'RS-R'), (58, 1, 'Ia', 'Ia(IA)-C', 'RG-58', 'RS-58'), (6001, 6, 'Moro', 'Moro', NULL, NULL);
INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre, NombreC, RegGenealogico, RegSaneam) VALUES
  (2500009, 25, 'Paloma', 'Paloma-C', 'G9', 'S9');
)");
    Vacas& w = abrir();
    {
        RespuestaSelector r(1, "58");  // no farmer shown: neither search runs
        pulsar(w, 2);
        pulsar(w, 3);
        EXPECT_EQ(r.veces, 0);
    }
    w.CargarVaca(2500001);
    {
        RespuestaSelector r(1, "25001");
        pulsar(w, 2);
        r.valores.sort();
        EXPECT_EQ(r.valores, (QStringList{"25001", "58"}));  // the farm's and the common bulls
    }
    EXPECT_EQ(w.texto(kPadre), "Rubio");  // no composed name: the name
    EXPECT_EQ(w.texto(10), "RG-R");
    EXPECT_EQ(w.texto(11), "RS-R");
    EXPECT_EQ(botones(w), kEditando);
    {
        RespuestaSelector r(4, "2500009");
        pulsar(w, 3);
        r.valores.sort();
        EXPECT_EQ(r.valores, (QStringList{"2500001", "2500002", "2500009"}));  // the cow herself and culled cows too
    }
    EXPECT_EQ(w.texto(kMadre), "Paloma-C");
    EXPECT_EQ(w.texto(13), "G9");
    EXPECT_EQ(w.texto(14), "S9");
    w.B_Guardar->click();
    const auto r = Conexion().queryRow("SELECT NombrePadre, NombreMadre, RegSanMAdre FROM T_Vacas WHERE Id_Vaca = 2500001");
    EXPECT_EQ(r->text(0), "Rubio");
    EXPECT_EQ(r->text(1), "Paloma-C");
    EXPECT_EQ(r->text(2), "S9");
}

// A search left without a pick gives the focus back to the box its image
// serves (the ear tag, beside the cow search), so the ear tag typed next goes
// there and not into the box that had the focus; a search without a box of
// its own (the farmer's) gives it back to where it was. The selector shows
// as on the screen, taking the focus, and is left with Esc.
TEST_F(VacasPrueba, SinElegirNadaElFocoVuelveALaCajaDeLaBusqueda) {
    struct EscEnPantalla {
        EscEnPantalla() {
            ui::usarEjecutorModal([](QWidget& s) {
                s.show();
                s.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
                QTest::keyClick(&s, Qt::Key_Escape);
                return 0;
            });
        }
        ~EscEnPantalla() { ui::usarEjecutorModal({}); }
    } esc;
    Vacas& w = abrir();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.CT_Estandar[kNombre]->setFocus();
    pulsar(w, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.CT_Estandar[kCrotal]);
    QTest::keyClicks(QApplication::focusWidget(), "ES0999999");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w.VacaCargada(), 2500002);
    EXPECT_EQ(w.texto(kNombre), "Luna");
    EXPECT_EQ(botones(w), kMostrado);

    w.CT_Estandar[kNombre]->setFocus();
    pulsar(w, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.CT_Estandar[kNombre]);
    EXPECT_EQ(botones(w), kMostrado);
}
