/*
 * Drives the office's import of a veterinarian's exchange file from the dialog. B_Aceptar_Click
 * checks that the chosen file and the open database both exist and that the user name is valid,
 * then makes the import copy. For a user named VETERINARIO it runs the joining veterinarian's two
 * dialogs on that copy and asks for confirmation. The merge then runs under a wait cursor with the
 * progress window, and the outcome is reported along with the farmers left out; the copy is
 * deleted and the window closed only when some farmer was taken. Any exception inside the work is
 * shown by ejecutarIntercambio under "Importación Fallida".
 */
#include "exchange/ImportarDC.h"

#include "exchange/DialogosVeterinarioNuevo.h"
#include "exchange/ImportacionCentral.h"
#include "exchange/PanelIntercambio.h"
#include "exchange/ProgresoVolando.h"
#include "shell/CursorEspera.h"
#include "shell/FicherosBase.h"
#include "shell/Modulo.h"
#include "shell/Volando.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A file the check before the import needs, or its message.
bool encontrada(const QString& fichero, const QString& titulo) {
    // A folder or a missing path both fail here: only a regular file counts.
    if (QFileInfo(fichero).isFile()) return true;
    ui::informar(QStringLiteral("Base de Datos: ") + QDir::toNativeSeparators(fichero) + QStringLiteral(" ... ") +
                     QStringLiteral(" no encontrada"),
                 titulo, ui::Icono::Critico);
    return false;
}

// One of the joining veterinarian's dialogs on the import copy; false when cancelled.
template <class T>
bool aceptadoSobre(const QString& copia) {
    // The copy's path is handed over in enlace.ValorDialogo, and ResultadoDialogo is set to 0
    // first, so only a dialog that writes another value there counts as cancelled.
    EnlaceFormularios& enlace = modulo().enlace;
    enlace.ValorDialogo = copia;
    enlace.ResultadoDialogo = 0;
    ui::mostrarModal<T>();
    // Cleared so the path does not stay in the shared link for dialogs shown later.
    enlace.ValorDialogo.clear();
    return enlace.ResultadoDialogo == 0;
}

}  // namespace

ImportarDC::ImportarDC() : DialogoVeterinarios(QStringLiteral("Importar Datos"), true) {}

void ImportarDC::B_Aceptar_Click() {
    const QString origen = Ct_E->text();
    const QString usuario = Cb_E->currentText();
    ejecutarIntercambio(intercambio::kImportacionFallida, [&] {
        // The second check runs only when the first passes, so at most one of the two messages
        // shows.
        if (!encontrada(origen, QStringLiteral("Error en el Origen")) ||
            !encontrada(Conexion().path(), QStringLiteral("Error en el Destino")))
            return;
        if (!nombreValido(usuario)) return;
        const QString copia = importacion::prepararCopia(origen, usuario);
        // The joining case is recognised by the user name alone, ignoring case, so "veterinario"
        // counts too.
        const bool nuevo = usuario.toUpper() == intercambio::kVeterinario;
        if (nuevo) {
            ui::informar(QStringLiteral("Detectado un veterinario nuevo que se une a la Base Central"),
                         QStringLiteral("Información"), ui::Icono::Informacion);
            // The second dialog opens only when the first was accepted; cancelling either stops
            // before any merge, and the copy stays in Temp until the next prepararCopia removes
            // it.
            if (!aceptadoSobre<VeterinarioImp>(copia) || !aceptadoSobre<VeterinarioImp1>(copia)) {
                ui::informar(QStringLiteral("Operación Cancelada por el Usuario"), QStringLiteral("Atención"),
                             ui::Icono::Exclamacion);
                return;
            }
            // Only the joining case asks for confirmation; an ordinary import goes straight on.
            if (ui::preguntar(QStringLiteral("Confirma la Importación de Datos ?"), QStringLiteral("Importación de Datos")) !=
                ui::Respuesta::Si)
                return;
        }
        importacion::Resultado r;
        {
            // The block ends the wait cursor before any message; if Importar throws, the cursor
            // goes with the scope and ejecutarIntercambio unloads Volando.
            CursorEspera espera;
            intercambio::mostrarVolando(QStringLiteral("Importación de Datos"));
            r = importacion::Importar(copia, usuario, nuevo, intercambio::porcentajeEnVolando());
            ui::descargar<Volando>();
        }
        // Example: ajenos {"12", "40"} gives two line breaks and the text ending in ": 12, 40";
        // with none the suffix is empty.
        const QString ajenos = r.ajenos.isEmpty()
                                   ? QString()
                                   : QStringLiteral("\r\n\r\nNo se han importado estos ganaderos, que en la Base Central son de "
                                                    "otro veterinario: ") + r.ajenos.join(QStringLiteral(", "));
        // An empty tomados means Importar wrote nothing, so the copy is kept and the dialog stays
        // open.
        if (r.tomados.isEmpty()) {
            ui::informar(QStringLiteral("No hay Ganaderos en la Base de datos de Importación") + ajenos,
                         intercambio::kImportacionFallida, ui::Icono::Exclamacion);
            return;
        }
        ficheros::borrarBase(copia);
        ui::informar(QStringLiteral("Proceso Finalizado") + ajenos, QStringLiteral("Información"), ui::Icono::Informacion);
        // Clicking Cancel closes the window the same way the user would.
        B_Cancelar->click();
    });
}
