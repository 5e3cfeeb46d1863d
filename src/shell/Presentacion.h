#pragma once
#include "ui/Formularios.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>

// The splash window: shows the version caption for five seconds, then
// opens the login window.
class Presentacion : public QDialog, public ui::Ventana {
public:
    Presentacion();
    void alCargar() override;
    void Reloj_Timer();  // the tick

    QLabel* EtVersion;
    QTimer Reloj;
};
