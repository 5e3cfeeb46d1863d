#pragma once
#include "report/DatosInforme.h"
#include "report/Documento.h"
#include "report/Plantilla.h"

#include <QDate>

namespace informe {

// Lays a template over its rows: one DatosBloque per block of the template's
// body, in order. Throws ErrorApp(kTablaOColumnaDesconocida) when a text of
// the template names a column its block does not read.
Documento maquetar(const Plantilla& plantilla, const std::vector<DatosBloque>& datos, const Parametros& parametros,
                   const QDate& hoy, const QString& titulo);

}  // namespace informe
