/*
 * Opens one of the two master lists on a report control. It clears any selection formula left by
 * an earlier report, applies settings shared by both lists, and picks the template and window
 * title by number. It then attaches the connection and starts the control. ErrorApp and standard
 * exceptions are both shown as "<number> ... <text>"; no other exception type is caught here.
 */
#include "reports/ImprimirListado.h"

#include "shell/informes/MostrarInforme.h"
#include "shell/Modulo.h"
#include "ui/MessageService.h"

void ImprimirListado(informe::ControlInforme& inf, int nListado) {
    try {
        // No reset: the formula of an earlier report is cleared by hand.
        inf.setFormulaSeleccion(QString());
        inf.setAjuste(115, false);
        inf.setAjuste(125, true);
        inf.setAjuste(67, 2);
        if (nListado == 1) {
            inf.setTituloVentana(QStringLiteral(" Veterinarios"));
            inf.setArchivoInforme(rutaPlantilla(QStringLiteral("Veterinarios.rpt")));
        } else if (nListado == 2) {
            inf.setTituloVentana(QStringLiteral(" Ganaderos"));
            inf.setArchivoInforme(rutaPlantilla(QStringLiteral("Ganaderos.rpt")));
        } else {
            return;
        }
        // This setting, the connection and the start are reached only for a known list number.
        inf.setAjuste(24, 0);
        inf.setBaseDatos(Conexion());
        inf.iniciar();
    } catch (const ErrorApp& e) {
        // ErrorApp supplies its own number and description.
        ui::mensajes().mostrar({QString::number(e.numero()) + QStringLiteral(" ... ") + e.descripcion(), {},
                                ui::Icono::Critico, ui::Botones::Aceptar, 0});
    } catch (const std::exception& e) {
        // A standard exception carries no number, so errores::kErrorInterno is shown with its
        // what() text.
        ui::mensajes().mostrar({QString::number(errores::kErrorInterno) + QStringLiteral(" ... ") + QString::fromUtf8(e.what()),
                                {}, ui::Icono::Critico, ui::Botones::Aceptar, 0});
    }
}
