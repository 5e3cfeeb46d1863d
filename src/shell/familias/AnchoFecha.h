#pragma once

class QLineEdit;

// A date box at least as wide as a date with its four-digit year, whatever
// room its layout leaves it.
void AnchoFecha(QLineEdit* caja);
