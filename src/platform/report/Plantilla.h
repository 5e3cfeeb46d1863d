#pragma once
#include "report/TextoCampos.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <variant>
#include <vector>

// A report template as read from its file (see docs/REPORTS.md).
namespace informe {

enum class Alineacion { Izquierda, Centro, Derecha };

struct EstiloTexto {
    double puntos = 0;  // 0: the report's letter size
    bool negrita = false;
    bool cursiva = false;
    bool operator==(const EstiloTexto&) const = default;
};

// One "texto = ..." line of a header, footer or group.
struct LineaTexto {
    TextoCampos texto;
    Alineacion alinear = Alineacion::Izquierda;
    EstiloTexto estilo;
    bool raya = false;  // a rule under the line
    int lineaFichero = 0;
};

// A table joined to the rows of a block: each pair is (its column, a column
// of the tables before it, "Tabla.Columna" or the main table's "Columna").
struct Union {
    QString tabla;
    std::vector<std::pair<QString, QString>> condiciones;
};

// A block that lists only the rows that go with an earlier block: its
// column `columna` takes one of the values `otra` ("Tabla.Columna") takes
// in the rows of the last block before it that reads that table.
struct Enlace {
    QString columna;
    QString otra;
};

// Where a block's rows come from.
struct FuenteDatos {
    QString tabla;
    std::vector<Union> uniones;
    std::vector<Enlace> segun;
    QStringList orden;  // "Columna" or "Tabla.Columna", optionally followed by " desc"
    QString filtro;     // a selection formula the template itself applies
    int lineaFichero = 0;
};

struct Columna {
    TextoCampos titulo;  // may show parameter fields ({?Inicio}); it has no row
    TextoCampos campo;
    double anchoMm = 0;  // 0: a share of the width left
    Alineacion alinear = Alineacion::Izquierda;
    bool ajustar = false;  // wrap long text onto further lines
    enum class Resumen { Ninguno, Cuenta, Suma, Media } resumen = Resumen::Ninguno;
    int lineaFichero = 0;
};

// Rows break into a group wherever one of its columns changes value.
struct Grupo {
    QStringList campos;
    std::vector<LineaTexto> cabecera, pie;
    bool nuevaPagina = false;  // each group starts on a page of its own
    bool repetir = false;      // its header again on every page it runs over
    int lineaFichero = 0;
};

// A list: the rows of one table, with columns, groups and totals.
struct Seccion {
    FuenteDatos fuente;
    std::vector<LineaTexto> titulo;   // above the column headings
    std::vector<Columna> columnas;
    std::vector<Grupo> grupos;        // outermost first
    std::vector<LineaTexto> detalle;  // further lines under each row
    std::vector<LineaTexto> pie;      // after the last row
    std::vector<LineaTexto> sinDatos; // shown when there are no rows
    bool nuevaPagina = false;
};

// A bar or pie chart of the rows of one table.
struct Grafico {
    enum class Tipo { Barras, Tarta } tipo = Tipo::Barras;
    FuenteDatos fuente;
    std::vector<LineaTexto> titulo;
    TextoCampos etiqueta;
    QStringList valores;  // columns; several give bars side by side
    QStringList leyenda;  // a name per value column
    double altoMm = 70;
};

using Bloque = std::variant<Seccion, Grafico>;

struct Plantilla {
    QString nombre;  // the file name
    QString titulo;  // the window title when the program gives none
    bool horizontal = false;
    double margenMm = 12;
    double puntos = 9;
    std::vector<LineaTexto> cabecera;        // once, at the top of the first page
    std::vector<LineaTexto> cabeceraPagina;  // at the top of every page
    std::vector<LineaTexto> piePagina;       // at the foot of every page
    std::vector<LineaTexto> pie;             // once, after the last block
    std::vector<Bloque> cuerpo;
};

// Reads a template file. Throws ErrorApp: kPlantillaNoEncontrada when the
// file is missing, kPlantillaNoValida (with the line) when it is malformed.
Plantilla leerPlantilla(const QString& ruta);
Plantilla interpretarPlantilla(const QString& texto, const QString& nombre);

}  // namespace informe
