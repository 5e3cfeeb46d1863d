/*
 * Gives a date box at least the width the current style needs to show a full date with its
 * four-digit year.
 */
#include "shell/familias/AnchoFecha.h"

#include "shell/familias/AnchoColumnas.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

void AnchoFecha(QLineEdit* caja) {
    QStyleOptionFrame opcion;
    opcion.initFrom(caja);
    // The sample date plus 8 pixels of room, one line high; sizeFromContents then adds the style's
    // frame and margins.
    const QSize texto(caja->fontMetrics().horizontalAdvance(muestraFecha()) + 8, caja->fontMetrics().height());
    const QSize ancho = caja->style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, texto, caja);
    caja->setMinimumWidth(ancho.width());
}
