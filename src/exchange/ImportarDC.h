#pragma once
#include "exchange/DialogoVeterinarios.h"

// The office's import of the file a veterinarian sends back; a file named
// VETERINARIO.mdb comes from a veterinarian who joins, who first gets his
// codes (VeterinarioImp, VeterinarioImp1). The user name may be typed.
class ImportarDC : public DialogoVeterinarios {
public:
    ImportarDC();
    void B_Aceptar_Click() override;
};
