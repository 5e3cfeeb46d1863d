#pragma once
#include "indices/DialogoIndices.h"

// " Índices Técnicos": the technical-indices report of the ticked farmer for
// the reference year typed, on the main window's report control.
class Lst_IndicesTecnicos : public DialogoIndices {
public:
    Lst_IndicesTecnicos();

protected:
    void generar() override;
};
