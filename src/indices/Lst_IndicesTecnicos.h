#pragma once
#include "shell/familias/DialogoInforme.h"

// " Índices Técnicos": the technical-indices report of the ticked farmer for
// the reference year typed, on the main window's report control.
class Lst_IndicesTecnicos : public DialogoInforme {
public:
    Lst_IndicesTecnicos();

protected:
    // A year of exactly four characters ("Indique el Año de Referencia"),
    // then a ticked farmer ("Debe seleccionar algún Ganadero").
    bool comprobar() override;
    void generar() override;
};
