/*
 * Registers the three farm windows in the command table: the farmer list opens non-modal, while
 * the fattening batch and the IPR sheet open modal.
 */
#include "records/farms/ComandosGanaderos.h"

#include "records/farms/Cebo.h"
#include "records/farms/FichaIPR.h"
#include "records/farms/Ganaderos.h"
#include "shell/Comandos.h"

namespace ganaderos {

void registrarComandos() {
    comandos::registrar(comandos::kGanaderos, [] { ui::mostrarNoModal<Ganaderos>(); });
    comandos::registrar(comandos::kCebo, [] { ui::mostrarModal<Cebo>(); });
    comandos::registrar(kFichaIPR, [] { ui::mostrarModal<FichaIPR>(); });
}

}  // namespace ganaderos
