/*
 * Runs the technical-indices report. It fills the report tables for the year and farmers chosen in
 * the dialog, then shows the template on the main window's report control with no extra
 * parameters.
 */
#include "indices/Lst_IndicesTecnicos.h"

#include "indices/IndicesTecnicos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"

Lst_IndicesTecnicos::Lst_IndicesTecnicos() : DialogoIndices(IndicesTec::kTituloIndicesTecnicos) {}

void Lst_IndicesTecnicos::generar() {
    // Filling comes first because the template reads the tables it writes.
    IndicesTec::LlenarIndicesTecnicos(Conexion(), anio(), ganaderos(), avance);
    MostrarInforme(ui::formulario<Principal>().Inf,
                   {IndicesTec::kPlantillaIndicesTecnicos, IndicesTec::kTituloIndicesTecnicos, {}, {}, false, {}});
}
