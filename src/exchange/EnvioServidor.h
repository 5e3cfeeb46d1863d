#pragma once
#include "shell/familias/DialogoNoModal.h"

#include <array>

class PanelIntercambio;
class QLabel;
class QLineEdit;
class QPushButton;

// A veterinarian's exchange with the office: the file is named after the
// session's user (Ct_E(1), "VETERINARIO" for a login without a name) and
// lies in the chosen folder (Ct_E(0)). Modeless; the main window takes no
// commands while it is open. The folder list starts in the application's
// folder.
class DialogoServidor : public DialogoNoModal {
public:
    QLabel* Et_E;
    std::array<QLineEdit*, 2> Ct_E;  // (0) the file's path, (1) the user name
    PanelIntercambio* panel;
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    virtual void B_Aceptar_Click() = 0;

protected:
    explicit DialogoServidor(const QString& titulo);
    void cargarDialogo() override;
};

// Sends the whole personal database to the office.
class ExportarDS : public DialogoServidor {
public:
    ExportarDS();
    void B_Aceptar_Click() override;
};

// Replaces the personal database with the file the office prepared.
class ImportarDS : public DialogoServidor {
public:
    ImportarDS();
    void B_Aceptar_Click() override;
};
