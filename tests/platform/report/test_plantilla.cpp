/*
 * Checks interpretarPlantilla, which reads a report template made of [apartado] headings followed
 * by "clave = valor" lines. A malformed template must throw kPlantillaNoValida with a message that
 * starts with "Plantilla" and the file name and points to the line at fault. A well-formed header
 * line shows how backslash escapes in a text and the attributes after an unescaped "|" are read.
 */
#include "ImpresionQt.h"
#include "report/ErroresInforme.h"
#include "report/Plantilla.h"

#include <gtest/gtest.h>

using informe::interpretarPlantilla;

TEST(Plantilla, UnaPlantillaMalEscritaDiceSuLinea) {
    struct Caso {
        const char* texto;
        const char* mensaje;
    };
    const std::vector<Caso> casos{
        {"[informe]\n[tabla]\n", "línea 2: apartado desconocido [tabla]"},
        {"[informe]\ncolor = rojo\n", "línea 2: clave desconocida: color"},
        {"titulo = x\n", "línea 1: falta el apartado"},
        {"[columna]\ncampo = {C1}\n", "línea 1: este apartado va después de un [seccion]"},
        {"[seccion]\ntabla = X_Temp\ntexto = hola | parpadeo\n", "línea 3: atributo desconocido: parpadeo"},
        {"[seccion]\ntabla = X_Temp\ntexto = {#total}\n", "línea 3: Campo especial desconocido"},
        {"[seccion]\ntabla = X_Temp\ntexto = {C1\n", "línea 3: Falta \"}\""},
        {"[seccion]\ntabla = X_Temp\nunir = T_Vacas\n", "línea 3: unir se escribe"},
        {"[seccion]\ntabla = T_Sementales\nsegun = Id_Ganadero = N10\n", "línea 3: segun se escribe"},
        {"[seccion]\ntabla = X_Temp\n[columna]\nancho = ancho\n", "línea 4: se esperaba un número"},
        {"[seccion]\norden = C1\n", "línea 1: la sección no dice su tabla"},
        {"[seccion]\ntabla = X_Temp\n[columna]\ntitulo = A\n", "línea 3: la columna no dice su campo"},
        {"[seccion]\ntabla = X_Temp\n[grupo]\ncabecera = x\n", "línea 3: el grupo no dice su campo"},
        {"[grafico]\ntabla = X_Temp\netiqueta = {C1}\n", "línea 1: el gráfico no dice su valor"},
        {"[grafico]\ntipo = tarta\ntabla = X_Temp\netiqueta = {C1}\nvalor = N1, N2\n", "un gráfico de tarta lleva un solo valor"},
        {"[seccion]\ntabla = X_Temp\n[grupo]\ncampo = C1\nrepetir = quizá\n", "línea 5: se esperaba si o no"},
    };
    for (const Caso& c : casos) {
        try {
            // The name passed here is the one the message quotes after "Plantilla".
            interpretarPlantilla(QString::fromUtf8(c.texto), "Mala.rpt");
            ADD_FAILURE() << c.texto;
        } catch (const ErrorApp& e) {
            EXPECT_EQ(e.numero(), errores::kPlantillaNoValida) << c.texto;
            EXPECT_TRUE(e.descripcion().startsWith("Plantilla Mala.rpt")) << e.descripcion().toStdString();
            EXPECT_TRUE(e.descripcion().contains(QString::fromUtf8(c.mensaje))) << e.descripcion().toStdString();
        }
    }
}

TEST(Plantilla, LosTextosAdmitenBarrasLlavesYSaltosEscritosConBarraInversa) {
    // The escapes \|, \{, \} and \n give a literal bar, braces and a line break. The unescaped bar
    // splits off the attributes: derecha, negrita and a size of 12 points.
    const auto p = interpretarPlantilla("[cabecera]\ntexto = a \\| b \\{c\\} d\\ne | derecha negrita 12\n", "P.rpt");
    ASSERT_EQ(p.cabecera.size(), 1u);
    // expandir with no values gives the text alone, since the text names no field.
    EXPECT_EQ(p.cabecera[0].texto.expandir({}), "a | b {c} d\ne");
    EXPECT_EQ(p.cabecera[0].alinear, informe::Alineacion::Derecha);
    EXPECT_TRUE(p.cabecera[0].estilo.negrita);
    EXPECT_EQ(p.cabecera[0].estilo.puntos, 12);
}
