/*
 * Ties the cow command to showing the Vacas window modally.
 */
#include "records/cows/ComandosVacas.h"

#include "records/cows/Vacas.h"
#include "shell/Comandos.h"

namespace vacas {

void registrarComandos() {
    comandos::registrar(comandos::kVacas, [] { ui::mostrarModal<Vacas>(); });
}

}  // namespace vacas
