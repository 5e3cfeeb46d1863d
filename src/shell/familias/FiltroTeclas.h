#pragma once
#include "ui/KeyFilters.h"

#include <initializer_list>

class QComboBox;
class QLineEdit;

// The key filters of the boxes: digits (codes, years, counts), dates (digits
// and "/"), decimals (digits and one comma; a point becomes the comma) and
// signed decimals (a leading "-" as well). A refused key leaves the box as it
// was, Backspace always works, and pasted text passes the same check. Text a
// window puts into a box itself is not filtered. A filtered box, which holds
// a value of a fixed form (a date, a year, a code, a number), selects its
// text on entry and on Ctrl+A (SeleccionarTexto).
void FiltroTeclas(QLineEdit* caja, ui::FiltroTexto filtro);
void FiltroTeclas(std::initializer_list<QLineEdit*> cajas, ui::FiltroTexto filtro);
// An editable combo box filters what is typed into it the same way.
void FiltroTeclas(QComboBox* lista, ui::FiltroTexto filtro);
