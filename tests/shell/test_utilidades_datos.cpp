/*
 * Tests the database helpers of UtilidadesDatos against a fresh collective database in a temporary
 * folder, opened as the program's own connection so that the helpers and the tests read the same
 * rows. Each test inserts rows, calls one helper and checks the outcome with SQL. Where a helper
 * borrows a reader from the module's area, the test also checks that the reader is closed again.
 * BorrarVacaPrueba adds a cow with rows in every table that holds cows, then checks both a full
 * delete and a failed one that must leave everything in place.
 */
#include "CarpetaPrueba.h"
#include "Clock.h"
#include "ErrorApp.h"
#include "shell/Modulo.h"
#include "shell/Utilidades.h"
#include "shell/UtilidadesDatos.h"

#include <gtest/gtest.h>

namespace {

class UtilidadesDatos : public ::testing::Test {
protected:
    // carpeta is declared before db, so it is built first and its database files exist when
    // abrirConexion opens them; db then refers to the module's connection.
    UtilidadesDatos() : db(carpeta.abrirConexion()) {}
    // The condition is pasted into the SQL as it stands; the default 1 matches every row.
    std::int64_t filas(const QString& tabla, const QString& condicion = QStringLiteral("1")) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tabla, condicion)).toInt();
    }
    CarpetaPrueba carpeta;
    db::Database& db;
};

TEST_F(UtilidadesDatos, SiguienteIdDeUnaConsultaOrdenada) {
    const QString sql = QStringLiteral("SELECT Id_Cubricion FROM T_Cubriciones ORDER BY Id_Cubricion");
    EXPECT_EQ(DameSiguienteId(sql, 0), 1.0);
    for (int id : {1, 2, 7}) db.exec(QStringLiteral("INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto) VALUES (?, 5, 2024, 1)"), {id});
    // After ids 1, 2 and 7, the ordered query's last row gives 7 + 1 = 8. A trailing semicolon
    // does not change that.
    EXPECT_EQ(DameSiguienteId(sql, 0), 8.0);
    EXPECT_EQ(DameSiguienteId(sql + QStringLiteral(";"), 0), 8.0);
    // The key column need not be the first, and a filter numbers within its rows.
    for (auto [vaca, servicio] : {std::pair{5, 1}, {5, 2}, {6, 9}})
        db.exec(QStringLiteral("INSERT INTO T_Servicios (Id_Vaca, Año_Ref, N_Parto, N_Servicio) VALUES (?, 2024, 1, ?)"), {vaca, servicio});
    const QString servicios = QStringLiteral("SELECT Id_Vaca, N_Servicio FROM T_Servicios WHERE Id_Vaca = ? ORDER BY N_Servicio");
    // Column 1 is the key here, and the bound Id_Vaca selects the rows: cow 5 has services 1 and
    // 2, giving 3; cow 6 has 9, giving 10; cow 7 has none, giving 1.
    EXPECT_EQ(DameSiguienteId(servicios, 1, {5}), 3.0);
    EXPECT_EQ(DameSiguienteId(servicios, 1, {6}), 10.0);
    EXPECT_EQ(DameSiguienteId(servicios, 1, {7}), 1.0);
    // A text that mentions "%1" is passed through untouched.
    EXPECT_EQ(DameSiguienteId(QStringLiteral("SELECT N_Servicio FROM T_Servicios WHERE '%1' <> '' ORDER BY N_Servicio"), 0),
              10.0);
}

TEST_F(UtilidadesDatos, SiguienteIdFallaConNullOColumnaInexistente) {
    db.exec(QStringLiteral("INSERT INTO T_Partos (Id_Parto, Id_Vaca, Id_Cebo) VALUES (1, 1, NULL)"));
    // SQLite puts Null first in ascending order, so the last row of this query is the one with a
    // Null key until a higher key is added.
    const QString sql = QStringLiteral("SELECT Id_Cebo FROM T_Partos ORDER BY Id_Cebo");
    try {
        DameSiguienteId(sql, 0);
        FAIL() << "a Null key must fail";
    } catch (const ErrorApp& e) {
        // A Null key is reported with error number 94.
        EXPECT_EQ(e.numero(), 94);
    }
    // A Null before the highest key is no obstacle: the last row holds the highest.
    db.exec(QStringLiteral("INSERT INTO T_Partos (Id_Parto, Id_Vaca, Id_Cebo) VALUES (2, 1, 4)"));
    EXPECT_EQ(DameSiguienteId(sql, 0), 5.0);
    // A one-column query has no column 1, and the next query names no existing table; both raise
    // ErrorApp.
    EXPECT_THROW(DameSiguienteId(sql, 1), ErrorApp);
    EXPECT_THROW(DameSiguienteId(QStringLiteral("SELECT x FROM NoExiste"), 0), ErrorApp);
}

TEST_F(UtilidadesDatos, SiguienteClaveDeUnaColumna) {
    EXPECT_EQ(siguienteClave(QStringLiteral("T_Cebo"), QStringLiteral("Id_Cebo")), 1);
    for (auto [cebo, ganadero] : {std::pair{1, 10}, {4, 10}, {9, 20}})
        db.exec(QStringLiteral("INSERT INTO T_Cebo (Id_Cebo, Id_Ganadero) VALUES (?, ?)"), {cebo, ganadero});
    // After keys 1, 4 and 9 the next key is 9 + 1 = 10.
    EXPECT_EQ(siguienteClave(QStringLiteral("T_Cebo"), QStringLiteral("Id_Cebo")), 10);
    // The column and value pairs restrict the rows by equality: farm 10 holds keys 1 and 4, giving
    // 5, and farm 30 holds none, giving 1.
    EXPECT_EQ(siguienteClave(QStringLiteral("T_Cebo"), QStringLiteral("Id_Cebo"), {{QStringLiteral("Id_Ganadero"), 10}}), 5);
    EXPECT_EQ(siguienteClave(QStringLiteral("T_Cebo"), QStringLiteral("Id_Cebo"), {{QStringLiteral("Id_Ganadero"), 30}}), 1);
}

TEST_F(UtilidadesDatos, ValorDeLaPrimeraFila) {
    db.exec(QStringLiteral("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre) VALUES (2500001, 25, 'Paloma'), (2500002, 25, NULL)"));
    const QString sql = QStringLiteral("SELECT Nombre, Id_Vaca FROM T_Vacas WHERE Id_Vaca = ?");
    EXPECT_EQ(DameValor(sql, 0, {2500001}), QStringLiteral("Paloma"));
    EXPECT_EQ(DameValor(sql, 1, {2500001}), QStringLiteral("2500001"));
    // A Null value and a query with no row both give a null QString.
    EXPECT_EQ(DameValor(sql, 0, {2500002}), QString());  // Null
    EXPECT_EQ(DameValor(sql, 0, {1}), QString());        // no row
    EXPECT_EQ(DameValor(QStringLiteral("SELECT Id_Vaca FROM T_Vacas ORDER BY Id_Vaca DESC"), 0), QStringLiteral("2500002"));
    // The module's look-up reader is left closed after the call.
    EXPECT_FALSE(modulo().area.RsConsulta.isOpen());
    // A reader left open on the look-up role is closed first; a failure leaves it closed too.
    modulo().area.RsConsulta.open(db, QStringLiteral("SELECT * FROM T_Vacas"));
    EXPECT_THROW(DameValor(sql, 5, {2500001}), ErrorApp);
    EXPECT_FALSE(modulo().area.RsConsulta.isOpen());
}

TEST_F(UtilidadesDatos, HistorialGuardaQuienCuandoYQue) {
    Clock::fix(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3)));
    // This row is written before any session user is set and is recorded under VETERINARIO. Its
    // time comes from the clock, as yyyy-MM-dd HH:mm:ss.
    GuardarHistorial(QStringLiteral("Exportar Datos al Servidor"), QStringLiteral("Ok"));
    modulo().sesion.UsuarioSesion = QStringLiteral("CENTRAL");
    GuardarHistorial(QStringLiteral("Importar Datos de: Ana"), QStringLiteral("Ok"));
    // Released before the checks, so that an ASSERT failing below cannot leave the clock set for
    // later tests.
    Clock::release();
    std::vector<QStringList> vistas;
    for (const auto& r : db.query(QStringLiteral("SELECT * FROM Historial ORDER BY rowid")))
        vistas.push_back({r.text(0), r.text(1), r.text(2)});
    ASSERT_EQ(vistas.size(), 2u);
    EXPECT_EQ(vistas[0], (QStringList{"VETERINARIO", "2025-03-07 09:05:03", "Exportar Datos al Servidor"}));
    EXPECT_EQ(vistas[1], (QStringList{"CENTRAL", "2025-03-07 09:05:03", "Importar Datos de: Ana"}));
    EXPECT_EQ(db.columns(QStringLiteral("Historial")).size(), 3);  // the outcome is not stored
}

TEST_F(UtilidadesDatos, PurgaDelHistorialGuardaLosUltimosDiezDias) {
    const QDate hoy(2025, 3, 1);  // ten days back crosses February
    const std::pair<int, const char*> filasEscritas[] = {
        {11, "23:59:59"}, {10, "00:00:00"}, {10, "18:30:00"}, {0, "08:00:00"}, {30, "12:00:00"}};
    for (auto [dias, hora] : filasEscritas)
        db.exec(QStringLiteral("INSERT INTO Historial VALUES ('X', ?, 'op')"),
                {hoy.addDays(-dias).toString(Qt::ISODate) + QLatin1Char(' ') + QLatin1String(hora)});
    // The cut falls at the start of 2025-02-19, ten days before 1 March in a 28-day February. The
    // rows 11 and 30 days back go, both rows of 19 February stay, so 2 rows are deleted.
    EXPECT_EQ(purgarHistorial(db, hoy), 2);
    QStringList quedan;
    for (const auto& r : db.query(QStringLiteral("SELECT Fecha FROM Historial ORDER BY Fecha"))) quedan << r.text(0);
    EXPECT_EQ(quedan, (QStringList{"2025-02-19 00:00:00", "2025-02-19 18:30:00", "2025-03-01 08:00:00"}));
}

TEST_F(UtilidadesDatos, UsuarioDisponibleSoloMiraLosUsuariosDeOficina) {
    // Only users at CENTRAL level in Claves make a name taken. Berta, at another level, and the
    // vet user carmen stay free.
    db.exec(QStringLiteral("INSERT INTO Claves (Nivel, Usuario, Clave) VALUES ('CENTRAL', 'Ángel', 'x'), ('OTRO', 'Berta', 'y'), "
                           "('CENTRAL', 'O''Neill', 'z')"));
    db.exec(QStringLiteral("INSERT INTO T_Veterinarios (Id_Veterinario, NombreVet, Usuario) VALUES (11, 'Carmen', 'carmen')"));
    struct Caso { const char* usuario; bool libre; };
    // Case is ignored even for accented letters, but a missing accent makes a different name. A
    // name with quotes is matched as a plain value, so O'Neill is found and the quoted text
    // matches nobody.
    const Caso casos[] = {
        {"Ángel", false}, {"ÁNGEL", false}, {"ángel", false},  // case ignored beyond ASCII
        {"Angel", true},                                        // accents count
        {"Berta", true}, {"carmen", true}, {"O'Neill", false}, {"x' OR '1'='1", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.usuario);
        EXPECT_EQ(UsuarioDisponible(QString::fromUtf8(c.usuario)), c.libre);
    }
    EXPECT_FALSE(modulo().area.RsCalculo.isOpen());
}

class BorrarVacaPrueba : public UtilidadesDatos {
protected:
    // Cow 101 has two calvings, one pointing to batch 3 and one with no batch. T_Cebo holds batch
    // 3 for farms 1 and 2, and batch 4 for the calving of cow 102.
    BorrarVacaPrueba() {
        // Cow 101 of farm 1 with two calves, one in batch 3; cow 102 stays.
        db.execScript(QStringLiteral(R"(
INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre) VALUES (101, 1, 'Paloma'), (102, 1, 'Estrella');
INSERT INTO T_Mamitis (Id_Vaca, Id_Teto) VALUES (101, 1), (101, 2), (102, 1);
INSERT INTO T_CCVacas (Id_Vaca, Id_Ganadero) VALUES (101, 1), (102, 1);
INSERT INTO T_CCNATVacas (Id_Vaca, Id_Ganadero, AñoNat) VALUES (101, 1, 2024), (102, 1, 2024);
INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto) VALUES (1, 101, 2024, 1), (2, 102, 2024, 1);
INSERT INTO T_Servicios (Id_Vaca, Año_Ref, N_Parto, N_Servicio) VALUES (101, 2024, 1, 1), (102, 2024, 1, 1);
INSERT INTO T_IBRBVD (Id_Vaca, Id_Ganadero, AñoNat) VALUES (101, 1, 2024), (102, 1, 2024);
INSERT INTO T_R_IBRBVD (Id_Vaca, Id_Ganadero) VALUES (101, 1), (102, 1);
INSERT INTO T_NEOSPIROSIS (Id_Vaca, Id_Ganadero, AñoNat) VALUES (101, 1, 2024), (102, 1, 2024);
INSERT INTO T_R_NEOSPIROSIS (Id_Vaca, Id_Ganadero) VALUES (101, 1), (102, 1);
INSERT INTO T_MAMIVACU (Id_Vaca, Id_Ganadero, AñoNat) VALUES (101, 1, 2024), (102, 1, 2024);
INSERT INTO T_Partos (Id_Parto, Id_Vaca, Id_Cebo) VALUES (1, 101, 3), (2, 101, NULL), (3, 102, 4);
INSERT INTO T_Cebo (Id_Cebo, Id_Ganadero) VALUES (3, 1), (3, 2), (4, 1);
)"));
    }
    // T_Partos is kept last, because UnFalloNoBorraNada drops it and checks every table before it.
    const QStringList tablasDeVaca{"T_Vacas",  "T_Mamitis",  "T_CCVacas",     "T_CCNATVacas",    "T_Cubriciones",
                                   "T_Servicios", "T_IBRBVD", "T_R_IBRBVD", "T_NEOSPIROSIS", "T_R_NEOSPIROSIS",
                                   "T_MAMIVACU", "T_Partos"};
};

TEST_F(BorrarVacaPrueba, BorraLaVacaConTodoLoSuyo) {
    // Deletes cow 101 of farm 1, its rows in each listed table, and the batches of that farm that
    // its calvings point to.
    BorrarVaca(101, 1);
    for (const QString& t : tablasDeVaca) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(filas(t, QStringLiteral("Id_Vaca = 101")), 0);
        EXPECT_GE(filas(t, QStringLiteral("Id_Vaca = 102")), 1);
    }
    // Batch 3 of the farm passed goes; batch 3 of another farm and the other cow's batch stay.
    EXPECT_EQ(filas(QStringLiteral("T_Cebo"), QStringLiteral("Id_Cebo = 3 AND Id_Ganadero = 1")), 0);
    EXPECT_EQ(filas(QStringLiteral("T_Cebo"), QStringLiteral("Id_Cebo = 3 AND Id_Ganadero = 2")), 1);
    EXPECT_EQ(filas(QStringLiteral("T_Cebo"), QStringLiteral("Id_Cebo = 4")), 1);
    // The T_Partos delete is the SQL text left in the module's CadenaSQL after the run.
    EXPECT_EQ(modulo().area.CadenaSQL, QStringLiteral("DELETE FROM T_Partos WHERE Id_Vaca = ?"));
}

TEST_F(BorrarVacaPrueba, UnFalloNoBorraNada) {
    db.execScript(QStringLiteral("DROP TABLE T_Partos"));  // the last statements cannot run
    // The delete fails at T_Partos, and every delete made before it is undone, leaving no
    // transaction open.
    EXPECT_THROW(BorrarVaca(101, 1), ErrorApp);
    // Every table except the dropped T_Partos, which is last in the list, still holds rows of cow
    // 101.
    for (const QString& t : tablasDeVaca.mid(0, tablasDeVaca.size() - 1)) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_GE(filas(t, QStringLiteral("Id_Vaca = 101")), 1);
    }
    EXPECT_EQ(filas(QStringLiteral("T_Cebo")), 3);
    EXPECT_FALSE(db.inTransaction());
}

}  // namespace
