#pragma once
#include "exchange/Intercambio.h"

class Volando;

namespace intercambio {

// Shows the exchanges' progress window: its caption, the moving-file clip
// playing, drawn before the work goes on (ui::mostrarProgreso). With a
// fixed text the bar is hidden and the text stands where the percentage
// would; otherwise the window takes no input while the bar advances.
// Throws as Volando::reproducirAnimacion when the clip is missing.
Volando& mostrarVolando(const QString& titulo, const QString& textoFijo = {});

// PonPorcentaje: each percentage shown on Volando (created when missing).
Progreso porcentajeEnVolando();

}  // namespace intercambio
