/*
 * Draws a chart, as bars or as a pie, from the labels and series a laid-out document carries, and
 * also gives its values as text lines. pintarGrafico saves the painter, sets the font for the
 * given resolution and hands the box to tarta or barras. Both drawing paths share the colour
 * cycle, the number format and leyenda, which lists names beside colour swatches. barras picks a
 * round axis step with paso and scales every series to it; tarta uses only the first series.
 */
#include "report/PintarGrafico.h"

#include "Convert.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace informe {

namespace {

// Series and slices take colours in a cycle of eight.
QColor color(int i) {
    static const QColor paleta[] = {QColor(0x3b, 0x6e, 0xa8), QColor(0xd9, 0x7b, 0x29), QColor(0x5a, 0x9e, 0x4b),
                                    QColor(0xc2, 0x3b, 0x3b), QColor(0x8a, 0x6b, 0xb5), QColor(0x8c, 0x62, 0x4a),
                                    QColor(0xd6, 0x7a, 0xb1), QColor(0x7f, 0x7f, 0x7f)};
    return paleta[i % 8];
}

// Values are rounded to two decimals with conv's rounding before being turned into text.
QString numero(double v) { return conv::textoNumero(conv::redondeoComercial(v, 2)); }

// A round step for the value axis: 1, 2 or 5 times a power of ten.
double paso(double maximo) {
    // Aims at about four steps. For a maximum of 730, bruto is 182.5 and the power is 100, so the
    // step is 200; barras then tops the axis at 800.
    const double bruto = maximo / 4;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (bruto <= m * potencia) return m * potencia;
    return 10 * potencia;
}

void leyenda(QPainter& p, const QStringList& nombres, const QRectF& zona, const QFontMetricsF& fm) {
    double y = zona.top();
    const double alto = fm.height();
    // Entries are 1.3 line heights apart, and an entry that would pass the bottom of the zone is
    // left out.
    for (int i = 0; i < nombres.size() && y + alto <= zona.bottom(); ++i, y += alto * 1.3) {
        p.fillRect(QRectF(zona.left(), y + alto * 0.2, alto * 0.6, alto * 0.6), color(i));
        p.drawText(QRectF(zona.left() + alto, y, zona.width() - alto, alto), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(nombres[i], Qt::ElideRight, zona.width() - alto));
    }
}

void barras(QPainter& p, const DatosGrafico& g, QRectF zona, const QFontMetricsF& fm) {
    const int n = static_cast<int>(g.etiquetas.size());
    const int series = static_cast<int>(g.valores.size());
    // With more than one series, the legend takes the right 22% and the plot shrinks by 24%,
    // leaving a small gap between them.
    if (series > 1) {
        leyenda(p, g.series, QRectF(zona.right() - zona.width() * 0.22, zona.top(), zona.width() * 0.22, zona.height()), fm);
        zona.setRight(zona.right() - zona.width() * 0.24);
    }
    double maximo = 0;
    for (const auto& s : g.valores)
        for (double v : s) maximo = std::max(maximo, v);
    // When no value is above zero, the axis runs from 0 to 1 in one step.
    const double escalon = maximo > 0 ? paso(maximo) : 1;
    const double tope = escalon * std::ceil((maximo > 0 ? maximo : 1) / escalon);
    double anchoEje = 0;
    // The extra half step keeps the top tick even when the repeated additions round slightly high.
    for (double v = 0; v <= tope + escalon / 2; v += escalon) anchoEje = std::max(anchoEje, fm.horizontalAdvance(numero(v)));
    // One line is left at the top for value labels, and 1.4 lines under the base for category
    // labels.
    const QRectF area(zona.left() + anchoEje + 4, zona.top() + fm.height(), zona.width() - anchoEje - 4,
                      zona.height() - fm.height() * 2.4);
    p.setPen(QPen(QColor(0xcc, 0xcc, 0xcc), 0.4));
    for (double v = 0; v <= tope + escalon / 2; v += escalon) {
        const double y = area.bottom() - area.height() * v / tope;
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(zona.left(), y - fm.height() / 2, anchoEje, fm.height()), Qt::AlignRight | Qt::AlignVCenter, numero(v));
        p.setPen(QPen(QColor(0xcc, 0xcc, 0xcc), 0.4));
    }
    p.setPen(QPen(Qt::black, 0.6));
    p.drawLine(area.bottomLeft(), area.bottomRight());
    if (n == 0) return;
    // Each label gets an equal slot, and its bars fill the middle 70% of it, split between the
    // series. Negative values are drawn with no height.
    const double hueco = area.width() / n;
    const double ancho = hueco * 0.7 / std::max(series, 1);
    for (int i = 0; i < n; ++i) {
        const double x0 = area.left() + hueco * i + hueco * 0.15;
        for (int s = 0; s < series; ++s) {
            const double v = g.valores[static_cast<size_t>(s)][static_cast<size_t>(i)];
            const double alto = area.height() * std::max(v, 0.0) / tope;
            const QRectF barra(x0 + ancho * s, area.bottom() - alto, ancho, alto);
            p.fillRect(barra, color(s));
            // The value label is centred over its bar in a box three bars wide, so the label can
            // be wider than the bar.
            p.drawText(QRectF(barra.left() - ancho, barra.top() - fm.height(), ancho * 3, fm.height()),
                       Qt::AlignHCenter | Qt::AlignBottom, numero(v));
        }
        p.drawText(QRectF(area.left() + hueco * i, area.bottom() + 2, hueco, fm.height() * 1.2), Qt::AlignHCenter | Qt::AlignTop,
                   fm.elidedText(g.etiquetas[i], Qt::ElideRight, hueco));
    }
}

void tarta(QPainter& p, const DatosGrafico& g, const QRectF& zona, const QFontMetricsF& fm) {
    const std::vector<double>& v = g.valores.front();
    double total = 0;
    for (double x : v) total += std::max(x, 0.0);
    // The circle's side is the zone height or half its width, whichever is less. The legend uses
    // the space to the right of the circle.
    const double lado = std::min(zona.height(), zona.width() * 0.5);
    const QRectF circulo(zona.left(), zona.top() + (zona.height() - lado) / 2, lado, lado);
    QStringList nombres;
    for (int i = 0; i < g.etiquetas.size(); ++i) {
        const double x = std::max(v[static_cast<size_t>(i)], 0.0);
        const QString pct = total > 0 ? conv::formato(100.0 * x / total, QStringLiteral("##0.0")) + QStringLiteral(" %") : QString();
        nombres << QStringLiteral("%1: %2 (%3)").arg(g.etiquetas[i], numero(x), pct);
    }
    // When no value is above zero, only the circle outline is drawn.
    if (total <= 0) {
        p.drawEllipse(circulo);
    } else {
        // QPainter angles are in 1/16 of a degree. Slices start at 90° (the top) and use negative
        // spans, which run clockwise. inicio stays a double and only each call is rounded, so
        // rounding does not build up across slices.
        double inicio = 90 * 16;
        for (size_t i = 0; i < v.size(); ++i) {
            const double arco = 360.0 * 16 * std::max(v[i], 0.0) / total;
            p.setBrush(color(static_cast<int>(i)));
            p.drawPie(circulo, static_cast<int>(std::lround(inicio)), static_cast<int>(std::lround(-arco)));
            inicio -= arco;
        }
        p.setBrush(Qt::NoBrush);
    }
    leyenda(p, nombres, QRectF(circulo.right() + 12, circulo.top(), zona.right() - circulo.right() - 12, circulo.height()), fm);
}

}  // namespace

void pintarGrafico(QPainter& p, const DatosGrafico& g, const QRectF& caja, const EstiloTexto& letra, double dpi) {
    // save and restore leave the caller's font, pen and brush as they were.
    p.save();
    p.setFont(fuente(letra, dpi));
    p.setPen(QPen(Qt::black, 0.5));
    const QFontMetricsF& fm = metricas(letra);
    if (g.tipo == Grafico::Tipo::Tarta) tarta(p, g, caja, fm);
    else barras(p, g, caja, fm);
    p.restore();
}

// One line per label, with every series' value for that label joined by " / ".
QStringList textoGrafico(const DatosGrafico& g) {
    QStringList lineas;
    for (int i = 0; i < g.etiquetas.size(); ++i) {
        QStringList valores;
        for (const auto& s : g.valores) valores << numero(s[static_cast<size_t>(i)]);
        lineas << g.etiquetas[i] + QStringLiteral(": ") + valores.join(QStringLiteral(" / "));
    }
    return lineas;
}

}  // namespace informe
