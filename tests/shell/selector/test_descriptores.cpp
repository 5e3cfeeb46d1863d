/*
 * Checks the table of selector descriptors kind by kind against the test herd. For each kind it
 * checks the caption, window and grid widths, the shown columns with their widths, the grouping
 * and the hand-back rules. It also runs the list's own opening statement and checks it gives one
 * field per grid column, with the same field names as the statement a caller builds. A second test
 * reads real rows through each list's statement and applies the hand-back to them. Small helpers
 * flatten descriptors into strings, so each case compares against one literal.
 */
#include "CarpetaPrueba.h"
#include "GranjasPrueba.h"
#include "shell/selector/Consulta.h"
#include "shell/selector/Eleccion.h"

#include <gtest/gtest.h>

namespace {

// Converts to std::string so gtest prints both sides of a failed comparison as readable text.
std::string s(const QString& q) { return q.toStdString(); }

// Only visible columns are listed, as "title width" joined by " | ", so the expected strings name
// just what the grid shows and not the extra fields the statement carries.
QString visibles(const ListaSelector& l) {
    QStringList t;
    for (const auto& c : l.columnas)
        if (c.visible) t << QStringLiteral("%1 %2").arg(c.titulo).arg(c.ancho);
    return t.join(" | ");
}

// Renders each rule as destino<-column, adding "|other" for NoVaciaOSegunda (take the second
// column when the first is empty) and "+other" for UnidasConEspacio (join two columns with a
// space). Any other rule shows the bare column. For example "Et_Ganadero(1)<-2+1" joins the
// farmer's column 2 and column 1, which gives "Juan García" in ValoresDevueltos.
QString devolucion(const DescriptorSelector& d) {
    QStringList t;
    for (const auto& v : d.devolucion) {
        QString origen = QString::number(v.columna);
        if (v.regla == Devolucion::Regla::NoVaciaOSegunda) origen += QStringLiteral("|%1").arg(v.otra);
        if (v.regla == Devolucion::Regla::UnidasConEspacio) origen += QStringLiteral("+%1").arg(v.otra);
        t << v.destino + QStringLiteral("<-") + origen;
    }
    return t.join(' ');
}

// Shared by the three kinds that open the farmer list; the farmer relation shows these five plus a
// Código column.
const char* kFarmers = "Veterinario 2200 | Localidad 2200 | Apodo 2000 | Nombre 1700 | Apellidos 2450";
// Shared by the five kinds that open the cow list: the cow search, the two report kinds and the
// two dam searches.
const char* kCows = "Apodo 1500 | Cód.Vaca 900 | Reg.Gen. 1200 | Reg.San. 1200 | Nombre Vaca 1300 | Crotal 750 | "
                    "CrotalANT 850 | Nombre-C 1300 | F.Baja 1000";
// Shared by the four sire kinds; unlike the bull search it has no F.Baja column.
const char* kSires = "Apodo 1800 | Cód.Sem. 1000 | Reg.Gen. 1400 | Reg.San. 1400 | Semental 1400 | Crotal 750 | "
                     "Semental-C 1500";
// Both report kinds hand back field 8 (Crotal) and field 10 (NombreC) of the cow statement,
// counting from 0.
const char* kCowReportBack = "CT_Estandar(0)<-8 CT_Estandar(1)<-10";

// The caller's statements, as the search images build them.
const char* kCowStatement =
    "SELECT T_Vacas.Id_Ganadero, T_Ganaderos.Apellidos, T_Ganaderos.Nombre,  T_Ganaderos.Apodo, T_Vacas.Id_Vaca,"
    " T_Vacas.RegGenealogico, T_Vacas.RegSaneam, T_Vacas.Nombre AS Vaca, T_Vacas.Crotal,T_Vacas.CrotalANT ,"
    " T_Vacas.NombreC, T_Vacas.FechaDesecho FROM T_Vacas, T_Ganaderos WHERE T_Vacas.Id_Ganadero = T_Ganaderos.Id_Ganadero"
    " AND T_Vacas.Id_Ganadero = 100 ORDER BY T_Ganaderos.Apodo,T_Vacas.Nombre ";
// Only the field names of these statements are compared, so their spacing and ORDER BY may differ
// from the list's own.
const char* kBullStatement =
    "SELECT T_Sementales.Id_Ganadero, T_Ganaderos.Apellidos, T_Ganaderos.Nombre,T_Ganaderos.Apodo,"
    " T_Sementales.Id_Semental, T_Sementales.RegGenealogico, T_Sementales.RegSaneam ,T_Sementales.Nombre AS Semental,"
    " T_Sementales.Crotal ,T_Sementales.NombreC ,T_Sementales.FechaBaja FROM T_Sementales, T_Ganaderos"
    " WHERE T_Sementales.Id_Ganadero = T_Ganaderos.Id_Ganadero ORDER BY T_Ganaderos.Apodo, T_Sementales.NombreC";
// Sixteen fields, with the bull's code last; that is why the catalogue hands back column 15 and
// shows only the first fifteen.
const char* kCatalogueStatement =
    "SELECT T_Sementales.Id_Ganadero, T_Sementales.NombreC, T_Sementales.RegGenealogico, T_Sementales.FechaNac,"
    " T_Sementales.NombrePadre, T_Sementales.NombreMadre, T_Sementales.Calificacion, T_Sementales.MG_PN,"
    " T_Sementales.FiabPN, T_Sementales.MG_PD, T_Sementales.FiabPD, T_Sementales.MG_GD, T_Sementales.FiabGD,"
    " T_Sementales.MG_DP, T_Sementales.FiabDP, T_Sementales.Id_Semental From T_Sementales"
    " ORDER BY T_Sementales.Id_Ganadero, T_Sementales.NombreC";

}  // namespace

// Every kind: window, caption, shown columns, grouping and hand-back.
TEST(Descriptores, TablaDeTipos) {
    // One row per kind. A null caller means there is no caller statement to compare against. An
    // empty devuelve means the kind hands nothing back.
    struct Caso {
        int tipo; const char* titulo; int ventana, grid; const char* columnas; std::vector<int> grupos;
        const char* devuelve; const char* caller;
    };
    // Grouping {3, 4} groups the cow and bull lists by Apodo, then by code. The relation of
    // veterinarians has no grouping.
    const Caso casos[] = {
        {SEL_GANADEROS, " Selector de Ganaderos", 11000, 10925, kFarmers, {0}, "CT_Estandar(0)<-5", nullptr},
        {SEL_VACAS, " Selector de Vacas", 10390, 10300, kCows, {3, 4}, "Et_Ganadero(0)<-0 CT_Estandar(0)<-4",
         kCowStatement},
        {SEL_VETERINARIOS, " Selector de Veterinarios", 10000, 9925,
         "Código 1100 | Nombre 2850 | Apellidos 2850 | Localidad 2850", {}, "CT_Estandar(0)<-0", nullptr},
        {SEL_SEMENTALES, " Selector de Sementales", 10025, 9950,
         "Apodo 1550 | Cód.Sem. 800 | Reg.Gen. 1200 | Reg.San. 1400 | Semental 1400 | Crotal 750 | Semental-C 1500 | "
         "F.Baja 1000",
         {3, 4}, "Et_Ganadero(0)<-0 Et_Ganadero(1)<-2+1 CT_Estandar(0)<-4", kBullStatement},
        {SEL_GANADERO_VACAS, " Selector de Ganaderos", 11000, 10925, kFarmers, {0}, "Et_Ganadero(0)<-5 Et_Ganadero(1)<-0",
         nullptr},
        {SEL_GANADERO_SEMENTALES, " Selector de Ganaderos", 11000, 10925, kFarmers, {0},
         "Et_Ganadero(0)<-5 Et_Ganadero(1)<-0", nullptr},
        {SEL_VACA_HISTPROD, " Selector de Vacas", 10390, 10300, kCows, {3, 4}, kCowReportBack, kCowStatement},
        {SEL_TORO_SERVICIO, " Selector de Sementales - Padres", 9625, 9550, kSires, {0}, "Ct_S(4)<-6|4 Id_Toro<-1",
         nullptr},
        {SEL_PADRE_SEMENTAL, " Selector de Sementales - Padres", 9625, 9550, kSires, {0},
         "CT_Estandar(7)<-6|4 CT_Estandar(8)<-2 CT_Estandar(9)<-3", nullptr},
        {SEL_MADRE_SEMENTAL, " Selector de Vacas", 10390, 10300, kCows, {3, 4},
         "ValorDialogo<-4 CT_Estandar(10)<-7 CT_Estandar(11)<-5 CT_Estandar(12)<-6", kCowStatement},
        {SEL_TORO_PARTO, " Selector de Sementales - Padres", 9625, 9550, kSires, {0}, "Ct_Toro(0)<-6|4 Id_Toro<-1",
         nullptr},
        {SEL_PADRE_VACA, " Selector de Sementales - Padres", 9625, 9550, kSires, {0},
         "CT_Estandar(9)<-6|4 CT_Estandar(10)<-2 CT_Estandar(11)<-3", nullptr},
        {SEL_MADRE_VACA, " Selector de Vacas", 10390, 10300, kCows, {3, 4},
         "ValorDialogo<-4 CT_Estandar(12)<-7 CT_Estandar(13)<-5 CT_Estandar(14)<-6", kCowStatement},
        {SEL_VACA_HISTREPR, " Selector de Vacas", 10390, 10300, kCows, {3, 4}, kCowReportBack, kCowStatement},
        {SEL_CATALOGO_SEMENTALES, " Selección de Sementales...", 12000, 11925,
         "Cód.Gan 700 | Nombre-C 1150 | Reg.Genealógico 1150 | FechaN 1000 | Padre 1100 | Madre 1100 | CalifM 510 | "
         "MGPN 555 | FiabPN 645 | MGPD 555 | FiabPD 629 | MGGD 569 | FiabGD 629 | MGDifP 659 | FiabDP 599",
         {0}, "CT_Estandar(0)<-15", kCatalogueStatement},
        {SEL_REL_VETERINARIOS, " Relación de Veterinarios", 8700, 8600,
         "Código 700 | Nombre 2000 | Apellidos 2000 | Localidad 2000 | Usuario 2000", {}, "", nullptr},
        {SEL_REL_GANADEROS, " Relación de Ganaderos", 12000, 11925,
         "Veterinario 2200 | Localidad 2200 | Apodo 2000 | Nombre 1700 | Apellidos 2450 | Código 1000", {0}, "",
         nullptr},
    };
    // A fresh folder with the herd loaded, so every kind's statement runs against real tables.
    CarpetaPrueba carpeta;
    db::Database& base = carpeta.abrirConexion();
    poblarGranjas(base);
    // The counts match only with one descriptor per case, so a kind added to the table without a
    // case here fails.
    EXPECT_EQ(descriptoresSelector().size(), std::size(casos));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // ASSERT ends this case on an unknown kind before d is dereferenced.
        const DescriptorSelector* d = descriptorSelector(c.tipo);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(s(d->titulo), c.titulo);
        EXPECT_EQ(d->anchoVentana, c.ventana);
        EXPECT_EQ(d->anchoGrid, c.grid);
        EXPECT_EQ(s(visibles(*d->lista)), c.columnas);
        EXPECT_EQ(d->lista->agrupacion, c.grupos);
        EXPECT_EQ(s(devolucion(*d)), c.devuelve);
        // The list's own statement gives one field per grid column; a caller's
        // statement gives the same fields in the same order.
        const Sentencia propia = sentenciaApertura(*d, {}, 100);
        auto filas = base.query(propia.sql, propia.params);
        // columnas includes the hidden columns, so the statement must carry a field for each of
        // them as well.
        EXPECT_EQ(filas.columnCount(), static_cast<int>(d->lista->columnas.size()));
        // Names are compared position by position because hand-back rules address fields by index.
        // Aliases such as "Vaca" and "Semental" must line up too.
        if (c.caller) {
            auto delLlamador = base.query(QString::fromUtf8(c.caller));
            ASSERT_EQ(delLlamador.columnCount(), filas.columnCount());
            for (int i = 0; i < filas.columnCount(); ++i)
                EXPECT_EQ(s(delLlamador.columnName(i)), s(filas.columnName(i))) << i;
        }
    }
    // Kinds 10 and 5 have no descriptor; the lookup gives null for them.
    EXPECT_EQ(descriptorSelector(10), nullptr);
    EXPECT_EQ(descriptorSelector(5), nullptr);
}

// The hand-back values read from real rows of each list.
TEST(Descriptores, ValoresDevueltos) {
    CarpetaPrueba carpeta;
    db::Database& base = carpeta.abrirConexion();
    poblarGranjas(base);
    // Runs the list's statement with no filter or farm, wraps it as a subquery to pick one row by
    // the given condition, and renders the hand-back applied to that row as "destino=texto" pairs
    // in rule order.
    auto eleccion = [&](int tipo, const QString& donde, const db::Params& p) {
        const DescriptorSelector& d = *descriptorSelector(tipo);
        const Sentencia st = sentenciaLista(*d.lista, {});
        const auto fila = base.queryRow("SELECT * FROM (" + st.sql + ") WHERE " + donde, p);
        EXPECT_TRUE(fila.has_value());
        QStringList t;
        eleccionDe(d, *fila).aplicar([&](const QString& destino, const QString& texto) { t << destino + "=" + texto; });
        return s(t.join("; "));
    };
    // Bull 501 belongs to farm 100. The second value joins that farmer's first name and surname
    // with a space.
    EXPECT_EQ(eleccion(SEL_SEMENTALES, "Id_Semental = ?", {501}),
              "Et_Ganadero(0)=100; Et_Ganadero(1)=Juan García; CT_Estandar(0)=501");
    // Farm 100's veterinarian is vet 2. The returned text is first name, surname, a carriage
    // return, then the council in brackets.
    EXPECT_EQ(eleccion(SEL_GANADERO_VACAS, "Id_Ganadero = ?", {100}),
              "Et_Ganadero(0)=100; Et_Ganadero(1)=Luis Pérez\r(Llanes)");
    EXPECT_EQ(eleccion(SEL_GANADERO_VACAS, "Id_Ganadero = ?", {400}), "Et_Ganadero(0)=400; Et_Ganadero(1)=Ánxela Núñez\r(Cangas)");
    // The farmer relation has no hand-back rules, so a real row still yields nothing.
    EXPECT_EQ(eleccion(SEL_REL_GANADEROS, "Id_Ganadero = ?", {1}), "");
    EXPECT_EQ(eleccion(SEL_VACA_HISTREPR, "Id_Vaca = ?", {31002}), "CT_Estandar(0)=ES0005678; CT_Estandar(1)=Ñata-C");
    EXPECT_EQ(eleccion(SEL_CATALOGO_SEMENTALES, "Id_Semental = ?", {651}), "CT_Estandar(0)=651");
    // The sire list reads X_Selector, so two rows are put there by hand. Bull 502 has no composed
    // name and is marked removed.
    base.execScript("INSERT INTO X_Selector (id, Apodo, Id_Semental, RegGen, RegSan, Semental, SementalC, Baja) VALUES"
                    " (1, 'Casa Juan', 502, 'RGB', 'RSB', 'Brío', NULL, 1), (2, 'Casa Juan', 501, 'RGT', 'RST', 'Tajo', 'Tajo-C', 0)");
    // Rule 6|4 takes SementalC because "Tajo-C" is not empty. Fields 2 and 3 give RegGen and
    // RegSan.
    EXPECT_EQ(eleccion(SEL_PADRE_VACA, "Id_Semental = ?", {501}),
              "CT_Estandar(9)=Tajo-C; CT_Estandar(10)=RGT; CT_Estandar(11)=RST");
    const DescriptorSelector& parto = *descriptorSelector(SEL_TORO_PARTO);
    // Read straight from X_Selector in the list's field order, because the list's statement with
    // default options leaves the removed bull out.
    const auto brio = base.queryRow("SELECT Apodo, Id_Semental, RegGen, RegSan, Semental, Crotal, SementalC FROM X_Selector WHERE id = 1");
    const Eleccion e = eleccionDe(parto, *brio);
    // SementalC is NULL, so rule 6|4 falls back to field 4, the plain name.
    EXPECT_EQ(s(*e.valor("Ct_Toro(0)")), "Brío");  // no composed name: the plain one
    EXPECT_EQ(s(*e.valor("Id_Toro")), "502");
    // valor gives no value for a destination the kind's rules do not name.
    EXPECT_FALSE(e.valor("CT_Estandar(0)").has_value());
}
