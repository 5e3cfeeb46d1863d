#pragma once
#include "indices/DialogoIndices.h"

// " Inventario": the ticked farmer's inventory with livestock units at the
// start and the end of the reference year typed, on the main window's
// report control.
class LstParamTec : public DialogoIndices {
public:
    LstParamTec();

protected:
    void generar() override;
};
