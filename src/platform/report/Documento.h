#pragma once
#include "report/Plantilla.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QFont;
class QFontMetricsF;

// A laid-out report: pages of placed texts, rules and charts, measured in
// points (1/72 inch) from the top-left corner of the sheet.
namespace informe {

struct DatosGrafico {
    Grafico::Tipo tipo = Grafico::Tipo::Barras;
    QStringList etiquetas;
    QStringList series;                       // one name per value column
    std::vector<std::vector<double>> valores;  // [serie][etiqueta]
};

struct Elemento {
    enum class Tipo { Texto, Raya, Grafico } tipo = Tipo::Texto;
    QRectF caja;
    QString texto;
    int estilo = 0;  // index into Documento::estilos
    Alineacion alinear = Alineacion::Izquierda;
    bool ajustar = false;
    std::shared_ptr<const DatosGrafico> grafico;
};

struct Pagina {
    std::vector<Elemento> elementos;
};

struct Documento {
    QString titulo;
    QSizeF tamano;  // the sheet
    std::vector<EstiloTexto> estilos;
    std::vector<Pagina> paginas;

    int estilo(const EstiloTexto& e);  // its index, added when new
};

// The font of a style for a device of the given resolution, sized so that a
// painter scaled to points draws it at its size in points.
QFont fuente(const EstiloTexto& e, double dpiDispositivo = 72);
// Measures in points.
const QFontMetricsF& metricas(const EstiloTexto& e);

// Draws one page (0-based) scaled into `destino` (device coordinates).
void pintarPagina(QPainter& p, const Documento& d, int pagina, const QRectF& destino);
// The text of one page, a line per row of the sheet, cells joined by " | ".
QString textoPagina(const Documento& d, int pagina);

// Writes every page to a PDF file. Throws ErrorApp when it cannot be written.
void escribirPdf(const Documento& d, const QString& ruta);
// Prints pages desde..hasta (1-based, both included; 0 for all) on a printer
// the caller has set up.
void imprimir(const Documento& d, QPrinter& impresora, int desde = 0, int hasta = 0);

}  // namespace informe
