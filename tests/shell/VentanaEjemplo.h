#pragma once
#include "shell/familias/DialogoNoModal.h"

#include <array>

class CambioPestana;
class EditorAnual;
class Ficha;
class FiltroGanaderos;
class IconoBusDato;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;

// A small farmer window built only from the window families: modeless
// towards the main window, a farmer picked in the farmer filter (or typed in
// the code box, or found with the search image) is shown as a record with
// the usual buttons, and its winter feeding is edited year by year on the
// second tab.
class VentanaEjemplo : public DialogoNoModal {
public:
    VentanaEjemplo();

    FiltroGanaderos* Filtro;
    std::array<QLineEdit*, 4> CT_Estandar{};  // 0 code, 1 name, 2 surname, 3 registration date
    QComboBox* CD_Veterinarios;
    IconoBusDato* Icono;
    QTabBar* TabGanaderos;
    std::array<QWidget*, 2> FrameGeneral{};
    EditorAnual* GridAI;
    QPushButton* B_Anadir;
    QPushButton* B_Eliminar;
    QPushButton* B_Guardar;
    QPushButton* B_Cancelar;
    QPushButton* B_CerrarGeneral;
    Ficha* ficha;
    CambioPestana* pestanas;

    // A load that fails, to show the main window comes back.
    static inline bool fallarAlCargar = false;

protected:
    void cargarDialogo() override;

private:
    void CargarGanadero(double id);
    void LimpiarGanadero();
    void Anadir();
    void Guardar();
    void Eliminar();
};
