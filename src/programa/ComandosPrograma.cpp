/*
 * Calls each area's command registration in turn: reports, indices, veterinarians and bulls,
 * farms, cows, breeding and exchange. Once it has run, the main window's menu items and toolbar
 * buttons have windows to open.
 */
#include "programa/ComandosPrograma.h"

#include "exchange/ComandosIntercambio.h"
#include "indices/ComandosIndices.h"
#include "records/breeding/ComandosReproduccion.h"
#include "records/cows/ComandosVacas.h"
#include "records/farms/ComandosGanaderos.h"
#include "records/veterinarians_bulls/ComandosVeterinariosToros.h"
#include "reports/ComandosInformes.h"

namespace programa {

void registrarComandos() {
    informes::registrarComandos();
    indices::registrarComandos();
    veterinarios_toros::registrarComandos();
    ganaderos::registrarComandos();
    vacas::registrarComandos();
    reproduccion::registrarComandos();
    intercambio::registrarComandos();
}

}  // namespace programa
