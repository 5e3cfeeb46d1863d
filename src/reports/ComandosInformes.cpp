#include "reports/ComandosInformes.h"

#include "reports/ImprimirListado.h"
#include "reports/LstComportamiento.h"
#include "reports/LstControlRebano.h"
#include "reports/LstHistorico.h"
#include "reports/LstVacas.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

namespace informes {

void registrarComandos() {
    comandos::registrar(comandos::kListadoVeterinarios, [] { ImprimirListado(ui::formulario<Principal>().Inf, 1); });
    comandos::registrar(comandos::kListadoGanaderos, [] { ImprimirListado(ui::formulario<Principal>().Inf, 2); });
    comandos::registrar(comandos::kLstControlRebano, [] { ui::mostrarNoModal<LstControlRebaño>(); });
    comandos::registrar(comandos::kLstEAR_DP, [] { ui::mostrarNoModal<LstEAR_DP>(); });
    comandos::registrar(comandos::kLstEAR_DR, [] { ui::mostrarNoModal<LstEAR_DR>(); });
    comandos::registrar(comandos::kLstHtsEAR_DR, [] { ui::mostrarNoModal<LstHtsEAR_DR>(); });
    comandos::registrar(comandos::kLstHtsPxV, [] { ui::mostrarNoModal<LstHtsPxV>(); });
    comandos::registrar(comandos::kLstVacas, [] { ui::mostrarModal<Lst_Vacas>(); });
}

}  // namespace informes
