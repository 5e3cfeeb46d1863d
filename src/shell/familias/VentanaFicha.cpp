#include "shell/familias/VentanaFicha.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {
constexpr int kTwipsPorPixel = 15;
}

VentanaFicha::VentanaFicha() { move(0, 950 / kTwipsPorPixel); }

void VentanaFicha::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

QPushButton* VentanaFicha::botonFicha(const QString& nombre, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    b->setFixedSize(1575 / kTwipsPorPixel, 500 / kTwipsPorPixel);
    return b;
}

VentanaFicha::BotonesRegistro VentanaFicha::botonesRegistro(const QString& borrar) {
    return {botonFicha(QStringLiteral("B_Añadir"), QStringLiteral("Añadir")),
            botonFicha(QStringLiteral("B_") + borrar, borrar),
            botonFicha(QStringLiteral("B_Guardar"), QStringLiteral("Guardar")),
            botonFicha(QStringLiteral("B_Cancelar"), QStringLiteral("Cancelar")),
            botonFicha(QStringLiteral("B_Cerrar"), QStringLiteral("Cerrar"))};
}
