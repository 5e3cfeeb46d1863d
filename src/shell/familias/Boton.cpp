#include "shell/familias/Boton.h"

#include <QPushButton>

QPushButton* botonFijo(QWidget* padre, const QString& nombre, const QString& texto, int anchoTwips, int altoTwips) {
    constexpr int kTwipsPorPixel = 15;
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    b->setFixedSize(anchoTwips / kTwipsPorPixel, altoTwips / kTwipsPorPixel);
    return b;
}
