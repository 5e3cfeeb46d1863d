#include "exchange/ComandosIntercambio.h"

//PENDING #include "exchange/EnvioServidor.h"
#include "exchange/Exportar.h"
#include "shell/Comandos.h"

namespace intercambio {

void registrarComandos() {
    comandos::registrar(comandos::kExportar, [] { ui::mostrarNoModal<Exportar>(); });
    //PENDING comandos::registrar(comandos::kExportarDS, [] { ui::mostrarNoModal<ExportarDS>(); });
    //PENDING comandos::registrar(comandos::kImportarDS, [] { ui::mostrarNoModal<ImportarDS>(); });
}

}  // namespace intercambio
