#pragma once
#include <initializer_list>

class QLineEdit;

// Entering the box selects its whole text, so that typing replaces it.
void SeleccionarTexto(QLineEdit* caja);
void SeleccionarTexto(std::initializer_list<QLineEdit*> cajas);
