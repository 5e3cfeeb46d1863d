#pragma once
#include "report/Documento.h"

class QPainter;

namespace informe {

// Draws a bar or pie chart into `caja` (points), with its labels and legend.
void pintarGrafico(QPainter& p, const DatosGrafico& g, const QRectF& caja, const EstiloTexto& letra, double dpi);
// The chart as text lines: "etiqueta: valor" (several values joined by " / ").
QStringList textoGrafico(const DatosGrafico& g);

}  // namespace informe
