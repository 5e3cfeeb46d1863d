#pragma once
#include "shell/selector/Condicion.h"
#include "shell/selector/Descriptores.h"

#include <cstdint>
#include <optional>

// The statements a search runs: the list's own statement put together from
// its pieces, with the farm, the removed-bulls switch, the filter and the
// grouping; or the statement the caller handed over.

struct Sentencia {
    QString sql;
    db::Params params;
};

struct OpcionesConsulta {
    std::optional<std::int64_t> granja;  // one farm only (lists that have a farm condition)
    bool verBajas = false;               // the sire list also shows removed bulls
    Condicion condicion;                 // the filter boxes
    std::vector<int> agrupacion;         // grouping columns of the grid
};

// S WHERE (joins AND farm AND removed AND filter) ORDER BY (grouping) order.
// The grouped view gathers rows with equal values that follow each other, so
// grouping columns the list's order does not keep together go first.
Sentencia sentenciaLista(const ListaSelector& lista, const OpcionesConsulta& opciones);

// The statement a search opens with. A whole statement handed over is used
// as it stands; an empty text gives the list's own statement (for the
// farm, when one is given). Sire lists read X_Selector, filled beforehand.
Sentencia sentenciaApertura(const DescriptorSelector& d, const QString& texto, std::optional<std::int64_t> granja);
