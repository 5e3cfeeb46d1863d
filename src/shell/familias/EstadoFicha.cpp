/*
 * Turns an editing phase into the enabled state of a record window's buttons and applies it. A
 * phase outside the table leaves every button untouched.
 */
#include "shell/familias/EstadoFicha.h"

#include <QPushButton>

std::optional<EstadoBotones> estadoBotones(int fase) {
    switch (fase) {
        case 0: case 5: return EstadoBotones{true, false, false, false, false, true};
        case 1: case 2: return EstadoBotones{false, false, false, true, true, false};
        case 6: return EstadoBotones{true, true, true, false, false, true};
        default: return std::nullopt;
    }
}

void EstadoFicha(const BotonesFicha& botones, int fase, const std::function<bool()>& borrarPermitido) {
    const auto estado = estadoBotones(fase);
    if (!estado) return;
    auto poner = [](QPushButton* b, bool activo) {
        if (b) b->setEnabled(activo);
    };
    poner(botones.B_Anadir, estado->anadir);
    poner(botones.B_Modificar, estado->modificar);
    // Only phase 6 consults borrarPermitido, and with no callback the delete buttons follow the
    // table. For example, phase 6 with a callback returning false disables delete while add,
    // modify and close stay enabled.
    const bool borrar = estado->borrar && (fase != 6 || !borrarPermitido || borrarPermitido());
    for (QPushButton* b : botones.borrar) poner(b, borrar);
    poner(botones.B_Guardar, estado->guardar);
    poner(botones.B_Cancelar, estado->cancelar);
    poner(botones.cerrar, estado->cerrar);
}
