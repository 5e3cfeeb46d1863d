#pragma once
#include "report/ControlInforme.h"

// The master lists of the menu "Informes": 1 the veterinarians, 2 the
// farmers, on the given control (the main window's). Any other number only
// leaves the common settings applied. An error is shown in a critical box,
// "<number> ... <text>", with no title.
void ImprimirListado(informe::ControlInforme& inf, int nListado);
