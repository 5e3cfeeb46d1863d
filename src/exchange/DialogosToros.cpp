/*
 * Two modal dialogs over the common bulls exchange file, which has a fixed name and sits in a
 * folder chosen in a shared panel that starts in the application folder. Exp_TC fills a list of
 * export lines at load; on accept it checks that the list and the bulls file exist, then runs the
 * export from the connection to the panel's path. Imp_TC checks that the chosen file exists and
 * imports it into the bulls file, reporting the farmers it left alone. Each runs its work inside
 * ejecutarIntercambio with its own failure code and closes through the cancel button once done.
 */
#include "exchange/DialogosToros.h"

#include "exchange/Intercambio.h"
#include "exchange/PanelIntercambio.h"
#include "exchange/SelectorCarpeta.h"
#include "exchange/TorosComunes.h"
#include "shell/CursorEspera.h"
#include "shell/Modulo.h"
#include "shell/familias/Eventos.h"
#include "ui/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kFichero = QStringLiteral("xToros.mdb");

void atencion(const QString& texto) { ui::informar(texto, QStringLiteral("Atención"), ui::Icono::Exclamacion); }

}  // namespace

DialogoToros::DialogoToros(const QString& titulo) {
    setWindowTitle(titulo);
    // The file name never changes, so the panel's path changes only with the folder.
    panel = new PanelIntercambio(this, [] { return kFichero; });
    Ct_E = panel->Ct_E;
    B_Aceptar = panel->B_Aceptar;
    B_Cancelar = panel->B_Cancelar;
    alPulsar(B_Aceptar, [this] { B_Aceptar_Click(); });
    resize(460, 420);
}

void DialogoToros::alCargar() { panel->selector->ponerCarpeta(CarpetaAplicacion()); }

Exp_TC::Exp_TC() : DialogoToros(QStringLiteral(" Exportar Toros de Inseminación")) {
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Relación de Toros a Exportar..."), this);
    List1 = new QListWidget(this);
    layout->addWidget(Label1);
    layout->addWidget(List1, 1);
    layout->addWidget(panel, 1);
}

void Exp_TC::alCargar() {
    DialogoToros::alCargar();
    List1->clear();
    L_Toros.clear();
    // Both lists are cleared first, so a reload does not repeat lines; L_Toros stays parallel to
    // List1, one entry per line. If the read throws partway, the lines already added stay and the
    // error is only reported.
    try {
        for (const auto& l : toros_comunes::lineasExportacion(Conexion())) {
            List1->addItem(l.texto);
            L_Toros << l.toro;
        }
    } catch (const ErrorApp& e) {
        ui::informar(QString::number(e.numero()) + QStringLiteral(" ... ") + e.descripcion(),
                     QStringLiteral("Error de protección general"), ui::Icono::Critico);
    }
}

void Exp_TC::B_Aceptar_Click() {
    ejecutarIntercambio(intercambio::kExportacionFallida, [this] {
        // The checks run in order, empty list and then missing bulls file. Each one warns and
        // returns before anything is written, and the dialog stays open.
        if (List1->count() == 0) return atencion(QStringLiteral("No hay Toros que Exportar"));
        const QString toros = toros_comunes::ficheroToros();
        if (!QFileInfo(toros).isFile())
            return atencion(QStringLiteral("No existe el fichero necesario para la Exportación: \r\n\r\n") +
                            QDir::toNativeSeparators(toros));
        const QString destino = Ct_E->text();
        {
            CursorEspera espera;
            toros_comunes::Exportar(Conexion(), toros, destino);
        }
        ui::informar(QStringLiteral("Exportación Realizada con Éxito\r\n\r\n Recuerde Importar en cada Veterinario el Fichero: ") +
                         QDir::toNativeSeparators(destino),
                     QStringLiteral("Información"), ui::Icono::Informacion);
        // Closing through the cancel button happens only after a success; a warning leaves the
        // dialog open so the folder can be changed.
        B_Cancelar->click();
    });
}

Imp_TC::Imp_TC() : DialogoToros(QStringLiteral("Importar Toros de Inseminación")) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
}

void Imp_TC::B_Aceptar_Click() {
    ejecutarIntercambio(intercambio::kImportacionFallida, [this] {
        const QString fichero = Ct_E->text();
        if (!QFileInfo(fichero).isFile())
            return atencion(QStringLiteral("El fichero de Importación: ") + QDir::toNativeSeparators(fichero) +
                            QStringLiteral(" no Existe"));
        toros_comunes::Resultado r;
        {
            CursorEspera espera;
            // The wait cursor covers only the import; it is gone before the result message.
            r = toros_comunes::Importar(fichero, toros_comunes::ficheroToros());
        }
        QString texto = QStringLiteral("Importación Realizada con Éxito");
        // Farmers listed in `ajenos` were not replaced; the message names them, separated by
        // commas.
        if (!r.ajenos.isEmpty())
            texto += QStringLiteral("\r\n\r\nNo se han sustituido estos ganaderos, que aquí no son de toros comunes: ") +
                     r.ajenos.join(QStringLiteral(", "));
        ui::informar(texto, QStringLiteral("Información"), ui::Icono::Informacion);
        B_Cancelar->click();
    });
}
