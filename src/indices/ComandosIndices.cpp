/*
 * Registers the three index-listing commands with comandos::registrar. Each handler opens its
 * window through ui::mostrarNoModal, as a non-modal window, every time the command runs.
 */
#include "indices/ComandosIndices.h"

#include "indices/LstParamTec.h"
#include "indices/Lst_IndicesTecnicos.h"
#include "indices/Lst_ResumenIT.h"
#include "shell/Comandos.h"

namespace indices {

void registrarComandos() {
    comandos::registrar(comandos::kLstIndicesTecnicos, [] { ui::mostrarNoModal<Lst_IndicesTecnicos>(); });
    comandos::registrar(comandos::kLstResumenIT, [] { ui::mostrarNoModal<Lst_ResumenIT>(); });
    comandos::registrar(comandos::kLstParamTec, [] { ui::mostrarNoModal<LstParamTec>(); });
}

}  // namespace indices
