/*
 * Base window for record forms. It is placed at the left edge, lowered by ui::twips(950). It
 * swallows the Esc key so that Esc never closes it. It makes fixed-size command buttons, including
 * the standard column of record buttons that subclasses unpack from a tuple.
 */
#include "shell/familias/VentanaFicha.h"

#include "shell/familias/Boton.h"
#include "ui/Twips.h"

#include <QKeyEvent>
#include <QPushButton>

VentanaFicha::VentanaFicha() { move(0, ui::twips(950)); }

void VentanaFicha::keyPressEvent(QKeyEvent* e) {
    // QDialog closes on Esc in its own key handling. Returning before calling it keeps the window
    // open, and passes every other key on as usual.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

QPushButton* VentanaFicha::botonFicha(const QString& nombre, const QString& texto) {
    // Every record button has the same 1575 × 500 size.
    return botonFijo(this, nombre, texto, 1575, 500);
}

VentanaFicha::BotonesRegistro VentanaFicha::botonesRegistro(const QString& borrar) {
    // The elements of a braced list are built left to right, so the buttons are created, and get
    // their tab order, in column order. With borrar "Borrar", the second button is named
    // "B_Borrar" and captioned "Borrar".
    return {botonFicha(QStringLiteral("B_Añadir"), QStringLiteral("Añadir")),
            botonFicha(QStringLiteral("B_") + borrar, borrar),
            botonFicha(QStringLiteral("B_Guardar"), QStringLiteral("Guardar")),
            botonFicha(QStringLiteral("B_Cancelar"), QStringLiteral("Cancelar")),
            botonFicha(QStringLiteral("B_Cerrar"), QStringLiteral("Cerrar"))};
}
