/*
 * Tests the step that adds an office user to the main database files, both through
 * escritor::anadirUsuarioOficina and through the VALDORA_CREAR_BASES command run as a separate
 * process. The command reads the password from the VALDORA_CLAVE_OFICINA variable, and the tests
 * check its exit code, standard error and output. Validation goes through
 * claves::usuarioOficinaValido.
 */
#include "CarpetaPrueba.h"
#include "EscritorBases.h"
#include "shell/ClavesOficina.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

// The writer adds an office user to both main files, storing no password.
TEST(EscritorBases, UsuarioDeOficinaEnLasDosBases) {
    CarpetaPrueba c;
    const QString carpeta = c.ruta("Base de Datos");
    // The call returns the paths it wrote, only the two main files in this order.
    const QStringList escritos = escritor::anadirUsuarioOficina(carpeta, "oficina", "clave-larga-7");
    EXPECT_EQ(escritos, (QStringList{carpeta + "/BD_VacunoC.mdb", carpeta + "/BD_VacunoP.mdb"}));
    for (const QString& ruta : escritos) {
        auto base = db::Database::open(ruta);
        // The name is checked in upper case although it was written in lower case.
        EXPECT_TRUE(claves::usuarioOficinaValido(base, "OFICINA", "clave-larga-7")) << ruta.toStdString();
        base.close();
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The whole file is read as raw bytes, so the password must appear nowhere in it as plain
        // text.
        EXPECT_FALSE(f.readAll().contains("clave-larga-7"));
    }
    auto toros = db::Database::open(carpeta + "/Toros.mdb");
    // Toros.mdb gets no Claves table at all.
    EXPECT_FALSE(toros.hasTable("Claves"));
}

// The command refuses an empty name or password before it writes any file.
TEST(EscritorBases, ComandoRechazaUsuarioOClaveVaciosSinEscribir) {
    struct Caso {
        const char* usuario;
        const char* clave;
    };
    for (const Caso& caso : {Caso{"oficina", ""}, Caso{" ", "clave-larga-7"}}) {
        CarpetaPrueba c(CarpetaPrueba::Contenido::Vacia);
        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // Each case leaves one of the two values empty: the password in the environment, or the
        // user name given as a single space.
        entorno.insert("VALDORA_CLAVE_OFICINA", caso.clave);
        p.setProcessEnvironment(entorno);
        p.start(VALDORA_CREAR_BASES, {carpetaEsquema(), c.ruta("Base de Datos"), "--oficina", caso.usuario});
        p.closeWriteChannel();  // an empty password read from standard input
        ASSERT_TRUE(p.waitForFinished(30000));
        // Exit code 1, the message on standard error, nothing on standard output and no database
        // file created.
        EXPECT_EQ(p.exitCode(), 1) << caso.usuario;
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("no pueden estar vacíos"));
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(c.ruta("Base de Datos/BD_VacunoC.mdb")));
    }
}

// With both given it writes the files, then the user.
TEST(EscritorBases, ComandoCreaLasBasesYElUsuario) {
    CarpetaPrueba c(CarpetaPrueba::Contenido::Vacia);
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("VALDORA_CLAVE_OFICINA", "clave-larga-7");
    p.setProcessEnvironment(entorno);
    p.start(VALDORA_CREAR_BASES, {carpetaEsquema(), c.ruta("Base de Datos"), "--oficina", "oficina"});
    ASSERT_TRUE(p.waitForFinished(30000));
    // On failure the command's standard error is shown to explain it.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    auto base = db::Database::open(c.ruta("Base de Datos/BD_VacunoP.mdb"));
    EXPECT_TRUE(claves::usuarioOficinaValido(base, "oficina", "clave-larga-7"));
}
