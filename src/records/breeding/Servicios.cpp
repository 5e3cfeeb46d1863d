/*
 * Holds the fixed lists of service types and treatments, and proposes the insemination count for a
 * service from its type, the grid line being edited and the cycle's highest stored count.
 */
#include "records/breeding/Servicios.h"

#include "Convert.h"

namespace reproduccion {

const QStringList& tiposServicio() {
    static const QStringList tipos{kCubricion, QStringLiteral("1 InsCelo"), QStringLiteral("1 Insem"),
                                   QStringLiteral("2 Insem")};
    return tipos;
}

const QStringList& tratamientos() {
    static const QStringList t{QStringLiteral("No"), QStringLiteral("PGF"), QStringLiteral("Crestar"),
                               QStringLiteral("Prid")};
    return t;
}

bool esInseminacion(const QString& tipo) { return tipo != kCubricion && tiposServicio().contains(tipo); }

QString proponerInseminacion(const QString& tipo, const std::optional<LineaServicio>& editada,
                             const std::optional<int>& ultimaGuardada) {
    if (!editada) {
        const std::int64_t ultima = ultimaGuardada.value_or(0);
        // For a new line, an insemination adds one to the highest stored count: with 2 stored, "1
        // Insem" proposes "3" and a natural service proposes "2". A cycle with none stored starts
        // from 0.
        return QString::number(esInseminacion(tipo) ? ultima + 1 : ultima);
    }
    const double n = conv::aNumero(editada->nIns).value_or(0);
    // A count that is missing, unreadable or not above zero restarts at 1 for an insemination and
    // at 0 otherwise.
    if (n <= 0) return esInseminacion(tipo) ? QStringLiteral("1") : QStringLiteral("0");
    // The count moves only when the type crosses between natural service and insemination. A
    // natural line showing "2" that is switched to "2 Insem" becomes 3, and an insemination line
    // switched to natural drops by one. Any other change keeps the shown text as it is.
    const double cambio = esInseminacion(tipo) ? (editada->tipo == kCubricion ? 1 : 0)
                                               : (esInseminacion(editada->tipo) ? -1 : 0);
    return cambio == 0 ? editada->nIns : conv::textoNumero(n + cambio);
}

}  // namespace reproduccion
