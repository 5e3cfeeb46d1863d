#pragma once
#include "shell/familias/DialogoInforme.h"

// The behaviour of the ticked farmer's herd in a reference year, on the
// main window's report control.

// " Comportamiento Productivo del Rebaño": calf by calf.
class LstEAR_DP : public DialogoInforme {
public:
    LstEAR_DP();

protected:
    void generar() override;
};

// " Comportamiento Reproductivo del Rebaño": cycle by cycle.
class LstEAR_DR : public DialogoInforme {
public:
    LstEAR_DR();

protected:
    void generar() override;
};
