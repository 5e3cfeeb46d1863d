/*
 * Runs the " Inventario" report for the year and farmers the dialog holds: it fills the report
 * tables, then shows the template on the main window's report control with the Inicio and Fin day
 * labels.
 */
#include "indices/LstParamTec.h"

#include "indices/ParamTecnicos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"

LstParamTec::LstParamTec() : DialogoIndices(IndicesTec::kTituloParamTecnicos) {}

void LstParamTec::generar() {
    // The tables must be filled before MostrarInforme opens the template that reads them.
    IndicesTec::LlenarParamTecnicos(Conexion(), anio(), ganaderos(), avance);
    MostrarInforme(ui::formulario<Principal>().Inf,
                   {IndicesTec::kPlantillaParamTecnicos, IndicesTec::kTituloParamTecnicos, {},
                    IndicesTec::parametrosParamTecnicos(anio()), true, {}});
}
