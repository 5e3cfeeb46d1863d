#pragma once
#include "shell/familias/DialogoInforme.h"

// The index-report dialogs of one farmer and one reference year (technical
// indices, inventory): the farmer filter with the year box, and their checks.
class DialogoIndices : public DialogoInforme {
public:
    explicit DialogoIndices(const QString& titulo) : DialogoInforme(titulo) {}

protected:
    // A year of exactly four characters ("Indique el Año de Referencia"),
    // then a ticked farmer ("Debe seleccionar algún Ganadero").
    bool comprobar() override;
    // The ticked farmers' keys.
    std::vector<std::int64_t> ganaderos() const;
};
