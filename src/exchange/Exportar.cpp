/*
 * Runs the office's export from the veterinarians dialog. The path, the chosen user and the office
 * session's user are read before the work starts, and the open database must exist on disk.
 * exportacion::Exportar then writes the file, reporting a percentage to the flying window. On
 * success the dialog reminds the office which user has to import, journals the export and closes.
 */
#include "exchange/Exportar.h"

#include "exchange/Exportacion.h"
#include "exchange/PanelIntercambio.h"
#include "exchange/ProgresoVolando.h"
#include "shell/CursorEspera.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"
#include "shell/Volando.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

Exportar::Exportar() : DialogoVeterinarios(QStringLiteral("Exportar Datos"), false) {}

void Exportar::B_Aceptar_Click() {
    const QString destino = Ct_E->text();
    const QString usuario = Cb_E->currentText();
    // The office session's user decides which journal rows travel in the file.
    const QString oficina = modulo().sesion.UsuarioSesion;
    ejecutarIntercambio(intercambio::kExportacionFallida, [&] {
        if (!nombreValido(usuario)) return;
        const QString origen = Conexion().path();
        // The open database's file must be on disk; otherwise a critical box names it and nothing
        // is written.
        if (!QFileInfo(origen).isFile()) {
            ui::informar(QDir::toNativeSeparators(origen) + QStringLiteral(" ... ") + QStringLiteral(" no encontrada"),
                         QStringLiteral("Error en el Origen"), ui::Icono::Critico);
            return;
        }
        {
            CursorEspera espera;
            intercambio::mostrarVolando(QStringLiteral("Exportación de Datos"));
            exportacion::Exportar(Conexion(), usuario, oficina, destino, intercambio::porcentajeEnVolando());
            ui::descargar<Volando>();
        }
        ui::informar(QStringLiteral("Proceso Finalizado\r\n\r\nRecuerde Importar los datos a: ") + usuario,
                     QStringLiteral("Información"), ui::Icono::Informacion);
        // This journal row is written only after Exportar returned and the message was shown.
        GuardarHistorial(QStringLiteral("Exportar Datos para: ") + usuario, QStringLiteral("Ok"));
        B_Cancelar->click();
    });
}
