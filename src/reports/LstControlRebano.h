#pragma once
#include "report/ControlInforme.h"
#include "shell/familias/DialogoInforme.h"

class QCheckBox;

// " Controles de Rebaño": the herd-control sheet of the ticked farmer, on
// the dialog's own report control.
class LstControlRebaño : public DialogoInforme {
public:
    LstControlRebaño();

    QCheckBox* Check1;  // "Vacas en Control Reproductivo"
    informe::ControlInforme Inf_Control;

protected:
    void generar() override;
};
