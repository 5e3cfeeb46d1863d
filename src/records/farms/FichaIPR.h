#pragma once
#include "shell/familias/VentanaFicha.h"

#include <array>
#include <cstdint>

class IconoBusDato;
class QLabel;
class QLineEdit;
class QPushButton;

// "Ficha I.P.R.": the IPR sheet of one farm, a farmer chosen by code or
// through the record selector and five texts of his farm (four dates as
// typed and a free text). Aceptar stores them and closes; Cancelar closes.
class FichaIPR : public VentanaFicha {
public:
    FichaIPR();

    // 0 the farmer's code, 1 his name (not stored), 2 to 6 the sheet's values.
    std::array<QLineEdit*, 7> CT_Estandar{};
    std::array<QLabel*, 7> ET_Estandar{};
    ::IconoBusDato* IconoBusDato;
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    // The farmer of the code box, when he is stored; otherwise every box emptied.
    void BuscarGanadero();
    void CargarFichaIPR();
    void LimpiarFichaIPR();
    void Aceptar();

private:
    void Seleccionar();
    std::int64_t ganadero_ = 0;  // the farmer shown, 0 none
};
