#include "GanaderosPrueba.h"

#include "RespuestaSelector.h"
#include "records/farms/ComandosGanaderos.h"
#include "records/farms/Ganadero.h"
#include "records/farms/PestanaCebo.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/IconoBusDato.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST_F(GanaderosPrueba, VentanaAlAbrir) {
    Principal& p = ui::formulario<Principal>();
    Ganaderos& w = abrir();
    EXPECT_EQ(w.windowTitle(), " Ganaderos");
    EXPECT_FALSE(p.isEnabled());
    EXPECT_EQ(botones(w), kSinRegistro);
    EXPECT_EQ(w.Et_E->text(), "...");
    EXPECT_EQ(w.PestanaActual(), 1);
    EXPECT_EQ(w.IdGanaderoActual(), 0);
    EXPECT_EQ(modulo().enlace.OrigenVacas, 1);
    // Every veterinarian by first name, with his code in the hidden list; none chosen.
    ASSERT_EQ(w.CD_Veterinarios->count(), 3);
    EXPECT_EQ(w.CD_Veterinarios->itemText(0), "Ana ");
    EXPECT_EQ(w.CD_Veterinarios->itemText(1), texto("Lucía Pérez"));
    EXPECT_EQ(w.L_Vet, (QStringList{"3", "7", "1"}));
    EXPECT_EQ(w.CD_Veterinarios->currentIndex(), -1);

    // Esc does not close it; the close button does, and the main window comes back.
    QTest::keyClick(w.CT_Estandar[2], Qt::Key_Escape);
    EXPECT_TRUE(ui::cargado<Ganaderos>());
    w.B_CerrarGeneral->click();
    EXPECT_FALSE(ui::cargado<Ganaderos>());
    EXPECT_TRUE(p.isEnabled());
}

TEST_F(GanaderosPrueba, CargaPorCodigo) {
    Ganaderos& w = abrir();
    cargar(w, "0012");  // leading zeros: farmer 12, shown as stored
    EXPECT_EQ(w.CT_Estandar[0]->text(), "12");
    EXPECT_EQ(w.IdGanaderoActual(), 12);
    EXPECT_EQ(w.CT_Estandar[1]->text(), "10000000A");
    EXPECT_EQ(w.CT_Estandar[3]->text(), texto("García López"));
    EXPECT_EQ(w.CT_Estandar[7]->text(), "Tineo");
    EXPECT_EQ(w.CT_Estandar[12]->text(), "15/03/2001");
    EXPECT_EQ(w.CT_Estandar[14]->text(), "Tineo");
    EXPECT_EQ(w.CT_Estandar[15]->text(), "Perico");
    EXPECT_EQ(w.CT_Estandar[16]->text(), "120");
    EXPECT_EQ(w.CD_Veterinarios->currentText(), texto("Lucía Pérez"));
    EXPECT_EQ(w.Combo1->currentText(), "No");
    EXPECT_EQ(w.Et_E->text(), texto("Pedro García López (Tineo)"));
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_EQ(cebo(w).GridCebo->rowCount(), 3);  // the fattening tab of every year

    // Farmer 25 replaces every box, those he has empty too; a veterinarian
    // and a bulls value the lists do not hold leave no choice; de-registered,
    // he can be neither deleted nor de-registered again.
    cebo(w).Ct_Anio->setText("2023");
    cargar(w, "25");
    EXPECT_EQ(w.CT_Estandar[1]->text(), "");
    EXPECT_EQ(w.CT_Estandar[7]->text(), "");
    EXPECT_EQ(w.CT_Estandar[13]->text(), "30/06/2020");
    EXPECT_EQ(w.CT_Estandar[17]->text(), "");
    EXPECT_EQ(w.CD_Veterinarios->currentIndex(), -1);
    EXPECT_EQ(w.Combo1->currentIndex(), -1);
    EXPECT_EQ(w.Et_E->text(), "Rosa ");
    EXPECT_EQ(botones(w), kMostradoDeBaja);
    EXPECT_FALSE(w.B_Eliminar->isEnabled());

    // A code no farmer has: the message, and the farmer shown stays with his code.
    const auto vistos = c.mensajes.vistos.size();
    cargar(w, "77");
    ASSERT_EQ(c.mensajes.vistos.size(), vistos + 1);
    EXPECT_EQ(c.mensajes.ultimo().texto, "No Encuentro el Codigo: 77");
    EXPECT_EQ(c.mensajes.ultimo().titulo, texto("Atención..."));
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Exclamacion);
    EXPECT_EQ(w.CT_Estandar[0]->text(), "25");
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rosa");
    EXPECT_EQ(w.IdGanaderoActual(), 25);

    // With no farmer shown the box is emptied.
    ui::descargar<Ganaderos>();
    Ganaderos& n = abrir();
    cargar(n, "77");
    EXPECT_EQ(n.CT_Estandar[0]->text(), "");
    EXPECT_EQ(botones(n), kSinRegistro);
}

TEST_F(GanaderosPrueba, PuertaDeLasPestanas) {
    Ganaderos& w = abrir();
    EXPECT_EQ(elegirPestana(w, 2), 1);  // no farmer
    w.CT_Estandar[0]->setText("12");
    EXPECT_EQ(elegirPestana(w, 3), 1);  // a stored code typed, not loaded

    cargar(w, "12");
    EXPECT_EQ(elegirPestana(w, 2), 2);
    EXPECT_TRUE(w.FrameGeneral[2]->isVisible());
    EXPECT_FALSE(w.FrameGeneral[1]->isVisible());
    EXPECT_EQ(elegirPestana(w, 1), 1);

    // A new farmer not yet saved, even under a stored code.
    w.B_Anadir->click();
    w.CT_Estandar[0]->setText("30");
    EXPECT_EQ(elegirPestana(w, 2), 1);
    w.CT_Estandar[0]->setText("25");
    EXPECT_EQ(elegirPestana(w, 2), 1);
    w.B_Cancelar->click();
    EXPECT_EQ(w.CT_Estandar[0]->text(), "12");

    // While modifying, a code retyped into the box keeps every tab shut.
    QTest::keyClicks(w.CT_Estandar[1], "B");
    w.CT_Estandar[0]->setText("25");
    EXPECT_EQ(elegirPestana(w, 2), 1);
    w.B_Cancelar->click();

    // " Manejo " widens the window and always shows page 1; a page is chosen in the list.
    const int estrecha = w.width();
    EXPECT_EQ(elegirPestana(w, 4), 4);
    EXPECT_GT(w.width(), estrecha);
    EXPECT_EQ(w.PaginaActual, 1);
    QTest::mouseClick(w.EtiqNav[3], Qt::LeftButton);
    EXPECT_EQ(w.PaginaActual, 3);
    EXPECT_TRUE(w.FrmOpciones[3]->isVisible());
    EXPECT_FALSE(w.FrmOpciones[1]->isVisible());
    EXPECT_EQ(w.EtiqNav[3]->styleSheet(), "color: rgb(0, 0, 192)");
    EXPECT_EQ(w.EtiqNav[1]->styleSheet(), "");
    QTest::mouseClick(w.IconoNav[5], Qt::LeftButton);
    EXPECT_EQ(w.PaginaActual, 5);
    elegirPestana(w, 1);
    EXPECT_EQ(w.width(), estrecha);
    elegirPestana(w, 4);
    EXPECT_EQ(w.PaginaActual, 1);
    EXPECT_TRUE(w.FrmOpciones[1]->isVisible());
}

TEST_F(GanaderosPrueba, ComprobacionesDelGuardado) {
    Ganaderos& w = abrir();
    w.B_Anadir->click();
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.CT_Estandar[12]->text(), "05/03/2024");
    EXPECT_EQ(w.Combo1->currentText(), "No");
    struct Caso {
        const char* codigo;
        const char* nombre;
        int veterinario;
        const char* baja;
        const char* texto;
        const char* titulo;
        ui::Icono icono;
        int foco;  // box index; -1 the veterinarian list; -2 not checked
        const char* toros;
    };
    const Caso casos[] = {
        {"000", "Ana", 1, "", "El Código no puede ser '0'", "Atención", ui::Icono::Exclamacion, -2, "No"},
        {"", "Ana", 1, "", "Debe incluir como mínimo el Código y el Nombre", "Atención", ui::Icono::Exclamacion, 0, "No"},
        {"40", "", 1, "", "Debe incluir como mínimo el Código y el Nombre", "Atención", ui::Icono::Exclamacion, 0, "No"},
        {"40", "Ana", -1, "", "Debe Indicar el Veterinario", "Atención", ui::Icono::Exclamacion, -1, "No"},
        {"40", "Ana", 1, "31/02/2020", "La fecha no es correcta, dd/mm/aa", "Atención!", ui::Icono::Exclamacion, 13, "No"},
        {"12", "Ana", 1, "", "Codigo no Valido, Cambielo por Otro", "", ui::Icono::Critico, 0, "No"},
        // "01" is farmer 1 of the common bulls: taken, and the list says so.
        {"01", "Ana", 1, "", "Codigo no Valido, Cambielo por Otro", "", ui::Icono::Critico, 0, "Sí"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        w.CT_Estandar[0]->setText(texto(caso.codigo));
        w.CT_Estandar[2]->setText(texto(caso.nombre));
        w.CT_Estandar[13]->setText(texto(caso.baja));
        w.CD_Veterinarios->setCurrentIndex(caso.veterinario);
        const auto vistos = c.mensajes.vistos.size();
        w.B_Guardar->click();
        ASSERT_EQ(c.mensajes.vistos.size(), vistos + 1);
        EXPECT_EQ(c.mensajes.ultimo().texto, texto(caso.texto));
        EXPECT_EQ(c.mensajes.ultimo().titulo, texto(caso.titulo));
        EXPECT_EQ(c.mensajes.ultimo().icono, caso.icono);
        if (caso.foco >= 0) {
            EXPECT_EQ(w.focusWidget(), w.CT_Estandar[caso.foco]);
        } else if (caso.foco == -1) {
            EXPECT_EQ(w.focusWidget(), w.CD_Veterinarios);
        }
        EXPECT_EQ(w.Combo1->currentText(), texto(caso.toros));
        EXPECT_EQ(botones(w), kEditando);  // still adding, with what was typed
        EXPECT_EQ(w.CT_Estandar[2]->text(), texto(caso.nombre));
    }
    EXPECT_EQ(filas("SELECT 1 FROM T_Ganaderos"), 3);
    EXPECT_EQ(Conexion().scalar("SELECT Nombre FROM T_Ganaderos WHERE Id_Ganadero = 12").toText(), "Pedro");
    EXPECT_EQ(ganadero::torosComun(1), texto("Sí"));
    EXPECT_EQ(ganadero::torosComun(10), "No");
}

TEST_F(GanaderosPrueba, AnadirConDireccion) {
    Ganaderos& w = abrir();
    cargar(w, "12");
    w.B_Anadir->click();
    EXPECT_EQ(w.CT_Estandar[2]->text(), "");
    w.CT_Estandar[0]->setText("40");
    w.CT_Estandar[2]->setText("Marta");
    w.CT_Estandar[9]->setText("985000000");  // a telephone alone is an address
    w.CD_Veterinarios->setCurrentIndex(0);
    w.B_Guardar->click();
    EXPECT_EQ(w.IdGanaderoActual(), 40);
    EXPECT_EQ(w.ModoEdicion(), 0);
    EXPECT_EQ(botones(w), kMostrado);
    const auto g = Conexion().queryRow("SELECT * FROM T_Ganaderos WHERE Id_Ganadero = 40");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->text("Id_Veterinario"), "3");
    EXPECT_EQ(g->text("TorosComun"), "No");
    EXPECT_EQ(g->text("FechaAlta"), "2024-03-05");
    EXPECT_TRUE(g->isNull("Apellidos"));
    EXPECT_TRUE(g->isNull("FechaBaja"));
    // The next number after the highest of the table, a veterinarian's.
    EXPECT_EQ(g->text("Id_Direccion"), "8");
    const auto d = Conexion().queryRow("SELECT * FROM T_Direcciones WHERE Id_Direccion = 8 AND Id_GV = 40");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->text("TelefonoP"), "985000000");
    EXPECT_TRUE(d->isNull("Localidad"));

    // Without any address text: no number and no row.
    w.B_Anadir->click();
    w.CT_Estandar[0]->setText("41");
    w.CT_Estandar[2]->setText("Luis");
    w.CD_Veterinarios->setCurrentIndex(1);
    w.CT_Estandar[12]->setText("1/2/2024x");  // no date: refused, nothing stored
    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "La fecha no es correcta, dd/mm/aa");
    EXPECT_EQ(w.focusWidget(), w.CT_Estandar[12]);
    EXPECT_EQ(filas("SELECT 1 FROM T_Ganaderos WHERE Id_Ganadero = 41"), 0);
    w.CT_Estandar[12]->clear();  // empty: none stored
    w.B_Guardar->click();
    const auto h = Conexion().queryRow("SELECT Id_Direccion, FechaAlta FROM T_Ganaderos WHERE Id_Ganadero = 41");
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isNull(0));
    EXPECT_TRUE(h->isNull(1));
    EXPECT_EQ(filas("SELECT 1 FROM T_Direcciones WHERE Id_GV = 41"), 0);
}

TEST_F(GanaderosPrueba, ModificarYCancelar) {
    Ganaderos& w = abrir();
    cargar(w, "12");
    QTest::keyClicks(w.CT_Estandar[2], "s");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.ModoEdicion(), 2);
    EXPECT_EQ(w.Et_E->text(), texto("Pedros García López (Tineo)"));

    // An emptied date keeps the stored one; every address box emptied removes
    // the address; a code typed over is refused and the farmer saved under his own.
    w.CT_Estandar[2]->setText("Pedro José");
    w.CT_Estandar[12]->clear();
    for (int i = 4; i <= 11; ++i) w.CT_Estandar[i]->clear();
    w.CT_Estandar[0]->setText("25");
    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, texto("El Código no se puede cambiar"));
    EXPECT_EQ(c.mensajes.ultimo().titulo, "");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Informacion);
    const auto g = Conexion().queryRow("SELECT Nombre, FechaAlta, Id_Direccion FROM T_Ganaderos WHERE Id_Ganadero = 12");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->text(0), texto("Pedro José"));
    EXPECT_EQ(g->text(1), "2001-03-15");
    EXPECT_TRUE(g->isNull(2));
    EXPECT_EQ(filas("SELECT 1 FROM T_Direcciones WHERE Id_GV = 12"), 0);
    EXPECT_EQ(filas("SELECT 1 FROM T_Direcciones WHERE Id_GV = 7"), 1);  // the veterinarian's stays
    EXPECT_EQ(Conexion().scalar("SELECT Nombre FROM T_Ganaderos WHERE Id_Ganadero = 25").toText(), "Rosa");
    EXPECT_EQ(w.CT_Estandar[0]->text(), "12");
    EXPECT_EQ(botones(w), kMostrado);

    // An address again: a new number, since the farmer had none.
    QTest::keyClicks(w.CT_Estandar[7], "Cangas");
    w.B_Guardar->click();
    EXPECT_EQ(Conexion().scalar("SELECT Id_Direccion FROM T_Ganaderos WHERE Id_Ganadero = 12").toText(), "8");
    EXPECT_EQ(w.CT_Estandar[7]->text(), "Cangas");

    // Clearing "Fecha de Baja" re-activates a farmer: date and reason go.
    cargar(w, "25");
    w.CT_Estandar[13]->clear();
    QTest::keyClick(w.CT_Estandar[13], Qt::Key_Delete);
    w.CD_Veterinarios->setCurrentIndex(0);
    w.B_Guardar->click();
    const auto r = Conexion().queryRow("SELECT FechaBaja, MotivoBaja, TorosComun FROM T_Ganaderos WHERE Id_Ganadero = 25");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isNull(0));
    EXPECT_TRUE(r->isNull(1));
    EXPECT_EQ(r->text(2), "No");
    EXPECT_EQ(botones(w), kMostrado);

    // Cancelling a modification shows the stored farmer again.
    QTest::keyClicks(w.CT_Estandar[2], "X");
    w.B_Cancelar->click();
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rosa");
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_EQ(w.ModoEdicion(), 0);

    // Cancelling an addition returns to the farmer shown before, or to an empty window.
    w.B_Anadir->click();
    w.B_Cancelar->click();
    EXPECT_EQ(w.CT_Estandar[0]->text(), "25");
    ui::descargar<Ganaderos>();
    Ganaderos& n = abrir();
    n.B_Anadir->click();
    n.CT_Estandar[2]->setText("Nadie");
    n.B_Cancelar->click();
    EXPECT_EQ(n.CT_Estandar[2]->text(), "");
    EXPECT_EQ(botones(n), kSinRegistro);
}

TEST_F(GanaderosPrueba, ListasAlEditar) {
    Ganaderos& w = abrir();
    cargar(w, "12");
    // Delete in the veterinarian list clears the choice without starting a modification.
    QTest::keyClick(w.CD_Veterinarios, Qt::Key_Delete);
    EXPECT_EQ(w.CD_Veterinarios->currentIndex(), -1);
    EXPECT_EQ(botones(w), kMostrado);
    // Opening a list does start it.
    w.Combo1->showPopup();
    EXPECT_EQ(botones(w), kEditando);
    w.Combo1->hidePopup();
    // Typing into the fattening year box never does.
    w.B_Cancelar->click();
    QTest::keyClicks(w.CT_Estandar[17], "20");
    EXPECT_EQ(botones(w), kMostrado);
}

TEST_F(GanaderosPrueba, GuardadoFallidoNoDejaNada) {
    Conexion().exec("CREATE TRIGGER falla BEFORE INSERT ON T_Direcciones BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    Ganaderos& w = abrir();
    w.B_Anadir->click();
    w.CT_Estandar[0]->setText("40");
    w.CT_Estandar[2]->setText("Marta");
    w.CT_Estandar[7]->setText("Grado");
    w.CD_Veterinarios->setCurrentIndex(0);
    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().titulo, texto("Atención..."));
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("disco lleno"));
    EXPECT_EQ(filas("SELECT 1 FROM T_Ganaderos WHERE Id_Ganadero = 40"), 0);
    EXPECT_EQ(botones(w), kEditando);

    // Once the fault is gone the same save goes through, not refused as an existing code.
    Conexion().exec("DROP TRIGGER falla");
    w.B_Guardar->click();
    EXPECT_EQ(w.IdGanaderoActual(), 40);
    EXPECT_EQ(filas("SELECT 1 FROM T_Direcciones WHERE Id_GV = 40 AND Id_Direccion = 8"), 1);
}

TEST_F(GanaderosPrueba, BusquedaDeGanaderos) {
    Ganaderos& w = abrir();
    {
        RespuestaSelector r(5, "25");
        QTest::mouseClick(w.IconoBusDato, Qt::LeftButton);
        EXPECT_EQ(r.veces, 1);
        EXPECT_TRUE(r.valores.contains("12"));
    }
    EXPECT_EQ(w.IdGanaderoActual(), 25);
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rosa");
    {
        RespuestaSelector r(5, "");  // Esc
        QTest::mouseClick(w.IconoBusDato, Qt::LeftButton);
    }
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rosa");
    EXPECT_EQ(botones(w), kMostradoDeBaja);
}

TEST_F(GanaderosPrueba, MenuYBotonAbrenLaVentana) {
    comandos::olvidarTodos();
    ganaderos::registrarComandos();
    Principal& p = ui::formulario<Principal>();
    p.menu("Mnu_Ganaderos")->trigger();
    ASSERT_TRUE(ui::cargado<Ganaderos>());
    EXPECT_TRUE(ui::formulario<Ganaderos>().isVisible());
    EXPECT_FALSE(p.isEnabled());
    ui::descargar<Ganaderos>();
    EXPECT_TRUE(p.isEnabled());
    p.boton(5)->trigger();
    EXPECT_TRUE(ui::cargado<Ganaderos>());
    comandos::olvidarTodos();
    EXPECT_EQ(p.menu("Mnu_Ganaderos")->shortcut(), QKeySequence(Qt::Key_F6));
}
