/*
 * Tests the check that decides whether a file is a database of the program. comprobarFichero looks
 * at the file on disk, and comprobarTablas looks at an open connection's tables. Each refusal is
 * an ErrorApp numbered kBaseAjena, whose description names the path and the reason. The check must
 * only read: the file and the folder stay unchanged.
 */
#include "CarpetaPrueba.h"
#include "shell/ComprobarBase.h"
#include "shell/EsquemaPrograma.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(ComprobarBase, FicherosQueNoSonDelPrograma) {
    CarpetaPrueba c;
    const QString buena = c.ruta("Base de Datos/BD_VacunoP.mdb");
    struct Caso {
        const char* nombre;
        std::function<void(const QString&)> preparar;
        const char* mensaje;  // "" when the file is accepted
    };
    // Each case builds its file, then expects it accepted or a fragment of the reason. The damaged
    // file has the 16-byte SQLite header and 4080 bytes of filler, which is not a readable
    // database. The foreign one lists its first five missing tables and a count of the rest.
    const Caso casos[] = {
        {"buena.mdb", [&](const QString& r) { QFile::copy(buena, r); }, ""},
        {"no_existe.mdb", [](const QString&) {}, "No se encuentra el fichero "},
        {"carpeta.mdb", [](const QString& r) { QDir().mkpath(r); }, " no es un fichero"},
        {"vacia.mdb", [](const QString& r) { escribirFichero(r, {}); }, " está vacío: no es una base de datos del programa"},
        {"texto.mdb", [](const QString& r) { escribirFichero(r, "Id;Nombre\n1;Vaca\n"); }, " no es una base de datos del programa"},
        {"dañada.mdb", [](const QString& r) { escribirFichero(r, QByteArray("SQLite format 3", 16) + QByteArray(4080, 'x')); },
         " está dañado: no se puede abrir como base de datos"},
        {"ajena.mdb", [](const QString& r) { db::Database::create(r).exec("CREATE TABLE Facturas (Id INTEGER)"); },
         "le faltan las tablas Historial, Claves, T_Tetos, T_Nucleos, T_Veterinarios y 38 más"},
        {"sin_vacas.mdb", [&](const QString& r) { QFile::copy(buena, r); db::Database::open(r).exec("DROP TABLE T_Vacas"); },
         ": le falta la tabla T_Vacas"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QString ruta = c.ruta(QString::fromUtf8(caso.nombre));
        caso.preparar(ruta);
        // The contents and the folder listing before the check, to prove it writes nothing and
        // leaves no side file.
        const QByteArray antes = leerFichero(ruta);
        const QStringList ficheros = QDir(c.ruta()).entryList(QDir::Files);
        try {
            comprobar_base::comprobarFichero(ruta);
            // Reaching here means the file was accepted, so the case must expect no message.
            EXPECT_STREQ(caso.mensaje, "");
        } catch (const ErrorApp& e) {
            EXPECT_EQ(e.numero(), errores::kBaseAjena);
            // The test on *caso.mensaje makes a case expected to pass fail if it throws, since
            // contains("") is always true.
            EXPECT_TRUE(e.descripcion().contains(QString::fromUtf8(caso.mensaje)) && *caso.mensaje)
                << e.descripcion().toStdString();
            EXPECT_TRUE(e.descripcion().contains(ruta)) << e.descripcion().toStdString();
        }
        EXPECT_EQ(leerFichero(ruta), antes);  // only read
        EXPECT_EQ(QDir(c.ruta()).entryList(QDir::Files), ficheros);
    }
}

TEST(ComprobarBase, LasTablasQueSePiden) {
    CarpetaPrueba c;
    const QString toros = c.ruta("Base de Datos/Toros.mdb");
    // Given a list, only those tables are required, so Toros passes with its own list but not with
    // the whole program's.
    EXPECT_NO_THROW(comprobar_base::comprobarFichero(toros, esquema::tablasToros()));
    EXPECT_THROW(comprobar_base::comprobarFichero(toros), ErrorApp);  // not a whole database of the program

    // Names compare as the database compares them, without regard to case.
    db::Database base = db::Database::open(c.ruta("Base de Datos/BD_VacunoC.mdb"));
    // Lower-case and upper-case names both find their tables.
    EXPECT_NO_THROW(comprobar_base::comprobarTablas(base, {"t_vacas", "HISTORIAL"}));
    base.exec("DROP TABLE X_Tmp10");
    // With no list every table of the program is required, so dropping one fails.
    EXPECT_THROW(comprobar_base::comprobarTablas(base), ErrorApp);
}
