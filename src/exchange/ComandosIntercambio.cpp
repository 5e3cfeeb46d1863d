#include "exchange/ComandosIntercambio.h"

#include "exchange/EnvioServidor.h"
#include "exchange/Exportar.h"
#include "exchange/ImportarDC.h"
#include "shell/Comandos.h"

namespace intercambio {

void registrarComandos() {
    comandos::registrar(comandos::kExportar, [] { ui::mostrarNoModal<Exportar>(); });
    comandos::registrar(comandos::kExportarDS, [] { ui::mostrarNoModal<ExportarDS>(); });
    comandos::registrar(comandos::kImportarDS, [] { ui::mostrarNoModal<ImportarDS>(); });
    comandos::registrar(comandos::kImportarDC, [] { ui::mostrarNoModal<ImportarDC>(); });
}

}  // namespace intercambio
