/*
 * Tests the common bulls exchange. The office database's common-bull farmers and their bulls are
 * exported to Toros.mdb and to an xToros.mdb file, and that file is imported into a veterinarian's
 * personal database. SetUp registers the Toros data source, then fills the central and personal
 * databases inside the CarpetaPrueba folder. Each test opens one of them with c.abrirConexion
 * before calling Exportar or Importar. The tests check which farmers and bulls travel and that
 * repeated runs change nothing. They also check that failed runs leave Toros.mdb byte for byte as
 * before, that '.nuevo' leftovers of interrupted runs are cleared, and how the two dialogs behave
 * through their menu entries.
 */
#include "CarpetaPrueba.h"
#include "Fincas.h"
#include "Restos.h"
#include "ImpresionQt.h"
#include "exchange/ComandosIntercambio.h"
#include "exchange/DialogosToros.h"
#include "exchange/PanelIntercambio.h"
#include "exchange/SelectorCarpeta.h"
#include "exchange/TorosComunes.h"
#include "shell/Arranque.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using fincas::columna;

// The office's database: the common bulls' farmers 1 (bulls 1001 and 1002,
// the second removed) and 2 (an address, no bulls), and farmer 10 with a
// bull of his own. The personal database of a veterinarian: farmer 1 with an
// old bull 1050, his own farmer 2, and a service naming bull 1001.
class Toros : public ::testing::Test {
protected:
    void SetUp() override {
        // The data source is registered before ficheroToros() is asked for the path of Toros.mdb.
        arranque::CrearOrigenDatos(db::origenes(), arranque::kOrigenToros, QStringLiteral("Base de Datos/Toros.mdb"));
        toros = toros_comunes::ficheroToros();
        central = c.ruta(QStringLiteral("Base de Datos/BD_VacunoC.mdb"));
        personal = c.ruta(QStringLiteral("Base de Datos/BD_VacunoP.mdb"));
        {
            db::Database b = db::Database::open(central);
            // Farmer 2 holds common bulls in the office database, and his Apodo is the text shown
            // for him in the export list.
            fincas::ganadero(b, 2, 1, QStringLiteral("Sí"));
            b.exec(QStringLiteral("UPDATE T_Ganaderos SET Apodo = 'Banco' WHERE Id_Ganadero = 2"));
            fincas::ganadero(b, 10, 1);
            fincas::toro(b, 1001, 1);
            fincas::toro(b, 1002, 1);
            // A removal date does not keep bull 1002 out of the export.
            b.exec(QStringLiteral("UPDATE T_Sementales SET FechaBaja = '2023-05-01' WHERE Id_Semental = 1002"));
            // Farmer 10 does not hold common bulls, so his bull 10100 must not be exported.
            fincas::toro(b, 10100, 10);
        }
        db::Database p = db::Database::open(personal);
        // In the personal database, old bull 1050 under farmer 1 must be dropped by the import.
        // Farmer 2 is marked 'No' there, so the import reports him and leaves him as he is.
        fincas::toro(p, 1050, 1);
        fincas::ganadero(p, 2, 1, QStringLiteral("No"), QStringLiteral("Vecino"));
        fincas::ganadero(p, 7, 1);
        fincas::vaca(p, 7001, 7);
        // The service names bull 1001 by a stale name that the import refreshes. The birth names
        // bull 999, which does not exist, so its text stays.
        p.exec(QStringLiteral("UPDATE T_Servicios SET Id_Semental = 1001, Semental = 'nombre viejo'"));
        p.exec(QStringLiteral("UPDATE T_Partos SET Id_Semental = 999, Semental = 'a mano'"));
    }
    QString xToros() { return c.ruta(QStringLiteral("xToros.mdb")); }
    void exportar() {
        // Opens the default connection, the central database, since the export reads from it.
        c.abrirConexion();
        toros_comunes::Exportar(Conexion(), toros, xToros());
    }

    CarpetaPrueba c;
    QString toros, central, personal;
};

TEST_F(Toros, LaExportacionLlevaLosGanaderosDeTorosComunesYSusToros) {
    c.abrirConexion();
    QStringList lineas;
    // One line per exported entry. The farmer with no bulls gives a line whose toro is -1, and
    // each bull gives a line carrying its id.
    for (const auto& l : toros_comunes::lineasExportacion(Conexion())) lineas << l.texto + " " + l.toro;
    EXPECT_EQ(lineas, QStringList({"Banco ...  -1", "Toros IA ... Toro 1001 1001", "Toros IA ... Toro 1002 1002"}));

    toros_comunes::Exportar(Conexion(), toros, xToros());
    QStringList primera;
    {
        db::Database f = db::Database::open(xToros());
        primera = fincas::volcado(f);
    }
    toros_comunes::Exportar(Conexion(), toros, xToros());  // twice: nothing piles up
    // Toros.mdb and xToros.mdb end with identical contents.
    for (const QString& fichero : {toros, xToros()}) {
        db::Database f = db::Database::open(fichero);
        EXPECT_EQ(fincas::volcado(f), primera);
        EXPECT_EQ(columna(f, "SELECT Id_Ganadero FROM T_Ganaderos"), QStringList({"1", "2"}));
        // Only farmer 2's address travels.
        EXPECT_EQ(columna(f, "SELECT Id_GV || '/' || Id_Direccion FROM T_Direcciones"), QStringList({"2/102"}));
        EXPECT_EQ(columna(f, "SELECT Id_Semental FROM T_Sementales"), QStringList({"1001", "1002"}));
        EXPECT_EQ(columna(f, "SELECT Id_Animal FROM T_PatologiaSemR"), QStringList({"1001", "1002"}));
    }
}

// Whatever fails, Toros.mdb and an earlier xToros.mdb stay byte for byte as
// they were.
TEST_F(Toros, UnaExportacionFallidaNoTocaToros) {
    c.abrirConexion();
    // An earlier xToros.mdb whose content must survive every failed export.
    fincas::escribir(xToros(), "anterior");
    const QByteArray antes = fincas::huella(toros);
    // Each case prepares its failure and returns the target path to export to.
    const std::pair<const char*, std::function<QString()>> fallos[] = {
        {"no scratch copy of Toros.mdb", [&] {
             // A directory at Toros.mdb.nuevo sits where the scratch copy would be written, so
             // making the copy fails.
             QDir().mkpath(toros + QStringLiteral(".nuevo/ocupado"));
             return xToros();
         }},
        {"missing target folder", [&] { return c.ruta(QStringLiteral("no/xToros.mdb")); }},
        {"target that cannot be written", [&] {
             QDir().mkpath(xToros() + QStringLiteral(".nuevo/ocupado"));
             return xToros();
         }},
        {"target is Toros.mdb", [&] { return toros; }},
    };
    for (const auto& [caso, preparar] : fallos) {
        SCOPED_TRACE(caso);
        EXPECT_THROW(toros_comunes::Exportar(Conexion(), toros, preparar()), ErrorApp);
        EXPECT_EQ(fincas::huella(toros), antes);
        EXPECT_EQ(leerFichero(xToros()), "anterior");
        // Removes the blocking directories so the next case starts from a clean state. After that
        // no leftovers may remain.
        for (const QString& d : {toros, xToros()}) QDir(d + QStringLiteral(".nuevo")).removeRecursively();
        EXPECT_TRUE(restos::sobrantes(c.ruta(QStringLiteral("Base de Datos"))).isEmpty());
    }
}

// What killed runs left beside Toros.mdb and xToros.mdb does not stop the
// next export or import, which leave none of it.
TEST_F(Toros, LosRestosDeUnaEjecucionCortadaSeBorran) {
    c.abrirConexion();
    restos::escrituraCortada(toros, toros);
    restos::escrituraCortada(xToros(), toros);
    toros_comunes::Exportar(Conexion(), toros, xToros());
    EXPECT_TRUE(restos::sobrantes(c.ruta(QStringLiteral("Base de Datos"))).isEmpty());
    // No leftovers remain in either the Base de Datos folder or the test root where xToros.mdb
    // lives.
    EXPECT_TRUE(restos::sobrantes(c.ruta()).isEmpty());
    db::Database x = db::Database::open(xToros());
    EXPECT_EQ(columna(x, "SELECT Id_Semental FROM T_Sementales"), QStringList({"1001", "1002"}));

    // Switches to the personal database, the side that receives the file.
    c.abrirConexion(QStringLiteral("Base de Datos/BD_VacunoP.mdb"));
    restos::escrituraCortada(toros, toros);
    toros_comunes::Importar(xToros(), toros);
    EXPECT_TRUE(restos::sobrantes(c.ruta(QStringLiteral("Base de Datos"))).isEmpty());
    EXPECT_EQ(columna(Conexion(), "SELECT Id_Semental FROM T_Sementales"), QStringList({"1001", "1002"}));
}

TEST_F(Toros, LaImportacionSustituyeSoloLosGanaderosDeTorosComunes) {
    exportar();
    c.abrirConexion(QStringLiteral("Base de Datos/BD_VacunoP.mdb"));
    const toros_comunes::Resultado r = toros_comunes::Importar(xToros(), toros);
    EXPECT_EQ(r.tomados, QStringList({"1"}));
    EXPECT_EQ(r.ajenos, QStringList({"2"}));  // here farmer 2 is a farm of our own
    db::Database& p = Conexion();
    EXPECT_EQ(columna(p, "SELECT Id_Ganadero || ' ' || Nombre FROM T_Ganaderos"),
              QStringList({"1 Inseminación", "2 Vecino", "7 Ganadero 7"}));
    // Farmer 1's bulls are replaced by the file's, so bull 1050 is gone.
    EXPECT_EQ(columna(p, "SELECT Id_Semental FROM T_Sementales"), QStringList({"1001", "1002"}));
    EXPECT_EQ(columna(p, "SELECT Id_Animal FROM T_PatologiaSem"), QStringList({"1001", "1002"}));
    // The service's bull name is refreshed from the imported bull.
    EXPECT_EQ(columna(p, "SELECT Semental FROM T_Servicios"), QStringList({"Toro 1001"}));
    EXPECT_EQ(columna(p, "SELECT Semental FROM T_Partos"), QStringList({"a mano"}));  // no such bull
    EXPECT_EQ(columna(p, "SELECT Id_GV FROM T_Direcciones WHERE Id_GV < 100"), QStringList({"2", "7"}));

    // A second import of the same file changes nothing.
    const QStringList unaVez = fincas::volcado(p);
    toros_comunes::Importar(xToros(), toros);
    EXPECT_EQ(fincas::volcado(p), unaVez);
    db::Database t = db::Database::open(toros);
    db::Database x = db::Database::open(xToros());
    EXPECT_EQ(fincas::volcado(t), fincas::volcado(x));  // Toros.mdb is the received file
}

TEST_F(Toros, UnaImportacionFallidaDejaTorosComoEstaba) {
    c.abrirConexion(QStringLiteral("Base de Datos/BD_VacunoP.mdb"));
    const QByteArray antes = fincas::huella(toros);
    // A failed import must also leave the personal database unchanged, as checked at the end.
    const QStringList base = fincas::volcado(Conexion());
    fincas::escribir(xToros(), "no es una base");
    try {
        toros_comunes::Importar(xToros(), toros);
        ADD_FAILURE();
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), errores::kBaseAjena);
    }
    QFile::remove(xToros());
    // A real database with only a T_Ganaderos table, to be refused as another schema.
    db::Database::create(xToros()).exec(QStringLiteral("CREATE TABLE T_Ganaderos (Id_Ganadero INTEGER)"));
    EXPECT_THROW(toros_comunes::Importar(xToros(), toros), ErrorApp);  // another schema
    QFile::remove(xToros());
    // A valid program database, so only the blocked scratch copy makes this import fail.
    c.crearBase(QStringLiteral("xToros.mdb"));
    QDir().mkpath(toros + QStringLiteral(".nuevo/ocupado"));  // the copy cannot be made beside it
    EXPECT_THROW(toros_comunes::Importar(xToros(), toros), ErrorApp);
    EXPECT_EQ(fincas::huella(toros), antes);
    EXPECT_EQ(fincas::volcado(Conexion()), base);
}

TEST_F(Toros, LosDialogosDeLosTorosComunes) {
    fincas::ponerAnimacion();
    c.abrirConexion();
    // Registers the exchange commands so the menu entries below reach the dialogs.
    intercambio::registrarComandos();
    int vistas = 0;
    // Each dialog shown modally is passed here instead of waiting for the user. The lambda drives
    // it and returns 0, and vistas counts the calls.
    ui::usarEjecutorModal([&](QWidget& w) {
        ++vistas;
        if (auto* e = dynamic_cast<Exp_TC*>(&w)) {
            EXPECT_EQ(e->windowTitle(), " Exportar Toros de Inseminación");
            // The dialog lists the same three lines as lineasExportacion, and L_Toros holds their
            // toro values.
            EXPECT_EQ(e->List1->count(), 3);
            EXPECT_EQ(e->L_Toros, QStringList({"-1", "1001", "1002"}));
            EXPECT_EQ(e->Ct_E->text(), c.ruta("xToros.mdb"));
            e->B_Aceptar->click();
        } else if (auto* i = dynamic_cast<Imp_TC*>(&w)) {
            EXPECT_EQ(i->windowTitle(), "Importar Toros de Inseminación");
            // The Informes folder has no xToros.mdb, so accepting first gives the missing file
            // message. Accepting again from the test root finds the exported file.
            i->panel->selector->ponerCarpeta(c.ruta("Informes"));
            i->B_Aceptar->click();
            EXPECT_EQ(c.mensajes.ultimo().texto, "El fichero de Importación: " + c.ruta("Informes/xToros.mdb") + " no Existe");
            i->panel->selector->ponerCarpeta(c.ruta());
            i->B_Aceptar->click();
        }
        return 0;
    });
    // Runs the export through the menu on the central database; the dialog above accepts it.
    ui::formulario<Principal>().menu(QStringLiteral("Mnu_ExpTD"))->trigger();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Exportación Realizada con Éxito\r\n\r\n Recuerde Importar en cada Veterinario el Fichero: " +
                                             c.ruta("xToros.mdb"));
    EXPECT_FALSE(ui::cargado<Exp_TC>());
    c.abrirConexion(QStringLiteral("Base de Datos/BD_VacunoP.mdb"));
    // Imports through the menu into the personal database. The success message lists farmer 2, who
    // was not replaced.
    ui::formulario<Principal>().menu(QStringLiteral("Mnu_ImpTD"))->trigger();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Importación Realizada con Éxito\r\n\r\nNo se han sustituido estos ganaderos, que "
                                         "aquí no son de toros comunes: 2");
    EXPECT_FALSE(ui::cargado<Imp_TC>());
    // Each dialog was shown exactly once.
    EXPECT_EQ(vistas, 2);
    // Restores the modal runner and drops the registered commands so later tests start without
    // them.
    ui::usarEjecutorModal({});
    comandos::olvidarTodos();
}

}  // namespace
