#pragma once
#include "ui/Formularios.h"

#include <QDialog>

// The about box: shown modeless; while it is open the main window takes no
// commands. It has no buttons: its close box (or Esc) closes it.
class Acerca : public QDialog, public ui::Ventana {
public:
    Acerca();
    void alCargar() override;
    void alDescargar() override;
    void reject() override;
};
