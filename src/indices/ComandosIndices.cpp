#include "indices/ComandosIndices.h"

#include "indices/Lst_IndicesTecnicos.h"
#include "shell/Comandos.h"

namespace indices {

void registrarComandos() {
    comandos::registrar(comandos::kLstIndicesTecnicos, [] { ui::mostrarNoModal<Lst_IndicesTecnicos>(); });
}

}  // namespace indices
