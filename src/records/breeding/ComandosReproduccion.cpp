#include "records/breeding/ComandosReproduccion.h"

#include "records/breeding/Cubriciones.h"
#include "records/breeding/Partos.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

namespace reproduccion {

void registrarComandos() {
    comandos::registrar(comandos::kCubriciones, [] { ui::mostrarModal<Cubriciones>(); });
    comandos::registrar(comandos::kPartos, [] { ui::mostrarModal<Partos>(); });
    // The cause page dropped on the main window goes back to its place.
    comandos::registrar(comandos::kColocarCubriciones, [] {
        if (ui::cargado<Cubriciones>()) ui::formulario<Cubriciones>().Colocar(Principal::kPuntoColocar);
    });
}

}  // namespace reproduccion
