#pragma once
#include "ui/Formularios.h"

#include <QDialog>

// The login window.
class AbrirSesion : public QDialog, public ui::Ventana {
public:
    AbrirSesion();
};
