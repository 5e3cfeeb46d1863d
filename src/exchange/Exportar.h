#pragma once
#include "exchange/DialogoVeterinarios.h"

// The office's export of one veterinarian's farms into his exchange file.
class Exportar : public DialogoVeterinarios {
public:
    Exportar();
    void B_Aceptar_Click() override;
};
