/*
 * Tests the Historial window, the journal of exchanges, and ends with one check that Esc closes
 * the ControlEquipos window. The fixture opens a fresh database in a CarpetaPrueba folder before
 * each test. Each test writes journal rows straight into the Historial table through Conexion(),
 * then loads the form with ui::formulario and reads its Grid or clicks its buttons. Message boxes
 * are not shown: c.mensajes records each message in vistos and gives the answer set with
 * responder.
 */
#include "AppSettings.h"
#include "CarpetaPrueba.h"
#include "Fincas.h"
#include "ImpresionQt.h"
#include "exchange/Historial.h"
#include "exchange/Intercambio.h"
#include "shell/ControlEquipos.h"
#include "shell/Modulo.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class VentanaHistorial : public ::testing::Test {
protected:
    void SetUp() override { c.abrirConexion(); }
    // Writes filas rows for user 'ana', one minute apart from a fixed start time, so 100 rows span
    // 99 minutes and no two share a timestamp; tx.commit() commits them all at once.
    void apuntar(int filas) {
        auto tx = Conexion().transaction();
        for (int i = 0; i < filas; ++i)
            Conexion().exec(QStringLiteral("INSERT INTO Historial VALUES ('ana', ?, 'fila')"),
                            {QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(60 * i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        tx.commit();
    }
    // Returns row f as one string per column. A cell with no item reads as an empty string, so a
    // row holding only NULLs compares equal to a list of empty strings.
    static QStringList fila(QTableWidget* g, int f) {
        QStringList celdas;
        for (int c = 0; c < g->columnCount(); ++c) celdas << (g->item(f, c) ? g->item(f, c)->text() : QString());
        return celdas;
    }

    // Test folder for the fixture; its mensajes member records the messages shown and supplies the
    // answers.
    CarpetaPrueba c;
};

TEST_F(VentanaHistorial, ElDiarioSeVeDelMasNuevoAlMasAntiguo) {
    // The all-NULL row checks that an empty journal row still shows, as blank cells in the last
    // row, rather than being dropped.
    Conexion().exec(QStringLiteral("INSERT INTO Historial VALUES ('CENTRAL', '2026-12-10 20:30:15', 'Importar Datos de: ana'),"
                                   " ('ana', '2026-12-09 08:00:00', 'Exportar Datos al Servidor'), (NULL, NULL, NULL)"));
    Historial& h = ui::formulario<Historial>();
    EXPECT_EQ(h.windowTitle(), "Historial de Transacciones");
    ASSERT_EQ(h.Grid->rowCount(), 3);
    EXPECT_EQ(h.Grid->horizontalHeaderItem(3)->text(), "Operación");
    EXPECT_EQ(h.Grid->columnWidth(3), 4500 / 15);
    // The stored 'yyyy-MM-dd HH:mm:ss' text is shown split into a dd/MM/yyyy date column and a
    // time column.
    EXPECT_EQ(fila(h.Grid, 0), QStringList({"CENTRAL", "10/12/2026", "20:30:15", "Importar Datos de: ana"}));
    EXPECT_EQ(fila(h.Grid, 1), QStringList({"ana", "09/12/2026", "08:00:00", "Exportar Datos al Servidor"}));
    EXPECT_EQ(fila(h.Grid, 2), QStringList({"", "", "", ""}));
}

TEST_F(VentanaHistorial, CienFilasSeVenYUnaMasObligaAVaciarlo) {
    // 100 rows is the most the window accepts without complaint, so no message is recorded.
    apuntar(100);
    Historial& h = ui::formulario<Historial>();
    EXPECT_EQ(h.Grid->rowCount(), 100);
    EXPECT_TRUE(c.mensajes.vistos.empty());
    // Unloading makes the next ui::formulario call build the form again, so it reads the 101 rows.
    ui::descargar<Historial>();
    apuntar(1);
    Historial& otra = ui::formulario<Historial>();
    // At 101 rows, loading shows a critical message and empties the table. The grid still has one
    // row, the same blank row seen after emptying on request.
    EXPECT_EQ(c.mensajes.ultimo().texto, "Es necesario eliminar el registro Historial");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    EXPECT_EQ(fincas::filas(Conexion(), "SELECT * FROM Historial"), 0);
    EXPECT_EQ(otra.Grid->rowCount(), 1);
}

TEST_F(VentanaHistorial, VaciarElDiarioPideConfirmacion) {
    apuntar(3);
    Historial& h = ui::formulario<Historial>();
    // With the answer No, all 3 rows stay, but the confirmation text is still recorded.
    c.mensajes.responder(ui::Respuesta::No);
    h.B_Historial->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Confirmar Eliminar Historial de Transacciones");
    EXPECT_EQ(fincas::filas(Conexion(), "SELECT * FROM Historial"), 3);
    c.mensajes.responder(ui::Respuesta::Si);
    h.B_Historial->click();
    EXPECT_EQ(fincas::filas(Conexion(), "SELECT * FROM Historial"), 0);
    EXPECT_EQ(fila(h.Grid, 0), QStringList({"", "", "", ""}));
}

// Only the program's own backups go, from the one backup folder, with what a
// killed backup left half written beside them.
TEST_F(VentanaHistorial, BorrarLasCopiasDeSeguridad) {
    const QDir copias(intercambio::carpetaCopias());
    QDir().mkpath(copias.filePath(QStringLiteral("sub")));
    QDir().mkpath(c.ruta(QStringLiteral("Backup")));
    // The first two are the program's own backup names; the other two are what an interrupted
    // backup leaves beside them. The foreign names only look alike: they lack the stamp or use the
    // BD_ prefix.
    const QStringList propias{"DB_VacunoC_05032024_120000.mdb", "DB_VacunoP_06032024_090000.mdb",
                              "DB_VacunoC_07032024_100000.mdb.nuevo", "DB_VacunoC_07032024_100000.mdb.nuevo-journal"};
    const QStringList ajenas{"notas.txt", "DB_VacunoC.mdb.nuevo", "BD_VacunoC.mdb", "BD_VacunoC.mdb-journal"};
    for (const QString& f : propias + ajenas) fincas::escribir(copias.filePath(f), "x");
    // A file with a backup name in a different Backup folder, under the test root, must survive.
    fincas::escribir(c.ruta(QStringLiteral("Backup/DB_VacunoC_01012024_000000.mdb")), "x");
    Historial& h = ui::formulario<Historial>();
    EXPECT_FALSE(h.B_BorrarBackUp->isHidden());

    c.mensajes.responder(ui::Respuesta::No);
    h.B_BorrarBackUp->click();
    // All 8 files remain: 4 of the program's own and 4 foreign ones, because No cancels.
    EXPECT_EQ(copias.entryList(QDir::Files).size(), 8);
    h.B_BorrarBackUp->click();  // the default answer is Sí
    EXPECT_EQ(c.mensajes.ultimo().texto, "Confirme Eliminar todo el contenido Backup de Importaciones de Clientes.");
    QStringList quedan = copias.entryList(QDir::Files);
    quedan.sort();
    QStringList esperadas = ajenas;
    esperadas.sort();
    EXPECT_EQ(quedan, esperadas);
    // The subfolder is kept, so deletion does not go into directories.
    EXPECT_TRUE(copias.exists(QStringLiteral("sub")));
    EXPECT_TRUE(QFile::exists(c.ruta(QStringLiteral("Backup/DB_VacunoC_01012024_000000.mdb"))));
    // The third click still asks for confirmation, which is the one message added.
    const size_t vistos = c.mensajes.vistos.size();
    h.B_BorrarBackUp->click();  // nothing left to delete: no further message
    EXPECT_EQ(c.mensajes.vistos.size(), vistos + 1);
}

TEST_F(VentanaHistorial, ElBotonDeLasCopiasSeOcultaEnModoC) {
    // The Modo setting is read regardless of case: 'c' and 'C' hide the button and 'V' shows it.
    // The form is unloaded each time so the next load reads the new setting.
    for (const auto& [modo, oculto] : {std::pair{"c", true}, {"C", true}, {"V", false}}) {
        ajustes::escribir(QStringLiteral("Registro"), QStringLiteral("Modo"), QString::fromUtf8(modo));
        EXPECT_EQ(ui::formulario<Historial>().B_BorrarBackUp->isHidden(), oculto) << modo;
        ui::descargar<Historial>();
    }
}

TEST(RelacionDeDistribucion, EscCierraDesdeLaRejilla) {
    // An empty folder is enough, because only the window's keys are checked.
    CarpetaPrueba c(CarpetaPrueba::Contenido::Vacia);
    ControlEquipos& v = ui::mostrarNoModal<ControlEquipos>();
    v.GridSelector->setFocus();
    // Esc pressed while the grid has focus must unload the window rather than be used by the grid.
    QTest::keyClick(v.GridSelector, Qt::Key_Escape);
    EXPECT_FALSE(ui::cargado<ControlEquipos>());
}

}  // namespace
