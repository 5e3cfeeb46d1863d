#include "exchange/Exportar.h"

#include "exchange/Exportacion.h"
#include "exchange/PanelIntercambio.h"
#include "exchange/ProgresoVolando.h"
#include "shell/CursorEspera.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"
#include "shell/Volando.h"
#include "shell/familias/Eventos.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Exportar::Exportar() {
    setWindowTitle(QStringLiteral("Exportar Datos"));
    auto* layout = new QVBoxLayout(this);
    auto* fila = new QFormLayout;
    Et_E = new QLabel(QStringLiteral("Usuario"), this);
    Cb_E = new QComboBox(this);
    Cb_E->setObjectName(QStringLiteral("Cb_E"));
    fila->addRow(Et_E, Cb_E);
    layout->addLayout(fila);
    panel = new PanelIntercambio(this, [this] {
        return Cb_E->currentText().isEmpty() ? QString() : Cb_E->currentText() + QStringLiteral(".mdb");
    });
    layout->addWidget(panel, 1);
    Ct_E = panel->Ct_E;
    B_Aceptar = panel->B_Aceptar;
    B_Cancelar = panel->B_Cancelar;
    connect(Cb_E, &QComboBox::activated, this, [this] { panel->componer(); });
    alPulsar(B_Aceptar, [this] { B_Aceptar_Click(); });
    resize(460, 420);
}

void Exportar::cargarDialogo() {
    Cb_E->clear();
    // A veterinarian without a login name has no exchange file.
    for (const auto& r : Conexion().query(QStringLiteral(
             "SELECT Usuario FROM T_Veterinarios WHERE ifnull(Usuario, '') <> '' ORDER BY Usuario COLLATE ESP")))
        Cb_E->addItem(r.text(0));
    if (Cb_E->count() > 0) {
        Cb_E->setCurrentIndex(0);
        panel->componer();
    }
}

void Exportar::descargarDialogo() { ui::descargar<Volando>(); }

void Exportar::B_Aceptar_Click() {
    const QString destino = Ct_E->text();
    const QString usuario = Cb_E->currentText();
    const QString oficina = modulo().sesion.UsuarioSesion;
    ejecutarIntercambio(intercambio::kExportacionFallida, [&] {
        if (const QString problema = intercambio::problemaNombre(usuario); !problema.isEmpty()) {
            ui::informar(problema, QStringLiteral("Atención"), ui::Icono::Exclamacion);
            return;
        }
        const QString origen = Conexion().path();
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
        GuardarHistorial(QStringLiteral("Exportar Datos para: ") + usuario, QStringLiteral("Ok"));
        B_Cancelar->click();
    });
}
