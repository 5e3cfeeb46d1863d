/*
 * Tests the database compaction started from the main window's menu. The fixture writes 3000 cows
 * and deletes 2000 of them, so a working compaction must shrink the file. The tests check that the
 * rows survive, that the same path is open again afterwards, and that the scratch copy under Temp
 * is gone. They also check the messages shown. On each failure the file must stay byte for byte as
 * it was, and must be open again.
 */
#include "CarpetaPrueba.h"
#include "shell/Compactacion.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Takes a SHA-256 of the whole file, so a failed compaction can be shown to have changed no byte.
QByteArray huella(const QString& fichero) {
    QFile f(fichero);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class Compactacion : public ::testing::Test {
protected:
    // db is the connection the folder opened, and fichero keeps its path for comparison after the
    // file is reopened.
    Compactacion() : db(carpeta.abrirConexion()), fichero(db.path()) {
        auto tx = db.transaction();
        for (int i = 1; i <= 3000; ++i)
            db.exec(QStringLiteral("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre) VALUES (?, ?, ?)"), {i, i % 40, QString(60, QChar('a' + i % 26))});
        tx.commit();
        db.exec(QStringLiteral("DELETE FROM T_Vacas WHERE Id_Vaca > 1000"));  // leaves free pages behind
    }
    // The scratch folder passed to the compaction, inside the test folder.
    QString temporal() const { return carpeta.ruta(QStringLiteral("Temp")); }
    // Where the compaction writes its scratch copy inside that folder.
    QString copia() const { return mantenimiento::ficheroCompactacion(temporal()); }
    // The main window's command, with its messages.
    void compactarDesdeElMenu() { ui::formulario<Principal>().Mnu_Compactar_Click(); }

    // Declared before db and fichero: members are built in declaration order, and both of them
    // come from carpeta.
    CarpetaPrueba carpeta;
    db::Database& db;
    const QString fichero;
};

TEST_F(Compactacion, ConservaLasFilasYDejaAbiertoElMismoFichero) {
    // Taken before compacting; the pages freed by the 2000 deleted rows should make the file
    // smaller afterwards.
    const qint64 antes = QFileInfo(fichero).size();
    // A scratch file left over from an earlier run is removed first.
    QDir().mkpath(temporal());
    QFile resto(copia());
    ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
    resto.write("restos");
    resto.close();

    compactarDesdeElMenu();

    ASSERT_TRUE(Conexion().isOpen());
    EXPECT_EQ(Conexion().path(), fichero);
    EXPECT_EQ(Conexion().scalar(QStringLiteral("SELECT count(*) FROM T_Vacas")).toInt(), 1000);
    // Id 7 was written with 'a' + 7 % 26, that is 'h', sixty times.
    EXPECT_EQ(Conexion().scalar(QStringLiteral("SELECT Nombre FROM T_Vacas WHERE Id_Vaca = 7")).toText(), QString(60, 'h'));
    EXPECT_LT(QFileInfo(fichero).size(), antes);
    EXPECT_FALSE(QFileInfo::exists(copia()));
    EXPECT_EQ(QDir(QFileInfo(fichero).path()).entryList(QDir::Files).filter(QStringLiteral("BD_VacunoC")),
              QStringList{QStringLiteral("BD_VacunoC.mdb")});  // no journal left beside it
    // Exactly two messages: the warning before the work and the notice when it ends.
    ASSERT_EQ(carpeta.mensajes.vistos.size(), 2u);
    EXPECT_EQ(carpeta.mensajes.vistos[0].texto,
              "Proceso de Compactación de Base de Datos\r\n\r\nEsta operación tardará un momento, Espere a que finalice");
    EXPECT_EQ(carpeta.mensajes.vistos[0].titulo, "Compactar...");
    EXPECT_EQ(carpeta.mensajes.vistos[1].texto, "Compactación Finalizada ");
    EXPECT_EQ(carpeta.mensajes.vistos[1].titulo, "Información...");
}

TEST_F(Compactacion, CierraLosLectoresCompartidos) {
    // A shared recordset left open on the connection must be closed by the compaction.
    modulo().area.RsGeneral.open(db, QStringLiteral("SELECT * FROM T_Vacas"));
    compactarDesdeElMenu();
    EXPECT_FALSE(modulo().area.RsGeneral.isOpen());
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "Compactación Finalizada ");
}

// Each way of failing leaves the file exactly as it was, open again, with the message.
TEST_F(Compactacion, UnFalloDejaElFicheroIntacto) {
    // Each entry prepares one way for the scratch step to fail.
    const std::pair<const char*, std::function<void()>> fallos[] = {
        {"no scratch folder", [&] {
             // A plain file named like the scratch folder stops the folder from being made; it is
             // closed when the lambda ends.
             QFile f(temporal());  // a file where the folder should be
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         }},
        {"scratch cannot be removed", [&] { QDir().mkpath(copia() + QStringLiteral("/ocupado")); }},
    };
    for (const auto& [nombre, preparar] : fallos) {
        SCOPED_TRACE(nombre);
        // Removes what the previous case left, whether it was a folder or a file.
        QDir(temporal()).removeRecursively();
        QFile::remove(temporal());
        preparar();
        // The connection is closed so the hash reads the file at rest, then reopened as the
        // program's connection.
        Conexion().close();
        const QByteArray antes = huella(fichero);
        Conexion() = db::Database::open(fichero);
        carpeta.mensajes.vistos.clear();

        compactarDesdeElMenu();

        EXPECT_EQ(huella(fichero), antes);
        ASSERT_TRUE(Conexion().isOpen());
        EXPECT_EQ(Conexion().path(), fichero);
        EXPECT_EQ(Conexion().scalar(QStringLiteral("SELECT count(*) FROM T_Vacas")).toInt(), 1000);
        ASSERT_EQ(carpeta.mensajes.vistos.size(), 2u);
        const ui::Mensaje& m = carpeta.mensajes.ultimo();
        EXPECT_TRUE(m.texto.endsWith(
            "\r\n\r\nNo es posible Realizar la Compactación, salga del Programa y vuelva a intentarlo"))
            << m.texto.toStdString();
        EXPECT_TRUE(m.texto.contains(" ... "));
        EXPECT_EQ(m.titulo, "Atención...");
        EXPECT_EQ(m.icono, ui::Icono::Exclamacion);
    }
}

TEST_F(Compactacion, FallaSiOtroProgramaTieneElFicheroEnUso) {
    // A second connection on the same file stands for another program.
    db::Database otro = db::Database::open(fichero);
    otro.execScript(QStringLiteral("BEGIN; SELECT count(*) FROM T_Vacas;"));  // holds a read lock
    otro.execScript(QStringLiteral("CREATE TEMP TABLE t AS SELECT 1"));  // keeps the transaction going
    otro.execScript(QStringLiteral("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre) VALUES (5000, 1, 'pendiente')"));  // a pending write
    Conexion().close();
    const QByteArray antes = huella(fichero);
    Conexion() = db::Database::open(fichero);

    // Called directly rather than from the menu, so the failure comes out as ErrorApp instead of a
    // message.
    EXPECT_THROW(mantenimiento::compactar(Conexion(), temporal()), ErrorApp);

    EXPECT_EQ(huella(fichero), antes);
    EXPECT_TRUE(Conexion().isOpen());
    otro.execScript(QStringLiteral("COMMIT"));  // the other program's write is not lost
    EXPECT_EQ(Conexion().scalar(QStringLiteral("SELECT Nombre FROM T_Vacas WHERE Id_Vaca = 5000")).toText(), "pendiente");
}

}  // namespace
