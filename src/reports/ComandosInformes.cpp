#include "reports/ComandosInformes.h"

#include "reports/ImprimirListado.h"
#include "reports/LstControlRebano.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

namespace informes {

void registrarComandos() {
    comandos::registrar(comandos::kListadoVeterinarios, [] { ImprimirListado(ui::formulario<Principal>().Inf, 1); });
    comandos::registrar(comandos::kListadoGanaderos, [] { ImprimirListado(ui::formulario<Principal>().Inf, 2); });
    comandos::registrar(comandos::kLstControlRebano, [] { ui::mostrarNoModal<LstControlRebaño>(); });
}

}  // namespace informes
