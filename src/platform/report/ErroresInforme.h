#pragma once
#include "ErrorApp.h"

// Errors of the report control, in the program's own range.
namespace errores {
constexpr long kPlantillaNoEncontrada = 60100;  // no template file, or none set
constexpr long kPlantillaNoValida = 60101;      // the template cannot be read as one
constexpr long kFormulaNoValida = 60102;        // a selection formula of an unknown form
constexpr long kTablaOColumnaDesconocida = 60103;  // a name the open database does not have
constexpr long kParametroNoValido = 60104;      // a parameter field not of the form name;value;TRUE
constexpr long kSinBaseDatos = 60105;           // no open database to read
constexpr long kFicheroNoEscrito = 60106;       // a PDF or a print job that could not be written
}  // namespace errores
