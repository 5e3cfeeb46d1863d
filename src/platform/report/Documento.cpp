/*
 * Turns a laid-out Documento into output: painted pages, plain page text, a PDF file or a print
 * job. All drawing goes through pintarPagina, which scales the sheet's point coordinates into a
 * destination rectangle; escribirPdf and imprimir only set up their device and call it once per
 * page. fuente builds a font from an EstiloTexto for a given device resolution, and metricas
 * measures text in points on a cached 72-dpi reference image.
 */
#include "report/Documento.h"

#include "report/ErroresInforme.h"
#include "report/PintarGrafico.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace informe {

// Linear search for an equal style; styles are only ever appended, so an index once returned stays
// valid.
int Documento::estilo(const EstiloTexto& e) {
    for (size_t i = 0; i < estilos.size(); ++i)
        if (estilos[i] == e) return static_cast<int>(i);
    estilos.push_back(e);
    return static_cast<int>(estilos.size()) - 1;
}

QFont fuente(const EstiloTexto& e, double dpiDispositivo) {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    // The size is scaled by 72 over the device's dpi. On a 300-dpi device a 10-point style gets
    // 2.4 points, which is 10 device pixels; the painter's scale from points to pixels then
    // enlarges it back to 10 points.
    f.setPointSizeF(e.puntos * 72.0 / dpiDispositivo);
    f.setBold(e.negrita);
    f.setItalic(e.cursiva);
    return f;
}

const QFontMetricsF& metricas(const EstiloTexto& e) {
    // A device of 72 dots per inch, so that one unit is one point.
    static QImage referencia = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(2835);
        i.setDotsPerMeterY(2835);
        return i;
    }();
    // Keyed on size, bold and italic only. Entries are never removed, and std::map nodes do not
    // move, so returned references stay valid.
    static std::map<std::tuple<double, bool, bool>, QFontMetricsF> cache;
    const auto clave = std::make_tuple(e.puntos, e.negrita, e.cursiva);
    auto it = cache.find(clave);
    if (it == cache.end())
        it = cache.emplace(clave, QFontMetricsF(fuente(e, referencia.logicalDpiY()), &referencia)).first;
    return it->second;
}

namespace {

// Izquierda and any other value fall through to left alignment.
Qt::Alignment alineacionQt(Alineacion a) {
    switch (a) {
        case Alineacion::Centro: return Qt::AlignHCenter;
        case Alineacion::Derecha: return Qt::AlignRight;
        case Alineacion::Izquierda: break;
    }
    return Qt::AlignLeft;
}

}  // namespace

void pintarPagina(QPainter& p, const Documento& d, int pagina, const QRectF& destino) {
    // A page outside the range draws nothing.
    if (pagina < 0 || pagina >= static_cast<int>(d.paginas.size())) return;
    // Falls back to 72 dpi when the painter has no device.
    const double dpi = p.device() ? p.device()->logicalDpiY() : 72;
    p.save();
    p.translate(destino.topLeft());
    // One factor for both axes, taken from the width alone; destino's height is not used.
    const double escala = destino.width() / d.tamano.width();
    p.scale(escala, escala);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A thin pen, used for the rules.
    p.setPen(QPen(Qt::black, 0.5));
    // The font is set only when the style changes; -1 makes the first text set it.
    int estiloActual = -1;
    for (const Elemento& e : d.paginas[static_cast<size_t>(pagina)].elementos) {
        switch (e.tipo) {
            case Elemento::Tipo::Texto: {
                if (e.estilo != estiloActual) {
                    p.setFont(fuente(d.estilos[static_cast<size_t>(e.estilo)], dpi));
                    estiloActual = e.estilo;
                }
                // A wrapping text may take several lines inside its box; any other text is drawn
                // on a single line.
                const int flags = alineacionQt(e.alinear) | Qt::AlignTop | (e.ajustar ? Qt::TextWordWrap : Qt::TextSingleLine);
                p.drawText(e.caja, flags, e.texto);
                break;
            }
            // A rule runs along the top edge of its box; the box height is ignored.
            case Elemento::Tipo::Raya: p.drawLine(e.caja.topLeft(), e.caja.topRight()); break;
            case Elemento::Tipo::Grafico:
                pintarGrafico(p, *e.grafico, e.caja, d.estilos[static_cast<size_t>(e.estilo)], dpi);
                // Reset after the chart has drawn, so the next text sets its own font again.
                estiloActual = -1;
                break;
        }
    }
    p.restore();
}

QString textoPagina(const Documento& d, int pagina) {
    if (pagina < 0 || pagina >= static_cast<int>(d.paginas.size())) return {};
    std::vector<const Elemento*> textos;
    QStringList lineasGraficos;
    for (const Elemento& e : d.paginas[static_cast<size_t>(pagina)].elementos) {
        if (e.tipo == Elemento::Tipo::Texto && !e.texto.isEmpty()) textos.push_back(&e);
    }
    // Rows of the sheet: texts whose tops lie within a point of each other.
    std::stable_sort(textos.begin(), textos.end(), [](const Elemento* a, const Elemento* b) {
        if (std::abs(a->caja.top() - b->caja.top()) > 1.0) return a->caja.top() < b->caja.top();
        return a->caja.left() < b->caja.left();
    });
    QStringList lineas;
    double arriba = -1e9;
    QStringList fila;
    for (const Elemento* e : textos) {
        // A new row starts when a top differs by more than a point from the first top of the
        // current row. For example, tops 100 and 100.8 share a row, while 101.5 starts a new one.
        if (std::abs(e->caja.top() - arriba) > 1.0) {
            if (!fila.isEmpty()) lineas << fila.join(QStringLiteral(" | "));
            fila.clear();
            arriba = e->caja.top();
        }
        // Line breaks inside a cell become spaces, so each row stays on one line.
        fila << QString(e->texto).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    if (!fila.isEmpty()) lineas << fila.join(QStringLiteral(" | "));
    // Chart texts follow all the rows, in page order.
    for (const Elemento& e : d.paginas[static_cast<size_t>(pagina)].elementos)
        if (e.tipo == Elemento::Tipo::Grafico) lineas << textoGrafico(*e.grafico);
    return lineas.join(QLatin1Char('\n'));
}

void escribirPdf(const Documento& d, const QString& ruta) {
    {
        QPdfWriter pdf(ruta);
        pdf.setTitle(d.titulo.trimmed());
        pdf.setCreator(QStringLiteral("Valdora"));
        const bool horizontal = d.tamano.width() > d.tamano.height();
        // The page size is given upright, with the landscape flag. For example, an 842×595 sheet
        // becomes 595×842 in landscape.
        const QSizeF vertical = horizontal ? d.tamano.transposed() : d.tamano;
        pdf.setPageLayout(QPageLayout(QPageSize(vertical, QPageSize::Point),
                                      horizontal ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        QPainter p;
        if (!p.begin(&pdf))
            throw ErrorApp(errores::kFicheroNoEscrito, QStringLiteral("No se puede escribir el fichero: %1").arg(ruta));
        // Covers the whole page in the writer's device units, so pintarPagina scales points to fit
        // the width.
        const QRectF hoja(0, 0, pdf.width(), pdf.height());
        for (int i = 0; i < static_cast<int>(d.paginas.size()); ++i) {
            // newPage runs before every page but the first.
            if (i > 0) pdf.newPage();
            pintarPagina(p, d, i, hoja);
        }
        p.end();
    }
    // Checks, once the writer is gone, that the file exists and is not empty.
    if (!QFileInfo(ruta).isFile() || QFileInfo(ruta).size() == 0)
        throw ErrorApp(errores::kFicheroNoEscrito, QStringLiteral("No se puede escribir el fichero: %1").arg(ruta));
}

void imprimir(const Documento& d, QPrinter& impresora, int desde, int hasta) {
    const int total = static_cast<int>(d.paginas.size());
    // The range is clamped: a start of 0 or less becomes 1, and an end of 0 or less, or past the
    // last page, becomes the last page. If desde ends up after hasta, or the document is empty,
    // nothing is printed.
    if (desde <= 0) desde = 1;
    if (hasta <= 0 || hasta > total) hasta = total;
    impresora.setDocName(d.titulo.trimmed());
    // Full page, so coordinates start at the paper's corner rather than inside its margins.
    impresora.setFullPage(true);
    impresora.setPageOrientation(d.tamano.width() > d.tamano.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(&impresora)) throw ErrorApp(errores::kFicheroNoEscrito, QStringLiteral("No se puede imprimir el informe"));
    // The sheet scaled to the paper, keeping its proportions.
    const QRectF papel = impresora.paperRect(QPrinter::DevicePixel);
    // The smaller factor fits the whole sheet on the paper without distortion.
    const double escala = std::min(papel.width() / d.tamano.width(), papel.height() / d.tamano.height());
    const QRectF hoja(0, 0, d.tamano.width() * escala, d.tamano.height() * escala);
    for (int i = desde; i <= hasta; ++i) {
        if (i > desde) impresora.newPage();
        // Converts to 0-based; a start past the last page draws nothing, because pintarPagina
        // ignores it.
        pintarPagina(p, d, i - 1, hoja);
    }
    p.end();
}

}  // namespace informe
