/*
 * Lets the windows that the cow window opens read its values and open its add dialogs. VacaActual
 * copies the Vacas boxes and farm header into a text snapshot, and abrirAnadir shows either add
 * dialog. Atajo watches every key press in the application for a Ctrl+E aimed at one window.
 */
#include "records/cows/VacaActual.h"

#include "Convert.h"
#include "records/cows/AnadirCiclo.h"
#include "records/cows/CamposVaca.h"
#include "records/cows/ObsControlRebano.h"
#include "records/cows/Vacas.h"
#include "ui/HandlerTrap.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

template <class Dialogo>
void abrirAnadir(const QString& titulo, const QString& anio) {
    Dialogo& d = ui::formulario<Dialogo>();
    d.setWindowTitle(titulo);
    d.CT_Estandar[0]->setText(anio);
    ui::ejecutarModal(d);
}

// Sees every key pressed in the window before the control that has the focus.
class Atajo : public QObject {
public:
    // Filtering on qApp sees a key before the focused control does. The filter is a child of the
    // window, so it is destroyed together with it.
    explicit Atajo(QWidget* ventana) : QObject(ventana), ventana_(ventana) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        // Only key presses in widgets whose top-level window is ventana are examined; every other
        // event passes on untouched.
        if (e->type() != QEvent::KeyPress || !objeto->isWidgetType() ||
            static_cast<QWidget*>(objeto)->window() != ventana_)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_E || !(k->modifiers() & Qt::ControlModifier)) return false;
        ui::atrapar([] {
            const auto vaca = VacaActual();
            if (vaca && conv::esNumerico(vaca->codigo.trimmed())) ui::mostrarModal<ObsControlRebano>();
        });
        // The key is consumed even when no note opens, so the focused control never receives
        // Ctrl+E.
        return true;
    }

private:
    QWidget* ventana_;
};

}  // namespace

std::optional<DatosVacaActual> VacaActual() {
    if (!ui::cargado<Vacas>()) return std::nullopt;
    const Vacas& w = ui::formulario<Vacas>();
    DatosVacaActual d;
    d.codigo = w.texto(kCodigo);
    d.anioRefBaja = w.texto(kAnioRef);
    d.nombreC = w.texto(kNombreC);
    d.crotal = w.texto(kCrotal);
    d.fechaCompra = w.texto(kFechaCompra);
    d.fechaBaja = w.texto(kFechaBaja);
    d.fechaDesecho = w.texto(kFechaDesecho);
    // The hidden first farm label holds the farm code; the two visible ones hold the name and the
    // locality.
    d.ganadero = w.Et_Ganadero[0]->text();
    d.nombreGanadero = w.Et_Ganadero[1]->text();
    d.localidad = w.Et_Ganadero[2]->text();
    return d;
}

void AbrirAnadirCubricion(const QString& titulo, const QString& anio) { abrirAnadir<AnadirCubricion>(titulo, anio); }

void AbrirAnadirParto(const QString& titulo, const QString& anio) { abrirAnadir<AnadirParto>(titulo, anio); }

void AtajoObsControlRebano(QWidget* ventana) { new Atajo(ventana); }
