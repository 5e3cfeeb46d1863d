// Which part goes into which tab and " Manejo " page of the farmer window.
#include "records/farms/Ganaderos.h"

#include "records/farms/PestanaCebo.h"

void Ganaderos::crearPartes() {
    ponerPestana(2, new PestanaCebo(*this));
}
