#pragma once
#include <functional>

class QAbstractButton;

// A close button: unloads its window and does nothing else; `antes` sets a
// hand-over value first where a window needs it (ResultadoDialogo = 99).
void CerrarVentana(QAbstractButton* boton, std::function<void()> antes = {});
