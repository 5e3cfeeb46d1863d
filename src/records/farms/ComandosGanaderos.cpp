#include "records/farms/ComandosGanaderos.h"

#include "records/farms/Cebo.h"
#include "records/farms/Ganaderos.h"
#include "shell/Comandos.h"

namespace ganaderos {

void registrarComandos() {
    comandos::registrar(comandos::kGanaderos, [] { ui::mostrarNoModal<Ganaderos>(); });
    comandos::registrar(comandos::kCebo, [] { ui::mostrarModal<Cebo>(); });
}

}  // namespace ganaderos
