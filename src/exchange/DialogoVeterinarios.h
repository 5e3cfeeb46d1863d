#pragma once
#include "shell/familias/DialogoNoModal.h"

class PanelIntercambio;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The office's exchange dialogs: the file is named after the veterinarian
// chosen in Cb_E (<Usuario>.mdb) and lies in the chosen folder (Ct_E).
// Cb_E lists the login names of the veterinarians, the first one chosen at
// load; choosing another one (or typing one, where the list is editable)
// composes the path again. Modeless; the main window takes no commands
// while it is open, and the progress window goes with the dialog.
class DialogoVeterinarios : public DialogoNoModal {
public:
    QLabel* Et_E;
    QComboBox* Cb_E;
    PanelIntercambio* panel;
    QLineEdit* Ct_E;
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    virtual void B_Aceptar_Click() = 0;

protected:
    DialogoVeterinarios(const QString& titulo, bool editable);
    void cargarDialogo() override;
    void descargarDialogo() override;
};
