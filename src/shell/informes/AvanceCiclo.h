#pragma once
#include "shell/informes/ProcesoInforme.h"

// The progress of a report run in the window Ciclo: shown modeless and
// drawn at once, advanced row by row, unloaded at the end (and by the
// dialogs after an error).
class AvanceCiclo : public AvanceInforme {
public:
    void mostrar() override;
    void avanzar(std::int32_t fila, std::int32_t total) override;
    void descargar() override;
};
