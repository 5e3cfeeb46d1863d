/*
 * Tests envio::EnviarBase and envio::RecibirBase, plus the exchange naming helpers. EnviarBase
 * copies the open personal database to a target file and adds a Historial row. RecibirBase
 * replaces the personal database with a received one after backing it up into
 * intercambio::carpetaCopias(). The fixture opens Base de Datos/BD_VacunoP.mdb as the connection,
 * adds farmer 10, and fixes the clock so journal dates and backup names are known. Failing or
 * refused calls must leave no journal row, no backup and no ".nuevo" file, and the leftovers of
 * killed runs must be removed by the next run.
 */
#include "CarpetaPrueba.h"
#include "Clock.h"
#include "Fincas.h"
#include "Restos.h"
#include "ImpresionQt.h"
#include "exchange/EnvioRecepcion.h"
#include "exchange/Intercambio.h"
#include "shell/Modulo.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using fincas::columna;

// A veterinarian's installation, logged in without a user name, on 5 March 2024.
class Envio : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15)));
        // The path is kept so tests can check that the connection still points at the same file
        // after RecibirBase.
        personal = c.abrirConexion(QStringLiteral("Base de Datos/BD_VacunoP.mdb")).path();
        // Farmer 10 is added under veterinarian 1 beside farmer 1, so tables read {"1", "10"}
        // before any receive.
        fincas::ganadero(Conexion(), 10, 1);
    }
    void TearDown() override { Clock::release(); }
    // Each Historial row becomes one string of Equipo, Fecha and Operacion.
    QStringList journal(db::Database& b) { return columna(b, QStringLiteral("SELECT Equipo || ' ' || Fecha || ' ' || Operacion FROM Historial")); }
    QStringList copias() { return QDir(intercambio::carpetaCopias()).entryList(QDir::Files); }

    CarpetaPrueba c;
    QString personal;
};

TEST_F(Envio, ElEnvioCopiaLaBaseConSuFilaDeHistorial) {
    const QString destino = c.ruta(QStringLiteral("VETERINARIO.mdb"));
    envio::EnviarBase(destino);
    // Each send adds its own row before copying. The second file therefore carries both rows, like
    // the open database.
    envio::EnviarBase(destino);  // the second send replaces the first file
    // The Equipo is VETERINARIO because the session has no user name, and the date is the fixed
    // clock's.
    const QStringList filas{"VETERINARIO 2024-03-05 09:30:15 Exportar Datos al Servidor",
                            "VETERINARIO 2024-03-05 09:30:15 Exportar Datos al Servidor"};
    EXPECT_EQ(journal(Conexion()), filas);
    db::Database f = db::Database::open(destino);
    EXPECT_EQ(journal(f), filas);
    EXPECT_EQ(columna(f, QStringLiteral("SELECT Id_Ganadero FROM T_Ganaderos")), QStringList({"1", "10"}));
    EXPECT_FALSE(QFileInfo::exists(destino + QStringLiteral(".nuevo")));
}

TEST_F(Envio, UnEnvioFallidoNoDejaFilaDeHistorial) {
    // A target folder that does not exist fails, and so does a target that is the open file itself
    // (kMismoFichero).
    EXPECT_THROW(envio::EnviarBase(c.ruta(QStringLiteral("no existe/VETERINARIO.mdb"))), ErrorApp);
    try {
        envio::EnviarBase(personal);
        ADD_FAILURE();
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), intercambio::kMismoFichero);
    }
    // Neither failure left a journal row.
    EXPECT_TRUE(journal(Conexion()).isEmpty());
}

TEST_F(Envio, LaRecepcionSustituyeLaBaseTrasUnaCopiaDeSeguridad) {
    const QString recibido = c.crearBase(QStringLiteral("recibido/VETERINARIO.mdb"));
    {
        db::Database r = db::Database::open(recibido);
        fincas::ganadero(r, 77, 1);
        // The received file carries a journal row of its own from CENTRAL.
        r.exec(QStringLiteral("INSERT INTO Historial VALUES ('CENTRAL', '2024-03-01 10:00:00', 'Exportar Datos para: x')"));
    }
    // RecibirBase returns the path of the backup it took.
    const QString respaldo = envio::RecibirBase(recibido);

    ASSERT_TRUE(Conexion().isOpen());
    EXPECT_EQ(Conexion().path(), personal);
    EXPECT_EQ(columna(Conexion(), QStringLiteral("SELECT Id_Ganadero FROM T_Ganaderos")), QStringList({"1", "77"}));
    // After the receive the journal is the received file's; the receive row is only in the backup.
    EXPECT_EQ(journal(Conexion()), QStringList{"CENTRAL 2024-03-01 10:00:00 Exportar Datos para: x"});
    // Exactly one backup exists, named with the DB_VacunoP prefix and the fixed clock's timestamp.
    EXPECT_EQ(copias(), QStringList{"DB_VacunoP_05032024_093015.mdb"});
    EXPECT_EQ(respaldo, QDir(intercambio::carpetaCopias()).filePath(copias().value(0)));
    db::Database anterior = db::Database::open(respaldo);
    EXPECT_EQ(columna(anterior, QStringLiteral("SELECT Id_Ganadero FROM T_Ganaderos")), QStringList({"1", "10"}));
    // The backup holds the database as it was, plus the "Importar Datos del Servidor" row written
    // before the swap.
    EXPECT_EQ(journal(anterior), QStringList{"VETERINARIO 2024-03-05 09:30:15 Importar Datos del Servidor"});
    // No other BD_VacunoP file is left in Base de Datos.
    EXPECT_EQ(QDir(c.ruta(QStringLiteral("Base de Datos"))).entryList(QDir::Files).filter(QStringLiteral("BD_VacunoP")),
              QStringList{"BD_VacunoP.mdb"});
}

// What is refused or fails leaves the open database as it was, open, without
// a journal row or a backup.
TEST_F(Envio, UnaRecepcionRechazadaOFallidaNoCambiaNada) {
    const QString texto = c.ruta(QStringLiteral("texto.mdb"));
    fincas::escribir(texto, "no soy una base de datos");
    const QString vacio = c.ruta(QStringLiteral("vacio.mdb"));
    fincas::escribir(vacio, "");
    const QString ajena = c.ruta(QStringLiteral("ajena.mdb"));
    db::Database::create(ajena).exec(QStringLiteral("CREATE TABLE T_Ganaderos (Id_Ganadero INTEGER)"));
    const QString buena = c.crearBase(QStringLiteral("buena.mdb"));
    // Each case gives a label, the file to receive, the expected error number, and an optional
    // step run just before the call.
    const struct {
        const char* caso;
        QString fichero;
        long error;
        std::function<void()> preparar;
    } casos[] = {
        {"text file", texto, errores::kBaseAjena, {}},
        {"empty file", vacio, errores::kBaseAjena, {}},
        {"other schema", ajena, errores::kBaseAjena, {}},
        {"missing file", c.ruta(QStringLiteral("no.mdb")), errores::kBaseAjena, {}},
        {"the open database", personal, intercambio::kMismoFichero, {}},
        {"no backup folder", buena, errores::kErrorInterno, [&] { fincas::escribir(intercambio::carpetaCopias(), "x"); }},
    };
    // The fingerprint is taken once, before any case, and checked only for the refusal cases.
    const QByteArray antes = fincas::huella(personal);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        if (caso.preparar) caso.preparar();
        try {
            envio::RecibirBase(caso.fichero);
            ADD_FAILURE();
        } catch (const ErrorApp& e) {
            EXPECT_EQ(e.numero(), caso.error) << e.descripcion().toStdString();
        }
        ASSERT_TRUE(Conexion().isOpen());
        EXPECT_EQ(Conexion().path(), personal);
        EXPECT_TRUE(journal(Conexion()).isEmpty());
        EXPECT_EQ(columna(Conexion(), QStringLiteral("SELECT Id_Ganadero FROM T_Ganaderos")), QStringList({"1", "10"}));
        EXPECT_FALSE(QFileInfo::exists(personal + QStringLiteral(".nuevo")));
        EXPECT_TRUE(copias().isEmpty());
        // A refused file is refused before anything is written.
        if (!caso.preparar) {
            EXPECT_EQ(fincas::huella(personal), antes);
        }
    }
}

// What killed sends and receives left (scratch copies with hot journals,
// a backup half written) does not stop the next ones, which leave none of
// it; an earlier backup stays as it was.
TEST_F(Envio, LosRestosDeUnEnvioOUnaRecepcionCortadaSeBorran) {
    const QString destino = c.ruta(QStringLiteral("VETERINARIO.mdb"));
    // A cut write is planted at the target before the send.
    restos::escrituraCortada(destino, personal);
    envio::EnviarBase(destino);
    // Nothing is left over anywhere under the test root after the send.
    EXPECT_TRUE(restos::sobrantes(c.ruta()).isEmpty());
    {
        db::Database enviado = db::Database::open(destino);
        EXPECT_EQ(columna(enviado, QStringLiteral("SELECT Id_Ganadero FROM T_Ganaderos")), QStringList({"1", "10"}));
    }

    const QString recibido = c.crearBase(QStringLiteral("recibido/VETERINARIO.mdb"));
    {
        db::Database r = db::Database::open(recibido);
        fincas::ganadero(r, 77, 1);
    }
    const QDir carpeta(intercambio::carpetaCopias());
    QDir().mkpath(carpeta.path());
    const QString anterior = carpeta.filePath(QStringLiteral("DB_VacunoP_01032024_080000.mdb"));
    Conexion().backupTo(anterior);
    const QByteArray huella = fincas::huella(anterior);
    // Cut writes are planted beside the personal database and as a half-written backup, next to
    // the complete earlier backup.
    restos::escrituraCortada(personal, personal);
    restos::escrituraCortada(carpeta.filePath(QStringLiteral("DB_VacunoP_04032024_100000.mdb")), personal);
    envio::RecibirBase(recibido);
    EXPECT_TRUE(restos::sobrantes(c.ruta(QStringLiteral("Base de Datos"))).isEmpty());
    EXPECT_TRUE(restos::sobrantes(carpeta.path()).isEmpty());
    // Only the earlier backup and the new one remain.
    EXPECT_EQ(copias(), QStringList({"DB_VacunoP_01032024_080000.mdb", "DB_VacunoP_05032024_093015.mdb"}));
    EXPECT_EQ(fincas::huella(anterior), huella);
    EXPECT_EQ(columna(Conexion(), QStringLiteral("SELECT Id_Ganadero FROM T_Ganaderos")), QStringList({"1", "77"}));
}

TEST(NombresDeIntercambio, RutaNombreYCopias) {
    // rutaEnCarpeta adds no second separator when the folder already ends with "/" or "\".
    EXPECT_EQ(intercambio::rutaEnCarpeta("/", "ana.mdb"), "/ana.mdb");
    EXPECT_EQ(intercambio::rutaEnCarpeta("/mnt/usb", "ana.mdb"), "/mnt/usb/ana.mdb");
    EXPECT_EQ(intercambio::rutaEnCarpeta("D:\\", "ana.mdb"), "D:\\ana.mdb");
    EXPECT_EQ(intercambio::problemaNombre("ana"), "");
    EXPECT_NE(intercambio::problemaNombre(""), "");
    EXPECT_NE(intercambio::problemaNombre("../ana"), "");
    // The backup name is the prefix followed by day, month and four-digit year, an underscore,
    // then hour, minute and second, each in two digits, ending in ".mdb".
    EXPECT_EQ(intercambio::nombreCopia(intercambio::kPrefijoColectiva, QDateTime(QDate(2026, 12, 10), QTime(20, 30, 15))),
              "DB_VacunoC_10122026_203015.mdb");
    for (const char* propia : {"DB_VacunoC_10122026_203015.mdb", "DB_VacunoP_01012024_000000.mdb"})
        EXPECT_TRUE(intercambio::esCopiaDelPrograma(propia)) << propia;
    // Only exact names pass. A suffix, a seven-digit date, another base name or a leading
    // character all fail.
    for (const char* ajena : {"DB_VacunoC_10122026_203015.mdb.nuevo", "notas.txt", "DB_VacunoC_1012202_203015.mdb",
                              "BD_VacunoC.mdb", "xDB_VacunoC_10122026_203015.mdb"})
        EXPECT_FALSE(intercambio::esCopiaDelPrograma(ajena)) << ajena;
}

}  // namespace
