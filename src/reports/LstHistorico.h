#pragma once
#include "reports/HistoricoVaca.h"
#include "shell/familias/DialogoInforme.h"

#include <array>

class IconoBusDato;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The per-cow history dialogs: an ear tag (typed, or picked in the record
// selector, which keeps to the chosen farmer), or a farmer with all his cows
// or only the living ones. Leaving the ear-tag box looks the tag up and
// shows the cow's name.
class DialogoHistorico : public DialogoInforme {
public:
    std::array<QLineEdit*, 2> CT_Estandar{};  // ear tag; the cow's name
    IconoBusDato* Icono;
    QComboBox* Cd_Ganaderos;
    QStringList Lst_IdGanaderos;
    std::array<QRadioButton*, 2> Op_E{};  // "Sólo Vacas vivas", "Todas las Vacas"

    void BuscarCrotal();
    void Seleccionar();  // the search image

protected:
    // tipoSelector: the selector kind; crotalPrimero: the ear-tag box
    // leads the tab order (else the accept button); borrarGanadero: Delete
    // in the farmer list leaves no farmer chosen.
    DialogoHistorico(const QString& titulo, int tipoSelector, bool crotalPrimero, bool borrarGanadero);
    bool comprobar() override;
    void cargarInforme() override;
    VacasHistorico vacas() const;

private:
    int tipoSelector_;
    bool crotalPrimero_;
};

// " Histórico Reproductivo por Vaca": cycle by cycle.
class LstHtsEAR_DR : public DialogoHistorico {
public:
    LstHtsEAR_DR();

protected:
    void generar() override;
};

// " Histórico Productivo por Vaca": calf by calf.
class LstHtsPxV : public DialogoHistorico {
public:
    LstHtsPxV();

protected:
    void generar() override;
};
