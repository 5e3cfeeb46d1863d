/*
 * Validates the year box before delegating to the farmer filter, and converts the ticked farmers'
 * text keys to integers.
 */
#include "indices/DialogoIndices.h"

#include "ui/MessageService.h"

bool DialogoIndices::comprobar() {
    if (textoAnio().size() != 4) {
        ui::informar(QStringLiteral("Indique el Año de Referencia"), QStringLiteral("Información"), ui::Icono::Informacion);
        return false;
    }
    return Filtro->comprobar();
}

std::vector<std::int64_t> DialogoIndices::ganaderos() const {
    std::vector<std::int64_t> claves;
    // toLongLong gives 0 for a key that is not numeric.
    for (const QString& clave : Filtro->ganaderosMarcados()) claves.push_back(clave.toLongLong());
    return claves;
}
