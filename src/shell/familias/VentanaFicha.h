#pragma once
#include "shell/familias/VentanaModal.h"

#include <tuple>

class QPushButton;

// A record window that the main window shows modally. It stands at the left
// edge, 950 twips from the top; Enter and Esc are left to its boxes (no
// default button, Esc does not close it); and however it is closed it is
// unloaded, so that each opening starts with no record.
class VentanaFicha : public VentanaModal {
public:
    VentanaFicha();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // A command button that Enter in a box never presses.
    QPushButton* botonFicha(const QString& nombre, const QString& texto);
    // The record buttons, in their column's order: B_Añadir, the delete button
    // (B_<borrar>), B_Guardar, B_Cancelar and B_Cerrar.
    using BotonesRegistro = std::tuple<QPushButton*, QPushButton*, QPushButton*, QPushButton*, QPushButton*>;
    BotonesRegistro botonesRegistro(const QString& borrar = QStringLiteral("Borrar"));
};
