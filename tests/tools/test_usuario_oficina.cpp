#include "CarpetaPrueba.h"
#include "EscritorBases.h"
#include "shell/ClavesOficina.h"

#include <QFile>
#include <gtest/gtest.h>

// The writer adds an office user to both main files, storing no password.
TEST(EscritorBases, UsuarioDeOficinaEnLasDosBases) {
    CarpetaPrueba c;
    const QString carpeta = c.ruta("Base de Datos");
    const QStringList escritos = escritor::anadirUsuarioOficina(carpeta, "oficina", "clave-larga-7");
    EXPECT_EQ(escritos, (QStringList{carpeta + "/BD_VacunoC.mdb", carpeta + "/BD_VacunoP.mdb"}));
    for (const QString& ruta : escritos) {
        auto base = db::Database::open(ruta);
        EXPECT_TRUE(claves::usuarioOficinaValido(base, "OFICINA", "clave-larga-7")) << ruta.toStdString();
        base.close();
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("clave-larga-7"));
    }
    auto toros = db::Database::open(carpeta + "/Toros.mdb");
    EXPECT_FALSE(toros.hasTable("Claves"));
}
