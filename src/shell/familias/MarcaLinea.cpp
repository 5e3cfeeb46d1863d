/*
 * Highlights or clears one table row. fila is one-based, so fila 1 paints row 0.
 */
#include "shell/familias/MarcaLinea.h"

#include <QTableWidget>

void MarcarLinea(QTableWidget* rejilla, int fila, bool marcar) {
    for (int c = 0; c < rejilla->columnCount(); ++c)
        if (QTableWidgetItem* item = rejilla->item(fila - 1, c))
            item->setBackground(marcar ? QBrush(kColorEdicion) : QBrush());
}
