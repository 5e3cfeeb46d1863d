#pragma once
#include "shell/familias/VentanaModal.h"

#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The herd-control note of the cow in the cow window's code box, and its
// check mark, which the herd-control sheet prints. Each showing reads them
// again; Aceptar writes both and closes, Cancelar closes.
class ObsControlRebano : public VentanaModal {
public:
    ObsControlRebano();
    void alCargar() override;

    std::array<QLabel*, 2> Et_Estandar{};
    QPlainTextEdit* Ct_E;
    QComboBox* Cd_1;
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

private:
    void Aceptar();
    double vaca_ = 0;  // the cow read at the load
};
