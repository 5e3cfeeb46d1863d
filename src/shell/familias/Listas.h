#pragma once
#include <QStringList>

class QComboBox;
class QWidget;

// The lists of the record windows, whose stored value is the item's text.

// A drop-down list with these items and no choice (editable: text may be typed too).
QComboBox* listaFija(QWidget* padre, const QStringList& elementos, bool editable = false);
// Chooses the item whose whole text is `texto`, letter case aside; no choice
// when no item has it or the text is empty.
void elegirTexto(QComboBox* lista, const QString& texto);
// The chosen item's text; "" when there is no choice.
QString textoElegido(const QComboBox* lista);
