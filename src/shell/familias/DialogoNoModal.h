#pragma once
#include "ui/Formularios.h"

#include <QDialog>

// A window shown modeless that behaves as modal towards the main window:
// from its load to its unload the main window is disabled, so that no menu
// or toolbar command starts. It is a top-level window of its own, not a
// child of the main window, so it stays usable itself. The main window is
// enabled again on every way out: the close box, Esc, accept, a close
// button (CerrarVentana), an unload, and a load that fails (the window is
// then not left loaded).
//
// Members put their own load and unload in cargarDialogo / descargarDialogo.
class DialogoNoModal : public QDialog, public ui::Ventana {
public:
    DialogoNoModal();
    ~DialogoNoModal() override;

    void alCargar() final;
    void alDescargar() final;
    void done(int resultado) override;

protected:
    virtual void cargarDialogo() {}
    virtual void descargarDialogo() {}
    void showEvent(QShowEvent* e) override;

private:
    void activarPrincipal();
    bool principalDesactivado_ = false;
};
