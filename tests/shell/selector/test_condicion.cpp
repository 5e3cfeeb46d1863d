#include "CarpetaPrueba.h"
#include "ErrorApp.h"
#include "GranjasPrueba.h"
#include "shell/selector/Consulta.h"

#include <gtest/gtest.h>

namespace {

// Cow-list columns: 3 Apodo, 4 Cód.Vaca, 7 Nombre Vaca, 8 Crotal, 11 F.Baja.
// The list orders by nickname and name ignoring case, in code order (Ñ after Z).
const ListaSelector& vacas() { return *descriptorSelector(SEL_VACAS)->lista; }

QStringList cajas(std::initializer_list<std::pair<int, const char*>> escritas) {
    QStringList t;
    for (int i = 0; i < 17; ++i) t << QString();
    for (const auto& [i, texto] : escritas) t[i] = QString::fromUtf8(texto);
    return t;
}

class Filtros : public ::testing::Test {
protected:
    void SetUp() override { poblarGranjas(base); }
    // The cow codes the cow list gives for the boxes, in list order.
    QStringList codigos(const QStringList& textos, std::optional<std::int64_t> granja = {}) {
        OpcionesConsulta o;
        o.condicion = DameCondicion(vacas().columnas, textos);
        o.granja = granja;
        o.agrupacion = vacas().agrupacion;
        const Sentencia s = sentenciaLista(vacas(), o);
        QStringList r;
        for (const auto& f : base.query(s.sql, s.params)) r << f.text("Id_Vaca");
        return r;
    }
    // The query plan of the cow list for the boxes and the grouping.
    QStringList plan(const QStringList& textos, const std::vector<int>& agrupacion) {
        OpcionesConsulta o;
        o.condicion = DameCondicion(vacas().columnas, textos);
        o.agrupacion = agrupacion;
        const Sentencia st = sentenciaLista(vacas(), o);
        QStringList p;
        for (const auto& r : base.query("EXPLAIN QUERY PLAN " + st.sql, st.params)) p << r.text("detail");
        return p;
    }
    CarpetaPrueba carpeta;
    db::Database& base = carpeta.abrirConexion();
};

}  // namespace

TEST(Condicion, PatronDeLoEscrito) {
    EXPECT_EQ(patronComo("PIN*"), "PIN%");
    EXPECT_EQ(patronComo("*a*b"), "%a%b");
    EXPECT_EQ(patronComo("50%_x\\"), "50\\%\\_x\\\\");
    EXPECT_EQ(patronComo("O'Hara"), "O'Hara");
}

// Terms in column order, joined with AND; typed values only as parameters.
TEST(Condicion, TerminosYParametros) {
    const Condicion c = DameCondicion(vacas().columnas, cajas({{7, "O'Hara*"}, {4, ">=31002"}, {11, "1/2/2003"}, {6, "  "}}));
    EXPECT_EQ(c.sql, "+T_Vacas.Id_Vaca >= ? AND T_Vacas.Nombre LIKE ? ESCAPE '\\' AND T_Vacas.FechaDesecho = ?");
    ASSERT_EQ(c.params.size(), 3u);
    EXPECT_EQ(c.params[0], db::Value(31002));
    EXPECT_EQ(c.params[1], db::Value("O'Hara%"));
    EXPECT_EQ(c.params[2], db::Value("2003-02-01"));
    EXPECT_TRUE(DameCondicion(vacas().columnas, cajas({{0, "100"}, {5, " "}})).vacia());  // a hidden column, blanks
}

TEST(Condicion, NumeroQueNoEsComparacion) {
    // A number too large for a double is no number either (it once read as 0: "> 0").
    const std::string enorme = "> 1" + std::string(400, '0');
    for (const char* t : {"<", "5<", ">=", "1 OR 1=1", "=<5", "'", "5,5,5", enorme.c_str()}) {
        SCOPED_TRACE(t);
        try {
            DameCondicion(vacas().columnas, cajas({{4, t}}));
            FAIL() << "debía rechazarse";
        } catch (const ErrorApp& e) {
            EXPECT_EQ(e.numero(), errores::kFiltroNoValido);
            EXPECT_TRUE(e.descripcion().contains("Cód.Vaca"));
        }
    }
}

TEST_F(Filtros, TextosNumerosYFechas) {
    struct Caso { std::initializer_list<std::pair<int, const char*>> cajas; const char* vacas; };
    const Caso casos[] = {
        {{}, "31003 31001 31002 31005 31004"},            // Casa Juan, then El Ñandú; by name in each
        {{{7, "Pinta"}}, "31001 31004"},                  // the whole name
        {{{7, "Pint"}}, ""},
        {{{7, "pIN*"}}, "31001 31004"},                   // "*" the wildcard, any case
        {{{7, "ñATA"}}, "31002"},                         // case folded beyond ASCII
        {{{7, "*a"}}, "31003 31001 31002 31005 31004"},
        {{{7, "O'Hara"}}, "31003"},                       // a quote is just a letter
        {{{7, "%"}}, ""},                                 // so are % and _
        {{{8, "1234"}}, "31001 31004"},                   // ear tags end with the text
        {{{8, "12_4"}}, "31003"},
        {{{8, "%"}}, "31005"},
        {{{3, "el ñ*"}}, "31005 31004"},
        {{{4, "31002"}}, "31002"},
        {{{4, "123456789012345678901234567890"}}, ""},  // a key beyond any row, not 0 nor a wrapped value
        {{{4, "<123456789012345678901234567890"}}, "31003 31001 31002 31005 31004"},
        {{{4, ">31003"}}, "31005 31004"},
        {{{4, "<>31001"}}, "31003 31002 31005 31004"},
        {{{4, "<= 31002"}}, "31001 31002"},
        {{{11, "1/2/2003"}}, "31002"},
        {{{11, "01/02/03"}}, "31002"},
        {{{11, "31/02/2003"}}, "31003 31001 31002 31005 31004"},  // no date, no term
        {{{7, "Pinta"}, {4, ">31001"}}, "31004"},
    };
    for (const auto& c : casos) {
        QString traza;
        for (const auto& [i, t] : c.cajas) traza += QStringLiteral("[%1]=%2 ").arg(i).arg(QString::fromUtf8(t));
        SCOPED_TRACE(traza.toStdString());
        EXPECT_EQ(codigos(cajas(c.cajas)).join(QLatin1Char(0x20)).toStdString(), c.vacas);
    }
    // With a farm the filter stays within it.
    EXPECT_EQ(codigos(cajas({{7, "Pinta"}}), 300).join(' '), "31004");
}

// The veterinarian column of the farmer list filters on the first name alone.
TEST_F(Filtros, VeterinarioPorSuNombre) {
    const ListaSelector& ganaderos = *descriptorSelector(SEL_GANADEROS)->lista;
    auto codigos = [&](const char* texto) {
        OpcionesConsulta o;
        o.condicion = DameCondicion(ganaderos.columnas, cajas({{0, texto}}));
        const Sentencia st = sentenciaLista(ganaderos, o);
        QStringList r;
        for (const auto& f : base.query(st.sql, st.params)) r << f.text("Id_Ganadero");
        return r.join(' ').toStdString();
    };
    EXPECT_EQ(codigos("luis"), "300 100");
    EXPECT_EQ(codigos("ánx*"), "400 200");
    EXPECT_EQ(codigos("Luis Pérez*"), "");
}

// Filters and the removed-bulls switch together on the sire list.
TEST_F(Filtros, ListaDePadres) {
    base.execScript("INSERT INTO X_Selector (id, Apodo, Id_Semental, Semental, SementalC, Crotal, Baja) VALUES"
                    " (1, 'Casa Juan', 502, 'Brío', NULL, 'T2', 1), (2, 'Casa Juan', 501, 'Tajo', 'Tajo-C', 'T1', 0);");
    const ListaSelector& padres = *descriptorSelector(SEL_PADRE_VACA)->lista;
    auto ids = [&](bool verBajas, const QStringList& textos) {
        OpcionesConsulta o;
        o.verBajas = verBajas;
        o.condicion = DameCondicion(padres.columnas, textos);
        const Sentencia s = sentenciaLista(padres, o);
        QStringList r;
        for (const auto& f : base.query(s.sql, s.params)) r << f.text("Id_Semental");
        return r.join(' ');
    };
    EXPECT_EQ(ids(false, {}), "501");
    EXPECT_EQ(ids(true, {}), "502 501");
    EXPECT_EQ(ids(true, cajas({{4, "BRÍO"}})), "502");
    EXPECT_EQ(ids(false, cajas({{1, "<600"}})), "501");
}

// The whole cow list, filtered or not, is read farm by farm through the
// indexes: its first rows need no sort of every cow.
TEST_F(Filtros, LaListaDeVacasSigueLosIndices) {
    const QStringList filtros[] = {{}, cajas({{7, "MAR*"}}), cajas({{8, "1234"}}), cajas({{3, "casa*"}}),
                                   cajas({{4, ">100"}})};
    for (const QStringList& textos : filtros) {
        const QStringList p = plan(textos, vacas().agrupacion);
        SCOPED_TRACE(p.join(" | ").toStdString());
        EXPECT_TRUE(p.filter("TEMP B-TREE FOR ORDER BY").isEmpty());
        EXPECT_FALSE(p.filter("COVERING INDEX IX_T_Vacas_Selector").isEmpty());
    }
}

// Grouped by the cow's name, the list is read in name order through its
// index: only the cows of one name are sorted (by the rest of the order)
// before the first rows show, never every cow.
TEST_F(Filtros, AgruparVacasPorNombreSigueSuIndice) {
    for (const QStringList& textos : {QStringList{}, cajas({{3, "casa*"}})}) {
        const QStringList p = plan(textos, {7});
        SCOPED_TRACE(p.join(" | ").toStdString());
        EXPECT_TRUE(p.filter("TEMP B-TREE FOR ORDER BY").isEmpty());
        EXPECT_FALSE(p.filter("INDEX IX_T_Vacas_Nombre").isEmpty());
    }
}
