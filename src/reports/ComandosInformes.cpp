/*
 * Binds each report command of the main window to the action that opens it. The two printed lists
 * call ImprimirListado on the main window's Inf, and the two differ only in the number passed: 1
 * for veterinarians, 2 for farmers. The cow and bull lists open through mostrarModal, and every
 * other report window opens through mostrarNoModal.
 */
#include "reports/ComandosInformes.h"

#include "reports/ImprimirListado.h"
#include "reports/InfAnuales.h"
#include "reports/LstComportamiento.h"
#include "reports/LstControlRebano.h"
#include "reports/LstHistorico.h"
#include "reports/LstToros.h"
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
    comandos::registrar(comandos::kLstToros, [] { ui::mostrarModal<Lst_Toros>(); });
    comandos::registrar(comandos::kInfCebo, [] { ui::mostrarNoModal<InfCebo>(); });
    comandos::registrar(comandos::kInfManejo, [] { ui::mostrarNoModal<InfManejo>(); });
    comandos::registrar(comandos::kInfDemora, [] { ui::mostrarNoModal<InfDemora>(); });
    comandos::registrar(comandos::kInfEnfermedades, [] { ui::mostrarNoModal<InfEnfermedades>(); });
}

}  // namespace informes
