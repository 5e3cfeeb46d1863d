#pragma once
#include "shell/familias/VentanaModal.h"

class PanelIntercambio;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The common AI bulls' dialogs: the file xToros.mdb in the chosen folder
// (the folder list starts in the application's folder).
class DialogoToros : public VentanaModal {
public:
    PanelIntercambio* panel;
    QLineEdit* Ct_E;
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    void alCargar() override;
    virtual void B_Aceptar_Click() = 0;

protected:
    explicit DialogoToros(const QString& titulo);
};

// The office sends the common bulls: Toros.mdb is refilled and copied.
class Exp_TC : public DialogoToros {
public:
    Exp_TC();
    void alCargar() override;
    void B_Aceptar_Click() override;

    QLabel* Label1;
    QListWidget* List1;  // a line per common farmer and bull
    QStringList L_Toros; // the bull of each line, "-1" for none
};

// A veterinarian's installation loads the common bulls.
class Imp_TC : public DialogoToros {
public:
    Imp_TC();
    void B_Aceptar_Click() override;
};
