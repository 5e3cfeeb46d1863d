/*
 * Provides the base of the report dialogs. The constructor stacks the optional farmer filter, the
 * member's Cuerpo layout and the accept and cancel buttons. At load the filter is filled first,
 * then the member's cargarInforme runs. Accept runs comprobar and generar under a wait cursor,
 * unloading the progress window when either throws. procesar sends a run through LlenarInforme and
 * shows the result unless the driving query had no rows.
 */
#include "shell/familias/DialogoInforme.h"

#include "shell/CursorEspera.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/familias/CerrarVentana.h"
#include "shell/familias/Eventos.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// An icon-only button from the style's standard pixmaps; the tooltip carries its name.
QPushButton* botonConImagen(QWidget* padre, QStyle::StandardPixmap imagen, const QString& consejo) {
    auto* b = new QPushButton(padre);
    b->setIcon(padre->style()->standardIcon(imagen));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(consejo);
    b->setMinimumSize(48, 36);
    return b;
}

}  // namespace

DialogoInforme::DialogoInforme(const QString& titulo, std::optional<FiltroGanaderos::Opciones> filtro) {
    setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(this);
    // Without options Filtro stays null, and comprobar, ganadero and textoAnio all allow for that.
    if (filtro) {
        Filtro = new FiltroGanaderos(*filtro, this);
        layout->addWidget(Filtro);
    }
    Cuerpo = new QVBoxLayout;
    layout->addLayout(Cuerpo);

    // The helper object is temporary; the buttons belong to the dialog and outlive it.
    const BotonesInforme botones(this, layout);
    B_Aceptar = botones.aceptar;
    B_Cancelar = botones.cancelar;
    connect(B_Aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
}

BotonesInforme::BotonesInforme(QWidget* ventana, QBoxLayout* layout) {
    aceptar = botonConImagen(ventana, QStyle::SP_DialogOkButton, QStringLiteral("Aceptar"));
    cancelar = botonConImagen(ventana, QStyle::SP_DialogCancelButton, QStringLiteral("Cancelar"));
    // Accept is the default button so that Enter anywhere runs it; Cancel is kept from taking
    // Enter when it has the focus.
    aceptar->setDefault(true);
    cancelar->setAutoDefault(false);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
    layout->addLayout(fila);
    CerrarVentana(cancelar);
}

void DialogoInforme::cargarDialogo() {
    // The filter is filled before the member's load, so cargarInforme already finds its lists.
    if (Filtro) Filtro->Cargar();
    cargarInforme();
}

void DialogoInforme::Aceptar() {
    ui::atrapar([this] {
        try {
            // A failed check returns before generar, leaving the dialog open with its values.
            if (!comprobar()) return;
            // The cursor is restored when generar returns or throws.
            const CursorEspera espera(this);  // over the dialog only
            generar();
        } catch (...) {
            // The progress window is unloaded first, then the error goes on to ui::atrapar, which
            // shows it.
            avance.descargar();
            throw;
        }
    });
}

bool DialogoInforme::comprobar() { return !Filtro || Filtro->comprobar(); }

// Without a filter this is 0; a choice that is not a number also gives 0.
std::int64_t DialogoInforme::ganadero() const { return Filtro ? Filtro->ganaderoElegido().toLongLong() : 0; }

QString DialogoInforme::textoAnio() const { return Filtro && Filtro->Ct_E ? Filtro->Ct_E->text() : QString(); }

// Empty or non-numeric year text gives 0.
int DialogoInforme::anio() const { return textoAnio().toInt(); }

void DialogoInforme::procesar(CorridaInforme corrida, const PeticionInforme& peticion, informe::ControlInforme* inf,
                              const QString& sinFilas) {
    bool vacia = false;
    // The hook is installed only with a message; it marks vacia so that the empty report is not
    // shown after the message.
    if (!sinFilas.isEmpty())
        corrida.sinFilas = [&] {
            vacia = true;
            ui::informar(sinFilas, QStringLiteral("Información"), ui::Icono::Informacion);
        };
    LlenarInforme(Conexion(), corrida, avance);
    // A null control means the main window's Inf.
    if (!vacia) MostrarInforme(inf ? *inf : ui::formulario<Principal>().Inf, peticion);
}
