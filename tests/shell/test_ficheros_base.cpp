#include "CarpetaPrueba.h"
#include "Restos.h"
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
    void SetUp() override {
        viejo = c.crearBase(QStringLiteral("Temp/Imp_Cli_ana.mdb"));
        restos::diarioCaliente(viejo);
        nuevo = c.crearBase(QStringLiteral("recibido.mdb"));
        db::Database n = db::Database::open(nuevo);
        auto tx = n.transaction();
        for (int g = 10; g < 400; ++g)
            n.exec(QStringLiteral("INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, TorosComun) VALUES (?, ?, 'No')"),
                   {g, QString(150, QChar('a' + g % 26))});
        tx.commit();
    }
    // What the file at `viejo` holds once opened: its farmers, or the error.
    std::string leer() {
        try {
            db::Database b = db::Database::open(viejo);
            if (b.scalar(QStringLiteral("PRAGMA integrity_check")).toText() != QStringLiteral("ok")) return "dañada";
            return std::to_string(b.count(QStringLiteral("SELECT 1 FROM T_Ganaderos")));
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    CarpetaPrueba c{CarpetaPrueba::Contenido::Vacia};
    QString viejo, nuevo;
};

TEST_F(FicherosBase, ElDiarioDelFicheroSustituidoNoPasaAlNuevo) {
    const std::string filas = "391";  // farmer 1 and the 390 of the new file
    {
        // Renamed over it without more, the old journal spoils the new file.
        const QString otra = c.ruta(QStringLiteral("otra.mdb"));
        QFile::copy(nuevo, otra);
        QFile::copy(viejo + QStringLiteral("-journal"), otra + QStringLiteral("-journal"));
        const QString guardado = viejo;
        viejo = c.ruta(QStringLiteral("estropeada.mdb"));
        QFile::copy(otra + QStringLiteral("-journal"), viejo + QStringLiteral("-journal"));
        std::filesystem::rename(otra.toStdString(), viejo.toStdString());
        ASSERT_NE(leer(), filas);
        viejo = guardado;
    }
    const std::pair<const char*, std::function<void()>> sustituciones[] = {
        {"rename", [&] {
             QFile::copy(nuevo, ficheros::provisional(viejo));
             ficheros::reemplazar(ficheros::provisional(viejo), viejo);
         }},
        {"copy", [&] { ficheros::copiarBase(nuevo, viejo); }},
        {"locked write", [&] {
             ficheros::escribirYSustituir(ficheros::provisional(viejo), viejo,
                                          [&] { db::Database::open(nuevo).backupTo(ficheros::provisional(viejo)); }, true);
         }},
    };
    for (const auto& [caso, sustituir] : sustituciones) {
        SCOPED_TRACE(caso);
        restos::diarioCaliente(viejo);
        sustituir();
        EXPECT_TRUE(restos::sobrantes(c.ruta(QStringLiteral("Temp"))).isEmpty());
        EXPECT_EQ(leer(), filas);
    }
}

// Scratch copies of the named files go with their journals and master
// journals; the files themselves, their own journals and other files stay
// unless the files are to go too; a file spared keeps all of its own.
TEST_F(FicherosBase, LosRestosDeUnaEscrituraCortada) {
    const QString carpeta = c.ruta(QStringLiteral("restos"));
    QDir().mkpath(carpeta + QStringLiteral("/Toros.mdb.nuevo.d"));
    const QStringList quedan{"Toros.mdb", "Toros.mdb-journal", "Toros.mdb-mj0A1B2C9D3", "xToros.mdb.nuevo", "Toros.mdb.viejo",
                             "Otro.mdb.nuevo"};
    const QStringList van{"Toros.mdb.nuevo", "Toros.mdb.nuevo-journal", "Toros.mdb.nuevo-wal", "Toros.mdb.nuevo-shm",
                          "Toros.mdb.nuevo.nuevo", "Toros.mdb.nuevo.nuevo-journal", "Toros.mdb.nuevo-mj0A1B2C9D3"};
    for (const QString& f : quedan + van) escribirFichero(QDir(carpeta).filePath(f), "x");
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
    EXPECT_EQ(ficheros::borrarRestos(carpeta, QStringLiteral("Imp_Cli_.*\\.mdb"), true,
                                     QDir(carpeta).filePath(QStringLiteral("Imp_Cli_luis.mdb"))),
              2);
    EXPECT_EQ(QDir(carpeta).entryList({QStringLiteral("Imp_Cli_*")}, QDir::Files),
              QStringList({"Imp_Cli_luis.mdb", "Imp_Cli_luis.mdb-journal"}));
    EXPECT_EQ(ficheros::borrarRestos(c.ruta(QStringLiteral("no existe")), QStringLiteral(".*"), true), 0);
}

}  // namespace
