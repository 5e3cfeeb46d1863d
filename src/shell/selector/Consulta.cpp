/*
 * Builds the SELECT a list runs: its fixed text, then a WHERE from the list's join conditions, the
 * farm, the removed-row switch and the filter boxes, then an ORDER BY that puts any needed
 * grouping columns before the list's own order. sentenciaApertura chooses between that statement
 * and a whole statement handed in by the caller.
 */
#include "shell/selector/Consulta.h"

namespace {

// The grouping columns that must lead the order: none when, keys left
// aside, the grouping is the column the list's order begins with.
QStringList ordenAgrupacion(const ListaSelector& lista, const std::vector<int>& agrupacion) {
    // Returns ORDER BY terms that give result columns by position.
    QStringList terminos;
    std::vector<int> agrupadas;
    for (int c : agrupacion)
        if (!lista.columnas.at(static_cast<size_t>(c)).unica) agrupadas.push_back(c);
    // Example for the cow list: grouping {3, 4} loses the key column 4, leaving {3}. That equals
    // columnaOrden 3, so no term is added.
    if (agrupadas.empty() || agrupadas == std::vector<int>{lista.columnaOrden}) return terminos;
    // c + 1 turns the 0-based column into SQL's 1-based result position. Column 3 with colacion
    // NOCASE gives "4 COLLATE NOCASE".
    for (int c : agrupadas) terminos << QStringLiteral("%1 COLLATE %2").arg(c + 1).arg(lista.colacion);
    return terminos;
}

}  // namespace

Sentencia sentenciaLista(const ListaSelector& lista, const OpcionesConsulta& opciones) {
    Sentencia s;
    QStringList condiciones = lista.condiciones;
    // The farm term is added before the filter's, so its parameter comes before the filter's
    // parameters, in the same order as the "?" marks.
    if (opciones.granja && !lista.condicionGranja.isEmpty()) {
        condiciones << lista.condicionGranja;
        s.params.push_back(*opciones.granja);
    }
    // The removed-row term binds no parameter, so it can go anywhere in the list.
    if (!opciones.verBajas && !lista.condicionBajas.isEmpty()) condiciones << lista.condicionBajas;
    if (!opciones.condicion.vacia()) {
        condiciones << opciones.condicion.sql;
        s.params.insert(s.params.end(), opciones.condicion.params.begin(), opciones.condicion.params.end());
    }
    QStringList orden = ordenAgrupacion(lista, opciones.agrupacion);
    // Grouping terms come first and the list's own order follows. The own order then only sorts
    // within each group.
    if (!lista.orden.isEmpty()) orden << lista.orden;
    s.sql = lista.seleccion;
    if (!condiciones.isEmpty()) s.sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    if (!orden.isEmpty()) s.sql += QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));
    return s;
}

Sentencia sentenciaApertura(const DescriptorSelector& d, const QString& texto, std::optional<std::int64_t> granja) {
    OpcionesConsulta o;
    o.agrupacion = d.lista->agrupacion;
    switch (d.texto) {
        case TextoRecibido::Sentencia:
            // A non-blank text is taken as a whole statement and used unchanged, with no
            // parameters. A blank text falls through to the list's own statement for the given
            // farm.
            if (!texto.trimmed().isEmpty()) return {texto, {}};
            o.granja = granja;
            break;
        case TextoRecibido::CodigoGranja:
        // These ignore both the text and the farm, and open the list's own statement without a
        // farm term.
        case TextoRecibido::NoSeLee: break;
    }
    return sentenciaLista(*d.lista, o);
}
