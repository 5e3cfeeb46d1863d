// The five searches of the bull window.
#include "records/veterinarians_bulls/Sementales.h"

#include "shell/familias/IconoBusDato.h"

void Sementales::conectarBusquedas() {}
