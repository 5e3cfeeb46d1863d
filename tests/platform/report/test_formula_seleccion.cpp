/*
 * Checks that FormulaSeleccion::analizar turns a report's selection formula into SQL text plus
 * bound values, and refuses the forms it does not know. The parsed formula's sql() takes a
 * resolver that quotes each table and column. The local resolver throws for any name outside its
 * list, so an unknown column is stopped when SQL is built, not when the formula is read. Other
 * cases cover the empty formula, the tables a formula names, the error number and text for refused
 * forms, and the limits on nesting and length, which an in-memory SQLite base must still run.
 */
#include "ImpresionQt.h"
#include "db/Database.h"
#include "report/ErroresInforme.h"
#include "report/FormulaSeleccion.h"

#include <gtest/gtest.h>

using informe::FormulaSeleccion;

namespace {

// Columns become "T"."C" as the data layer would quote them; it refuses
// names outside a small list, as the database check does.
QString resolver(const QString& t, const QString& c) {
    // Only these four table.column pairs resolve, looked up by the joined "T.C" text exactly as
    // written.
    static const QStringList conocidas{"X_Temp.C5", "X_Temp.C1", "X_Temp.N1", "T_Sementales.Id_Ganadero"};
    // Throws with the unknown name, so a formula naming any other column fails inside sql()
    // instead of yielding text.
    if (!conocidas.contains(t + "." + c)) throw ErrorApp(errores::kTablaOColumnaDesconocida, t + "." + c);
    return "\"" + t + "\".\"" + c + "\"";
}

}  // namespace

TEST(FormulaSeleccion, LasFormasDeLosInformesSeVuelvenSqlConValoresLigados) {
    // Each case gives a formula, the exact SQL it must yield and the values bound to its "?"
    // marks, in order.
    struct Caso {
        const char* formula;
        const char* sql;
        db::Params valores;
    };
    // Literals become "?" with the value bound: 'O''Neill' binds O'Neill and a doubled double
    // quote inside "..." collapses to one. Keywords are read in any case. AND binds tighter than
    // OR, and each AND, OR or NOT node is wrapped in parentheses while a lone comparison is not.
    // "true" becomes the literal 1 with nothing bound, and a literal may stand on the left of the
    // comparison.
    const std::vector<Caso> casos{
        {"{X_Temp.C5} <= '2026'", "\"X_Temp\".\"C5\" <= ?", {"2026"}},
        {"{T_Sementales.Id_Ganadero}=17", "\"T_Sementales\".\"Id_Ganadero\" = ?", {17}},
        {"{X_Temp.N1} > -2.5", "\"X_Temp\".\"N1\" > ?", {-2.5}},
        {"{X_Temp.C1} <> \"Casa \"\"Nueva\"\"\"", "\"X_Temp\".\"C1\" <> ?", {"Casa \"Nueva\""}},
        {"{X_Temp.C1} = 'O''Neill'", "\"X_Temp\".\"C1\" = ?", {"O'Neill"}},
        {"{X_Temp.C5} >= '2020' AND {X_Temp.C5} < '2026' or not ({X_Temp.C1} = 'B')",
         "((\"X_Temp\".\"C5\" >= ? AND \"X_Temp\".\"C5\" < ?) OR (NOT \"X_Temp\".\"C1\" = ?))",
         {"2020", "2026", "B"}},
        {"IsNull({X_Temp.C1}) Or {X_Temp.C1} = ''", "(\"X_Temp\".\"C1\" IS NULL OR \"X_Temp\".\"C1\" = ?)", {""}},
        {"'2026' >= {X_Temp.C5}", "? >= \"X_Temp\".\"C5\"", {"2026"}},
        {"true", "1", {}},
    };
    for (const Caso& c : casos) {
        const auto f = FormulaSeleccion::analizar(QString::fromUtf8(c.formula));
        // sql() returns both the text and parametros; the resolver is asked for every field the
        // formula names.
        const auto sql = f.sql(resolver);
        EXPECT_EQ(sql.sql, QString::fromUtf8(c.sql)) << c.formula;
        EXPECT_EQ(sql.parametros, c.valores) << c.formula;
    }
}

TEST(FormulaSeleccion, VaciaSeleccionaTodoYNombraSusTablasUnaVez) {
    EXPECT_TRUE(FormulaSeleccion::analizar("").vacia());
    EXPECT_TRUE(FormulaSeleccion::analizar("   ").vacia());
    // x_temp matches the X_Temp already seen, so tablas() lists each table once, in order of first
    // mention, with the spelling of that first mention.
    const auto f = FormulaSeleccion::analizar("{X_Temp.C5} = '1' and {x_temp.C1} = '2' and {T_Sementales.Id_Ganadero} = 3");
    EXPECT_EQ(f.tablas(), QStringList({"X_Temp", "T_Sementales"}));
}

TEST(FormulaSeleccion, UnaFormaDesconocidaEsUnErrorClaro) {
    // Every refused form must throw kFormulaNoValida with the whole formula quoted in its
    // description, text trailing after a valid comparison included.
    for (const char* formula : {
             "{X_Temp.C5} like 'a*'",             // operator it does not know
             "{X_Temp.C5}",                        // no comparison
             "{C5} = '1'",                         // field without its table
             "{X_Temp.C5} = ",                     // missing value
             "{X_Temp.C5} = 'abc",                 // text not closed
             "{X_Temp.C5} = '1'; DROP TABLE X_Temp",  // a second statement
             "{X_Temp.C5} = '1' and",              // dangling keyword
             "({X_Temp.C5} = '1'",                 // unbalanced
             "{X_Temp.C5} in ['1', '2']",          // Crystal forms the reports never use
             "ToText({X_Temp.N1}) = '1'",
             "{X_Temp.C5} == '1'",
         }) {
        try {
            FormulaSeleccion::analizar(QString::fromUtf8(formula));
            ADD_FAILURE() << "debía fallar: " << formula;
        } catch (const ErrorApp& e) {
            EXPECT_EQ(e.numero(), errores::kFormulaNoValida) << formula;
            EXPECT_TRUE(e.descripcion().contains(QString::fromUtf8(formula))) << e.descripcion().toStdString();
        }
    }
}

TEST(FormulaSeleccion, UnaColumnaQueLaBaseNoTieneNoLlegaAlSql) {
    // The braces take the name as written, quote and SQL text included; analizar accepts it, and
    // only the resolver refuses it, so sql() throws instead of returning text.
    const auto f = FormulaSeleccion::analizar("{X_Temp.C5\" OR 1=1 --} = '1'");
    EXPECT_THROW(f.sql(resolver), ErrorApp);
}

// A formula nests and grows only as far as SQLite still runs it; anything
// deeper or longer is refused while it is read, without exhausting the stack.
TEST(FormulaSeleccion, ProfundidadYLongitudConLimite) {
    const QString comparacion = "{X_Temp.C1} = '1'";
    // anidada(n) wraps the formula n times, alternating " and (" and " or (" starting with and, so
    // anidada(20) is twenty levels deep.
    auto anidada = [&](int niveles) {  // the form SQLite's parser finds hardest
        QString f = comparacion;
        for (int i = 0; i < niveles; ++i) f = comparacion + (i % 2 ? " or (" : " and (") + f + ")";
        return f;
    };
    // cadena(n) joins n comparisons with " and "; 899 terms are accepted and 901 refused.
    auto cadena = [&](int terminos) {
        QStringList t;
        for (int i = 0; i < terminos; ++i) t << comparacion;
        return t.join(" and ");
    };
    db::Database base = db::Database::inMemory();
    base.exec("CREATE TABLE X_Temp (C1 TEXT, C5 TEXT)");
    // Accepted shapes at the limit: 20 nested levels, 899 terms, 19 bracket pairs around one
    // comparison and 20 stacked nots.
    for (const QString& f : {anidada(20), cadena(899), "(" + QString("(").repeated(18) + comparacion + QString(")").repeated(19),
                             QString("not ").repeated(20) + comparacion}) {
        SCOPED_TRACE(f.left(60).toStdString());
        const auto sql = FormulaSeleccion::analizar(f).sql(resolver);
        // SQLite takes it inside a statement with another condition.
        EXPECT_EQ(base.count("SELECT * FROM X_Temp WHERE \"X_Temp\".\"C5\" = '1' AND " + sql.sql, sql.parametros), 0);
    }
    struct Caso { QString formula; const char* motivo; };
    // Refused: one level past 20, 50000 brackets or nots, which count as depth, and 901 or 100000
    // terms joined by and or by or, which count as length; each message names its reason.
    const Caso casos[] = {
        {anidada(21), "anidada a más de 20 niveles"},
        {QString("(").repeated(50000) + comparacion + QString(")").repeated(50000), "anidada a más de 20 niveles"},
        {QString("not ").repeated(50000) + comparacion, "anidada a más de 20 niveles"},
        {cadena(901), "demasiado larga"},
        {cadena(100000), "demasiado larga"},
        {cadena(100000).replace(" and ", " or "), "demasiado larga"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formula.left(60).toStdString());
        try {
            FormulaSeleccion::analizar(c.formula);
            ADD_FAILURE() << "debía fallar";
        } catch (const ErrorApp& e) {
            EXPECT_EQ(e.numero(), errores::kFormulaNoValida);
            EXPECT_TRUE(e.descripcion().contains(QString::fromUtf8(c.motivo))) << e.descripcion().left(300).toStdString();
            // Stays under 300 characters even for formulas of hundreds of thousands of characters.
            EXPECT_LT(e.descripcion().size(), 300);  // the message quotes the formula's beginning only
        }
    }
}
