/*
 * Registers two commands in the program's command table, each showing its window as a modal
 * dialog. Nothing opens until a command runs.
 */
#include "records/veterinarians_bulls/ComandosVeterinariosToros.h"

#include "records/veterinarians_bulls/Sementales.h"
#include "records/veterinarians_bulls/Veterinarios.h"
#include "shell/Comandos.h"

namespace veterinarios_toros {

void registrarComandos() {
    comandos::registrar(comandos::kVeterinarios, [] { ui::mostrarModal<Veterinarios>(); });
    comandos::registrar(comandos::kSementales, [] { ui::mostrarModal<Sementales>(); });
}

}  // namespace veterinarios_toros
