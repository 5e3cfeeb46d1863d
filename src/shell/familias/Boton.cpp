/*
 * Builds a named button of fixed twip size whose autoDefault is off, so Enter in a dialog never
 * presses it.
 */
#include "shell/familias/Boton.h"
#include "ui/Twips.h"

#include <QPushButton>

QPushButton* botonFijo(QWidget* padre, const QString& nombre, const QString& texto, int anchoTwips, int altoTwips) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    b->setFixedSize(ui::twips(anchoTwips), ui::twips(altoTwips));
    return b;
}
