/*
 * Binds each exchange command name to a function that opens its window: the export, import and
 * office-data windows modeless, the bulls and history dialogs modal. Both farmer-transfer commands
 * open the same PasoGanaderos window, each giving it its own title first.
 */
#include "exchange/ComandosIntercambio.h"

#include "exchange/DialogosToros.h"
#include "exchange/EnvioServidor.h"
#include "exchange/Exportar.h"
#include "exchange/Historial.h"
#include "exchange/ImportarDC.h"
#include "exchange/PasoGanaderos.h"
#include "shell/Comandos.h"

namespace intercambio {

void registrarComandos() {
    comandos::registrar(comandos::kExportar, [] { ui::mostrarNoModal<Exportar>(); });
    comandos::registrar(comandos::kExportarDS, [] { ui::mostrarNoModal<ExportarDS>(); });
    comandos::registrar(comandos::kImportarDS, [] { ui::mostrarNoModal<ImportarDS>(); });
    comandos::registrar(comandos::kImportarDC, [] { ui::mostrarNoModal<ImportarDC>(); });
    comandos::registrar(comandos::kExpTC, [] { ui::mostrarModal<Exp_TC>(); });
    comandos::registrar(comandos::kImpTC, [] { ui::mostrarModal<Imp_TC>(); });
    comandos::registrar(comandos::kHistorial, [] { ui::mostrarModal<Historial>(); });
    const std::pair<QString, const char*> pasos[] = {
        {comandos::kPasoControlTecnico, " Paso a Control Técnico"},
        {comandos::kPasoControlTecnicoPersonal, " Paso a Control Técnico Personal"}};
    for (const auto& [comando, titulo] : pasos)
        comandos::registrar(comando, [titulo] {
            ui::formulario<PasoGanaderos>().setWindowTitle(QString::fromUtf8(titulo));
            ui::mostrarModal<PasoGanaderos>();
        });
}

}  // namespace intercambio
