#pragma once
#include "ui/Formularios.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

// The login window: user name, password and the database button. A login
// works on the personal database, as office user or veterinarian.
class AbrirSesion : public QDialog, public ui::Ventana {
public:
    AbrirSesion();
    // Loads the main window hidden and disabled (its own load runs now).
    void alCargar() override;
    // Enables the main window again.
    void alDescargar() override;

    // One attempt with the database button `Indice` (1: the personal database).
    void AbrirBaseDatos(int Indice);
    // Asked after the clean-up; on Yes, the year's empty health rows. A
    // failure adds nothing and is shown; the login goes on.
    void InicializarAniosNaturales();

    std::array<QLineEdit*, 2> Text1{};       // 0 user, 1 password
    std::array<QPushButton*, 2> B_Aceptar{};  // 0 collective (never shown), 1 personal
    QPushButton* IDF_Cancelar = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;  // Esc: the program ends
};
