#pragma once
#include "shell/familias/VentanaModal.h"

class FiltroGanaderos;
class QPushButton;

// The transfer of a de-registered farmer to the installation's other
// database. The main window sets the caption (" Paso a Control Técnico" or
// " Paso a Control Técnico Personal") and shows it modally; the direction
// follows the database chosen at login, never the caption.
class PasoGanaderos : public VentanaModal {
public:
    PasoGanaderos();
    void alCargar() override;

    FiltroGanaderos* filtro;  // lstGanadero with lst_Id_Ganadero: the de-registered farmers
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    void B_Aceptar_Click();
};
