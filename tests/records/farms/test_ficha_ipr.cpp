/*
 * Drives the I.P.R. sheet from its registered command to the stored row. The modal runner is
 * swapped for one that only records the window title, so the command returns at once and the form
 * stays open for the test. The test then checks refused and unknown codes, typing into a date box,
 * and the values `ficha_ipr::leer` returns. Last, it fills the form through the selector and
 * cancels.
 */
#include "GanaderosPrueba.h"

#include "RespuestaSelector.h"
#include "records/farms/ComandosGanaderos.h"
#include "records/farms/FichaIPR.h"
#include "records/farms/FichaIPRDatos.h"
#include "shell/Comandos.h"
#include "shell/familias/IconoBusDato.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The lookup runs on Return; a code set with `setText` alone is not looked up, as the check after
// "25" shows.
void buscar(FichaIPR& f, const QString& codigo) {
    f.CT_Estandar[0]->setText(codigo);
    QTest::keyClick(f.CT_Estandar[0], Qt::Key_Return);
}

// Collects the text of every box in order, so a comparison with seven empty strings checks the
// whole form.
QStringList cajas(const FichaIPR& f) {
    QStringList t;
    for (QLineEdit* c : f.CT_Estandar) t << c->text();
    return t;
}

}  // namespace

TEST_F(GanaderosPrueba, FichaIPRGuardaLosValoresDelGanaderoBuscado) {
    comandos::olvidarTodos();
    ganaderos::registrarComandos();
    QString titulo;
    ui::usarEjecutorModal([&](QWidget& w) {
        titulo = w.windowTitle();
        return 0;
    });
    comandos::ejecutar(ganaderos::kFichaIPR);
    // Resets the runner and forgets the commands so later tests start without them.
    ui::usarEjecutorModal({});
    comandos::olvidarTodos();
    EXPECT_EQ(titulo, "Ficha I.P.R.");
    FichaIPR& f = ui::formulario<FichaIPR>();
    EXPECT_EQ(cajas(f), QStringList(7, QString()));

    f.B_Aceptar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Debe Seleccionar el Ganadero al que pertenecen los datos");
    for (const char* codigo : {"77", "0"}) {
        buscar(f, codigo);
        EXPECT_EQ(c.mensajes.ultimo().texto, QString::fromUtf8("Código de Ganadero No Encontrado"));
        EXPECT_EQ(c.mensajes.ultimo().titulo, QString::fromUtf8("Atención"));
        EXPECT_EQ(cajas(f), QStringList(7, QString()));
    }

    // Shown by his nickname; a date box takes digits and "/" only, stored as typed.
    buscar(f, "0012");
    EXPECT_EQ(f.CT_Estandar[0]->text(), "12");
    EXPECT_EQ(f.CT_Estandar[1]->text(), "Perico");
    QTest::keyClicks(f.CT_Estandar[2], "99/99/9999x");
    QTest::keyClicks(f.CT_Estandar[5], "1-3/04");
    f.CT_Estandar[6]->setText(QString::fromUtf8("Todo el año"));
    // A code retyped but not looked up takes nothing.
    f.CT_Estandar[0]->setText("25");
    f.B_Aceptar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Debe Seleccionar el Ganadero al que pertenecen los datos");
    f.CT_Estandar[0]->setText("12");
    f.B_Aceptar->click();
    EXPECT_FALSE(ui::cargado<FichaIPR>());
    // "99/99/9999x" loses its "x" and "1-3/04" loses its "-", so keys other than digits and "/"
    // never reach the box.
    EXPECT_EQ(ficha_ipr::leer(12), (QStringList{"99/99/9999", "", "", "13/04", QString::fromUtf8("Todo el año")}));
    // The sheet's values go in a row of their own with no year.
    EXPECT_EQ(filas("SELECT 1 FROM T_IPR WHERE Id_Ganadero = 12 AND AñoNatural IS NULL"), 1);

    // Through the selector: a farmer without nickname by his name; Cancelar stores nothing.
    FichaIPR& g = ui::formulario<FichaIPR>();
    {
        RespuestaSelector r(5, "25");
        QTest::mouseClick(g.IconoBusDato, Qt::LeftButton);
        // `veces` counts how often the selector was answered; one click opens it once.
        EXPECT_EQ(r.veces, 1);
    }
    EXPECT_EQ(g.CT_Estandar[0]->text(), "25");
    EXPECT_EQ(g.CT_Estandar[1]->text(), "Rosa ");
    g.CT_Estandar[2]->setText("1/1/2024");
    g.B_Cancelar->click();
    EXPECT_EQ(filas("SELECT 1 FROM T_IPR WHERE Id_Ganadero = 25"), 0);
}
