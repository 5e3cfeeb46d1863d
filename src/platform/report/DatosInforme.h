#pragma once
#include "db/Database.h"
#include "report/FormulaSeleccion.h"
#include "report/Plantilla.h"

#include <QStringList>
#include <vector>

namespace informe {

// The rows of one block, each column named "Tabla.Columna".
struct DatosBloque {
    QStringList tablas;    // main table first, as the database spells them
    QStringList columnas;
    std::vector<db::Row> filas;
    bool formulaAplicada = false;
};

// Reads the rows of a block: its table and joins, the template's own filter,
// the values of the earlier blocks it goes with (`anteriores`, in the order
// of the template) and, when it names this block's tables, the selection
// formula; in the template's order, then in the order the rows were written.
// Every table and column is checked against the database and quoted; every
// literal and value is bound.
// Throws ErrorApp (kTablaOColumnaDesconocida, kFormulaNoValida).
DatosBloque leerDatos(db::Database& base, const FuenteDatos& fuente, const FormulaSeleccion& formula,
                      const std::vector<DatosBloque>& anteriores = {});

}  // namespace informe
