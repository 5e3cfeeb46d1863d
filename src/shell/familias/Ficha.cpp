/*
 * Holds the editing state that record windows share and drives their buttons through the
 * EstadoFicha phases. The window supplies cargar, which Ficha calls on code entry, cancel and
 * save; the window then reports back through registroCargado or noEncontrado. Typing in a watched
 * control clicks B_Modificar, whose slot switches to mode 2 and restores the code box if it was
 * altered. Key handlers go through manejadores_, so they fall silent while the object is being
 * destroyed.
 */
#include "shell/familias/Ficha.h"

#include "Convert.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FiltroTeclas.h"
#include "ui/MessageService.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

Ficha::Ficha(QWidget* ventana, BotonesFicha b) : QObject(ventana), botones(std::move(b)) {
    if (!botones.B_Modificar) {
        // The button is created hidden so that typing can click it, and its enabled flag, set by
        // the phases, decides whether typing starts a modification.
        botones.B_Modificar = new QPushButton(QStringLiteral("Solo Control"), ventana);
        botones.B_Modificar->setObjectName(QStringLiteral("B_Modificar"));
        botones.B_Modificar->hide();
    }
    alPulsar(botones.B_Modificar, [this] { modificar(); });
}

void Ficha::EstadoFicha(int fase) { ::EstadoFicha(botones, fase, borrarPermitido); }

void Ficha::Anadir() {
    ModoEdicion = 1;
    EstadoFicha(1);
}

void Ficha::registroCargado(double clave) {
    ClaveActual = clave;
    EstadoFicha(6);
}

void Ficha::guardado(double clave, bool conservarModo) {
    if (!conservarModo) ModoEdicion = 0;
    if (cargar) cargar(clave);
}

void Ficha::noEncontrado(double clave) {
    ui::informar(QStringLiteral("No Encuentro el Codigo: ") + conv::textoClave(clave), QStringLiteral("Atención..."),
                 ui::Icono::Exclamacion);
    // Puts back the kept key's text, or empties the box when no record was loaded, so the box
    // matches the record the window shows.
    if (codigo_) codigo_->setText(ClaveActual == 0 ? QString() : conv::textoClave(ClaveActual));
}

void Ficha::modificar() {
    ModoEdicion = 2;
    EstadoFicha(2);
    // With no record loaded there is no code to keep.
    if (!codigo_ || ClaveActual == 0) return;
    const QString guardada = conv::textoClave(ClaveActual);
    if (codigo_->text() != guardada) {
        ui::informar(QStringLiteral("El Código no se puede cambiar"), tituloCodigo, ui::Icono::Informacion);
        codigo_->setText(guardada);
    }
}

void Ficha::pulsarModificar() {
    // Clicking only an enabled button means typing starts a modification only in phase 6; in any
    // other phase it does nothing.
    if (botones.B_Modificar->isEnabled()) botones.B_Modificar->click();
}

void Ficha::EditarAlTeclear(QWidget* control, int disparos) {
    manejadores_.alEvento(control, [this, disparos](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) {
            if (disparos & Suprimir) pulsarModificar();
        } else if ((disparos & Escribir) && !k->text().isEmpty() && k->key() != Qt::Key_Tab &&
                   k->key() != Qt::Key_Backtab) {
            pulsarModificar();
        }
        return false;
    });
    auto* lista = qobject_cast<QComboBox*>(control);
    if (!lista || !(disparos & AbrirLista)) return;
    // The list opening (its pop-up shown), and a choice made without opening it.
    if (QWidget* desplegable = lista->view()->parentWidget()) {
        manejadores_.alEvento(desplegable, [this](QEvent* e) {
            if (e->type() == QEvent::Show) pulsarModificar();
            return false;
        });
    }
    connect(lista, &QComboBox::activated, this, [this] { pulsarModificar(); });
}

void Ficha::EditarAlTeclear(std::initializer_list<QWidget*> controles, int disparos) {
    for (QWidget* c : controles) EditarAlTeclear(c, disparos);
}

bool Ficha::cumple(CargaCodigo condicion) const {
    const QString texto = codigo_->text();
    const bool numerico = conv::esNumerico(texto.trimmed());
    // A window without a save button counts as not saving.
    const bool sinGuardar = !botones.B_Guardar || !botones.B_Guardar->isEnabled();
    const bool sinEdicion = ModoEdicion != 1 && ModoEdicion != 2;
    switch (condicion) {
        case CargaCodigo::SinGuardarNoVacio: return sinGuardar && !texto.isEmpty();
        case CargaCodigo::SinGuardarNumerico: return sinGuardar && numerico;
        case CargaCodigo::Numerico: return numerico;
        case CargaCodigo::NoVacioSinEdicion: return !texto.isEmpty() && sinEdicion;
        case CargaCodigo::NumericoSinEdicion: return numerico && sinEdicion;
    }
    return false;
}

void Ficha::cargarCodigo() {
    // A key is loaded only when the trimmed text converts to a number. For example, " 12 " loads
    // key 12, while an empty box loads nothing.
    const auto clave = conv::aNumero(codigo_->text().trimmed());
    if (clave && cargar) cargar(*clave);
}

void Ficha::CajaCodigo(QLineEdit* caja, CargaCodigo alIntro, CargaCodigo alSalir) {
    codigo_ = caja;
    FiltroTeclas(caja, ui::FiltroTexto::Digitos);
    manejadores_.alIntro(caja, [this, alIntro] {
        if (cumple(alIntro)) cargarCodigo();
    });
    manejadores_.alSalir(caja, [this, alSalir] {
        if (cumple(alSalir)) cargarCodigo();
    });
}

void Ficha::CancelarEdicion(const CancelacionFicha& c) {
    if (c.antes) c.antes();
    EstadoFicha(c.fase);
    // A kept key of zero means no record was loaded, so sinRegistro runs instead of a reload.
    if (ClaveActual != 0 && cargar) cargar(ClaveActual);
    else if (c.sinRegistro) c.sinRegistro();
}
