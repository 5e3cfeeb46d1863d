/*
 * Drives the export and import dialogs as a user would. Each test fixes the clock, puts the
 * progress clip in place and creates an envios folder; TearDown releases the clock and forgets
 * every registered command. abrirPorMenu sets the session mode, registers the exchange commands
 * and triggers a main-window menu item, returning the form it opened or null. The tests point the
 * dialog's folder selector at envios, click Aceptar, then check the last message, which forms are
 * still loaded, and the rows of the written or imported database. A separate test covers
 * SelectorCarpeta's choice of drive.
 */
#include "CarpetaPrueba.h"
#include "Clock.h"
#include "Fincas.h"
#include "ImpresionQt.h"
#include "exchange/ComandosIntercambio.h"
#include "exchange/EnvioServidor.h"
#include "exchange/Exportar.h"
#include "exchange/Intercambio.h"
#include "exchange/PanelIntercambio.h"
#include "exchange/SelectorCarpeta.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/Volando.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <gtest/gtest.h>

namespace {

using fincas::columna;

class DialogosEnvio : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed time, so anything stamped with Clock is the same on every run.
        Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15)));
        // The progress window (Volando) needs its clip file while an exchange runs.
        fincas::ponerAnimacion();
        QDir().mkpath(c.ruta(QStringLiteral("envios")));
    }
    void TearDown() override {
        Clock::release();
        // The commands registered by abrirPorMenu are dropped, so no test inherits them.
        comandos::olvidarTodos();
    }
    const ui::Mensaje& ultimo() { return c.mensajes.ultimo(); }
    // The window a menu item of the main window opens in a mode.
    template <class T>
    T* abrirPorMenu(const char* modo, const char* menu) {
        modulo().sesion.ModoSesion = QString::fromUtf8(modo);
        // The exchange commands are registered before the trigger so the menu item has a command
        // to run.
        intercambio::registrarComandos();
        ui::formulario<Principal>().menu(QString::fromUtf8(menu))->trigger();
        // Null when the menu item did not load a T, which makes the caller's ASSERT fail cleanly
        // instead of crashing.
        return ui::cargado<T>() ? &ui::formulario<T>() : nullptr;
    }
    QString envios(const QString& fichero) { return QDir(c.ruta(QStringLiteral("envios"))).filePath(fichero); }

    CarpetaPrueba c;
};

TEST_F(DialogosEnvio, LaOficinaExportaAlVeterinarioElegido) {
    db::Database& b = c.abrirConexion();
    fincas::veterinario(b, 2, QStringLiteral("luis"));
    fincas::veterinario(b, 3, QStringLiteral("ana"));
    fincas::ganadero(b, 10, 2);
    modulo().sesion.UsuarioSesion = QStringLiteral("CENTRAL");
    Exportar* abierta = abrirPorMenu<Exportar>("CENTRAL", "Mnu_Exportar");
    ASSERT_TRUE(abierta);
    Exportar& w = *abierta;
    EXPECT_EQ(w.windowTitle(), "Exportar Datos");
    // The main window stays disabled while the export dialog is open and is enabled again once the
    // export finishes.
    EXPECT_FALSE(ui::formulario<Principal>().isEnabled());
    // The association's row has no login name and is not listed.
    ASSERT_EQ(w.Cb_E->count(), 2);
    EXPECT_EQ(w.Cb_E->itemText(0), "ana");
    // The default target is a file in the current folder named after the selected veterinarian.
    EXPECT_EQ(w.Ct_E->text(), intercambio::rutaEnCarpeta(QDir::currentPath(), "ana.mdb"));
    w.panel->selector->ponerCarpeta(c.ruta(QStringLiteral("envios")));
    EXPECT_EQ(w.Ct_E->text(), envios("ana.mdb"));
    w.Cb_E->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it to run the dialog's path
    // update.
    emit w.Cb_E->activated(1);
    EXPECT_EQ(w.Ct_E->text(), envios("luis.mdb"));

    w.B_Aceptar->click();
    EXPECT_EQ(ultimo().texto, "Proceso Finalizado\r\n\r\nRecuerde Importar los datos a: luis");
    EXPECT_EQ(ultimo().titulo, "Información");
    EXPECT_FALSE(ui::cargado<Exportar>());
    EXPECT_FALSE(ui::cargado<Volando>());
    EXPECT_TRUE(ui::formulario<Principal>().isEnabled());
    db::Database f = db::Database::open(envios("luis.mdb"));
    // Besides farmer 10, the file holds farmer 1, which this test did not insert.
    EXPECT_EQ(columna(f, "SELECT Id_Ganadero FROM T_Ganaderos"), QStringList({"1", "10"}));
    // The exported file's Historial is empty; the export is recorded only in the sending base, as
    // the next check shows.
    EXPECT_EQ(columna(f, "SELECT * FROM Historial"), QStringList());
    EXPECT_EQ(columna(Conexion(), "SELECT Equipo || ': ' || Operacion FROM Historial"),
              QStringList{"CENTRAL: Exportar Datos para: luis"});
}

TEST_F(DialogosEnvio, UnaExportacionFallidaMuestraElErrorYElDialogoSigueAbierto) {
    db::Database& b = c.abrirConexion();
    fincas::veterinario(b, 2, QStringLiteral("luis"));
    Exportar& w = ui::mostrarNoModal<Exportar>();
    w.panel->selector->ponerCarpeta(c.ruta(QStringLiteral("envios")));
    // A target in a folder that does not exist makes the export fail.
    w.Ct_E->setText(c.ruta(QStringLiteral("no existe/luis.mdb")));
    w.B_Aceptar->click();
    EXPECT_EQ(ultimo().titulo, "Exportación Fallida");
    EXPECT_TRUE(ultimo().texto.contains(" ... "));
    EXPECT_TRUE(ui::cargado<Exportar>());
    EXPECT_FALSE(ui::cargado<Volando>());
    // A failed export records nothing in Historial.
    EXPECT_EQ(fincas::filas(Conexion(), "SELECT * FROM Historial"), 0);
    // Unloading the dialog is what enables the main window again.
    ui::descargar<Exportar>();
    EXPECT_TRUE(ui::formulario<Principal>().isEnabled());
}

TEST_F(DialogosEnvio, ElVeterinarioAnonimoEnviaVETERINARIOmdb) {
    c.abrirConexion(QStringLiteral("Base de Datos/BD_VacunoP.mdb"));
    ExportarDS* abierta = abrirPorMenu<ExportarDS>("VETERINARIO", "Mnu_Exportar");
    ASSERT_TRUE(abierta);
    ExportarDS& w = *abierta;
    EXPECT_EQ(w.windowTitle(), "Exportar Datos al Servidor");
    // The anonymous veterinarian's name and file come from the session mode, with no user set.
    EXPECT_EQ(w.Ct_E[1]->text(), "VETERINARIO");
    EXPECT_EQ(w.Ct_E[0]->text(), c.ruta(QStringLiteral("VETERINARIO.mdb")));
    w.panel->selector->ponerCarpeta(c.ruta(QStringLiteral("envios")));
    EXPECT_EQ(w.Ct_E[0]->text(), envios("VETERINARIO.mdb"));
    w.B_Aceptar->click();
    EXPECT_EQ(ultimo().texto, "Proceso Finalizado con éxito");
    EXPECT_FALSE(ui::cargado<ExportarDS>());
    db::Database f = db::Database::open(envios("VETERINARIO.mdb"));
    EXPECT_EQ(columna(f, "SELECT Equipo || ': ' || Operacion FROM Historial"),
              QStringList{"VETERINARIO: Exportar Datos al Servidor"});
}

TEST_F(DialogosEnvio, ElVeterinarioRecibeSuFicheroORechazaUnoQueNoSirve) {
    // The personal base's path is kept to check that the connection returns to it after the
    // import.
    const QString personal = c.abrirConexion(QStringLiteral("Base de Datos/BD_VacunoP.mdb")).path();
    modulo().sesion.UsuarioSesion = QStringLiteral("ana");
    ImportarDS* abierta = abrirPorMenu<ImportarDS>("VETERINARIO", "Mnu_Importar");
    ASSERT_TRUE(abierta);
    ImportarDS& w = *abierta;
    EXPECT_EQ(w.windowTitle(), "Importar Datos del Servidor");
    EXPECT_EQ(w.Ct_E[1]->text(), "ana");
    w.panel->selector->ponerCarpeta(c.ruta(QStringLiteral("envios")));

    // The first click runs before any file exists, so the missing-file warning appears.
    w.B_Aceptar->click();  // nothing there yet
    EXPECT_EQ(ultimo().texto, "No existe el fichero de Importación: \r\n\r\n" + envios("ana.mdb"));
    EXPECT_EQ(ultimo().titulo, "Atención");

    // A file that is not a database fails with an error message and the dialog stays open.
    fincas::escribir(envios("ana.mdb"), "no soy una base");
    w.B_Aceptar->click();
    EXPECT_EQ(ultimo().titulo, "Importación Fallida");
    EXPECT_TRUE(ultimo().texto.startsWith("60040 ... "));
    EXPECT_TRUE(ui::cargado<ImportarDS>());
    EXPECT_FALSE(ui::cargado<Volando>());

    QFile::remove(envios("ana.mdb"));
    {
        // The inner scope closes the new base before the import reads it.
        db::Database r = crearBaseConEsquema(envios("ana.mdb"));
        fincas::ganadero(r, 55, 1);
    }
    w.B_Aceptar->click();
    EXPECT_EQ(ultimo().texto, "Proceso Finalizado con éxito");
    EXPECT_FALSE(ui::cargado<ImportarDS>());
    // After importing, the connection is the personal base again, not the imported file.
    EXPECT_EQ(Conexion().path(), personal);
    EXPECT_EQ(columna(Conexion(), "SELECT Id_Ganadero FROM T_Ganaderos"), QStringList({"1", "55"}));
}

}  // namespace

namespace {

TEST(SelectorCarpeta, UnaUnidadIlegibleSeAvisaYLasListasNoSeMueven) {
    CarpetaPrueba c(CarpetaPrueba::Contenido::Vacia);
    SelectorCarpeta s;
    int cambios = 0;
    s.alCambiar = [&] { ++cambios; };
    // Setting a folder counts as one change.
    s.ponerCarpeta(c.ruta());
    EXPECT_EQ(s.carpeta(), c.ruta());
    EXPECT_EQ(cambios, 1);
    // An unreadable drive shows an error and leaves both the folder and the change count as they
    // were.
    s.elegirUnidad(c.ruta(QStringLiteral("no existe")));
    EXPECT_EQ(c.mensajes.ultimo().texto, "68 .... El dispositivo no está disponible");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Error...");
    EXPECT_EQ(s.carpeta(), c.ruta());
    EXPECT_EQ(cambios, 1);
    // The drive of the test's own folder, whatever the machine mounts (inside
    // a chroot no volume holds it: its drive is the root folder).
    QString unidad = QStorageInfo(c.ruta()).rootPath();
    if (unidad.isEmpty()) unidad = QDir::rootPath();
    s.elegirUnidad(unidad);
    // The folder becomes the drive's path normalised by cleanPath, and the change is counted.
    EXPECT_EQ(s.carpeta(), QDir::cleanPath(unidad));
    EXPECT_EQ(cambios, 2);
}

}  // namespace
