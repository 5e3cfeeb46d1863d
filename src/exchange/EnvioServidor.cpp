/*
 * Dialogs for a veterinarian's send and receive of the exchange file. The shared base puts a
 * read-only user field above a PanelIntercambio and adopts the panel's path field and buttons as
 * its own. cargarDialogo must run before Accept is useful: it fills the user and starts the folder
 * list. Each subclass's accept handler checks its file, shows the flying window under a wait
 * cursor and calls envio. On success it reports and closes through the cancel button. Errors are
 * caught by ejecutarIntercambio with the export or the import failure code.
 */
#include "exchange/EnvioServidor.h"

#include "exchange/EnvioRecepcion.h"
#include "exchange/Intercambio.h"
#include "exchange/PanelIntercambio.h"
#include "exchange/ProgresoVolando.h"
#include "exchange/SelectorCarpeta.h"
#include "shell/CursorEspera.h"
#include "shell/Modulo.h"
#include "shell/Volando.h"
#include "shell/familias/Eventos.h"
#include "ui/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kFinalizado = QStringLiteral("Proceso Finalizado con éxito");

void finalizado() { ui::informar(kFinalizado, QStringLiteral("Información"), ui::Icono::Informacion); }

// True only for an existing regular file; otherwise shows `mensaje` followed by a blank line and
// the path with native separators, and returns false.
bool existe(const QString& fichero, const QString& mensaje) {
    if (QFileInfo(fichero).isFile()) return true;
    ui::informar(mensaje + QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(fichero), QStringLiteral("Atención"),
                 ui::Icono::Exclamacion);
    return false;
}

}  // namespace

DialogoServidor::DialogoServidor(const QString& titulo) {
    setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(this);
    auto* fila = new QFormLayout;
    Et_E = new QLabel(QStringLiteral("Usuario"), this);
    Ct_E[1] = new QLineEdit(this);
    Ct_E[1]->setReadOnly(true);
    fila->addRow(Et_E, Ct_E[1]);
    layout->addLayout(fila);
    // The file name is read from the user field each time it is asked for, so it follows what
    // cargarDialogo writes there; user "VETERINARIO" gives "VETERINARIO.mdb".
    panel = new PanelIntercambio(this, [this] { return Ct_E[1]->text() + QStringLiteral(".mdb"); });
    layout->addWidget(panel, 1);
    // Ct_E(0) is the panel's own path field, not a new one.
    Ct_E[0] = panel->Ct_E;
    B_Aceptar = panel->B_Aceptar;
    B_Cancelar = panel->B_Cancelar;
    alPulsar(B_Aceptar, [this] { B_Aceptar_Click(); });
    resize(460, 420);
}

void DialogoServidor::cargarDialogo() {
    Ct_E[1]->setText(intercambio::usuarioFichero());
    panel->selector->ponerCarpeta(CarpetaAplicacion());
}

ExportarDS::ExportarDS() : DialogoServidor(QStringLiteral("Exportar Datos al Servidor")) {}

void ExportarDS::B_Aceptar_Click() {
    ejecutarIntercambio(intercambio::kExportacionFallida, [this] {
        // Sending needs a valid user name and the open database's file on disk; either failure has
        // already shown its own message.
        if (!nombreValido(Ct_E[1]->text()) || !existe(Conexion().path(), QStringLiteral("No existe el fichero de Exportación: "))) return;
        {
            CursorEspera espera;
            intercambio::mostrarVolando(QStringLiteral("Exportación de Datos"),
                                        QStringLiteral("Exportando datos para el Servidor"));
            envio::EnviarBase(Ct_E[0]->text());
            // The flying window is unloaded inside the block, so it is gone and the wait cursor
            // restored before the success box appears.
            ui::descargar<Volando>();
        }
        finalizado();
        // Closing goes through the cancel button, the same path a user's cancel takes.
        B_Cancelar->click();
    });
}

ImportarDS::ImportarDS() : DialogoServidor(QStringLiteral("Importar Datos del Servidor")) {}

void ImportarDS::B_Aceptar_Click() {
    ejecutarIntercambio(intercambio::kImportacionFallida, [this] {
        if (!existe(Ct_E[0]->text(), QStringLiteral("No existe el fichero de Importación: "))) return;
        {
            CursorEspera espera;
            intercambio::mostrarVolando(QStringLiteral("Importación de Datos"), QStringLiteral("Importando datos"));
            // The path of the backup RecibirBase returns is not shown here.
            envio::RecibirBase(Ct_E[0]->text());
            ui::descargar<Volando>();
        }
        finalizado();
        B_Cancelar->click();
    });
}
