#pragma once
#include "db/Database.h"
#include "shell/familias/VentanaModal.h"
#include <array>

class IconoBusDato;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// What the two dialogs of a joining veterinarian share. The central import
// hands them the import copy's path in ValorDialogo and reads
// ResultadoDialogo afterwards: 99 (cancelled) from the load until the accept
// button has written the copy, 0 only then. Each holds its own connection
// on the copy from load to unload; the collective database is only read.
// The search image shows a list of the collective database (kind
// `tipoSelector`), to look for free codes; the outcome stays cancelled.
class DialogoVeterinarioNuevo : public VentanaModal {
public:
    void alCargar() final;
    void alDescargar() final;

    IconoBusDato* IconoBusDato0;
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    virtual void B_Aceptar_Click() = 0;

protected:
    explicit DialogoVeterinarioNuevo(int tipoSelector);
    virtual void cargar() = 0;
    // Writing done: the outcome is 0 and the window unloads.
    void aceptado();
    void rechazar(const QString& mensaje);

    db::Database copia_;
};

// The joining veterinarian's code and login name in the collective database.
class VeterinarioImp : public DialogoVeterinarioNuevo {
public:
    VeterinarioImp();
    void B_Aceptar_Click() override;

    std::array<QLabel*, 7> Label1;
    std::array<QLineEdit*, 2> Ct_Est;  // (0) code, (1) login name

protected:
    void cargar() override;

private:
    QString anterior_;  // his code in the file
};

// The collective codes of his farmers, typed row by row into the grid.
class VeterinarioImp1 : public DialogoVeterinarioNuevo {
public:
    VeterinarioImp1();
    void B_Aceptar_Click() override;

    QTableWidget* Grid;
    QLineEdit* Ct_Est0;  // the code box over column 4 while a row is edited

    void EditarFila(int fila);  // the box over the row's new code
    void ConfirmarCodigo();     // the box's text becomes the row's new code
    void CerrarEdicion();       // the box goes, the row's colour comes back

protected:
    void cargar() override;

private:
    void PrepararRejilla();
    void CargarRejillaGanaderos();
    int filaEditada_ = -1;
};
