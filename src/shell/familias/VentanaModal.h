#pragma once
#include "ui/Formularios.h"

#include <QDialog>

class QPushButton;

// A window of the program shown modally (ui::mostrarModal): however it is
// closed (its buttons, Esc, the close box) it is unloaded, so that each
// showing starts again from its load.
class VentanaModal : public QDialog, public ui::Ventana {
public:
    void done(int resultado) override;

protected:
    // The dialog's B_Aceptar, its default button (Enter in a box presses
    // it), and B_Cancelar, which closes it (CerrarVentana).
    void crearAceptarCancelar(QPushButton*& aceptar, QPushButton*& cancelar);
};
