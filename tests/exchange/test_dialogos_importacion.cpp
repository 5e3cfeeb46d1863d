/*
 * Drives the ImportarDC import dialog from start to end on the central office's database. Each
 * test places files in the "recibidos" folder, opens the dialog through the main window's
 * Mnu_Importar action, clicks accept, and then checks the last message, the central tables, the
 * Historial rows and the backup folder. The VeterinarioImp and VeterinarioImp1 windows that appear
 * during an import are answered by a callback installed with ui::usarEjecutorModal, which TearDown
 * clears. Other tests load those two dialogs alone through modulo().enlace.ValorDialogo, or plant
 * the leftovers of killed imports with restos before importing again.
 */
#include "CarpetaPrueba.h"
#include "Clock.h"
#include "Fincas.h"
#include "Restos.h"
#include "ImpresionQt.h"
#include "exchange/ComandosIntercambio.h"
#include "exchange/DialogosVeterinarioNuevo.h"
#include "exchange/Exportacion.h"
#include "exchange/ImportacionCentral.h"
#include "exchange/ImportarDC.h"
#include "exchange/Intercambio.h"
#include "exchange/PanelIntercambio.h"
#include "exchange/SelectorCarpeta.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/familias/IconoBusDato.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using fincas::columna;

// The office on 5 March 2024: ana (farmer 10) and the files that come in.
class DialogosImportacion : public ::testing::Test {
protected:
    // The clock is fixed so that backup names and journal dates are predictable. The seed is
    // veterinarian 2 with user "ana", his farmer 10 and cow 10001, and the session mode and user
    // are both set to CENTRAL before any dialog opens.
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0)));
        fincas::ponerAnimacion();
        // This is the folder that abrir points the dialog's selector at, so it must exist before
        // the dialog is opened.
        QDir().mkpath(c.ruta(QStringLiteral("recibidos")));
        db::Database& b = c.abrirConexion();
        fincas::veterinario(b, 2, QStringLiteral("ana"));
        fincas::ganadero(b, 10, 2);
        fincas::vaca(b, 10001, 10);
        modulo().sesion.ModoSesion = QStringLiteral("CENTRAL");
        modulo().sesion.UsuarioSesion = QStringLiteral("CENTRAL");
    }
    // The modal callback, the frozen clock and the registered commands are reset here so that
    // whatever one test installed does not reach the next.
    void TearDown() override {
        ui::usarEjecutorModal({});
        Clock::release();
        comandos::olvidarTodos();
    }
    QString recibidos(const QString& f) { return QDir(c.ruta(QStringLiteral("recibidos"))).filePath(f); }
    // Registers the exchange commands, then triggers the main window's Mnu_Importar action and
    // points the dialog's folder selector at recibidos. The path field is then built from that
    // folder, for example recibidos("ana.mdb") for the user "ana".
    ImportarDC& abrir() {
        intercambio::registrarComandos();
        ui::formulario<Principal>().menu(QStringLiteral("Mnu_Importar"))->trigger();
        ImportarDC& w = ui::formulario<ImportarDC>();
        w.panel->selector->ponerCarpeta(c.ruta(QStringLiteral("recibidos")));
        return w;
    }
    // A joining veterinarian's personal database: Juan (code 5), his farmers 7 and 8.
    void ficheroNuevo(const QString& nombre) {
        // The file name without ".mdb" is what the tests later type into the user box, so
        // "veterinario.mdb" is picked by typing "veterinario".
        db::Database f = db::Database::open(c.crearBase(QStringLiteral("recibidos/") + nombre));
        fincas::veterinario(f, 5, QStringLiteral("juan"));
        fincas::ganadero(f, 7, 5);
        fincas::ganadero(f, 8, 5);
        // Cow 7001 belongs to farmer 7. Once farmer 7 is renumbered to 31, the cow shows up in the
        // central tables as 31001.
        fincas::vaca(f, 7001, 7);
    }
    // Only the latest recorded message; tests that need the whole sequence read mensajes.vistos
    // instead.
    const ui::Mensaje& ultimo() { return c.mensajes.ultimo(); }
    // The joining veterinarian gets code 60 and user "juan"; his farmer 7
    // gets 31.
    void unirJuan() {
        // The callback runs for every modal window. A window of any other type falls through
        // untouched.
        ui::usarEjecutorModal([&](QWidget& ventana) {
            if (auto* v = dynamic_cast<VeterinarioImp*>(&ventana)) {
                // Ct_Est[0] takes the new veterinarian code and Ct_Est[1] the user name.
                v->Ct_Est[0]->setText(QStringLiteral("60"));
                v->Ct_Est[1]->setText(QStringLiteral("juan"));
                v->B_Aceptar->click();
            } else if (auto* g = dynamic_cast<VeterinarioImp1*>(&ventana)) {
                // Column 4 of the farmer grid holds the new farmer code. Row 0 is farmer 7, so
                // farmer 8 is left without a code.
                g->Grid->item(0, 4)->setText(QStringLiteral("31"));
                g->B_Aceptar->click();
            }
            return 0;
        });
    }

    CarpetaPrueba c;
};

TEST_F(DialogosImportacion, LaOficinaImportaElFicheroDeUnVeterinario) {
    // The first click comes before any file exists, so the source path is reported as not found
    // with a critical icon.
    ImportarDC& w = abrir();
    EXPECT_EQ(w.windowTitle(), "Importar Datos");
    EXPECT_EQ(w.Cb_E->currentText(), "ana");
    EXPECT_EQ(w.Ct_E->text(), recibidos("ana.mdb"));
    w.B_Aceptar->click();
    EXPECT_EQ(ultimo().texto, "Base de Datos: " + recibidos("ana.mdb") + " ...  no encontrada");
    EXPECT_EQ(ultimo().titulo, "Error en el Origen");
    EXPECT_EQ(ultimo().icono, ui::Icono::Critico);

    // The "ana" export is written to the very path the dialog shows. Farmer 10 is renamed inside
    // that file so the second click has a change to carry back.
    exportacion::Exportar(Conexion(), QStringLiteral("ana"), QStringLiteral("CENTRAL"), recibidos("ana.mdb"));
    db::Database::open(recibidos("ana.mdb")).exec(QStringLiteral("UPDATE T_Ganaderos SET Nombre = 'Visitado' WHERE Id_Ganadero = 10"));
    w.B_Aceptar->click();
    EXPECT_EQ(ultimo().texto, "Proceso Finalizado");
    // After success the dialog is unloaded and the main window is enabled again. Exactly one
    // Historial row names the source user, the copy from ficheroCopia is gone, and exactly one
    // backup sits in the copies folder.
    EXPECT_FALSE(ui::cargado<ImportarDC>());
    EXPECT_TRUE(ui::formulario<Principal>().isEnabled());
    EXPECT_EQ(columna(Conexion(), "SELECT Nombre FROM T_Ganaderos WHERE Id_Ganadero = 10"), QStringList{"Visitado"});
    EXPECT_EQ(columna(Conexion(), "SELECT Operacion FROM Historial"), QStringList{"Importar Datos de: ana"});
    EXPECT_FALSE(QFileInfo::exists(importacion::ficheroCopia(QStringLiteral("ana"))));
    EXPECT_EQ(QDir(intercambio::carpetaCopias()).entryList(QDir::Files).size(), 1);
}

TEST_F(DialogosImportacion, UnFicheroSinGanaderosNoImportaNada) {
    // A base made by crearBase under the expected name passes the source check but holds no farmer
    // rows.
    c.crearBase(QStringLiteral("recibidos/ana.mdb"));
    ImportarDC& w = abrir();
    // This snapshot of the whole central database is compared afterwards to prove that the refused
    // import wrote nothing.
    const QStringList antes = fincas::volcado(Conexion());
    w.B_Aceptar->click();
    EXPECT_EQ(ultimo().texto, "No hay Ganaderos en la Base de datos de Importación");
    EXPECT_EQ(ultimo().titulo, "Importación Fallida");
    // The refusal keeps the dialog loaded so the user can pick another file, and no backup is
    // taken.
    EXPECT_TRUE(ui::cargado<ImportarDC>());
    EXPECT_EQ(fincas::volcado(Conexion()), antes);
    EXPECT_TRUE(QDir(intercambio::carpetaCopias()).entryList(QDir::Files).isEmpty());
}

// The user name typed in lower case takes the new veterinarian's branch; the
// two dialogs give him code 60 and his farmer 7 code 31; farmer 8 gets none.
TEST_F(DialogosImportacion, UnVeterinarioNuevoSeUneALaBaseCentral) {
    // The file name is in lower case, matching the user typed below.
    ficheroNuevo(QStringLiteral("veterinario.mdb"));
    QStringList vistos;
    ui::usarEjecutorModal([&](QWidget& ventana) {
        ventana.show();
        if (auto* v = dynamic_cast<VeterinarioImp*>(&ventana)) {
            vistos << QStringLiteral("VeterinarioImp");
            // Labels 4 and 5 show the name and code read from the joining file, which are
            // veterinarian 5 and "juan".
            EXPECT_EQ(v->Label1[4]->text(), "Nombre: Vet juan ");
            EXPECT_EQ(v->Label1[5]->text(), "Código: 5");
            v->Ct_Est[0]->setText(QStringLiteral("60"));
            v->Ct_Est[1]->setText(QStringLiteral("juan"));
            QTest::keyClick(v->Ct_Est[1], Qt::Key_Return);  // Enter accepts
        } else if (auto* g = dynamic_cast<VeterinarioImp1*>(&ventana)) {
            vistos << QStringLiteral("VeterinarioImp1");
            // There is one row per farmer in the joining file, so two rows for farmers 7 and 8.
            EXPECT_EQ(g->Grid->rowCount(), 2);
            // Double-clicking a farmer row opens the Ct_Est0 editor for that row.
            emit g->Grid->cellDoubleClicked(0, 0);
            EXPECT_TRUE(g->Ct_Est0->isVisibleTo(g));
            QTest::keyClicks(g->Ct_Est0, QStringLiteral("3a1"));  // the letter is dropped
            // Return stores the kept digits "31" into column 4 of row 0.
            QTest::keyClick(g->Ct_Est0, Qt::Key_Return);
            EXPECT_EQ(g->Grid->item(0, 4)->text(), "31");
            g->B_Aceptar->click();
        }
        return 0;
    });
    ImportarDC& w = abrir();
    w.Cb_E->setEditText(QStringLiteral("veterinario"));
    EXPECT_EQ(w.Ct_E->text(), recibidos("veterinario.mdb"));
    w.B_Aceptar->click();

    // Each joining dialog appeared exactly once, the veterinarian dialog before the farmer grid.
    EXPECT_EQ(vistos, QStringList({"VeterinarioImp", "VeterinarioImp1"}));
    const auto& m = c.mensajes.vistos;
    // The three messages come in order: detection of the new veterinarian, the confirmation and
    // the end.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].texto, "Detectado un veterinario nuevo que se une a la Base Central");
    EXPECT_EQ(m[1].texto, "Confirma la Importación de Datos ?");
    EXPECT_EQ(m[2].texto, "Proceso Finalizado");
    // The joining veterinarian is stored under the typed code 60 with user "juan"; his own code 5
    // is not kept.
    EXPECT_EQ(columna(Conexion(), "SELECT Id_Veterinario || ' ' || ifnull(Usuario, '') FROM T_Veterinarios"),
              QStringList({"1 ", "2 ana", "60 juan"}));
    // Address row 505 now points at the new veterinarian code 60.
    EXPECT_EQ(columna(Conexion(), "SELECT Id_GV FROM T_Direcciones WHERE Id_Direccion = 505"), QStringList{"60"});
    // Farmer 7 arrives as 31 under veterinarian 60. Farmer 8, left without a code, does not arrive
    // at all.
    EXPECT_EQ(columna(Conexion(), "SELECT Id_Ganadero || ' ' || Id_Veterinario FROM T_Ganaderos"),
              QStringList({"1 1", "10 2", "31 60"}));
    // The cow number follows the new farmer code, so 7001 under farmer 7 becomes 31001 under
    // farmer 31, in T_Cubriciones as well.
    EXPECT_EQ(columna(Conexion(), "SELECT Id_Vaca FROM T_Cubriciones"), QStringList({"10001", "31001"}));
    EXPECT_EQ(columna(Conexion(), "SELECT Operacion FROM Historial"), QStringList{"Importar Datos de: veterinario"});
}

TEST_F(DialogosImportacion, CancelarAlVeterinarioNuevoNoCambiaNada) {
    // Here the file name and the typed user are in upper case.
    ficheroNuevo(QStringLiteral("VETERINARIO.mdb"));
    const QStringList antes = fincas::volcado(Conexion());
    QStringList vistos;
    ui::usarEjecutorModal([&](QWidget& ventana) {
        auto* v = dynamic_cast<VeterinarioImp*>(&ventana);
        // Only the veterinarian dialog is scripted. Any other window returns 0 untouched, and the
        // farmer grid is expected never to open.
        if (!v) return 0;
        vistos << QStringLiteral("VeterinarioImp");
        // A look at the collective database's list, then the close box.
        ui::usarEjecutorModal([](QWidget&) { return 0; });
        // The search icon opens its list through the nested callback. After it closes,
        // ResultadoDialogo reads 99.
        v->IconoBusDato0->alPulsar();
        EXPECT_EQ(modulo().enlace.ResultadoDialogo, 99);
        // The window's close box is used instead of B_Cancelar. The import must still report a
        // cancellation, leave the database equal to the snapshot and keep ImportarDC loaded.
        v->close();
        return 0;
    });
    ImportarDC& w = abrir();
    w.Cb_E->setEditText(QStringLiteral("VETERINARIO"));
    w.B_Aceptar->click();
    EXPECT_EQ(vistos, QStringList{"VeterinarioImp"});
    EXPECT_EQ(ultimo().texto, "Operación Cancelada por el Usuario");
    EXPECT_EQ(fincas::volcado(Conexion()), antes);
    EXPECT_TRUE(ui::cargado<ImportarDC>());
}

// VeterinarioImp on files with no veterinarian or two of them besides the
// association: only cancelling is left.
TEST_F(DialogosImportacion, UnFicheroSinUnSoloVeterinarioNoSePuedeUnir) {
    // The dialog reads the copy's path from modulo().enlace.ValorDialogo, so the path is set to a
    // fresh base before the dialog loads.
    const QString copia = c.crearBase(QStringLiteral("Temp/Imp_Cli_VETERINARIO.mdb"));
    modulo().enlace.ValorDialogo = copia;
    {
        // This first load finds no veterinarian. The label says so, accept is disabled, and cancel
        // unloads the dialog.
        VeterinarioImp& v = ui::formulario<VeterinarioImp>();
        EXPECT_EQ(modulo().enlace.ResultadoDialogo, 99);
        EXPECT_EQ(v.Label1[4]->text(), "(No se ha encontrado ninguno)");
        EXPECT_FALSE(v.B_Aceptar->isEnabled());
        v.B_Cancelar->click();
        EXPECT_FALSE(ui::cargado<VeterinarioImp>());
    }
    {
        // Veterinarians 5 and 6 are written into the copy, so the copy now holds two besides the
        // association.
        db::Database f = db::Database::open(copia);
        fincas::veterinario(f, 5, QStringLiteral("juan"));
        fincas::veterinario(f, 6, QStringLiteral("eva"));
    }
    // The cancel above unloaded the dialog, so this load reads the copy with two veterinarians and
    // refuses it with a message, still without accept.
    VeterinarioImp& v = ui::formulario<VeterinarioImp>();
    EXPECT_EQ(ultimo().texto, "La Base de datos a unir al Central, no es válida por tener mas de 1 veterinario, aparte de ORBENA");
    EXPECT_EQ(v.Label1[4]->text(), "Nombre Completo");
    EXPECT_FALSE(v.B_Aceptar->isEnabled());
}

TEST_F(DialogosImportacion, LaRejillaDeGanaderosSoloEditaFilasConGanadero) {
    const QString copia = c.crearBase(QStringLiteral("Temp/Imp_Cli_VETERINARIO.mdb"));
    modulo().enlace.ValorDialogo = copia;
    VeterinarioImp1& g = ui::formulario<VeterinarioImp1>();
    g.show();
    ASSERT_EQ(g.Grid->rowCount(), 1);  // no farmer: one empty row
    // Double-clicking the empty row opens no editor.
    emit g.Grid->cellDoubleClicked(0, 0);
    EXPECT_FALSE(g.Ct_Est0->isVisible());
    // Accepting without any new farmer code is refused with a message.
    g.B_Aceptar->click();
    EXPECT_EQ(ultimo().texto, "Debe indicar la nueva codificación para los ganaderos que desea incluir en la Base Central");
    // The dialog is unloaded explicitly so the next load reads the copy with farmer 7 in it.
    ui::descargar<VeterinarioImp1>();

    db::Database::open(copia).exec(QStringLiteral("INSERT INTO T_Ganaderos (Id_Ganadero, Nombre) VALUES (7, 'Pepe')"));
    VeterinarioImp1& h = ui::formulario<VeterinarioImp1>();
    h.show();
    h.Grid->item(0, 4)->setText(QStringLiteral("31"));
    // Double-clicking column 2 still edits the row's code, and column 0 of the row is tinted while
    // the editor is open.
    emit h.Grid->cellDoubleClicked(0, 2);
    EXPECT_EQ(h.Grid->item(0, 0)->background().color(), QColor(150, 200, 200));
    h.Ct_Est0->setText(QStringLiteral("44"));
    QTest::keyClick(h.Ct_Est0, Qt::Key_Escape);  // the typed code is dropped
    // Escape keeps the earlier 31 in column 4, hides the editor and clears the tint.
    EXPECT_EQ(h.Grid->item(0, 4)->text(), "31");
    EXPECT_FALSE(h.Ct_Est0->isVisible());
    EXPECT_EQ(h.Grid->item(0, 0)->background(), QBrush());
    EXPECT_TRUE(ui::cargado<VeterinarioImp1>());  // Esc in the box does not close the dialog
}

// A program database left at the import copy's path with the hot journal of
// a transaction killed on it (what a crash in the joining veterinarian's
// dialogs leaves): the joining veterinarian's file still imports at the
// first try.
TEST_F(DialogosImportacion, UnDiarioViejoJuntoALaCopiaNoEstropeaLaImportacion) {
    ficheroNuevo(QStringLiteral("VETERINARIO.mdb"));
    // The stale base is placed at the same path that the import will use for its copy, and then
    // given a hot journal.
    const QString copia = importacion::ficheroCopia(QStringLiteral("VETERINARIO"));
    QDir().mkpath(QFileInfo(copia).path());
    Conexion().backupTo(copia);
    restos::diarioCaliente(copia);
    // These are the scripted answers: veterinarian code 60 with user "juan", and farmer 7 as 31.
    unirJuan();
    ImportarDC& w = abrir();
    w.Cb_E->setEditText(QStringLiteral("VETERINARIO"));
    w.B_Aceptar->click();
    EXPECT_EQ(ultimo().texto, "Proceso Finalizado");
    EXPECT_EQ(columna(Conexion(), "SELECT Id_Ganadero || ' ' || Id_Veterinario FROM T_Ganaderos"),
              QStringList({"1 1", "10 2", "31 60"}));
    // Farmer 7's cow lands in T_Vacas as 31001.
    EXPECT_EQ(columna(Conexion(), "SELECT Id_Vaca FROM T_Vacas"), QStringList({"10001", "31001"}));
    // Temp holds no file afterwards, so the stale base and its journal are gone.
    EXPECT_TRUE(QDir(c.ruta(QStringLiteral("Temp"))).isEmpty(QDir::Files));
}

// What failed and killed imports left in Temp (import copies of any user
// with hot journals and master journals) and in BackUp (a backup half
// written) does not stop the next import, which leaves none of it; an
// earlier backup stays as it was.
TEST_F(DialogosImportacion, UnaImportacionCortadaNoEstorbaALaSiguiente) {
    exportacion::Exportar(Conexion(), QStringLiteral("ana"), QStringLiteral("CENTRAL"), recibidos("ana.mdb"));
    const QString central = Conexion().path();
    // prepararCopia builds the import copy in Temp. Importar then fails on purpose once the
    // progress value passes 10, leaving a half-done copy behind.
    const QString copia = importacion::prepararCopia(recibidos("ana.mdb"), QStringLiteral("ana"));
    EXPECT_THROW(importacion::Importar(copia, QStringLiteral("ana"), false,
                                       [](int p) {
                                           if (p > 10) throw ErrorApp(1, QStringLiteral("fallo forzado"));
                                       }),
                 ErrorApp);
    // Leftovers are planted next: a hot journal and a cut write on that copy, and a cut write at
    // another user's import copy.
    restos::diarioCaliente(copia);
    restos::escrituraCortada(copia, central);
    restos::escrituraCortada(importacion::ficheroCopia(QStringLiteral("luis")), central);
    const QDir copias(intercambio::carpetaCopias());
    QDir().mkpath(copias.path());
    const QString anterior = copias.filePath(QStringLiteral("DB_VacunoC_01032024_080000.mdb"));
    // This complete earlier backup is fingerprinted so the test can prove the next import leaves
    // it untouched.
    Conexion().backupTo(anterior);
    const QByteArray huella = fincas::huella(anterior);
    // A half-written backup with a different timestamp from the one this import will write.
    restos::escrituraCortada(copias.filePath(QStringLiteral("DB_VacunoC_04032024_100000.mdb")), central);

    // Farmer 10 is renamed in the received file so a successful import is visible.
    db::Database::open(recibidos("ana.mdb")).exec(QStringLiteral("UPDATE T_Ganaderos SET Nombre = 'Visitado' WHERE Id_Ganadero = 10"));
    abrir().B_Aceptar->click();
    EXPECT_EQ(ultimo().texto, "Proceso Finalizado");
    EXPECT_EQ(columna(Conexion(), "SELECT Nombre FROM T_Ganaderos WHERE Id_Ganadero = 10"), QStringList{"Visitado"});
    EXPECT_TRUE(QDir(c.ruta(QStringLiteral("Temp"))).isEmpty(QDir::Files));
    EXPECT_TRUE(restos::sobrantes(copias.path()).isEmpty());
    EXPECT_TRUE(restos::sobrantes(c.ruta(QStringLiteral("Base de Datos"))).isEmpty());
    // Only the earlier backup and the new one remain; the half-written backup is gone. The new
    // backup's timestamp comes from the fixed clock.
    EXPECT_EQ(copias.entryList(QDir::Files), QStringList({"DB_VacunoC_01032024_080000.mdb", "DB_VacunoC_05032024_120000.mdb"}));
    EXPECT_EQ(fincas::huella(anterior), huella);
}

// Ana's file brought in under luis's name is refused, naming both, and
// nothing is written.
TEST_F(DialogosImportacion, ElFicheroDeOtroVeterinarioSeRechaza) {
    // Veterinarian 3 with user "luis" is added so that "luis" can be chosen in Cb_E.
    fincas::veterinario(Conexion(), 3, QStringLiteral("luis"));
    // The "ana" export is saved under luis's file name.
    exportacion::Exportar(Conexion(), QStringLiteral("ana"), QStringLiteral("CENTRAL"), recibidos("luis.mdb"));
    const QStringList antes = fincas::volcado(Conexion());
    ImportarDC& w = abrir();
    w.Cb_E->setCurrentIndex(w.Cb_E->findText(QStringLiteral("luis")));
    // Rebuilds the panel's path for the chosen user before accepting.
    w.panel->componer();
    w.B_Aceptar->click();
    EXPECT_EQ(ultimo().texto, "60203 ... El fichero no es del veterinario luis: trae ganaderos del veterinario ana. "
                              "No se ha importado nada.");
    EXPECT_EQ(ultimo().titulo, "Importación Fallida");
    // The dialog stays loaded, the central database matches the snapshot, and no backup is taken.
    EXPECT_TRUE(ui::cargado<ImportarDC>());
    EXPECT_EQ(fincas::volcado(Conexion()), antes);
    EXPECT_TRUE(QDir(intercambio::carpetaCopias()).entryList(QDir::Files).isEmpty());
}

}  // namespace
