#include "records/breeding/ComandosReproduccion.h"

#include "records/breeding/Cubriciones.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

namespace reproduccion {

void registrarComandos() {
    comandos::registrar(comandos::kCubriciones, [] { ui::mostrarModal<Cubriciones>(); });
    // The cause page dropped on the main window goes back to its place.
    comandos::registrar(comandos::kColocarCubriciones, [] {
        if (ui::cargado<Cubriciones>()) ui::formulario<Cubriciones>().Colocar(Principal::kPuntoColocar);
    });
}

}  // namespace reproduccion
