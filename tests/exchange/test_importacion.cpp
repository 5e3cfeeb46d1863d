/*
 * Tests how a file sent back by a veterinarian is merged into the office database. Before each
 * test the clock is fixed, and the office database is opened as session user CENTRAL with two
 * veterinarians' farmers and journal rows. Every import takes two steps. First, prepararCopia
 * checks the received file and copies it to Temp under a per-user name. Then Importar merges that
 * copy, lists the farmers taken and those left alone, and writes a backup of the office database
 * named from the clock. The tests check what is replaced, that nothing else changes, and that
 * failures and files from another veterinarian leave no trace.
 */
#include "CarpetaPrueba.h"
#include "Clock.h"
#include "Fincas.h"
#include "ImpresionQt.h"
#include "exchange/Exportacion.h"
#include "exchange/ImportacionCentral.h"
#include "shell/Modulo.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using fincas::columna;
using fincas::filas;

// The office's database: ana (farmers 10 and 11), luis (farmer 20), the
// common bulls' farmer 1; and the file ana sends back after her visits.
class Importacion : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed clock gives the backup a known name, which copias() is checked against.
        Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0)));
        db::Database& b = c.abrirConexion();
        // The import writes its own journal row under this session name, 'CENTRAL Importar Datos
        // de: ana'.
        modulo().sesion.UsuarioSesion = QStringLiteral("CENTRAL");
        fincas::dosVeterinarios(b);
        // The office's export row must not be doubled by the file's copy of it. The old row for
        // ana is gone after a merge, replaced by the rows the file brings.
        b.exec(QStringLiteral("INSERT INTO Historial VALUES ('CENTRAL', '2024-01-01 10:00:00', 'Exportar Datos para: ana'),"
                              " ('ana', '2023-12-01 09:00:00', 'viejo')"));
    }
    // Releases the clock so the fixed time does not reach later tests.
    void TearDown() override { Clock::release(); }

    // Ana's file: farmer 10 renamed, cow 10002 gone and 10003 new, farmer 11
    // no longer there, a new farmer 12, and luis's farmer 20 under her name.
    QString ficheroDeAna() {
        const QString fichero = c.ruta(QStringLiteral("ana.mdb"));
        // The file starts as a real export of ana's data and is then edited in one transaction to
        // build the cases the merge must handle.
        exportacion::Exportar(Conexion(), QStringLiteral("ana"), QStringLiteral("CENTRAL"), fichero);
        db::Database f = db::Database::open(fichero);
        auto tx = f.transaction();
        f.exec(QStringLiteral("UPDATE T_Ganaderos SET Nombre = 'Cambiado' WHERE Id_Ganadero = 10"));
        // Removes cow 10002 and farmer 11's cow from every per-cow table, so the file has no trace
        // of them.
        for (const QString& t : fincas::tablasDeVaca() + fincas::tablasSanitarias() + QStringList{"T_Vacas"})
            f.exec(QStringLiteral("DELETE FROM %1 WHERE Id_Vaca IN (10002, 11001)").arg(t));
        // Removes farmer 11 from every per-farmer table, so he is absent from the file altogether.
        for (const QString& t : fincas::tablasDeGanadero() + QStringList{"T_Ganaderos"})
            f.exec(QStringLiteral("DELETE FROM %1 WHERE Id_Ganadero = 11").arg(t));
        fincas::vaca(f, 10003, 10);
        fincas::ganadero(f, 12, 2);
        fincas::vaca(f, 12001, 12);
        fincas::ganadero(f, 20, 2, QStringLiteral("No"), QStringLiteral("Robado"));
        f.exec(QStringLiteral("INSERT INTO Historial VALUES ('ana', '2024-02-01 08:00:00', 'Exportar Datos al Servidor')"));
        tx.commit();
        return fichero;
    }
    // Files in the backup folder. Empty means the import left no backup.
    QStringList copias() { return QDir(intercambio::carpetaCopias()).entryList(QDir::Files); }
    // True while a database named imp is still attached to the connection. Every outcome below
    // expects it to be detached again.
    bool adjunta() { return fincas::filas(Conexion(), QStringLiteral("SELECT 1 FROM pragma_database_list WHERE name = 'imp'")) > 0; }

    CarpetaPrueba c;
};

TEST_F(Importacion, LosGanaderosDelFicheroSustituyenALosSuyosYNadaMas) {
    const QString copia = importacion::prepararCopia(ficheroDeAna(), QStringLiteral("ana"));
    // The copy goes to Temp/Imp_Cli_<user>.mdb in the test folder.
    EXPECT_EQ(copia, c.ruta(QStringLiteral("Temp/Imp_Cli_ana.mdb")));
    const importacion::Resultado r = importacion::Importar(copia, QStringLiteral("ana"), false);
    // Only farmers that are both in the file and ana's are taken: 10 (changed) and 12 (new).
    // Farmer 11 is missing from the file, yet he and his cow stay in the office database.
    EXPECT_EQ(r.tomados, QStringList({"10", "12"}));
    EXPECT_EQ(r.ajenos, QStringList({"20"}));  // luis's farmer is not taken over

    db::Database& b = Conexion();
    EXPECT_EQ(columna(b, "SELECT Id_Ganadero || ' ' || Nombre FROM T_Ganaderos"),
              QStringList({"1 Inseminación", "10 Cambiado", "11 Ganadero 11", "12 Ganadero 12", "20 Ganadero 20"}));
    const QStringList vacas{"10001", "10003", "11001", "12001", "20001"};  // 10002 went with all her rows
    EXPECT_EQ(columna(b, "SELECT Id_Vaca FROM T_Vacas"), vacas);
    for (const QString& t : fincas::tablasDeVaca() + fincas::tablasSanitarias())
        EXPECT_EQ(columna(b, "SELECT Id_Vaca FROM " + t), vacas) << t.toStdString();
    // Farmer 10's rows are replaced, not added to: each per-farmer table ends with the count the
    // file carries, 2 in the health tables and 1 elsewhere.
    for (const QString& t : fincas::tablasDeGanadero())
        EXPECT_EQ(filas(b, "SELECT * FROM " + t + " WHERE Id_Ganadero = 10"),
                  fincas::tablasSanitarias().contains(t) ? 2 : 1) << t.toStdString();
    // Each farmer from 10 up keeps exactly one address, whether taken from the file or left as it
    // was.
    EXPECT_EQ(columna(b, "SELECT Id_GV FROM T_Direcciones WHERE Id_GV >= 10"), QStringList({"10", "11", "12", "20"}));
    // Each bull appears once, and so does its pathology row; taking farmer 10 does not duplicate
    // the bulls.
    EXPECT_EQ(columna(b, "SELECT Id_Semental FROM T_Sementales"), QStringList({"1001", "10100", "20100"}));
    EXPECT_EQ(columna(b, "SELECT Id_Animal FROM T_PatologiaSem"), QStringList({"1001", "10100", "20100"}));
    // Ana's journal rows are the file's; the office's own row is not doubled.
    EXPECT_EQ(columna(b, "SELECT Equipo || ' ' || Operacion FROM Historial"),
              QStringList({"CENTRAL Exportar Datos para: ana", "CENTRAL Importar Datos de: ana",
                           "ana Exportar Datos al Servidor"}));
    // The import database is detached and no temporary tables remain after a successful merge.
    EXPECT_FALSE(adjunta());
    EXPECT_EQ(filas(b, "SELECT * FROM temp.sqlite_master"), 0);

    // One backup, named from the fixed clock, holding the database as it was before the merge: it
    // still has cow 10002 and not 10003.
    ASSERT_EQ(copias(), QStringList{"DB_VacunoC_05032024_120000.mdb"});
    EXPECT_EQ(r.copiaSeguridad, QDir(intercambio::carpetaCopias()).filePath(copias()[0]));
    db::Database antes = db::Database::open(r.copiaSeguridad);
    EXPECT_EQ(columna(antes, "SELECT Id_Vaca FROM T_Vacas"), QStringList({"10001", "10002", "11001", "20001"}));
}

TEST_F(Importacion, SinGanaderosQueTomarNoCambiaNada) {
    // A new program database that holds only farmer 1, the holder of the common bulls.
    const QString vacio = c.crearBase(QStringLiteral("vacio/ana.mdb"));  // only farmer 1, 'Sí'
    const QString soloAjenos = c.crearBase(QStringLiteral("ajenos/ana.mdb"));
    {
        db::Database f = db::Database::open(soloAjenos);
        fincas::ganadero(f, 20, 2);
        // Farmer 30 has no TorosComun value and no veterinarian, so he is neither taken nor
        // reported as another's.
        f.exec(QStringLiteral("INSERT INTO T_Ganaderos (Id_Ganadero, TorosComun) VALUES (30, NULL)"));
    }
    const QStringList antes = fincas::volcado(Conexion());
    // Whether the file holds nothing of ana's or only luis's farmer 20, the office data, the
    // backup folder and the attached databases must stay as they were.
    for (const auto& [fichero, ajenos] : {std::pair{vacio, QStringList{}}, std::pair{soloAjenos, QStringList{"20"}}}) {
        const importacion::Resultado r =
            importacion::Importar(importacion::prepararCopia(fichero, QStringLiteral("ana")), QStringLiteral("ana"), false);
        EXPECT_TRUE(r.tomados.isEmpty());
        EXPECT_EQ(r.ajenos, ajenos);
        EXPECT_EQ(fincas::volcado(Conexion()), antes);
        EXPECT_TRUE(copias().isEmpty());
        EXPECT_FALSE(adjunta());
    }
}

// A failure at any step of the merge (forced through the progress report),
// or a user the office does not know, leaves the database as it was and no
// backup behind.
TEST_F(Importacion, UnFalloDejaLaBaseCentralComoEstaba) {
    // The same prepared copy is used for every forced failure, so Importar must leave the copy
    // usable after throwing.
    const QString copia = importacion::prepararCopia(ficheroDeAna(), QStringLiteral("ana"));
    const QStringList antes = fincas::volcado(Conexion());
    int pasos = 0;
    {
        // Count the steps on a copy of the database, then go back to it.
        const QString otra = c.ruta(QStringLiteral("otra.mdb"));
        // The steps are counted on a copy of the database, otherwise the counting run would merge
        // into the database being compared. The backup it writes is then removed so that copias()
        // starts empty.
        Conexion().backupTo(otra);
        const QString central = Conexion().path();
        c.abrirConexion(QStringLiteral("otra.mdb"));
        importacion::Importar(copia, QStringLiteral("ana"), false, [&](int) { ++pasos; });
        Conexion() = db::Database::open(central);
        QDir(intercambio::carpetaCopias()).removeRecursively();
    }
    // More than 4 steps, so failures are forced at several distinct points of the merge.
    ASSERT_GT(pasos, 4);
    for (int fallo = 1; fallo <= pasos; ++fallo) {
        int paso = 0;
        // The callback throws on the fallo-th report. For example, with fallo 3 the first two
        // steps run and the third throws, and the database must still match the dump taken before.
        EXPECT_THROW(importacion::Importar(copia, QStringLiteral("ana"), false,
                                           [&](int) {
                                               if (++paso == fallo) throw ErrorApp(1, QStringLiteral("fallo forzado"));
                                           }),
                     ErrorApp)
            << fallo;
        EXPECT_EQ(fincas::volcado(Conexion()), antes) << fallo;
        EXPECT_TRUE(copias().isEmpty()) << fallo;
        EXPECT_FALSE(adjunta()) << fallo;
    }
    try {
        // 'pepe' is no veterinarian of the office, so the import throws kSinVeterinario and writes
        // nothing.
        importacion::Importar(copia, QStringLiteral("pepe"), false);
        ADD_FAILURE();
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), intercambio::kSinVeterinario);
    }
    EXPECT_EQ(fincas::volcado(Conexion()), antes);
}

// A file is taken only from the veterinarian it belongs to: one whose
// farmers name another veterinarian (by the collective database's code, or
// the file's own) is refused with nothing written. Farmers that name no
// veterinarian, or a code nobody has, do not count; nor do the holders of the
// common bulls.
TEST_F(Importacion, UnFicheroDeOtroVeterinarioSeRechazaSinEscribirNada) {
    const QString fichero = ficheroDeAna();
    // The cases edit the same file in turn, so each change builds on the earlier ones. The last
    // case sets farmers 10 and 12 again to undo what the previous cases made of them.
    const struct {
        const char* caso;
        QString usuario;
        QString cambio;
        // Rejection text expected from Importar.
        QString rechazo;  // "" accepted
    } casos[] = {
        {"ana's file as luis's", QStringLiteral("luis"), {},
         QStringLiteral("El fichero no es del veterinario luis: trae ganaderos del veterinario ana. No se ha importado nada.")},
        {"a farmer of luis in ana's file", QStringLiteral("ana"),
         QStringLiteral("UPDATE T_Ganaderos SET Id_Veterinario = 3 WHERE Id_Ganadero = 12"),
         QStringLiteral("El fichero no es del veterinario ana: trae ganaderos del veterinario luis. No se ha importado nada.")},
        {"a veterinarian only the file has", QStringLiteral("ana"),
         QStringLiteral("INSERT INTO T_Veterinarios (Id_Veterinario, NombreVet, Usuario) VALUES (7, 'Eva', 'eva');"
                        "UPDATE T_Ganaderos SET Id_Veterinario = 7 WHERE Id_Ganadero = 12;"
                        "UPDATE T_Ganaderos SET Id_Veterinario = 3 WHERE Id_Ganadero = 10"),
         QStringLiteral("El fichero no es del veterinario ana: trae ganaderos de los veterinarios eva, luis. No se ha importado nada.")},
        {"no veterinarian or an unknown one, common bulls of luis", QStringLiteral("ana"),
         QStringLiteral("UPDATE T_Ganaderos SET Id_Veterinario = NULL WHERE Id_Ganadero = 12;"
                        "UPDATE T_Ganaderos SET Id_Veterinario = 99 WHERE Id_Ganadero = 10;"
                        "UPDATE T_Ganaderos SET Id_Veterinario = 3 WHERE TorosComun = 'Sí'"),
         {}},
    };
    const QStringList antes = fincas::volcado(Conexion());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The edit goes to the source file; a fresh copy is then prepared from it for the case.
        if (!caso.cambio.isEmpty()) {
            db::Database f = db::Database::open(fichero);
            f.execScript(caso.cambio);
        }
        const QString copia = importacion::prepararCopia(fichero, caso.usuario);
        if (caso.rechazo.isEmpty()) {
            EXPECT_EQ(importacion::Importar(copia, caso.usuario, false).tomados, QStringList({"10", "12"}));
            // Veterinarian codes come across as the file has them: a missing code shows as '-' and
            // the unknown code 99 is kept.
            EXPECT_EQ(columna(Conexion(), "SELECT ifnull(Id_Veterinario, '-') FROM T_Ganaderos WHERE Id_Ganadero IN (10, 12)"),
                      QStringList({"-", "99"}));
            continue;
        }
        try {
            importacion::Importar(copia, caso.usuario, false);
            ADD_FAILURE();
        } catch (const ErrorApp& e) {
            EXPECT_EQ(e.numero(), intercambio::kOtroVeterinario);
            EXPECT_EQ(e.descripcion(), caso.rechazo);
        }
        // A refusal writes nothing: same dump, no backup, no attached database.
        EXPECT_EQ(fincas::volcado(Conexion()), antes);
        EXPECT_TRUE(copias().isEmpty());
        EXPECT_FALSE(adjunta());
    }
}

TEST_F(Importacion, UnFicheroQueNoEsDelProgramaSeRechazaAntesDeCopiarlo) {
    // Plain text under a database name.
    fincas::escribir(c.ruta(QStringLiteral("ana.mdb")), "texto");
    try {
        importacion::prepararCopia(c.ruta(QStringLiteral("ana.mdb")), QStringLiteral("ana"));
        ADD_FAILURE();
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), errores::kBaseAjena);
    }
    // The file is refused before anything is copied, so ana's Temp copy does not exist.
    EXPECT_FALSE(QFileInfo::exists(importacion::ficheroCopia(QStringLiteral("ana"))));
}

}  // namespace
