/*
 * Wraps callbacks as Qt event filters and click slots so that an error thrown in them is caught by
 * ui::atrapar instead of escaping into Qt's event loop. The free functions install the filters
 * directly. The Manejadores methods wrap the same calls with a shared flag that the owner's
 * destruction clears, so its handlers go inert first.
 */
#include "shell/familias/Eventos.h"

#include "ui/HandlerTrap.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

class FiltroFuncion : public QObject {
public:
    FiltroFuncion(QObject* objeto, std::function<bool(QEvent*)> f) : QObject(objeto), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Starts true: when the handler throws, the assignment never happens and the event is
        // swallowed.
        bool consumido = true;
        ui::atrapar([&] { consumido = f_(e); });
        return consumido;
    }

private:
    std::function<bool(QEvent*)> f_;
};

}  // namespace

void alEvento(QObject* objeto, std::function<bool(QEvent*)> manejador) {
    // The filter is created as a child of objeto, so Qt deletes it together with the object.
    objeto->installEventFilter(new FiltroFuncion(objeto, std::move(manejador)));
}

void alIntro(QObject* objeto, std::function<void()> intro, std::function<void()> esc) {
    alEvento(objeto, [intro = std::move(intro), esc = std::move(esc)](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) intro();
        else if (tecla == Qt::Key_Escape && esc) esc();
        else return false;
        return true;
    });
}

void alSalir(QObject* objeto, std::function<void()> accion) {
    alEvento(objeto, [accion = std::move(accion)](QEvent* e) {
        if (e->type() != QEvent::FocusOut) return false;
        const auto razon = static_cast<QFocusEvent*>(e)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) accion();
        return false;
    });
}

void alPulsar(QAbstractButton* boton, std::function<void()> manejador) {
    QObject::connect(boton, &QAbstractButton::clicked, boton, [manejador = std::move(manejador)] { ui::atrapar(manejador); });
}

// The flag is checked before the handler runs; once it is cleared the result is false and the
// event passes on.
void Manejadores::alEvento(QObject* objeto, std::function<bool(QEvent*)> manejador) const {
    ::alEvento(objeto, [vivos = vivos_, manejador = std::move(manejador)](QEvent* e) { return *vivos && manejador(e); });
}

void Manejadores::alIntro(QObject* objeto, std::function<void()> intro, std::function<void()> esc) const {
    ::alIntro(objeto, mientrasViva(std::move(intro)), esc ? mientrasViva(std::move(esc)) : std::function<void()>{});
}

void Manejadores::alSalir(QObject* objeto, std::function<void()> accion) const {
    ::alSalir(objeto, mientrasViva(std::move(accion)));
}

std::function<void()> Manejadores::mientrasViva(std::function<void()> f) const {
    return [vivos = vivos_, f = std::move(f)] {
        if (*vivos && f) f();
    };
}
