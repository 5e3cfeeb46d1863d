/*
 * Checks db::Database on real SQLite files: failures to open, bound values, one statement per
 * call, cursors, prepared statements, error numbers with Spanish texts, nested transactions,
 * case-free comparison and LIKE beyond ASCII, backup, and a cursor whose reading fails midway.
 * BaseTemporal gives each test a fresh file in a temporary folder with a T_Vacas table whose
 * Nombre and Crotal compare with NOCASE, Crotal being indexed. Failures arrive as ErrorApp with a
 * number and a description; db::errorFromMessage turns SQLite's code and text into them.
 */
#include "db/Collations.h"
#include "CarpetaPrueba.h"
#include "db/Database.h"
#include "db/DbErrors.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using db::Database;

namespace {

class BaseTemporal : public ::testing::Test {
protected:
    void SetUp() override {
        // Database::create makes the file; the script adds the table with a non-ASCII column,
        // "AñoNat", and an index on Crotal.
        db = Database::create(dir.filePath("prueba.mdb"));
        db.execScript(
            "CREATE TABLE T_Vacas (Id_Vaca INTEGER PRIMARY KEY, Id_Ganadero INTEGER, Nombre TEXT COLLATE NOCASE,"
            " Crotal TEXT COLLATE NOCASE, Peso REAL, \"AñoNat\" INTEGER);"
            "CREATE INDEX IX_Crotal ON T_Vacas (Crotal);");
    }
    // Declared before db, so db is destroyed first and closes the file before the folder is
    // removed.
    QTemporaryDir dir;
    Database db;
};

}  // namespace

TEST(BaseDatos, AbrirUnFicheroQueNoExisteFallaYNoLoCrea) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("no_existe.mdb");
    try {
        // open never creates the file: a missing path throws kErrorAcceso and leaves nothing on
        // disk.
        Database::open(ruta);
        FAIL() << "debía fallar";
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), errores::kErrorAcceso);
    }
    EXPECT_FALSE(QFileInfo::exists(ruta));
}

TEST(BaseDatos, AbrirUnFicheroQueNoEsBaseDeDatosFalla) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("texto.mdb");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of text with no SQLite header, which open must refuse.
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_THROW(Database::open(ruta), ErrorApp);
}

TEST_F(BaseTemporal, ValoresEnlazadosLlegancomoSeEscribieron) {
    // Holds quotes, a semicolon and a comment marker; as a bound value it is stored and matched as
    // plain text.
    const QString hostil = "O'Brien\"; DROP TABLE T_Vacas; --";
    db.insert("T_Vacas", {{"Id_Vaca", 31001}, {"Nombre", hostil}, {"Peso", 412.5}, {"AñoNat", 2024}});
    auto fila = db.queryRow("SELECT * FROM T_Vacas WHERE Nombre = ?", {hostil});
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->text("nombre"), hostil);           // column names ignore ASCII case
    EXPECT_EQ(fila->text("ID_VACA"), "31001");         // keys read back as plain digits
    // A real reads as text with a decimal comma. A NULL reads as "" through text(), while isNull()
    // still tells it apart, and an unknown column throws.
    EXPECT_EQ(fila->text("Peso"), "412,5");
    EXPECT_EQ(fila->integer("AñoNat"), 2024);
    EXPECT_TRUE(fila->isNull("Crotal"));
    EXPECT_EQ(fila->text("Crotal"), "");
    EXPECT_THROW(fila->text("NoExiste"), ErrorApp);
    EXPECT_TRUE(db.hasTable("T_Vacas"));
}

// One statement per call: what follows it is read by SQLite itself, so
// blanks, comments and semicolons pass and any other statement (or text it
// cannot read) refuses the whole text before anything runs.
TEST_F(BaseTemporal, UnaSentenciaYNadaDetras) {
    // Trailing semicolons, blanks, a line comment and a block comment pass, even a comment holding
    // another statement.
    for (const char* bien : {"INSERT INTO T_Vacas (Id_Vaca) VALUES (1);", "INSERT INTO T_Vacas (Id_Vaca) VALUES (2) ;; \n",
                             "INSERT INTO T_Vacas (Id_Vaca) VALUES (3) -- nota",
                             "INSERT INTO T_Vacas (Id_Vaca) VALUES (4); /* nota; DELETE FROM T_Vacas */"})
        EXPECT_NO_THROW(db.exec(bien)) << bien;
    // Each of these is refused whole with kVariasSentencias: a second statement, one after a
    // comment line, one on a table that does not exist, and trailing text SQLite cannot read. None
    // of inserts 5 to 8 runs, so the count stays at 4.
    for (const char* mal : {"INSERT INTO T_Vacas (Id_Vaca) VALUES (5); DELETE FROM T_Vacas",
                            "INSERT INTO T_Vacas (Id_Vaca) VALUES (6); -- nota\nDELETE FROM T_Vacas",
                            "INSERT INTO T_Vacas (Id_Vaca) VALUES (7); DELETE FROM NoExiste", "INSERT INTO T_Vacas (Id_Vaca) VALUES (8); x"}) {
        try {
            db.exec(mal);
            ADD_FAILURE() << mal;
        } catch (const ErrorApp& e) {
            EXPECT_EQ(e.numero(), errores::kVariasSentencias) << mal;
        }
    }
    EXPECT_EQ(db.count("SELECT * FROM T_Vacas"), 4);
}

TEST_F(BaseTemporal, CursorRecorreYCuentaSinRecorrer) {
    for (int i = 1; i <= 5; ++i) db.insert("T_Vacas", {{"Id_Vaca", i}, {"Id_Ganadero", i % 2}});
    int vistos = 0;
    // query gives a cursor usable in a range for; Id_Ganadero = i % 2 makes ids 1, 3 and 5 the
    // matches.
    for (const auto& r : db.query("SELECT Id_Vaca FROM T_Vacas WHERE Id_Ganadero = ? ORDER BY Id_Vaca", {1})) {
        EXPECT_EQ(r.integer(0) % 2, 1);
        ++vistos;
    }
    EXPECT_EQ(vistos, 3);
    EXPECT_EQ(db.count("SELECT * FROM T_Vacas WHERE Id_Ganadero = ?", {1}), 3);
    auto c = db.query("SELECT Id_Vaca FROM T_Vacas WHERE Id_Vaca > 100");
    // A query with no rows is at eof as soon as it is made.
    EXPECT_TRUE(c.eof());
    // update returns the number of changed rows: ids 2 and 4 have Id_Ganadero 0.
    EXPECT_EQ(db.update("T_Vacas", {{"Nombre", "Rubia"}}, {{"Id_Ganadero", 0}}), 2);
    // Id 5 has Id_Ganadero 1, so its Nombre stayed NULL and scalar returns a null value.
    EXPECT_TRUE(db.scalar("SELECT Nombre FROM T_Vacas WHERE Id_Vaca = 5").isNull());
}

// A statement keeps the texts bound to it for as long as it needs them:
// reused with new texts, and read after the values given to it are gone.
TEST_F(BaseTemporal, TextosEnlazadosVivenMientrasLaSentencia) {
    // One prepared statement runs three times with new values; row i's Crotal is "ÑANDÚ-i"
    // repeated i times.
    auto insertar = db.prepare("INSERT INTO T_Vacas (Id_Vaca, Nombre, Crotal) VALUES (?, ?, ?)");
    for (int i = 1; i <= 3; ++i)
        insertar.run({i, QString("Vaca %1").arg(i), QString("ÑANDÚ-%1").arg(i).repeated(i)});
    auto cursor = [&] {
        // Lowercase while the stored text is uppercase, so row 2 matches only if Crotal's NOCASE
        // folds Ñ and Ú.
        const QString buscado = QString("ñandú-2").repeated(2);  // gone before the rows are read
        return db.query("SELECT Nombre FROM T_Vacas WHERE Crotal = ? OR Nombre = ?", {buscado, QString("Vaca 3")});
    }();
    QStringList nombres;
    for (const auto& r : cursor) nombres << r.text(0);
    EXPECT_EQ(nombres, (QStringList{"Vaca 2", "Vaca 3"}));
}

TEST_F(BaseTemporal, ErroresDeLaBaseLlevanNumeroYTexto) {
    db.insert("T_Vacas", {{"Id_Vaca", 1}});
    try {
        db.insert("T_Vacas", {{"Id_Vaca", 1}});
        FAIL();
    } catch (const ErrorApp& e) {
        // 19 is SQLite's constraint code, kept as the error number for the repeated key.
        EXPECT_EQ(e.numero(), 19);  // constraint
        EXPECT_FALSE(e.descripcion().isEmpty());
    }
    EXPECT_THROW(db.exec("SELECT * FROM NoExiste"), ErrorApp);
    // A "?" with no value given throws.
    EXPECT_THROW(db.exec("SELECT ?", {}), ErrorApp);             // a missing parameter is an error
    EXPECT_THROW(db.exec("DELETE FROM T_Vacas; DELETE FROM T_Vacas"), ErrorApp);  // one statement per call
    // None of the failed calls changed anything: the one row remains.
    EXPECT_EQ(db.count("SELECT * FROM T_Vacas"), 1);
}

// The errors a user meets speak Spanish and keep SQLite's number; any other
// keeps SQLite's own text.
TEST(BaseDatos, DescripcionesDeErroresEnEspanol) {
    // rc may be an extended SQLite code; numero keeps its low byte, so 1032 reports 8 and 1299
    // reports 19. Known messages become Spanish and keep any table or column they name. Others,
    // such as a syntax error, a datatype mismatch or a trigger's own text, pass through unchanged.
    struct Caso { int rc; const char* sqlite; long numero; const char* descripcion; };
    const Caso casos[] = {
        {5, "database is locked", 5, "La base de datos está en uso por otro proceso; inténtelo de nuevo"},
        {6, "database table is locked", 6, "La base de datos está en uso por otro proceso; inténtelo de nuevo"},
        {8, "attempt to write a readonly database", 8, "La base de datos es de solo lectura: no se puede modificar"},
        {1032, "attempt to write a readonly database", 8, "La base de datos es de solo lectura: no se puede modificar"},
        {1, "no such table: T_Vacas", 1, "La base de datos no tiene la tabla T_Vacas"},
        {1, "no such column: AñoNat", 1, "La base de datos no tiene la columna AñoNat"},
        {1, "table T_Cebo has no column named Cambiado", 1, "La tabla T_Cebo no tiene la columna Cambiado"},
        {1, "near \"SELEC\": syntax error", 1, "near \"SELEC\": syntax error"},
        {13, "database or disk is full", 13, "No queda espacio en el disco para la base de datos"},
        {11, "database disk image is malformed", 11, "El fichero de la base de datos está dañado"},
        {26, "file is not a database", 26, "El fichero no es una base de datos"},
        {10, "disk I/O error", 10, "Error de lectura o escritura en el fichero de la base de datos"},
        {14, "unable to open database file", 14, "No se puede abrir el fichero de la base de datos"},
        {19, "UNIQUE constraint failed: T_Vacas.Id_Vaca", 19, "Ya existe un registro con esa clave (T_Vacas.Id_Vaca)"},
        {19, "NOT NULL constraint failed: T_Servicios.N_Parto", 19, "Falta un valor obligatorio (T_Servicios.N_Parto)"},
        {1299, "NOT NULL constraint failed: T_Servicios.N_Parto", 19, "Falta un valor obligatorio (T_Servicios.N_Parto)"},
        {19, "CHECK constraint failed: peso", 19, "El registro infringe una clave o una restricción de la tabla"},
        {19, "FOREIGN KEY constraint failed", 19, "El registro infringe una clave o una restricción de la tabla"},
        {19, "disco lleno", 19, "disco lleno"},  // a trigger's own text
        {20, "datatype mismatch", 20, "datatype mismatch"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sqlite);
        const ErrorApp e = db::errorFromMessage(c.rc, QString::fromUtf8(c.sqlite));
        EXPECT_EQ(e.numero(), c.numero);
        EXPECT_EQ(e.descripcion(), QString::fromUtf8(c.descripcion));
    }
}

// The same through real statements, scripts and a file SQLite may only read.
TEST_F(BaseTemporal, ErroresRealesEnEspanol) {
    // Turns a call into "number ... description", or "sin error" when nothing throws, so each
    // expectation checks both at once.
    auto descripcion = [](auto&& f) {
        try {
            f();
        } catch (const ErrorApp& e) {
            return QString::number(e.numero()) + " ... " + e.descripcion();
        }
        return QString("sin error");
    };
    db.insert("T_Vacas", {{"Id_Vaca", 1}});
    EXPECT_EQ(descripcion([&] { db.insert("T_Vacas", {{"Id_Vaca", 1}}); }),
              "19 ... Ya existe un registro con esa clave (T_Vacas.Id_Vaca)");
    EXPECT_EQ(descripcion([&] { db.exec("SELECT * FROM T_Partos"); }), "1 ... La base de datos no tiene la tabla T_Partos");
    // execScript reports the same translated error as exec.
    EXPECT_EQ(descripcion([&] { db.execScript("UPDATE T_Vacas SET Sexo = 1;"); }),
              "1 ... La base de datos no tiene la columna Sexo");
    db.close();
    // After this the file still opens and reads one row, while a delete fails with 8.
    hacerSoloLectura(dir.filePath("prueba.mdb"));
    db = Database::open(dir.filePath("prueba.mdb"));
    EXPECT_EQ(db.count("SELECT * FROM T_Vacas"), 1);
    EXPECT_EQ(descripcion([&] { db.exec("DELETE FROM T_Vacas"); }),
              "8 ... La base de datos es de solo lectura: no se puede modificar");
}

// Transactions nest. An inner one left without commit undoes only its own insert. A committed
// inner one keeps its row only until the outer one ends, and the outer one without commit undoes
// all.
TEST_F(BaseTemporal, TransaccionSinConfirmarSeDeshace) {
    {
        auto tx = db.transaction();
        db.insert("T_Vacas", {{"Id_Vaca", 1}});
        {
            auto interior = db.transaction();
            db.insert("T_Vacas", {{"Id_Vaca", 2}});
        }  // the inner part rolls back alone
        EXPECT_EQ(db.count("SELECT * FROM T_Vacas"), 1);
        {
            auto interior = db.transaction();
            db.insert("T_Vacas", {{"Id_Vaca", 3}});
            interior.commit();
        }
        EXPECT_EQ(db.count("SELECT * FROM T_Vacas"), 2);
    }  // no commit: everything goes
    EXPECT_EQ(db.count("SELECT * FROM T_Vacas"), 0);
    // After the outer scope no transaction is left open.
    EXPECT_FALSE(db.inTransaction());
    {
        auto tx = db.transaction();
        db.insert("T_Vacas", {{"Id_Vaca", 4}});
        tx.commit();
    }
    EXPECT_EQ(db.count("SELECT * FROM T_Vacas"), 1);
}

TEST_F(BaseTemporal, TextoSinMayusculasTambienFueraDeAscii) {
    db.insert("T_Vacas", {{"Id_Vaca", 1}, {"Nombre", "G-Culón"}, {"Crotal", "ES0123"}});
    db.insert("T_Vacas", {{"Id_Vaca", 2}, {"Nombre", "Ñandú"}, {"Crotal", "es0456"}});
    // NOCASE here folds capitals beyond ASCII, so g-CULÓN finds G-Culón, while G-Culon without the
    // accent finds nothing.
    EXPECT_EQ(db.scalar("SELECT Id_Vaca FROM T_Vacas WHERE Nombre = ?", {"g-CULÓN"}).toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT Id_Vaca FROM T_Vacas WHERE Nombre = ?", {"ñANDÚ"}).toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT Id_Vaca FROM T_Vacas WHERE Crotal = ?", {"ES0456"}).toInt(), 2);  // through the index
    EXPECT_EQ(db.count("SELECT * FROM T_Vacas WHERE Nombre = ?", {"G-Culon"}), 0);  // accents still count
}

TEST(Colaciones, OrdenEspanolYSinMayusculas) {
    QStringList nombres{"Zamora", "ñu", "Nube", "álamo", "Oso", "abeto"};
    // compararEspanol ignores case, puts á beside a and places ñ as its own letter between n and
    // o.
    std::sort(nombres.begin(), nombres.end(), [](const QString& a, const QString& b) { return db::compararEspanol(a, b) < 0; });
    EXPECT_EQ(nombres, (QStringList{"abeto", "álamo", "Nube", "ñu", "Oso", "Zamora"}));

    auto cmp = [](const char* a, const char* b) {
        // Takes byte pointers with their lengths, as a collation compares; the UTF-8 Ó and ó fold
        // equal while o and ó differ.
        return db::compararSinMayusculas(a, static_cast<int>(strlen(a)), b, static_cast<int>(strlen(b)));
    };
    EXPECT_EQ(cmp("ABC", "abc"), 0);
    EXPECT_EQ(cmp("CULÓN", "culón"), 0);
    // A prefix sorts before the longer text.
    EXPECT_LT(cmp("ab", "abc"), 0);
    EXPECT_GT(cmp("abd", "ABC"), 0);
    EXPECT_NE(cmp("culon", "culón"), 0);
}

TEST_F(BaseTemporal, CopiaCompletaConLaBaseAbierta) {
    db.insert("T_Vacas", {{"Id_Vaca", 7}, {"Nombre", "Pinta"}});
    const QString copia = dir.filePath("copia.mdb");
    // backupTo copies while db stays open; the copy holds both the rows and the schema.
    db.backupTo(copia);
    Database otra = Database::open(copia);
    EXPECT_EQ(otra.scalar("SELECT Nombre FROM T_Vacas WHERE Id_Vaca = 7").toText(), "Pinta");
    EXPECT_TRUE(otra.hasColumn("T_Vacas", "AñoNat"));
    EXPECT_FALSE(otra.hasColumn("T_Vacas", "AÑONAT_X"));
}

// LIKE folds case for every letter, keeps its wildcards and honours ESCAPE,
// both through SQL and as a plain function.
TEST_F(BaseTemporal, ComoSinMayusculasTambienFueraDeAscii) {
    struct Caso { const char* texto; const char* patron; bool coincide; };
    // "%" matches any run, the empty one too, and "_" matches one character, Ó counting as one.
    // Accents are not folded, and "\" escapes %, _ and itself; a pattern ending in a lone escape
    // matches nothing.
    const Caso casos[] = {
        {"Ñandú", "ñAN%", true},     {"ÑANDÚ", "%dú", true},       {"Ñandú", "%du", false},  // accents count
        {"G-Culón", "g-cul_n", true}, {"G-Culón", "G-CUL__N", false}, {"abc", "a%c", true},
        {"abc", "%", true},           {"", "%", true},               {"", "_", false},
        {"aXbXc", "%x%x%c", true},    {"mississippi", "%sip%", true}, {"mississippi", "%sipx%", false},
        {"50%", "50\\%", true},        {"500", "50\\%", false},        {"a_b", "a\\_b", true},
        {"axb", "a\\_b", false},       {"a\\b", "a\\\\b", true},       {"abc", "abc\\", false},
    };
    int id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " LIKE " + c.patron);
        const QString texto = QString::fromUtf8(c.texto), patron = QString::fromUtf8(c.patron);
        // The same pattern goes through comoSinMayusculas directly and through SQL LIKE on a
        // stored row; both must agree case by case.
        EXPECT_EQ(db::comoSinMayusculas(texto, patron, QLatin1Char('\\')), c.coincide);
        db.insert("T_Vacas", {{"Id_Vaca", ++id}, {"Nombre", texto}});
        EXPECT_EQ(db.count("SELECT * FROM T_Vacas WHERE Id_Vaca = ? AND Nombre LIKE ? ESCAPE '\\'", {id, patron}),
                  c.coincide ? 1 : 0);
    }
    // Without ESCAPE a backslash is an ordinary letter; Null gives Null.
    EXPECT_EQ(db.scalar("SELECT 'a\\b' LIKE 'A\\B'").toInt(), 1);
    EXPECT_TRUE(db.scalar("SELECT NULL LIKE 'a'").isNull());
    EXPECT_TRUE(db.scalar("SELECT 'a' LIKE NULL").isNull());
    // A number on the left is matched by its text.
    EXPECT_EQ(db.scalar("SELECT 12345 LIKE '%45'").toInt(), 1);
    // An ESCAPE longer than one character is an error.
    EXPECT_THROW(db.scalar("SELECT 'a' LIKE 'a' ESCAPE 'xy'"), ErrorApp);
}

TEST_F(BaseTemporal, UnaLecturaQueFallaAMitadTerminaYNoEmpiezaOtraVez) {
    // Rows 1 and 2 read. Row 3 takes abs of the smallest 64-bit integer, which SQLite reports as
    // an integer overflow, so reading that row throws.
    auto c = db.query("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 5) "
                      "SELECT CASE WHEN x = 3 THEN abs(-9223372036854775807 - 1) ELSE x END FROM n");
    std::vector<std::int64_t> leidos;
    try {
        for (; !c.eof(); c.next()) leidos.push_back(c.integer(0));
        FAIL() << "the third row must fail";
    } catch (const ErrorApp&) {
    }
    EXPECT_EQ(leidos, (std::vector<std::int64_t>{1, 2}));
    // After the failure the cursor stays at eof, and next() does not start the query again.
    EXPECT_TRUE(c.eof());
    c.next();
    EXPECT_TRUE(c.eof());
}
