#pragma once
#include "reports/Enfermedades.h"
#include "shell/familias/DialogoInforme.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The reports of a farmer and a year, on the main window's report control.

// " Cebo": the fattening animals of a reference year.
class InfCebo : public DialogoInforme {
public:
    InfCebo();

protected:
    void generar() override;
};

// " Manejo": the management sheet of a natural year; no progress window.
class InfManejo : public DialogoInforme {
public:
    InfManejo();

protected:
    void generar() override;
};

// " Causas Demora Preñez": the delayed cycles of a reference year.
class InfDemora : public DialogoInforme {
public:
    InfDemora();

protected:
    void generar() override;
};

// " Enfermedades Reproductivas": the breeding cycles of a reference year with
// their reproductive problems, narrowed by the criteria. The farmer is
// chosen in a drop-down list (the first one when the dialog opens).
class InfEnfermedades : public DialogoInforme {
public:
    InfEnfermedades();

    QLineEdit* Ct_E;                        // the year; any key may be typed
    QComboBox* Cb_Ganadero;
    QStringList Id_Ganadero;                // the key of each farmer of Cb_Ganadero
    QCheckBox* Ch_Problematicas;            // "Vacas Problemáticas"
    std::array<QComboBox*, 2> Cb_Con{};     // the disease; the criterion
    QLineEdit* Ct_Valor;                    // the value of ">", shown only with it

    CriteriosEnfermedad criterios() const;

protected:
    void cargarInforme() override;
    bool comprobar() override;
    void generar() override;
};
