#pragma once
#include "shell/familias/DialogoNoModal.h"

class PanelIntercambio;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The office's export of one veterinarian's farms into his exchange file
// (<Usuario>.mdb in the chosen folder). Modeless; the main window takes no
// commands while it is open.
class Exportar : public DialogoNoModal {
public:
    Exportar();

    QLabel* Et_E;
    QComboBox* Cb_E;  // the veterinarians' login names
    PanelIntercambio* panel;
    QLineEdit* Ct_E;  // the panel's path box
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    void B_Aceptar_Click();

protected:
    void cargarDialogo() override;
    void descargarDialogo() override;
};
