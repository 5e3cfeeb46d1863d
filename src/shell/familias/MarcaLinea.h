#pragma once
#include <QColor>

class QTableWidget;

// The colour of a grid line being edited.
inline const QColor kColorEdicion(150, 200, 200);

// Marks line `fila` of a grid as being edited (its cells take kColorEdicion),
// or, with `marcar` false, gives its cells back the grid's own background.
// `fila` counts the heading as 0: it is the table's row fila - 1.
void MarcarLinea(QTableWidget* rejilla, int fila, bool marcar = true);
