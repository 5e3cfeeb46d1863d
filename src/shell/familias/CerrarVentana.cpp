/*
 * Makes a button run `antes` and then unload its top-level window, or close the window when it was
 * not loaded as a form; ui::atrapar shows any error.
 */
#include "shell/familias/CerrarVentana.h"

#include "ui/Formularios.h"
#include "ui/HandlerTrap.h"

#include <QAbstractButton>

void CerrarVentana(QAbstractButton* boton, std::function<void()> antes) {
    QObject::connect(boton, &QAbstractButton::clicked, boton, [boton, antes = std::move(antes)] {
        ui::atrapar([&] {
            if (antes) antes();
            QWidget* ventana = boton->window();
            if (!ui::descargar(*ventana)) ventana->close();  // a window not loaded as a form
        });
    });
}
