/*
 * Base for modal windows. Each close goes through done(), which ends the dialog and then unloads
 * the window through ui::descargar, so a later showing is built fresh. It also builds the standard
 * Aceptar/Cancelar pair.
 */
#include "shell/familias/VentanaModal.h"

#include "shell/familias/CerrarVentana.h"

#include <QPushButton>

void VentanaModal::done(int resultado) {
    QDialog::done(resultado);
    // Runs after QDialog::done, so the modal loop already has its result before the window is
    // unloaded.
    ui::descargar(*this);
}

void VentanaModal::crearAceptarCancelar(QPushButton*& aceptar, QPushButton*& cancelar) {
    aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("B_Aceptar"));
    aceptar->setDefault(true);
    cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    // Turned off so that Cancelar does not become the default button when it takes focus. Enter
    // then still presses Aceptar.
    cancelar->setAutoDefault(false);
    CerrarVentana(cancelar);
}
