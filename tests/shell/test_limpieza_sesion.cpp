/*
 * Tests the login cleanup and natural-year setup against a fresh CarpetaPrueba folder per test,
 * reading back its connection, settings and recorded messages. LimpiezaInicioSesion must convert
 * an older schema once and change nothing on a second run. It must write the schema mark only for
 * the database number it is given, and it must keep going when one step fails.
 * InicializarAniosNaturales must add empty yearly rows for each cow still in a herd, all or
 * nothing. The single-statement cycle repair must match a column-by-column reference, and missing
 * indexes must be recreated unless the file is read-only.
 */
#include "AppSettings.h"
#include "CarpetaPrueba.h"
#include "shell/AniosNaturales.h"
#include "shell/LimpiezaSesion.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Inserts one cycle row whose cow id doubles as its cycle id, with both disease flags Null so the
// repair has something to turn into 0; the optional column and value let a caller fill a column
// that only the old schema has.
void ciclo(db::Database& b, int vaca, const db::Value& desc, const db::Value& causa, const char* columnaDemora = nullptr,
           const db::Value& demora = {}) {
    db::Fields f{{"Id_Cubricion", vaca}, {"Id_Vaca", vaca}, {"Año_Ref", 2024}, {"N_Parto", 1},
                 {"EnfReprod", db::null}, {"Enfermendad", db::null}, {"DescEnfReprod", desc}, {"DescCausaPpal", causa}};
    // Appended only when a column is named, so the same helper serves a current schema that lacks
    // the old delay column.
    if (columnaDemora) f.push_back({columnaDemora, demora});
    b.insert("T_Cubriciones", f);
}

}  // namespace

TEST(LimpiezaSesion, BaseAntiguaSeConvierteYUnaSegundaVezNoCambiaNada) {
    CarpetaPrueba c;
    db::Database& b = c.abrirConexion();
    // The file is turned back into the older schema; the assertion below checks the downgrade took
    // before the rows that depend on the old column are written.
    volverAEsquemaAntiguo(b);
    ASSERT_TRUE(b.hasColumn("T_Cubriciones", "Desconocida"));
    // Cow 1 has a "0" description, a Null cause and 45 in the old delay column; cow 2 has a real
    // description, a "0" cause and no delay.
    ciclo(b, 1, "0", db::null, "Desconocida", 45);
    ciclo(b, 2, "Metritis", "0", "Desconocida", db::null);
    b.insert("T_Servicios", {{"Id_Vaca", 1}, {"Año_Ref", 2024}, {"N_Parto", 1}, {"N_Servicio", 1}});
    // One calving with N_Parto 0 and one with 2; the cleanup removes only the zero one, which is
    // why one row is left at the end.
    b.exec("INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto) VALUES (1, 1, 2024, 0), (2, 1, 2024, 2)");

    // The second argument picks the database number, so the mark written is Version_1; the test on
    // marks shows 0 writes Version_0 instead.
    limpieza::LimpiezaInicioSesion(b, 1);

    EXPECT_TRUE(QFileInfo(c.ruta("Temp")).isDir());
    EXPECT_TRUE(QFileInfo(c.ruta("BackUp")).isDir());
    EXPECT_EQ(ajustes::leer("Registro", "Version_1"), "309");
    EXPECT_FALSE(b.hasColumn("T_Cubriciones", "Desconocida"));
    // The old column is gone, DemoraServIPR is now the last column, and the next checks show its
    // value 45 was carried over for cow 1.
    EXPECT_EQ(b.columns("T_Cubriciones").last(), "DemoraServIPR");
    EXPECT_EQ(b.columns("T_Cebo").last(), "Cambiado");
    EXPECT_EQ(b.scalar("SELECT DemoraServIPR FROM T_Cubriciones WHERE Id_Vaca = 1").toText(), "45");
    // Both cycles had Null flags, so both now hold 0 in EnfReprod and Enfermendad.
    EXPECT_EQ(b.count("SELECT * FROM T_Cubriciones WHERE EnfReprod = 0 AND Enfermendad = 0"), 2);
    // A "0" description becomes Null, while a real text such as "Metritis" is kept.
    EXPECT_TRUE(b.scalar("SELECT DescEnfReprod FROM T_Cubriciones WHERE Id_Vaca = 1").isNull());
    EXPECT_EQ(b.scalar("SELECT DescEnfReprod FROM T_Cubriciones WHERE Id_Vaca = 2").toText(), "Metritis");
    // A Null principal cause becomes 0 and then, held as text, Null again.
    EXPECT_EQ(b.count("SELECT * FROM T_Cubriciones WHERE DescCausaPpal IS NULL"), 2);
    // Only the calving with N_Parto 2 survives.
    EXPECT_EQ(b.count("SELECT * FROM T_Partos"), 1);

    // Second login: the file is current; nothing changes and the values stay.
    b.exec("UPDATE T_Cubriciones SET DemoraServIPR = 30 WHERE Id_Vaca = 2");
    // The value is changed and the column list saved first, so a second conversion that copied the
    // old column again or rebuilt the table would show up as a changed list or a lost 30.
    const QStringList columnas = b.columns("T_Cubriciones");
    limpieza::LimpiezaInicioSesion(b, 1);
    EXPECT_EQ(b.columns("T_Cubriciones"), columnas);
    EXPECT_EQ(b.scalar("SELECT DemoraServIPR FROM T_Cubriciones WHERE Id_Vaca = 2").toText(), "30");
    EXPECT_EQ(b.scalar("SELECT DemoraServIPR FROM T_Cubriciones WHERE Id_Vaca = 1").toText(), "45");
    // Neither run showed any message box.
    EXPECT_TRUE(c.mensajes.vistos.empty());
}

TEST(LimpiezaSesion, MarcasDeEsquema) {
    struct Caso { const char* antes; const char* despues; };
    // Each pair is the mark before and after: a missing, empty, lower or unreadable mark ("308x"
    // reads as 308, "abc" as nothing) becomes "309", while a mark of 309 or more, such as "400b"
    // read as 400, is left exactly as written.
    const Caso casos[] = {{nullptr, "309"}, {"", "309"}, {"200", "309"}, {"308x", "309"}, {"abc", "309"},
                          {"309", "309"}, {"310", "310"}, {"400b", "400b"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.antes ? caso.antes : "(ausente)");
        // A fresh folder per case, so each case starts with no marks, as the Version_1 check
        // relies on.
        CarpetaPrueba c;
        if (caso.antes) ajustes::escribir("Registro", "Version_0", caso.antes);
        limpieza::actualizarMarcaEsquema(0);
        EXPECT_EQ(ajustes::leer("Registro", "Version_0"), caso.despues);
        EXPECT_EQ(ajustes::leer("Registro", "Version_1"), "");  // the other database's mark is not touched
    }
    // The number is read after leading spaces and up to the first non-digit: " 12 y más" gives 12.
    EXPECT_EQ(limpieza::valorMarca(" 12 y más"), 12);
}

TEST(LimpiezaSesion, UnPasoQueFallaNoDetieneLosDemas) {
    CarpetaPrueba c;
    db::Database& b = c.abrirConexion();
    // Without T_Servicios the steps that use it fail, yet the deletion of calvings with N_Parto 0
    // still runs and nothing is shown to the user.
    b.exec("DROP TABLE T_Servicios");
    b.exec("INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto) VALUES (1, 1, 2024, 0)");
    limpieza::LimpiezaInicioSesion(b, 0);
    EXPECT_EQ(b.count("SELECT * FROM T_Partos"), 0);
    EXPECT_TRUE(c.mensajes.vistos.empty());
}

// Three cows: 10 and 11 are active in herd 3, and 12 has a FechaBaja, so it is out of the herd.
class AniosNaturales : public ::testing::Test {
protected:
    void SetUp() override {
        b = &c.abrirConexion();
        b->exec("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, FechaBaja) VALUES (10, 3, NULL), (11, 3, NULL), (12, 4, '2025-03-01')");
    }
    // Counts one cow's rows in a table for the year under test; the table name is spliced with arg
    // because SQL cannot bind a table name as a parameter, while the cow is bound.
    std::int64_t filas(const char* tabla, int vaca) {
        return b->count(QStringLiteral("SELECT * FROM %1 WHERE Id_Vaca = ? AND \"AñoNat\" = 2026").arg(tabla), {vaca});
    }
    CarpetaPrueba c;
    db::Database* b = nullptr;
};

TEST_F(AniosNaturales, FilasVaciasParaCadaVacaEnElRebano) {
    // A row that already exists for cow 10; it must be neither duplicated nor overwritten.
    b->insert("T_IBRBVD", {{"Id_Ganadero", 3}, {"Id_Vaca", 10}, {"AñoNat", 2026}, {"VIBR", "Positiva"}});
    std::vector<std::pair<int, int>> avances;
    auto n = anios_naturales::InicializarAniosNaturales(*b, 2026, [&](int i, int t) { avances.emplace_back(i, t); });
    // Four tables times two active cows gives 8 rows, less the one that already existed, so 7 rows
    // are added.
    EXPECT_EQ(n, 7);
    for (const char* t : {"T_CCNATVACAS", "T_IBRBVD", "T_NEOSPIROSIS", "T_MAMIVACU"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(filas(t, 10), 1);
        EXPECT_EQ(filas(t, 11), 1);
        EXPECT_EQ(filas(t, 12), 0);  // removed from the herd
    }
    EXPECT_EQ(b->scalar("SELECT VIBR FROM T_IBRBVD WHERE Id_Vaca = 10").toText(), "Positiva");
    // The new rows take the herd from T_Vacas: cow 11 is in herd 3.
    EXPECT_EQ(b->scalar("SELECT Id_Ganadero FROM T_MAMIVACU WHERE Id_Vaca = 11").toText(), "3");
    EXPECT_TRUE(b->scalar("SELECT CCmar FROM T_CCNATVACAS WHERE Id_Vaca = 11").isNull());
    // Progress is reported as (step, total), starting at 0 of the four tables and ending at 4 of
    // 4.
    EXPECT_EQ(avances.front(), std::make_pair(0, 4));
    EXPECT_EQ(avances.back(), std::make_pair(4, 4));
    // A second run for the same year finds every row in place and returns 0.
    EXPECT_EQ(anios_naturales::InicializarAniosNaturales(*b, 2026), 0);  // the same year again adds nothing
}

TEST_F(AniosNaturales, SinVacasNoAnadeNada) {
    b->exec("DELETE FROM T_Vacas");
    EXPECT_EQ(anios_naturales::InicializarAniosNaturales(*b, 2026), 0);
}

TEST_F(AniosNaturales, UnFalloNoDejaNadaAMedias) {
    // Without T_MAMIVACU the call throws ErrorApp, and the tables that do exist are left with no
    // new rows for cow 10, so the work is undone as a whole.
    b->exec("DROP TABLE T_MAMIVACU");
    EXPECT_THROW(anios_naturales::InicializarAniosNaturales(*b, 2026), ErrorApp);
    EXPECT_EQ(filas("T_CCNATVACAS", 10), 0);
    EXPECT_EQ(filas("T_IBRBVD", 10), 0);
}

namespace {

// The cycles' repairs as separate statements, one per column, as the login
// ran them before they became one: the results must not change.
void repararColumnaAColumna(db::Database& b) {
    b.exec("UPDATE T_Cubriciones SET EnfReprod = 0 WHERE EnfReprod IS NULL");
    b.exec("UPDATE T_Cubriciones SET Enfermendad = 0 WHERE Enfermendad IS NULL");
    // Reads the declared type of DescCausaPpal: when the column is INTEGER (the older schema built
    // below), Null becomes 0; when it is TEXT, "0" becomes Null instead.
    const bool causaTexto = b.scalar("SELECT type FROM pragma_table_info('T_Cubriciones') WHERE name = 'DescCausaPpal'").toText() == "TEXT";
    if (!causaTexto) b.exec("UPDATE T_Cubriciones SET DescCausaPpal = 0 WHERE DescCausaPpal IS NULL");
    b.exec("DELETE FROM T_Partos WHERE N_Parto = 0");
    // Each description column has its text "0" set to Null; DescCausaPpal is included only when it
    // holds text.
    for (const char* c : {"DescEnfReprod", "DescEnfermedad", "Txt_Otra_Causa", "DescCausaPpal"})
        if (QString(c) != "DescCausaPpal" || causaTexto) b.exec(QString("UPDATE T_Cubriciones SET %1 = NULL WHERE %1 = '0'").arg(c));
}

// Every combination of the values the repairs look at, with their types.
void llenarCiclosYTerneros(db::Database& b) {
    // Every combination: 3 × 2 × 4 × 2 × 2 × 4 gives 384 cycles with ids 1 to 384, then four
    // calvings with ids 385 to 388; text "0", integer 0 and "00" are kept apart to catch any
    // confusion between them.
    const std::vector<db::Value> enf{db::null, 0, 1}, enfermedad{db::null, 1},
        desc{db::null, "0", "Metritis", 0}, descEnf{"0", "x"}, otra{"0", db::null}, causa{db::null, "0", "Otra", "00"};
    int id = 0;
    // All rows are inserted inside one transaction and committed together at the end.
    auto tx = b.transaction();
    for (const auto& a : enf) for (const auto& e : enfermedad) for (const auto& d : desc)
        for (const auto& de : descEnf) for (const auto& o : otra) for (const auto& c : causa) {
            ++id;
            b.insert("T_Cubriciones", {{"Id_Cubricion", id}, {"Id_Vaca", id}, {"Año_Ref", 2024}, {"N_Parto", 1},
                                       {"EnfReprod", a}, {"Enfermendad", e}, {"DescEnfReprod", d}, {"DescEnfermedad", de},
                                       {"Txt_Otra_Causa", o}, {"DescCausaPpal", c}});
        }
    for (const db::Value& n : {db::Value(0), db::Value(1), db::Value(db::null), db::Value("0")})
        b.insert("T_Partos", {{"Id_Parto", ++id}, {"Id_Vaca", 1}, {"Año_Ref", 2024}, {"N_Parto", n}});
    tx.commit();
}

// quote() keeps each value's type visible ('0' against 0 against NULL), so a repair that changed a
// type while keeping the digits would still differ.
QStringList contenido(db::Database& b) {
    QStringList filas;
    for (const auto& r : b.query("SELECT quote(EnfReprod), quote(Enfermendad), quote(DescEnfReprod), quote(DescEnfermedad),"
                                 " quote(Txt_Otra_Causa), quote(DescCausaPpal) FROM T_Cubriciones ORDER BY Id_Cubricion"))
        filas << QStringList{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5)}.join('|');
    for (const auto& r : b.query("SELECT Id_Parto, quote(N_Parto) FROM T_Partos ORDER BY Id_Parto"))
        filas << r.text(0) + ":" + r.text(1);
    return filas;
}

}  // namespace

// The cycles' repairs in one statement leave what the statements one by one
// left, on a current file and on one of the older schema whose principal
// cause holds numbers; on a current file the statement reads only the rows
// to mend, through the schema's index.
TEST(LimpiezaSesion, ReparacionEnUnaSentenciaComoColumnaAColumna) {
    // The comparison runs once on the current schema and once on the older one.
    for (bool antiguo : {false, true}) {
        SCOPED_TRACE(antiguo ? "esquema antiguo" : "esquema actual");
        CarpetaPrueba c;
        // Two files made the same way: one is repaired by the library, the other by the reference
        // statements.
        db::Database nueva = db::Database::open(c.crearBase("nueva.mdb"));
        db::Database referencia = db::Database::open(c.crearBase("referencia.mdb"));
        for (db::Database* b : {&nueva, &referencia}) {
            if (antiguo) {
                volverAEsquemaAntiguo(*b);
                // The older variant also loses the repair index, and its DescCausaPpal is
                // recreated as INTEGER so it holds numbers.
                b->execScript("DROP INDEX IX_T_Cubriciones_Reparar;"
                              "ALTER TABLE T_Cubriciones DROP COLUMN DescCausaPpal;"
                              "ALTER TABLE T_Cubriciones ADD COLUMN DescCausaPpal INTEGER;");
            }
            llenarCiclosYTerneros(*b);
        }
        const QStringList antes = contenido(nueva);
        limpieza::repararBaseDatos(nueva);
        repararColumnaAColumna(referencia);
        const QStringList esperado = contenido(referencia);
        EXPECT_EQ(contenido(nueva), esperado);
        // Guards the test itself: the fill left rows that the repair really changes.
        EXPECT_NE(antes, esperado);  // there was something to mend
        if (!antiguo) {
            QStringList plan;
            // On the current schema the repair statement's query plan must read T_Cubriciones
            // through IX_T_Cubriciones_Reparar and nothing else.
            for (const auto& r : nueva.query("EXPLAIN QUERY PLAN " + limpieza::sentenciaReparacionCiclos(nueva)))
                plan << r.text("detail");
            EXPECT_EQ(plan, QStringList{"SCAN T_Cubriciones USING INDEX IX_T_Cubriciones_Reparar"});
        }
    }
}

// A file from before an index was added gets it at the next login, with its
// rows as they were; a file that has every index is only read.
TEST(LimpiezaSesion, IndicesQueFaltanSeCrean) {
    CarpetaPrueba c;
    db::Database& b = c.abrirConexion("Base de Datos/BD_VacunoP.mdb");
    b.exec("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre, Crotal) VALUES (1, 3, 'Linda', 'ES1')");
    auto indices = [&] {
        QStringList l;
        // Lists each explicit index with its SQL; automatic indexes have a Null sql in
        // sqlite_master and are left out.
        for (const auto& r : b.query("SELECT name || ': ' || sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name"))
            l << r.text(0);
        return l;
    };
    const QStringList completos = indices();
    // Three indexes from different tables are dropped, then the login has to restore all of them
    // with the same SQL.
    b.execScript("DROP INDEX IX_T_Vacas_Selector; DROP INDEX IX_T_Partos_Reparar; DROP INDEX IX_Historial_Fecha;");
    limpieza::LimpiezaInicioSesion(b, 1);
    EXPECT_EQ(indices(), completos);
    // INDEXED BY fails when the named index is missing, so this proves the index exists and the
    // row is intact.
    EXPECT_EQ(b.scalar("SELECT Nombre FROM T_Vacas INDEXED BY IX_T_Vacas_Selector WHERE Id_Ganadero = 3").toText(), "Linda");
    // With every index present there is nothing to create, so the list of created names is empty.
    EXPECT_TRUE(limpieza::completarIndices(b).isEmpty());

    // Only for the tables the file has (Toros.mdb keeps five).
    db::Database toros = db::Database::open(c.ruta("Base de Datos/Toros.mdb"));
    toros.exec("DROP INDEX IX_T_Sementales_Ganadero");
    // The result names the indexes created, here only the one dropped from this file's own tables.
    EXPECT_EQ(limpieza::completarIndices(toros), QStringList{"IX_T_Sementales_Ganadero"});

    // A file SQLite may only read: nothing is made, nothing is said, the file stays.
    const QString ruta = c.crearBase("lectura.mdb");
    // The index is dropped while the file is still writable, then the file is made read-only and
    // its bytes are saved for comparison.
    db::Database::open(ruta).exec("DROP INDEX IX_T_Vacas_Crotal");
    hacerSoloLectura(ruta);
    const QByteArray antes = leerFichero(ruta);
    db::Database lectura = db::Database::open(ruta);
    EXPECT_TRUE(limpieza::completarIndices(lectura).isEmpty());
    limpieza::LimpiezaInicioSesion(lectura, 1);
    lectura.close();
    // Neither completarIndices nor the login changed a byte of the read-only file.
    EXPECT_EQ(leerFichero(ruta), antes);
    EXPECT_TRUE(c.mensajes.vistos.empty());
}
