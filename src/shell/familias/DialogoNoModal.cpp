#include "shell/familias/DialogoNoModal.h"

#include "shell/Principal.h"

#include <QWindow>

DialogoNoModal::DialogoNoModal() : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {}

DialogoNoModal::~DialogoNoModal() { activarPrincipal(); }

void DialogoNoModal::alCargar() {
    ui::formulario<Principal>().setEnabled(false);
    principalDesactivado_ = true;
    try {
        cargarDialogo();
    } catch (...) {
        activarPrincipal();
        throw;
    }
}

void DialogoNoModal::alDescargar() {
    struct AlSalir {
        DialogoNoModal* d;
        ~AlSalir() { d->activarPrincipal(); }
    } activar{this};  // also when the member's unload fails
    descargarDialogo();
}

void DialogoNoModal::activarPrincipal() {
    if (!principalDesactivado_) return;
    principalDesactivado_ = false;
    if (ui::cargado<Principal>()) ui::formulario<Principal>().setEnabled(true);
}

// Accept, Esc and the close box all end here: the window unloads.
void DialogoNoModal::done(int resultado) {
    QDialog::done(resultado);
    if (!ui::descargar(*this)) activarPrincipal();  // a window not loaded as a form
}

// Kept above the main window without being its child.
void DialogoNoModal::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!ui::cargado<Principal>()) return;
    QWindow* principal = ui::formulario<Principal>().windowHandle();
    if (principal && windowHandle()) windowHandle()->setTransientParent(principal);
}
