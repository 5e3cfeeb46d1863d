/*
 * Checks informe::ControlInforme, which reads a text template of bracketed sections with key =
 * value lines and fills it from tables of the database it was given. generar returns a report
 * whose pages can be read back as text lines, with cells joined by " | ". Templates place fields
 * in braces, report parameters as {?name} and running totals as {#...}, each optionally with a
 * number format; a selection formula and per-section filters narrow the rows. Bad templates,
 * formulas or parameters, and a missing database, surface as ErrorApp with a number from errores
 * and a description naming the offending item. The last tests cover the viewer's modality, linked
 * sections and the shrinking of headings that do not fit.
 */
#include "PruebaInforme.h"
#include "report/ErroresInforme.h"
#include "report/VisorInforme.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontMetricsF>
#include <map>

namespace {

// Groups the X_Temp rows by C1, gives each group a header with its row count and a footer with its
// weight sum, and sums the Peso column per group and overall. The section ends with the count and
// the mean. Numbers print with a decimal comma.
const QString kPesos = R"(# Pesos por ganadería
[informe]
titulo = Pesos

[cabecera]
texto = Pesos de las vacas{?Titulo} | titulo centro

[cabecera-pagina]
texto = Hoja de pesos | 8

[pie-pagina]
texto = Página {#pagina} de {#paginas} | derecha

[seccion]
tabla = X_Temp

[grupo]
campo = C1
cabecera = Ganadería {C1} ({#cuenta} vacas) | negrita
pie = Total {C1}: {#suma:N1:##0.0} kg

[columna]
titulo = Crotal
campo = {C3}

[columna]
titulo = Año
campo = {C5}

[columna]
titulo = Peso
campo = {N1:##0.0}
alinear = derecha
resumen = suma

[pie-seccion]
texto = Vacas: {#cuenta}, media {#media:N1:##0.00} kg

[pie]
texto = Fin del informe
)";

}  // namespace

TEST_F(PruebaInforme, GruposConCabecerasPiesYTotales) {
    vaca("A", "ES1", "2025", 410.5);
    vaca("A", "ES2", "2027", 380);
    vaca("B", "ES3", "2026", 500.25);
    plantilla(kPesos);
    // Parameter fields take the form name;value;TRUE, and the value keeps its leading space, which
    // makes the heading read "Pesos de las vacas (2026)".
    inf.setCampoParametro(0, "Titulo; (2026);TRUE");

    // Order on the page: report header, page header, column headings, then each group with its
    // rows, column sum and footer, then the overall column sum, section footer, report footer and,
    // last, the page footer. 500.25 prints as 500,3 under ##0.0, and the mean is 1290.75 / 3 =
    // 430.25.
    const auto r = inf.generar();
    ASSERT_EQ(r.paginas(), 1);
    EXPECT_EQ(lineas(r), QStringList({"Pesos de las vacas (2026)", "Hoja de pesos", "Crotal | Año | Peso",
                                      "Ganadería A (2 vacas)", "ES1 | 2025 | 410,5", "ES2 | 2027 | 380,0", "790,5",
                                      "Total A: 790,5 kg", "Ganadería B (1 vacas)", "ES3 | 2026 | 500,3", "500,3",
                                      "Total B: 500,3 kg", "1290,8", "Vacas: 3, media 430,25 kg", "Fin del informe",
                                      "Página 1 de 1"}));
    // The document title comes from the [informe] section, not from the printed heading.
    EXPECT_EQ(r.documento.titulo, "Pesos");
}

TEST_F(PruebaInforme, LaFormulaDeSeleccionDejaSoloLasFilasQueLaCumplen) {
    vaca("A", "ES1", "2025", 410.5);
    vaca("A", "ES2", "2027", 380);
    vaca("B", "ES3", "2026", 500.25);
    // A null year does not pass the comparison, so this row drops out along with the 2027 row.
    vaca("B", "ES4", nullptr, 300);
    plantilla(kPesos);
    // The year column is compared as quoted text.
    inf.setFormulaSeleccion("{X_Temp.C5} <= '2026'");

    const auto r = inf.generar();
    ASSERT_EQ(r.filas().size(), 2u);
    EXPECT_EQ(r.filas()[0].text("X_Temp.C3"), "ES1");
    EXPECT_EQ(r.filas()[1].text("X_Temp.C3"), "ES3");
    const QStringList l = lineas(r);
    EXPECT_TRUE(l.contains("Ganadería A (1 vacas)"));
    EXPECT_TRUE(l.contains("Total A: 410,5 kg"));
    // Mean of the two rows left: (410.5 + 500.25) / 2 = 455.375, printed as 455,38.
    EXPECT_TRUE(l.contains("Vacas: 2, media 455,38 kg"));
    EXPECT_FALSE(r.textoPagina(0).contains("ES2"));

    // An empty formula removes the filter and brings back all four rows, including the one with a
    // null year.
    inf.setFormulaSeleccion("");
    EXPECT_EQ(inf.generar().filas().size(), 4u);
}

TEST_F(PruebaInforme, LasPaginasRepitenEncabezadosYCuentanPaginas) {
    // 150 rows, 100 for farm A and 50 for farm B, so group A alone runs over a page.
    for (int i = 1; i <= 150; ++i) vaca(i <= 100 ? "A" : "B", QString("ES%1").arg(i, 3, 10, QChar('0')), "2026", i);
    // repetir = si makes the group header repeat at the top of each page the group runs onto.
    plantilla(QString(kPesos).replace("cabecera = Ganadería", "repetir = si\ncabecera = Ganadería"));

    const auto r = inf.generar();
    ASSERT_GE(r.paginas(), 3);
    QStringList crotales;
    for (int p = 0; p < r.paginas(); ++p) {
        const QStringList l = lineas(r, p);
        EXPECT_EQ(l.last(), QString("Página %1 de %2").arg(p + 1).arg(r.paginas()));
        // Column headings appear once on every page.
        EXPECT_EQ(l.count("Crotal | Año | Peso"), 1) << p;
        if (p > 0) {
            // On later pages the page header and the column headings take the first two lines, so
            // the repeated group header is the third.
            EXPECT_TRUE(l[2].startsWith("Ganadería ")) << l[2].toStdString();  // the group goes on
        }
        for (const QString& s : l)
            if (s.startsWith("ES")) crotales << s.section(" | ", 0, 0);
    }
    // No row is lost or doubled at the page breaks.
    ASSERT_EQ(crotales.size(), 150);  // every row once, in order
    for (int i = 0; i < 150; ++i) EXPECT_EQ(crotales[i], QString("ES%1").arg(i + 1, 3, 10, QChar('0')));
}

TEST_F(PruebaInforme, UnGrupoConNuevaPaginaEmpiezaHoja) {
    vaca("A", "ES1", "2025", 1);
    vaca("B", "ES2", "2025", 2);
    vaca("C", "ES3", "2025", 3);
    // nueva-pagina = si puts each group on a fresh page, giving three pages for three farms.
    plantilla(QString(kPesos).replace("campo = C1\n", "campo = C1\nnueva-pagina = si\n"));

    const auto r = inf.generar();
    ASSERT_EQ(r.paginas(), 3);
    for (int p = 0; p < 3; ++p) {
        // The report header precedes the body only on the first page, which pushes that page's
        // first group header one line down.
        const QString primeraDelCuerpo = lineas(r, p)[p == 0 ? 3 : 2];
        EXPECT_EQ(primeraDelCuerpo, QString("Ganadería %1 (1 vacas)").arg(QChar('A' + p)));
    }
}

TEST_F(PruebaInforme, LosCamposDeParametroPasanSuValorALaPlantilla) {
    plantilla(R"([cabecera]
texto = Año {?AñoRef} - {?añoref}
texto = {?Inicio}
texto = [{?Titulo}]
texto = Sin valor: {?Fin}.
[seccion]
tabla = X_Temp
[columna]
titulo = {?Inicio}
campo = {C3}
[columna]
titulo = Peso{?Fin}
campo = {N1}
)");
    // Parameter names are matched without regard to case, so {?AñoRef} and {?añoref} print the
    // same value.
    inf.setCampoParametro(0, "AñoRef;2024;TRUE");
    // A CR LF inside a value prints as one space.
    inf.setCampoParametro(1, "Inicio;1/12/23\r\n(Inicio);TRUE");
    // With more than three fields, the value is everything between the name and the final flag,
    // here "a;b".
    inf.setCampoParametro(2, "Titulo;a;b;TRUE");
    inf.setCampoParametro(3, "Fin;1/12/24;TRUE");
    // An empty string clears the slot, so {?Fin} prints as nothing.
    inf.setCampoParametro(3, "");  // cleared
    EXPECT_EQ(inf.campoParametro(0), "AñoRef;2024;TRUE");
    EXPECT_EQ(inf.campoParametro(3), "");

    // Column headings show parameters too.
    EXPECT_EQ(lineas(inf.generar()),
              QStringList({"Año 2024 - 2024", "1/12/23 (Inicio)", "[a;b]", "Sin valor: .", "1/12/23 (Inicio) | Peso"}));
}

TEST_F(PruebaInforme, UnCampoDeParametroMalFormadoImpideElInforme) {
    plantilla("[seccion]\ntabla = X_Temp\n");
    // The four cases are a missing value, a missing flag, an empty name and a flag other than
    // TRUE; each is accepted when set and fails only when the report is generated.
    for (const char* campo : {"AñoRef", "AñoRef;2024", ";2024;TRUE", "AñoRef;2024;SI"}) {
        inf.setCampoParametro(0, QString::fromUtf8(campo));
        try {
            inf.generar();
            ADD_FAILURE() << campo;
        } catch (const ErrorApp& e) {
            EXPECT_EQ(e.numero(), errores::kParametroNoValido) << campo;
        }
    }
}

TEST_F(PruebaInforme, ElReinicioBorraLosAjustesDeLaCorridaAnterior) {
    plantilla("[seccion]\ntabla = X_Temp\n");
    inf.setTituloVentana(" Vacas ");
    inf.setFormulaSeleccion("{X_Temp.C5} <= '2026'");
    inf.setCampoParametro(0, "Titulo; (2026);TRUE");
    // Settings are stored by number and read back with their type.
    inf.setAjuste(67, 2);
    inf.setAjuste(125, true);
    EXPECT_EQ(inf.ajuste(67).toInt(), 2);
    EXPECT_TRUE(inf.ajuste(125).toBool());

    // Resetting clears the template, window title, formula, parameters and settings, but not the
    // database.
    inf.reiniciar();
    EXPECT_EQ(inf.archivoInforme(), "");
    EXPECT_EQ(inf.tituloVentana(), "");
    EXPECT_EQ(inf.formulaSeleccion(), "");
    EXPECT_EQ(inf.campoParametro(0), "");
    EXPECT_FALSE(inf.ajuste(67).isValid());
    EXPECT_FALSE(inf.ajuste(125).isValid());
    plantilla("[seccion]\ntabla = X_Temp\n");  // the database stays set
    EXPECT_NO_THROW(inf.generar());
}

TEST_F(PruebaInforme, LosErroresDeLaPlantillaYDeLaFormulaSonClaros) {
    struct Caso {
        const char* plantilla;
        const char* formula;
        long numero;
        const char* texto;
    };
    // In turn, the cases are: a missing file; an unknown table; an unknown column in a field, in
    // the sort order, in a group and in a header; a formula naming a table the report does not
    // read; an unknown formula column; a formula joining two tables with or; an unknown operator;
    // and a template filter with a bad operator.
    const std::vector<Caso> casos{
        {nullptr, "", errores::kPlantillaNoEncontrada, "No se encuentra el informe"},
        {"[seccion]\ntabla = X_Nada\n", "", errores::kTablaOColumnaDesconocida, "La tabla X_Nada no existe"},
        {"[seccion]\ntabla = X_Temp\n[columna]\ncampo = {C99}\n", "", errores::kTablaOColumnaDesconocida, "C99"},
        {"[seccion]\ntabla = X_Temp\norden = C1, Z9\n", "", errores::kTablaOColumnaDesconocida, "Z9"},
        {"[seccion]\ntabla = X_Temp\n[grupo]\ncampo = Z1\n", "", errores::kTablaOColumnaDesconocida, "Z1"},
        {"[cabecera]\ntexto = {Nombre}\n[seccion]\ntabla = X_Temp\n", "", errores::kTablaOColumnaDesconocida, "Nombre"},
        {"[seccion]\ntabla = X_Temp\n", "{T_Vacas.Crotal} = '1'", errores::kFormulaNoValida, "ninguna tabla"},
        {"[seccion]\ntabla = X_Temp\n", "{X_Temp.C99} = '1'", errores::kTablaOColumnaDesconocida, "C99"},
        {"[seccion]\ntabla = X_Temp\n", "{X_Temp.C1} = '1' or {T_Ganaderos.Nombre} = 'x'", errores::kFormulaNoValida, "no lee juntas"},
        {"[seccion]\ntabla = X_Temp\n", "{X_Temp.C1} startswith 'A'", errores::kFormulaNoValida, "startswith"},
        {"[seccion]\ntabla = X_Temp\nfiltro = {X_Temp.C1} ~ 1\n", "", errores::kFormulaNoValida, "~"},
    };
    for (const Caso& c : casos) {
        // A null template points the control at a file that does not exist.
        if (c.plantilla) plantilla(QString::fromUtf8(c.plantilla));
        else inf.setArchivoInforme(dir.filePath("NoEsta.rpt"));
        // The formula is set on every pass, so one case's formula never carries into the next.
        inf.setFormulaSeleccion(QString::fromUtf8(c.formula));
        try {
            inf.generar();
            ADD_FAILURE() << (c.plantilla ? c.plantilla : "sin plantilla");
        } catch (const ErrorApp& e) {
            // Each error carries its number, and its description names what was wrong.
            EXPECT_EQ(e.numero(), c.numero) << e.descripcion().toStdString();
            EXPECT_TRUE(e.descripcion().contains(QString::fromUtf8(c.texto))) << e.descripcion().toStdString();
        }
    }
}

// A control that was never given a database cannot generate, even with a valid template.
TEST_F(PruebaInforme, SinBaseDeDatosNoHayInforme) {
    informe::ControlInforme otro;
    otro.setArchivoInforme(escribirPlantilla(dir.path(), "P.rpt", "[seccion]\ntabla = X_Temp\n"));
    try {
        otro.generar();
        FAIL();
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), errores::kSinBaseDatos);
    }
}

TEST_F(PruebaInforme, ElVisorAbiertoDesdeUnDialogoModalSePuedeUsar) {
    vaca("A", "ES1", "2025", 410.5);
    plantilla(kPesos);
    // A viewer opened outside any modal dialog is non-modal.
    inf.iniciar();
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowModality(), Qt::NonModal);
    // Deleting the viewer here closes it before the next case.
    delete inf.visor();

    QDialog dialogo;
    dialogo.setWindowModality(Qt::ApplicationModal);
    dialogo.show();
    // With an application-modal dialog active, the viewer itself becomes the active modal widget,
    // so it takes input above the dialog.
    ASSERT_EQ(QApplication::activeModalWidget(), &dialogo);
    inf.iniciar();
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), inf.visor());
    delete inf.visor();
}

TEST_F(PruebaInforme, UnaSeccionSinFilasMuestraSuAviso) {
    plantilla(R"([seccion]
tabla = X_Temp
sin-datos = No hay vacas.
[columna]
titulo = Crotal
campo = {C3}
[pie-seccion]
texto = Vacas: {#cuenta}
)");
    // An empty section still prints its column headings, then its sin-datos text, then its footer
    // with a count of 0.
    EXPECT_EQ(lineas(inf.generar()), QStringList({"Crotal", "No hay vacas.", "Vacas: 0"}));
}

TEST_F(PruebaInforme, LasFechasGuardadasSeMuestranDiaMesAnioYLosTextosLargosSeAjustan) {
    // The date is stored as ISO text and the note goes in a long-text column.
    base.insert("X_Temp", {{"C3", "ES1"}, {"F1", "2024-02-29"}, {"M1", "una nota"}});
    plantilla(R"([seccion]
tabla = X_Temp
[columna]
campo = {C3}
ancho = 20
[columna]
campo = {F1}
ancho = 30
[detalle]
texto = Nota: {M1} | cursiva
)");
    // Columns without a title produce no heading line, and the stored date prints as
    // day/month/year.
    EXPECT_EQ(lineas(inf.generar()), QStringList({"ES1 | 29/02/2024", "Nota: una nota"}));
}

// A list of the bulls of the farms the first list shows.
TEST_F(PruebaInforme, UnaSeccionPuedeListarLoQueVaConOtra) {
    // Farm 7 owns two bulls, farm 8 owns one, and farm 9 owns one that no listed row refers to.
    base.execScript("DELETE FROM T_Sementales;"
                    "INSERT INTO T_Sementales (Id_Semental, Id_Ganadero, NombreC) VALUES (1, 7, 'Rayo'), (2, 8, 'Trueno'),"
                    " (3, 7, 'Bravo'), (4, 9, 'Otro');");
    // 7.0 and 7 link to the same farm.
    base.insert("X_Temp", {{"C3", "ES1"}, {"N10", 7.0}});
    base.insert("X_Temp", {{"C3", "ES2"}, {"N10", 8}});
    base.insert("X_Temp", {{"C3", "ES3"}, {"N10", 7}});
    // The second section lists each bull whose farm appears in the first section's N10, once and
    // sorted by name. Farm 7 appearing twice therefore gives no repeats, and "Otro" never shows.
    plantilla(R"([seccion]
tabla = X_Temp
[columna]
titulo = Crotal
campo = {C3}
[seccion]
tabla = T_Sementales
segun = Id_Ganadero = X_Temp.N10
orden = NombreC
sin-datos = Sin toros.
[columna]
titulo = Toro
campo = {NombreC}
)");
    auto r = inf.generar();
    EXPECT_EQ(lineas(r), QStringList({"Crotal", "ES1", "ES2", "ES3", "Toro", "Bravo", "Rayo", "Trueno"}));

    // The selection formula narrows the first list, and so the second.
    inf.setFormulaSeleccion("{X_Temp.C3} = 'ES2'");
    EXPECT_EQ(lineas(inf.generar()), QStringList({"Crotal", "ES2", "Toro", "Trueno"}));
    inf.setFormulaSeleccion("{X_Temp.C3} = 'ES9'");
    // When the formula leaves no rows in the first section, the linked section has none either.
    EXPECT_TRUE(inf.generar().filas(1).empty());

    // A segun naming a table that no earlier section reads fails, with the missing reference in
    // the description.
    plantilla("[seccion]\ntabla = T_Sementales\nsegun = Id_Ganadero = X_Temp.N10\n[columna]\ncampo = {NombreC}\n");
    inf.setFormulaSeleccion({});
    try {
        inf.generar();
        ADD_FAILURE();
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), errores::kTablaOColumnaDesconocida);
        EXPECT_TRUE(e.descripcion().contains("X_Temp.N10")) << e.descripcion().toStdString();
    }
}

// A heading word wider than its column is set smaller so that it shows
// whole; headings that fit keep the report's letters.
TEST_F(PruebaInforme, UnEncabezadoQueNoCabeSeEscribeMasPequeno) {
    vaca("A", "ES1", 2024, 3);
    // The template's letra = 9 sets the report's letter size in points.
    plantilla(R"([informe]
letra = 9
[seccion]
tabla = X_Temp
[columna]
titulo = Crotal
campo = {C3}
ancho = 30
[columna]
titulo = Cuart.
campo = {N1}
ancho = 8
)");
    // The eight-wide column cannot fit "Cuart." at 9 points, so its heading gets a smaller bold
    // style, while the thirty-wide column keeps 9.
    const informe::InformeGenerado r = inf.generar();
    const informe::Documento& d = r.documento;
    std::map<QString, const informe::Elemento*> encabezados;
    // Indexes the first page's elements by their text to find the two headings.
    for (const informe::Elemento& e : d.paginas.at(0).elementos) encabezados[e.texto] = &e;
    ASSERT_TRUE(encabezados.count("Crotal") && encabezados.count("Cuart."));
    EXPECT_EQ(d.estilos.at(encabezados["Crotal"]->estilo).puntos, 9);
    const informe::Elemento& estrecho = *encabezados["Cuart."];
    const informe::EstiloTexto& e = d.estilos.at(estrecho.estilo);
    EXPECT_LT(e.puntos, 9);
    EXPECT_TRUE(e.negrita);
    // The heading, measured in its own style, fits within its box width.
    EXPECT_LE(informe::metricas(e).horizontalAdvance("Cuart."), estrecho.caja.width());
}
