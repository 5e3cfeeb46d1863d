// The schema every database file carries, as the writer builds it.
#include "CarpetaPrueba.h"
#include "EscritorBases.h"
#include "shell/EsquemaPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every table the program names, in no particular order.
const QStringList kTablas{
    "Historial", "Claves", "T_Tetos", "T_Nucleos",
    "T_Veterinarios", "T_Sementales", "T_PatologiaSem", "T_PatologiaSemR",
    "T_Ganaderos", "T_Direcciones", "T_Cebo", "T_IPR", "T_PastosComunales", "T_AbonadoSuperficie",
    "T_AlimentacionInvernal", "T_Vacunaciones", "T_FechasVacu", "T_SistemaProduccion",
    "T_Vacas", "T_Mamitis", "T_MAMIVACU", "T_CCVacas", "T_CCNATVACAS", "T_IBRBVD", "T_R_IBRBVD",
    "T_NEOSPIROSIS", "T_R_NEOSPIROSIS",
    "T_Cubriciones", "T_Servicios", "T_Partos",
    "X_Selector", "X_Temp", "X_Temp1", "X_Temp2", "X_TempGraph", "X_Tmp3", "X_Tmp4", "X_Tmp5", "X_Tmp6",
    "X_Tmp7", "X_Tmp8", "X_Tmp9", "X_Tmp10",
};

// Takes the list by value and sorts that copy, so two table lists compare equal whatever order
// SQLite returns them in.
QStringList ordenadas(QStringList l) {
    l.sort();
    return l;
}

// Lists every object of type 'table' in sqlite_master, sorted, so an extra or missing table makes
// the comparison with kTablas fail.
QStringList tablasDe(db::Database& base) {
    QStringList t;
    for (const auto& r : base.query("SELECT name FROM sqlite_master WHERE type = 'table'")) t << r.text(0);
    return ordenadas(t);
}

// The full declaration of a table's columns: name, type, not-null, default, key.
QStringList declaracion(db::Database& base, const QString& tabla) {
    QStringList d;
    for (const auto& r : base.query("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)", {tabla}))
        d << QStringList{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4)}.join('|');
    return d;
}

// Indexes with a NULL sql are the ones SQLite makes for PRIMARY KEY and UNIQUE constraints; they
// are left out, which keeps only explicitly created indexes. The list is sorted because
// sqlite_master order is not fixed.
QStringList indices(db::Database& base, const QString& tabla) {
    QStringList l;
    for (const auto& r : base.query("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
                                    {tabla}))
        l << r.text(0);
    return ordenadas(l);
}

// Files live under the test folder's "Base de Datos" subfolder.
db::Database abrir(const CarpetaPrueba& c, const QString& fichero) {
    return db::Database::open(c.ruta("Base de Datos/" + fichero));
}

}  // namespace

// Both main files must hold exactly the kTablas set, and so must the list the program reads from
// its own schema. Toros.mdb has its own list and an empty T_Ganaderos.
TEST(Esquema, CadaFicheroLlevaSusTablas) {
    CarpetaPrueba c;
    for (const char* f : {"BD_VacunoC.mdb", "BD_VacunoP.mdb"}) {
        auto base = abrir(c, f);
        EXPECT_EQ(tablasDe(base), ordenadas(kTablas)) << f;
    }
    EXPECT_EQ(ordenadas(esquema::tablas()), ordenadas(kTablas));  // what the program itself reads of the script
    auto toros = abrir(c, "Toros.mdb");
    EXPECT_EQ(tablasDe(toros), ordenadas(esquema::tablasToros()));
    EXPECT_EQ(toros.count("SELECT * FROM T_Ganaderos"), 0);
}

// Each table Toros.mdb shares must have the same column declarations and index statements as in
// BD_VacunoC.mdb. SCOPED_TRACE puts the table name on any failure.
TEST(Esquema, TorosDeclaraSusTablasComoLasDemasBases) {
    CarpetaPrueba c;
    auto colectiva = abrir(c, "BD_VacunoC.mdb");
    auto toros = abrir(c, "Toros.mdb");
    for (const QString& t : esquema::tablasToros()) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(declaracion(toros, t), declaracion(colectiva, t));
        EXPECT_EQ(indices(toros, t), indices(colectiva, t));
    }
}

// The names carry Ñ and similar letters, so they are written as UTF-8 literals and converted with
// fromUtf8 before lookup.
TEST(Esquema, NombresExactosYColumnasAnadidasAlFinal) {
    CarpetaPrueba c;
    auto base = abrir(c, "BD_VacunoC.mdb");
    const std::pair<const char*, const char*> columnas[] = {
        {"T_Cubriciones", "Año_Ref"}, {"T_Servicios", "Año_Ref"}, {"T_Partos", "Año_Ref"},
        {"T_Cebo", "AñoRef"}, {"T_CCVacas", "AñoRef"}, {"T_R_IBRBVD", "AñoRef"}, {"T_R_NEOSPIROSIS", "AñoRef"},
        {"T_MAMIVACU", "AñoNat"}, {"T_CCNATVACAS", "AñoNat"}, {"T_IBRBVD", "AñoNat"}, {"T_NEOSPIROSIS", "AñoNat"},
        {"T_IPR", "AñoNatural"}, {"T_SistemaProduccion", "AñoNatural"}, {"T_Vacas", "ObsControlRebaño"},
        {"T_Cubriciones", "DemoraPreñez"}, {"T_Cubriciones", "Enfermendad"}, {"T_Vacas", "RegSanMAdre"},
        {"T_PatologiaSem", "ANatural"}, {"T_Vacunaciones", "Paramunidad"}, {"T_Partos", "DESTINOTERNERO"},
    };
    // The structured binding splits each pair into table and column. The message names both on
    // failure.
    for (const auto& [t, col] : columnas) EXPECT_TRUE(base.hasColumn(t, QString::fromUtf8(col))) << t << "." << col;

    // DemoraServIPR must be the last of the 56 columns of T_Cubriciones, and Desconocida must be
    // gone; the upgrade test below depends on this layout.
    EXPECT_EQ(base.columns("T_Cubriciones").last(), "DemoraServIPR");
    EXPECT_EQ(base.columns("T_Cubriciones").size(), 56);
    EXPECT_FALSE(base.hasColumn("T_Cubriciones", "Desconocida"));
    // Cambiado must close the column list of T_Cebo.
    EXPECT_EQ(base.columns("T_Cebo").last(), "Cambiado");
    // Historial and T_Direcciones are compared column for column, order included.
    EXPECT_EQ(base.columns("Historial"), (QStringList{"Equipo", "Fecha", "Operacion"}));
    EXPECT_EQ(base.columns("T_Direcciones"),
              (QStringList{"Id_Direccion", "Id_GV", "Direccion", "Complemento", "Codigo_Postal", "Localidad",
                           "Provincia", "TelefonoP", "TelefonoM", "Email", "FAX"}));
    // Columns that joined queries name without their table exist only in one table of the join.
    EXPECT_FALSE(base.hasColumn("T_Direcciones", "Id_Ganadero"));
    // None of these columns of the cycle and calving tables may also exist in T_Vacas.
    for (const char* col : {"Año_Ref", "N_Parto", "IEPc", "Muere", "GDestete", "EdadDestete"})
        EXPECT_FALSE(base.hasColumn("T_Vacas", QString::fromUtf8(col))) << col;
}

// Both main files come with the same four teats, one vet and farm 1, and with Claves and T_Nucleos
// empty.
TEST(Esquema, ContenidoFijo) {
    CarpetaPrueba c;
    for (const char* f : {"BD_VacunoC.mdb", "BD_VacunoP.mdb"}) {
        SCOPED_TRACE(f);
        auto base = abrir(c, f);
        QStringList tetos;
        for (const auto& r : base.query("SELECT Id_Teto, DescTeto FROM T_Tetos ORDER BY Id_Teto"))
            tetos << r.text(0) + " " + r.text(1);
        EXPECT_EQ(tetos, (QStringList{"1 Anterior Izq.", "2 Anterior Der.", "3 Posterior Izq.", "4 Posterior Der."}));
        // The stored name is matched here in lower case; the sample-data test matches it in upper
        // case, so NombreVet compares without regard to case.
        EXPECT_EQ(base.count("SELECT * FROM T_Veterinarios WHERE NombreVet = 'orbena'"), 1);
        auto granja1 = base.queryRow("SELECT TorosComun, Id_Veterinario FROM T_Ganaderos WHERE Id_Ganadero = 1");
        ASSERT_TRUE(granja1);
        // Farm 1 stores "Sí" with a lower-case í.
        EXPECT_EQ(granja1->text(0), QString::fromUtf8("Sí"));
        // Matching it with "SÍ" must still find the row, so the comparison on TorosComun also
        // folds the case of accented letters, not only ASCII.
        EXPECT_EQ(base.count("SELECT * FROM T_Ganaderos WHERE TorosComun = ?", {QString::fromUtf8("SÍ")}), 1);
        EXPECT_EQ(base.count("SELECT * FROM Claves"), 0);
        EXPECT_EQ(base.count("SELECT * FROM T_Nucleos"), 0);
    }
}

TEST(Esquema, LosValoresSeLeenComoSeEscriben) {
    CarpetaPrueba c;
    auto base = abrir(c, "BD_VacunoC.mdb");
    // A key given as text or as a whole real reads back as plain digits.
    base.exec("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Crotal) VALUES (?, ?, ?)", {"31001", 31.0, QString::fromUtf8("ÑANDÚ-1")});
    // The lookup uses the lower-case form, so Crotal matching also ignores the case of Ñ and Ú.
    auto vaca = base.queryRow("SELECT Id_Vaca, Id_Ganadero FROM T_Vacas WHERE Crotal = ?", {QString::fromUtf8("ñandú-1")});
    ASSERT_TRUE(vaca);
    EXPECT_EQ(vaca->text(0), "31001");
    EXPECT_EQ(vaca->text(1), "31");
    // The real 31.0 must come back as an integer, so the column's affinity converts whole reals.
    EXPECT_TRUE(vaca->value(1).isInteger());

    // A cycle made with its key alone reads "not complete"; the other flags stay empty.
    base.exec("INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto) VALUES (1, 31001, 2024, 0)");
    auto ciclo = base.queryRow("SELECT DatosCompletos, EnfReprod, Enfermendad, Aborto, DemoraServIPR FROM T_Cubriciones");
    ASSERT_TRUE(ciclo);
    // DatosCompletos, EnfReprod and Enfermendad each default to 0, giving "000".
    EXPECT_EQ(ciclo->text(0) + ciclo->text(1) + ciclo->text(2), "000");
    EXPECT_TRUE(ciclo->isNull(3));
    EXPECT_TRUE(ciclo->isNull(4));
    base.exec("INSERT INTO T_Partos (Id_Parto, Id_Vaca) VALUES (1, 31001)");
    // T_Partos defaults DatosCompletos to 0 as well, while EdadDestete and Cambiado in T_Cebo stay
    // NULL.
    EXPECT_EQ(base.scalar("SELECT DatosCompletos FROM T_Partos").toText(), "0");
    EXPECT_TRUE(base.scalar("SELECT EdadDestete FROM T_Partos").isNull());
    base.exec("INSERT INTO T_Cebo (Id_Cebo, Id_Ganadero) VALUES (1, 31)");
    EXPECT_TRUE(base.scalar("SELECT Cambiado FROM T_Cebo").isNull());

    // The key parts of a cycle and of a service cannot be left empty.
    EXPECT_THROW(base.exec("INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref) VALUES (2, 31001, 2024)"), ErrorApp);
    EXPECT_THROW(base.exec("INSERT INTO T_Servicios (Id_Vaca, Año_Ref, N_Servicio) VALUES (31001, 2024, 1)"), ErrorApp);

    // Report tables keep what they are given: numbers in text columns as text,
    // mixed columns as written, and nothing where nothing was written.
    base.exec("INSERT INTO X_Temp (C5, N1) VALUES (?, ?)", {2005, 12.5});
    auto x = base.queryRow("SELECT typeof(C5), C5, N1, N2 FROM X_Temp");
    // Text affinity turns 2005 into the text "2005", as typeof shows.
    EXPECT_EQ(x->text(0), "text");
    EXPECT_EQ(x->text(1), "2005");
    EXPECT_EQ(x->real(2), 12.5);
    EXPECT_TRUE(x->isNull(3));
    // A parenthesised number and a comma decimal do not look like numbers to SQLite, so "( 3 )"
    // and "1,5" are kept as text. 412 stays an integer, giving "text integer text 1,5".
    base.exec("INSERT INTO X_Tmp6 (N, N1, N2) VALUES (?, ?, ?)", {"( 3 )", 412, "1,5"});
    auto inv = base.queryRow("SELECT typeof(N), typeof(N1), typeof(N2), N2 FROM X_Tmp6");
    EXPECT_EQ(QStringList({inv->text(0), inv->text(1), inv->text(2), inv->text(3)}).join(' '), "text integer text 1,5");
}

// The statements the program runs most find their rows through an index.
TEST(Esquema, LasBusquedasUsanIndices) {
    // Each statement is run through EXPLAIN QUERY PLAN, and every step it reports is checked.
    CarpetaPrueba c;
    auto base = abrir(c, "BD_VacunoC.mdb");
    const char* consultas[] = {
        "SELECT * FROM T_Vacas WHERE Id_Vaca = 1",
        "SELECT * FROM T_Vacas WHERE Id_Ganadero = 1 ORDER BY Id_Vaca",
        "SELECT * FROM T_Vacas WHERE Crotal = 'x'",
        "SELECT * FROM T_Cubriciones WHERE Id_Vaca = 1 AND Año_Ref = 2 AND N_Parto = 3",
        "SELECT * FROM T_Cubriciones WHERE Id_Vaca = 1 ORDER BY Año_Ref DESC, N_Parto DESC",
        "SELECT max(Id_Cubricion) FROM T_Cubriciones",
        "SELECT * FROM T_Servicios WHERE Id_Vaca = 1 AND Año_Ref = 2 AND N_Parto = 3 ORDER BY N_Servicio",
        "SELECT * FROM T_Servicios WHERE Id_Semental = 1",
        "SELECT * FROM T_Partos WHERE Id_Parto = 1",
        "SELECT * FROM T_Partos WHERE Id_Vaca = 1 AND Año_Ref = 2 AND N_Parto = 3",
        "SELECT * FROM T_Partos WHERE Id_Semental = 1",
        "SELECT * FROM T_Partos WHERE Id_Cebo = 1",
        "DELETE FROM T_Partos WHERE N_Parto = 0",
        "SELECT * FROM T_Cebo WHERE Id_Cebo = 1 AND Id_Ganadero = 2",
        "SELECT * FROM T_Cebo WHERE Id_Ganadero = 2 AND AñoRef = 2024",
        "SELECT * FROM T_Cebo WHERE Id_Parto = 1",
        "SELECT * FROM T_Cebo WHERE Id_Vaca = 1",
        "SELECT * FROM T_Ganaderos WHERE Id_Veterinario = 1",
        "SELECT * FROM T_Direcciones WHERE Id_Direccion = 1",
        "SELECT * FROM T_Direcciones WHERE Id_GV = 1",
        "SELECT * FROM T_Veterinarios WHERE Usuario = 'x'",
        "SELECT * FROM T_Sementales WHERE Id_Ganadero = 1 ORDER BY NombreC",
        "SELECT * FROM T_PatologiaSem WHERE Id_Animal = 1 ORDER BY ANatural DESC",
        "SELECT * FROM T_PatologiaSemR WHERE Id_Animal = 1",
        "SELECT * FROM T_Mamitis WHERE Id_Vaca = 1",
        "SELECT * FROM T_IBRBVD WHERE Id_Vaca = 1 AND AñoNat = 2024",
        "SELECT * FROM T_NEOSPIROSIS WHERE Id_Ganadero = 1",
        "SELECT * FROM T_CCVacas WHERE Id_Vaca = 1 AND AñoRef = 2 AND NumParto = 3",
        "SELECT * FROM T_R_IBRBVD WHERE Id_Ganadero = 1",
        "SELECT * FROM T_IPR WHERE Id_Ganadero = 1 ORDER BY AñoNatural",
        "SELECT * FROM T_FechasVacu WHERE Id_Ganadero = 1 ORDER BY Ln",
        "SELECT * FROM Historial WHERE Fecha < '2024-01-01'",
    };
    for (const char* sql : consultas) {
        for (const auto& r : base.query(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(sql))) {
            const QString paso = r.text("detail");
            // A step like "SCAN T_Vacas" reads the whole table and fails. "SCAN T_Vacas USING
            // INDEX ..." walks an index and passes.
            const bool recorreTodo = paso.startsWith("SCAN") && !paso.contains("USING");
            // "TEMP B-TREE" means SQLite sorts or groups in a temporary structure because no index
            // gives the order, so an ORDER BY not served by an index also fails.
            EXPECT_FALSE(recorreTodo || paso.contains("TEMP B-TREE")) << sql << " -> " << paso.toStdString();
        }
    }
}

// The second script path does not exist, so crearBase must throw.
TEST(Esquema, UnGuionQueFaltaNoDejaFichero) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("nueva.mdb");
    escritor::FicheroBase f{"nueva.mdb", {carpetaEsquema() + "/schema.sql", dir.filePath("no_existe.sql")}, {}};
    EXPECT_THROW(escritor::crearBase(ruta, f), ErrorApp);
    // The folder must then hold no files at all, not even a partly written nueva.mdb.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// An older file, once the login has added its columns, reads column for
// column as a new one, so rows copied by position keep their meaning.
TEST(Esquema, EsquemaAntiguoYSuActualizacion) {
    CarpetaPrueba c;
    auto nueva = abrir(c, "BD_VacunoC.mdb");
    auto vieja = db::Database::open(c.crearBase("antigua.mdb"));
    volverAEsquemaAntiguo(vieja);
    EXPECT_TRUE(vieja.hasColumn("T_Cubriciones", "Desconocida"));
    EXPECT_FALSE(vieja.hasColumn("T_Cubriciones", "DemoraServIPR"));
    EXPECT_FALSE(vieja.hasColumn("T_Cebo", "Cambiado"));
    EXPECT_EQ(vieja.columns("T_Cubriciones").size(), nueva.columns("T_Cubriciones").size());

    // A row with Desconocida = 1 lets the test follow its value through the upgrade.
    vieja.exec("INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto, Desconocida) VALUES (1, 2, 2020, 1, 1)");
    // The new column is added at the end, the old value is copied into it, then the old column is
    // dropped.
    vieja.execScript("ALTER TABLE T_Cubriciones ADD COLUMN DemoraServIPR INTEGER;"
                     "UPDATE T_Cubriciones SET DemoraServIPR = Desconocida;"
                     "ALTER TABLE T_Cubriciones DROP COLUMN Desconocida;"
                     "ALTER TABLE T_Cebo ADD COLUMN Cambiado INTEGER;");
    // The lists can only match if Desconocida was the last column, where DemoraServIPR now ends
    // up; otherwise rows copied by position would shift.
    for (const char* t : {"T_Cubriciones", "T_Cebo"}) EXPECT_EQ(vieja.columns(t), nueva.columns(t)) << t;
    // The value 1 written to Desconocida must now read from DemoraServIPR.
    EXPECT_EQ(vieja.scalar("SELECT DemoraServIPR FROM T_Cubriciones").toText(), "1");
}
