/*
 * Tests the `ficheros` helpers that put one database file in place of another and clear away what
 * an interrupted write leaves. The fixture builds an old file with a hot journal beside it and a
 * new file with 390 rows of its own. One test checks that each way of replacing the old file
 * leaves no journal to be played back onto the new one. Another checks that a replacement that
 * cannot happen leaves the target untouched. The rest check which names borrarRestos and
 * borrarProvisionales remove and the count of base files borrarRestos returns.
 */
#include "CarpetaPrueba.h"
#include "ErrorApp.h"
#include "Restos.h"
#include "exchange/Intercambio.h"
#include "shell/FicherosBase.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A database file with a hot journal beside it (what a program killed in a
// transaction leaves), and the file that replaces it, with rows of its own.
class FicherosBase : public ::testing::Test {
protected:
    // viejo sits under Temp so that the first test's leftover check can scan that folder; nuevo
    // sits at the root, outside it.
    void SetUp() override {
        viejo = c.crearBase(QStringLiteral("Temp/Imp_Cli_ana.mdb"));
        restos::diarioCaliente(viejo);
        nuevo = c.crearBase(QStringLiteral("recibido.mdb"));
        db::Database n = db::Database::open(nuevo);
        // One transaction holds all 390 inserts (g runs from 10 to 399); the 150-character names
        // make the file big enough that the first test's stale journal visibly damages it.
        auto tx = n.transaction();
        for (int g = 10; g < 400; ++g)
            n.exec(QStringLiteral("INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, TorosComun) VALUES (?, ?, 'No')"),
                   {g, QString(150, QChar('a' + g % 26))});
        tx.commit();
    }
    // What the file at `viejo` holds once opened: its farmers, or the error.
    std::string leer() {
        // One string covers three outcomes, so each test needs a single comparison: the row count,
        // "dañada" when integrity_check answers anything but ok, or the message of whatever the
        // open or the query throws.
        try {
            db::Database b = db::Database::open(viejo);
            if (b.scalar(QStringLiteral("PRAGMA integrity_check")).toText() != QStringLiteral("ok")) return "dañada";
            return std::to_string(b.count(QStringLiteral("SELECT 1 FROM T_Ganaderos")));
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    // Each test gets a fresh, empty folder, and every path used here is inside it.
    CarpetaPrueba c{CarpetaPrueba::Contenido::Vacia};
    QString viejo, nuevo;
};

TEST_F(FicherosBase, ElDiarioDelFicheroSustituidoNoPasaAlNuevo) {
    const std::string filas = "391";  // farmer 1 and the 390 of the new file
    {
        // Renamed over it without more, the old journal spoils the new file.
        const QString otra = c.ruta(QStringLiteral("otra.mdb"));
        // Builds the spoilt state under a scratch name: a copy of the new file, with the old
        // file's hot journal under the name that pairs with it.
        QFile::copy(nuevo, otra);
        QFile::copy(viejo + QStringLiteral("-journal"), otra + QStringLiteral("-journal"));
        const QString guardado = viejo;
        // viejo is pointed at estropeada.mdb so that leer reads it; the journal is put in place
        // first, then the bare rename brings the new data in beside it.
        viejo = c.ruta(QStringLiteral("estropeada.mdb"));
        QFile::copy(otra + QStringLiteral("-journal"), viejo + QStringLiteral("-journal"));
        std::filesystem::rename(otra.toStdString(), viejo.toStdString());
        // ASSERT rather than EXPECT: if the stale journal did no harm, the cases below would prove
        // nothing, so the test stops here.
        ASSERT_NE(leer(), filas);
        // Restores the fixture path, so the cases below work on Temp/Imp_Cli_ana.mdb.
        viejo = guardado;
    }
    // Each case is one way of putting nuevo's contents at viejo, and each must dispose of the hot
    // journal that viejo had.
    const std::pair<const char*, std::function<void()>> sustituciones[] = {
        {"rename", [&] {
             QFile::copy(nuevo, ficheros::provisional(viejo));
             ficheros::reemplazar(ficheros::provisional(viejo), viejo);
         }},
        {"copy", [&] { ficheros::copiarBase(nuevo, viejo); }},
        {"locked write", [&] {
             // The writer lambda fills the provisional file by backing nuevo up into it, and
             // escribirYSustituir then puts that file in place of viejo.
             ficheros::escribirYSustituir(ficheros::provisional(viejo), viejo,
                                          [&] { db::Database::open(nuevo).backupTo(ficheros::provisional(viejo)); }, true);
         }},
    };
    for (const auto& [caso, sustituir] : sustituciones) {
        SCOPED_TRACE(caso);
        // A fresh hot journal goes in before each case, because the previous case must already
        // have removed the last one.
        restos::diarioCaliente(viejo);
        sustituir();
        EXPECT_TRUE(restos::sobrantes(c.ruta(QStringLiteral("Temp"))).isEmpty());
        // 391 shows that the new rows arrived and that no old journal was rolled back onto them.
        EXPECT_EQ(leer(), filas);
    }
}

// Scratch copies of the named files go with their journals and master
// journals; the files themselves, their own journals and other files stay
// unless the files are to go too; a file spared keeps all of its own.
TEST_F(FicherosBase, LosRestosDeUnaEscrituraCortada) {
    const QString carpeta = c.ruta(QStringLiteral("restos"));
    // This folder bears a scratch-copy name but must survive; the file listing below ignores
    // folders, so a separate check covers it.
    QDir().mkpath(carpeta + QStringLiteral("/Toros.mdb.nuevo.d"));
    const QStringList quedan{"Toros.mdb", "Toros.mdb-journal", "Toros.mdb-mj0A1B2C9D3", "xToros.mdb.nuevo", "Toros.mdb.viejo",
                             "Otro.mdb.nuevo"};
    const QStringList van{"Toros.mdb.nuevo", "Toros.mdb.nuevo-journal", "Toros.mdb.nuevo-wal", "Toros.mdb.nuevo-shm",
                          "Toros.mdb.nuevo.nuevo", "Toros.mdb.nuevo.nuevo-journal", "Toros.mdb.nuevo-mj0A1B2C9D3"};
    // Each file holds one byte, because only the names matter here.
    for (const QString& f : quedan + van) escribirFichero(QDir(carpeta).filePath(f), "x");
    // Without the third argument base files are kept, so the count of base files removed is 0.
    EXPECT_EQ(ficheros::borrarRestos(carpeta, QStringLiteral("Toros\\.mdb")), 0);
    QStringList hay = QDir(carpeta).entryList(QDir::Files);
    QStringList esperado = quedan;
    hay.sort();
    esperado.sort();
    EXPECT_EQ(hay, esperado);
    EXPECT_TRUE(QFileInfo(carpeta + QStringLiteral("/Toros.mdb.nuevo.d")).isDir());

    for (const QString& f : QStringList{"Imp_Cli_ana.mdb", "Imp_Cli_ana.mdb-journal", "Imp_Cli_eva.mdb.nuevo", "Imp_Cli_luis.mdb",
                             "Imp_Cli_luis.mdb-journal", "Imp_Cli_luis.mdb.nuevo", "Imp_Cli_pepe.mdb"})
        escribirFichero(QDir(carpeta).filePath(f), "x");
    // Worked count: with base files included and luis spared, the base files removed are
    // Imp_Cli_ana.mdb and Imp_Cli_pepe.mdb, giving 2. Ana's journal and the scratch copies of eva
    // and luis go as well.
    EXPECT_EQ(ficheros::borrarRestos(carpeta, QStringLiteral("Imp_Cli_.*\\.mdb"), true,
                                     QDir(carpeta).filePath(QStringLiteral("Imp_Cli_luis.mdb"))),
              2);
    // Of the Imp_Cli_ files, only the spared file and its journal remain; the Toros files left
    // from the first half fall outside this filter.
    EXPECT_EQ(QDir(carpeta).entryList({QStringLiteral("Imp_Cli_*")}, QDir::Files),
              QStringList({"Imp_Cli_luis.mdb", "Imp_Cli_luis.mdb-journal"}));
    // A folder that does not exist is no error: nothing is removed and the count is 0.
    EXPECT_EQ(ficheros::borrarRestos(c.ruta(QStringLiteral("no existe")), QStringLiteral(".*"), true), 0);
}

// A replacement that cannot happen leaves the target and its hot journal
// byte for byte as they were.
TEST_F(FicherosBase, UnaSustitucionImposibleNoTocaElDestino) {
    // Two ways the replacement is refused: a folder standing where the scratch copy should be, and
    // a scratch path that does not exist at all.
    const QString carpetaCopia = c.ruta(QStringLiteral("Temp/carpeta.mdb.nuevo"));
    QDir().mkpath(carpetaCopia);
    const QString diario = viejo + QStringLiteral("-journal");
    // Snapshots of the target and of the hot journal that SetUp left beside it.
    const QByteArray datos = leerFichero(viejo), bytesDiario = leerFichero(diario);
    for (const QString& copia : {c.ruta(QStringLiteral("Temp/falta.mdb.nuevo")), carpetaCopia}) {
        SCOPED_TRACE(copia.toStdString());
        // Both refusals must surface as ErrorApp; the two checks after it prove that neither the
        // file nor its journal changed.
        EXPECT_THROW(ficheros::reemplazar(copia, viejo), ErrorApp);
        EXPECT_EQ(leerFichero(viejo), datos);
        EXPECT_EQ(leerFichero(diario), bytesDiario);
    }
}

// The file spared is known as a file however it is named (through a linked
// folder, through a link to it, by a name that reads as a journal): it
// stays with its journals and master journals, and the other leftovers go.
TEST(BorrarRestos, ElFicheroGuardadoSeReconoceAunqueSeNombreDeOtroModo) {
    // Luis's set is the file to be spared, with its journal, WAL, shared-memory and master-journal
    // companions. Ana's set adds scratch copies, and scratch copies of those.
    const QStringList deLuis{"Imp_Cli_luis.mdb", "Imp_Cli_luis.mdb-journal", "Imp_Cli_luis.mdb-wal", "Imp_Cli_luis.mdb-shm",
                             "Imp_Cli_luis.mdb-mj0A1B"};
    const QStringList deAna{"Imp_Cli_ana.mdb", "Imp_Cli_ana.mdb-journal", "Imp_Cli_ana.mdb.nuevo",
                            "Imp_Cli_ana.mdb.nuevo-journal", "Imp_Cli_ana.mdb.nuevo.nuevo"};
    struct Caso {
        const char* caso;
        const char* carpeta;
        // Path of the file to spare, relative to the test folder.
        const char* salvo;
        QStringList van;
        bool soloProvisionales = false;  // borrarProvisionales of Imp_Cli_ana.mdb
    };
    // In the -wal case that name alone stays: it is taken as a file, not as a journal of luis's
    // file, so Imp_Cli_luis.mdb and its other companions go. In the last case only the copy of the
    // copy goes: the spared .nuevo keeps its journal, and borrarProvisionales leaves
    // Imp_Cli_ana.mdb and its journal alone.
    const Caso casos[] = {
        {"protected file through a linked folder", "real/Temp", "enlace/Temp/Imp_Cli_luis.mdb", deAna},
        {"folder cleaned through a linked folder", "enlace/Temp", "real/Temp/Imp_Cli_luis.mdb", deAna},
        {"protected file through a link to it", "real/Temp", "fuera/luis.mdb", deAna},
        {"protected file named like a journal", "real/Temp", "real/Temp/Imp_Cli_luis.mdb-wal",
         deAna + QStringList{"Imp_Cli_luis.mdb", "Imp_Cli_luis.mdb-journal", "Imp_Cli_luis.mdb-shm", "Imp_Cli_luis.mdb-mj0A1B"}},
        {"protected scratch copy through a link to it", "real/Temp", "fuera/recibido.mdb", {"Imp_Cli_ana.mdb.nuevo.nuevo"},
         true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        CarpetaPrueba c{CarpetaPrueba::Contenido::Vacia};
        const QString temp = c.ruta(QStringLiteral("real/Temp"));
        QDir().mkpath(temp);
        QDir().mkpath(c.ruta(QStringLiteral("fuera")));
        for (const QString& f : deLuis + deAna) escribirFichero(QDir(temp).filePath(f), "x");
        // enlace is a folder link to real, so enlace/Temp and real/Temp name the same folder.
        std::filesystem::create_directory_symlink(c.ruta(QStringLiteral("real")).toStdString(),
                                                  c.ruta(QStringLiteral("enlace")).toStdString());
        // Both file links sit outside Temp: one points at luis's file, the other at ana's scratch
        // copy.
        ASSERT_TRUE(QFile::link(temp + QStringLiteral("/Imp_Cli_luis.mdb"), c.ruta(QStringLiteral("fuera/luis.mdb"))));
        ASSERT_TRUE(
            QFile::link(temp + QStringLiteral("/Imp_Cli_ana.mdb.nuevo"), c.ruta(QStringLiteral("fuera/recibido.mdb"))));

        const QString salvo = c.ruta(QString::fromUtf8(caso.salvo));
        if (caso.soloProvisionales)
            ficheros::borrarProvisionales(QDir(temp).filePath(QStringLiteral("Imp_Cli_ana.mdb")), salvo);
        else
            ficheros::borrarRestos(c.ruta(QString::fromUtf8(caso.carpeta)), QStringLiteral("Imp_Cli_.*\\.mdb"), true,
                                   salvo);
        // The expected list is every file written minus the case's removals; the listing always
        // reads real/Temp, whichever name was cleaned.
        QStringList esperado = deLuis + deAna;
        for (const QString& f : caso.van) esperado.removeOne(f);
        QStringList hay = QDir(temp).entryList(QDir::Files);
        esperado.sort();
        hay.sort();
        EXPECT_EQ(hay, esperado);
    }
}

// Names are matched whole, to their last character (a final line break
// included), and the groups of a caller's pattern change nothing.
TEST(BorrarRestos, LosNombresSeLeenEnteros) {
    struct Caso {
        const char* caso;
        QString nombres;
        bool conLasBases;
        QStringList quedan, van;
        // How many base files borrarRestos reports removing.
        int bases;
    };
    // In the backup case, of the two files removed only the .mdb counts as a base file, giving 1.
    // With groups in the pattern, the scratch WAL of Exp_Cli_eva goes even though no
    // Exp_Cli_eva.mdb exists.
    const Caso casos[] = {
        {"scratch copies followed by a line break", QStringLiteral("Toros\\.mdb"), false,
         {"Toros.mdb", "Toros.mdb-journal", "Toros.mdb.nuevo\n", "Toros.mdb.nuevo-journal\n"},
         {"Toros.mdb.nuevo", "Toros.mdb.nuevo-journal"}, 0},
        {"backups followed by a line break", intercambio::patronCopias(), true,
         {"DB_VacunoP_20240101_120000.mdb\n", "DB_VacunoC_20240101_120000.mdb-journal\n"},
         {"DB_VacunoP_20240101_120000.mdb", "DB_VacunoC_20240101_120000.mdb-journal"}, 1},
        {"a pattern with groups of its own", QStringLiteral("(Imp|Exp)_Cli_(.*)\\.mdb"), false,
         {"Imp_Cli_ana.mdb", "Imp_Cli_ana.mdb-journal"}, {"Imp_Cli_ana.mdb.nuevo", "Exp_Cli_eva.mdb.nuevo-wal"}, 0},
        {"a pattern with groups of its own, with the files", QStringLiteral("(Imp|Exp)_Cli_(.*)\\.mdb"), true,
         {}, {"Imp_Cli_ana.mdb", "Imp_Cli_ana.mdb-journal", "Imp_Cli_ana.mdb.nuevo", "Exp_Cli_eva.mdb.nuevo-wal"}, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        CarpetaPrueba c{CarpetaPrueba::Contenido::Vacia};
        // c.ruta() with no name gives the test folder itself.
        const QDir carpeta(c.ruta());
        for (const QString& f : caso.quedan + caso.van) escribirFichero(carpeta.filePath(f), "x");
        EXPECT_EQ(ficheros::borrarRestos(carpeta.path(), caso.nombres, caso.conLasBases), caso.bases);
        QStringList hay = carpeta.entryList(QDir::Files);
        QStringList esperado = caso.quedan;
        hay.sort();
        esperado.sort();
        EXPECT_EQ(hay, esperado);
    }
}

}  // namespace
