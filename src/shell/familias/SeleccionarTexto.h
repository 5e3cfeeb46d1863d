#pragma once
#include <initializer_list>

class QLineEdit;

// Entering the box (by Tab, a click or the program) selects its whole text,
// and so does Ctrl+A in it, so that typing replaces what it holds, even when
// the box is full. Given twice, the box still has one such rule.
void SeleccionarTexto(QLineEdit* caja);
void SeleccionarTexto(std::initializer_list<QLineEdit*> cajas);
