/*
 * Finds report templates in the application's report folder and applies one PeticionInforme to a
 * report control. It resets the control, sets the database, the fixed and requested settings, the
 * title, the template, the formula and the numbered parameter fields, then starts the report.
 */
#include "shell/informes/MostrarInforme.h"

#include "shell/Arranque.h"
#include "shell/Modulo.h"

QString rutaPlantilla(const QString& plantilla) {
    // Joins the report folder and the file name with "/" before rutaAplicacion resolves it.
    return rutaAplicacion(arranque::kCarpetaInformes + QLatin1Char('/') + plantilla);
}

void MostrarInforme(informe::ControlInforme& inf, const PeticionInforme& peticion) {
    inf.reiniciar();
    inf.setBaseDatos(Conexion());
    // These two fixed settings are applied before the request's own, so a request that names the
    // same number overrides them.
    inf.setAjuste(67, 2);
    inf.setAjuste(125, true);
    for (const auto& [numero, valor] : peticion.ajustes) inf.setAjuste(numero, valor);
    inf.setTituloVentana(peticion.titulo);
    inf.setArchivoInforme(rutaPlantilla(peticion.plantilla));
    if (!peticion.formula.isEmpty()) inf.setFormulaSeleccion(peticion.formula);
    int campo = 0;
    // Fields are numbered from 0 in the request's order. A pair ("Granja", "12") becomes field 0 =
    // "Granja;12;TRUE".
    for (const auto& [nombre, valor] : peticion.parametros)
        inf.setCampoParametro(campo++, nombre + QLatin1Char(';') + valor + QStringLiteral(";TRUE"));
    inf.iniciar();
    // Clears only the fields this call set (0 to campo - 1), and only after iniciar(), so the
    // report has already read them.
    if (!peticion.dejarParametros)
        for (int i = 0; i < campo; ++i) inf.setCampoParametro(i, QString());
}
