/*
 * Tests exportacion::Exportar, which writes a file for one veterinarian from the central database.
 * The file carries only that veterinarian's farmers, plus farmer 1 of the common bulls, every
 * veterinarian, and only the CENTRAL Historial rows; Claves and X_Temp are emptied and the schema
 * is copied as it is. The fixture seeds two veterinarians through fincas::dosVeterinarios, a third
 * with no farmers, and rows in T_Direcciones, Historial, Claves and X_Temp in one transaction. The
 * other tests cover refusals and schema definitions with a trailing statement, and they force a
 * failure at every progress step; in each failing case the source and the target must stay as they
 * were.
 */
#include "CarpetaPrueba.h"
#include "Fincas.h"
#include "ImpresionQt.h"
#include "exchange/Exportacion.h"
#include "shell/Modulo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <gtest/gtest.h>

namespace {

using fincas::columna;
using fincas::filas;

// Two veterinarians (ana: farmers 10 and 11; luis: farmer 20), a third with
// no farmers, the common bulls' farmer 1, office users and report rows.
class Exportacion : public ::testing::Test {
protected:
    void SetUp() override {
        db::Database& b = c.abrirConexion();
        fincas::dosVeterinarios(b);
        // The extra seed rows are committed together in one transaction.
        auto tx = b.transaction();
        fincas::veterinario(b, 4, QStringLiteral("nuevo"));
        b.exec(QStringLiteral("INSERT INTO T_Direcciones (Id_Direccion, Id_GV) VALUES (101, 1)"));
        // Rows are written by CENTRAL, luis and ana. Only the CENTRAL row "a" is expected in the
        // exported file.
        b.exec(QStringLiteral("INSERT INTO Historial (Equipo, Fecha, Operacion) VALUES ('CENTRAL', '2024-01-01', 'a'),"
                              " ('luis', '2024-01-02', 'b'), ('ana', '2024-01-03', 'c')"));
        b.exec(QStringLiteral("INSERT INTO Claves (Nivel, Usuario, Clave) VALUES ('CENTRAL', 'CENTRAL', 'hash')"));
        b.exec(QStringLiteral("INSERT INTO X_Temp (C1) VALUES ('Ganadero 20')"));
        tx.commit();
    }
    QString destino() const { return c.ruta(QStringLiteral("envios/ana.mdb")); }

    CarpetaPrueba c;
};

TEST_F(Exportacion, ElFicheroLlevaSoloLasFincasDelVeterinarioYLasDeLosTorosComunes) {
    QDir().mkpath(c.ruta(QStringLiteral("envios")));
    const QByteArray origen = fincas::huella(Conexion().path());
    // The user is passed in upper case and still picks "ana"'s farmers.
    EXPECT_EQ(exportacion::Exportar(Conexion(), QStringLiteral("ANA"), QStringLiteral("CENTRAL"), destino()), 3);
    // Exporting leaves the source file byte for byte as it was.
    EXPECT_EQ(fincas::huella(Conexion().path()), origen);
    EXPECT_FALSE(QFileInfo::exists(destino() + QStringLiteral(".nuevo")));

    db::Database f = db::Database::open(destino());
    // Farmer 1 is carried for the common bulls, but the per-farmer tables hold only 10 and 11.
    EXPECT_EQ(columna(f, "SELECT Id_Ganadero FROM T_Ganaderos"), QStringList({"1", "10", "11"}));
    for (const QString& t : fincas::tablasDeGanadero())
        EXPECT_EQ(columna(f, "SELECT DISTINCT Id_Ganadero FROM " + t), QStringList({"10", "11"})) << t.toStdString();
    const QStringList vacas{"10001", "10002", "11001"};
    EXPECT_EQ(columna(f, "SELECT Id_Vaca FROM T_Vacas"), vacas);
    for (const QString& t : fincas::tablasDeVaca() + fincas::tablasSanitarias())
        EXPECT_EQ(columna(f, "SELECT Id_Vaca FROM " + t), vacas) << t.toStdString();
    // Bull 1001 also reaches a veterinarian with no farmers, as the next test shows.
    EXPECT_EQ(columna(f, "SELECT Id_Semental FROM T_Sementales"), QStringList({"1001", "10100"}));
    for (const char* t : {"T_PatologiaSem", "T_PatologiaSemR"})
        EXPECT_EQ(columna(f, QStringLiteral("SELECT Id_Animal FROM ") + t), QStringList({"1001", "10100"})) << t;
    // The veterinarians go whole with their addresses; a farmer left out loses his.
    EXPECT_EQ(columna(f, "SELECT Id_Veterinario FROM T_Veterinarios"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(columna(f, "SELECT Id_GV FROM T_Direcciones"), QStringList({"1", "2", "3", "4", "10", "11"}));
    EXPECT_EQ(columna(f, "SELECT Operacion FROM Historial"), QStringList({"a"}));
    EXPECT_EQ(filas(f, "SELECT * FROM Claves"), 0);
    EXPECT_EQ(filas(f, "SELECT * FROM X_Temp"), 0);
    // T_Tetos is copied whole, with all 4 rows.
    EXPECT_EQ(filas(f, "SELECT * FROM T_Tetos"), 4);
    // Tables, columns and indexes are those of the source.
    const QString esquema = QStringLiteral("SELECT type || name || ifnull(sql, '') FROM sqlite_master");
    EXPECT_EQ(columna(f, esquema), columna(Conexion(), esquema));
}

TEST_F(Exportacion, UnVeterinarioSinGanaderosRecibeLosTorosComunes) {
    // Veterinarian 4 has no farmers, so the file gets farmer 1 and bull 1001 but no cows or T_Cebo
    // rows.
    exportacion::Exportar(Conexion(), QStringLiteral("nuevo"), QStringLiteral("CENTRAL"), c.ruta("nuevo.mdb"));
    db::Database f = db::Database::open(c.ruta("nuevo.mdb"));
    EXPECT_EQ(columna(f, "SELECT Id_Ganadero FROM T_Ganaderos"), QStringList({"1"}));
    EXPECT_EQ(columna(f, "SELECT Id_Semental FROM T_Sementales"), QStringList({"1001"}));
    EXPECT_EQ(filas(f, "SELECT * FROM T_Vacas"), 0);
    EXPECT_EQ(filas(f, "SELECT * FROM T_Cebo"), 0);
}

TEST_F(Exportacion, RechazaUnUsuarioDesconocidoYLaPropiaBase) {
    const struct {
        QString usuario, destino;
        long error;
    } casos[] = {
        {QStringLiteral("nadie"), c.ruta("nadie.mdb"), intercambio::kSinVeterinario},
        {QStringLiteral("ana"), Conexion().path(), intercambio::kMismoFichero},
        {QStringLiteral("ana"), c.ruta("Base de Datos/../Base de Datos/BD_VacunoC.mdb"), intercambio::kMismoFichero},
    };
    const QByteArray origen = fincas::huella(Conexion().path());
    for (const auto& caso : casos) {
        try {
            exportacion::Exportar(Conexion(), caso.usuario, QStringLiteral("CENTRAL"), caso.destino);
            ADD_FAILURE() << caso.destino.toStdString();
        } catch (const ErrorApp& e) {
            EXPECT_EQ(e.numero(), caso.error);
        }
    }
    EXPECT_EQ(fincas::huella(Conexion().path()), origen);
    // The unknown user produces no target file.
    EXPECT_FALSE(QFileInfo::exists(c.ruta("nadie.mdb")));
}

// A definition in the source's schema with a statement after it, which
// SQLite ignores when it opens the file, makes the source no valid database:
// the export writes nothing and the statement after it runs on neither file.
// A comment after a definition is no statement.
TEST_F(Exportacion, UnaDefinicionConOtraSentenciaDetrasSeRechaza) {
    QDir().mkpath(c.ruta(QStringLiteral("envios")));
    const QString fuente = Conexion().path();
    // Writes a definition into the file's schema as another program could.
    const auto definicion = [&](const QString& objeto, const std::optional<QString>& sql = {}) {
        db::Database b = db::Database::open(fuente);
        if (sql) {
            // writable_schema lets the UPDATE below rewrite the stored definition text.
            b.execScript(QStringLiteral("PRAGMA writable_schema = ON"));
            b.exec(QStringLiteral("UPDATE sqlite_master SET sql = ? WHERE name = ?"), {*sql, objeto});
        }
        // Returns the stored definition after any change, so the first call with no new text saves
        // the original for restoring.
        return b.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {objeto}).toText();
    };
    const struct {
        QString objeto, cola;
        bool rechazada;
    } casos[] = {
        {QStringLiteral("T_Tetos"), QStringLiteral("; CREATE TABLE Intrusa (x); DELETE FROM origen.T_Veterinarios"), true},
        {QStringLiteral("IX_T_Veterinarios_Usuario"), QStringLiteral(";DELETE FROM T_Veterinarios"), true},
        {QStringLiteral("T_Tetos"), QStringLiteral(" /* nota */ -- y otra"), false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE((caso.objeto + caso.cola).toStdString());
        const QString original = definicion(caso.objeto);
        definicion(caso.objeto, original + caso.cola);
        c.abrirConexion();  // the program opens it as SQLite does, the tail ignored
        // A marker in the target shows whether a refused export left the earlier file in place.
        fincas::escribir(destino(), "fichero anterior");
        const QByteArray origen = fincas::huella(fuente);
        try {
            exportacion::Exportar(Conexion(), QStringLiteral("ana"), QStringLiteral("CENTRAL"), destino());
            EXPECT_FALSE(caso.rechazada);
            db::Database f = db::Database::open(destino());
            EXPECT_EQ(filas(f, "SELECT * FROM T_Tetos"), 4);
        } catch (const ErrorApp& e) {
            EXPECT_TRUE(caso.rechazada) << e.descripcion().toStdString();
            EXPECT_EQ(e.numero(), errores::kBaseAjena);
            // The description names both the source file and the object whose definition carries
            // the extra statement.
            EXPECT_EQ(e.descripcion(), QStringLiteral("El fichero %1 no es una base de datos válida: la definición de %2 "
                                                      "lleva más de una sentencia")
                                           .arg(fuente, caso.objeto));
            EXPECT_EQ(leerFichero(destino()), "fichero anterior");
        }
        EXPECT_EQ(fincas::huella(fuente), origen);
        // T_Veterinarios still has 4 rows, so the DELETE in the tails never ran.
        EXPECT_EQ(filas(Conexion(), "SELECT * FROM T_Veterinarios"), 4);
        EXPECT_FALSE(QFileInfo::exists(destino() + QStringLiteral(".nuevo")));
        // The original definition is restored before the next case.
        definicion(caso.objeto, original);
    }
}

// A failure at any step (here forced through the progress report) keeps the
// earlier file at the target, the source as it was, and no scratch file.
TEST_F(Exportacion, UnFalloEnCualquierPasoDejaLosFicherosComoEstaban) {
    QFile anterior(c.ruta("ana.mdb"));
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("fichero anterior");
    anterior.close();
    const QByteArray origen = fincas::huella(Conexion().path());
    const QByteArray previo = fincas::huella(c.ruta("ana.mdb"));
    // A first run to another target counts the progress calls; more than 20 are required.
    int pasos = 0;
    exportacion::Exportar(Conexion(), QStringLiteral("ana"), QStringLiteral("CENTRAL"), c.ruta("otro.mdb"),
                          [&](int) { ++pasos; });
    ASSERT_GT(pasos, 20);
    // Each run makes the failure happen at progress call number fallo, from the first call to the
    // last.
    for (int fallo = 1; fallo <= pasos; ++fallo) {
        int paso = 0;
        EXPECT_THROW(exportacion::Exportar(Conexion(), QStringLiteral("ana"), QStringLiteral("CENTRAL"), c.ruta("ana.mdb"),
                                           [&](int) {
                                               if (++paso == fallo) throw ErrorApp(1, QStringLiteral("fallo forzado"));
                                           }),
                     ErrorApp)
            << fallo;
        // Whatever the failing step, the target keeps its earlier bytes and no ".nuevo" file is
        // left.
        EXPECT_EQ(fincas::huella(c.ruta("ana.mdb")), previo) << fallo;
        EXPECT_FALSE(QFileInfo::exists(c.ruta("ana.mdb.nuevo"))) << fallo;
    }
    EXPECT_EQ(fincas::huella(Conexion().path()), origen);
    // A target folder that does not exist fails the same way.
    EXPECT_THROW(exportacion::Exportar(Conexion(), QStringLiteral("ana"), QStringLiteral("CENTRAL"), c.ruta("no/ana.mdb")),
                 ErrorApp);
}

}  // namespace
