/*
 * Two report dialogs for a farmer's herd in a reference year. Each generar passes the ticked
 * farmer and year to its corrida builder and the year text to its request, and procesar runs both
 * on the main window's control.
 */
#include "reports/LstComportamiento.h"

#include "reports/ComportamientoRebano.h"

namespace {

// Both dialogs use this filter: the farmer list plus a year box labelled "Año de Referencia".
FiltroGanaderos::Opciones filtroConAnio() { return {.etiquetaAnio = QStringLiteral("Año de Referencia")}; }

}  // namespace

LstEAR_DP::LstEAR_DP() : DialogoInforme(QStringLiteral(" Comportamiento Productivo del Rebaño"), filtroConAnio()) {}

void LstEAR_DP::generar() {
    procesar(corridaComportamientoProductivo(ganadero(), anio()), peticionComportamientoProductivo(textoAnio()));
}

LstEAR_DR::LstEAR_DR() : DialogoInforme(QStringLiteral(" Comportamiento Reproductivo del Rebaño"), filtroConAnio()) {}

void LstEAR_DR::generar() {
    procesar(corridaComportamientoReproductivo(ganadero(), anio()), peticionComportamientoReproductivo(textoAnio()));
}
