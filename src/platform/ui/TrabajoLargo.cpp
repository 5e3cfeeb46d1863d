#include "ui/TrabajoLargo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

namespace ui {

namespace {

enum class Trato { Pasa, Retener, Rechazar };

Trato trato(const QObject& receptor, const QEvent& e) {
    switch (e.type()) {
    case QEvent::Quit:
    case QEvent::DeferredDelete:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return Trato::Retener;
    case QEvent::Close:
        // A close request reaches the window system's window; the close a
        // call makes (QWidget::close) reaches the widget and goes on.
        return receptor.isWindowType() ? Trato::Retener : Trato::Pasa;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return Trato::Rechazar;  // what is dragged cannot wait for the work
    default:
        return Trato::Pasa;
    }
}

// Runs `f` once no pass runs: posted now, posted again by every pass that
// gets it (in its place among what that pass holds).
void posponer(QObject* contexto, std::function<void()> f) {
    QTimer::singleShot(0, contexto, [contexto, f = std::move(f)]() mutable { fueraDelTrabajo(contexto, std::move(f)); });
}

// A focus change arrives after the work only if it still holds then: a box
// that has the focus again is not told it lost it, nor one that lost it
// again that it has it.
// (The call runs only while `receptor` lives: it is posted with it as context.)
std::function<void()> cambioDeFoco(QObject* receptor, std::unique_ptr<QEvent> evento) {
    std::shared_ptr<QEvent> cambio(std::move(evento));
    return [receptor, cambio] {
        auto* w = qobject_cast<QWidget*>(receptor);
        if (w && w->hasFocus() != (cambio->type() == QEvent::FocusIn)) return;
        QCoreApplication::sendEvent(receptor, cambio.get());
    };
}

// The application's first filter during a pass: keeps what must wait and
// gives it back, in order, when the pass is over.
class Retencion : public QObject {
public:
    bool eventFilter(QObject* receptor, QEvent* e) override {
        switch (trato(*receptor, *e)) {
        case Trato::Pasa:
            return false;
        case Trato::Rechazar:
            e->ignore();
            return true;
        case Trato::Retener:
            break;
        }
        Retenido r{receptor, {}, {}};
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            r.llamada = cambioDeFoco(receptor, std::unique_ptr<QEvent>(e->clone()));
        else if (e->type() != QEvent::DeferredDelete)  // a deletion is asked again
            r.evento.reset(e->clone());
        retenidos_.push_back(std::move(r));
        // Taken: an input event goes to no parent. A request is not done now,
        // and whoever asked learns it.
        if (e->type() == QEvent::Quit || e->type() == QEvent::Close) e->ignore();
        else e->accept();
        return true;
    }

    void retenerLlamada(QObject* contexto, std::function<void()> f) { retenidos_.push_back({contexto, {}, std::move(f)}); }

    // Posted again: delivered when a loop with no pass running takes them
    // (a later pass keeps them once more).
    void devolver() {
        for (auto& r : retenidos_) {
            if (!r.receptor) continue;
            if (r.llamada) posponer(r.receptor, std::move(r.llamada));
            else if (r.evento) QCoreApplication::postEvent(r.receptor, r.evento.release());
            else r.receptor->deleteLater();
        }
        retenidos_.clear();
    }

private:
    struct Retenido {
        QPointer<QObject> receptor;
        std::unique_ptr<QEvent> evento;  // an event to post again
        std::function<void()> llamada;   // or a call; neither: a deletion
    };
    std::vector<Retenido> retenidos_;
};

Retencion* activa = nullptr;

}  // namespace

void pasadaRetenida(const std::function<void()>& pasada) {
    if (activa || !QCoreApplication::instance()) {
        pasada();  // within a pass the outer one holds and gives back
        return;
    }
    Retencion retencion;
    struct Fin {
        Retencion& r;
        ~Fin() {
            QCoreApplication::instance()->removeEventFilter(&r);
            activa = nullptr;
            r.devolver();
        }
    } fin{retencion};
    activa = &retencion;
    QCoreApplication::instance()->installEventFilter(&retencion);  // the last installed runs first
    pasada();
}

bool enMitadDelTrabajo() { return activa != nullptr; }

void fueraDelTrabajo(QObject* contexto, std::function<void()> f) {
    if (activa) activa->retenerLlamada(contexto, std::move(f));
    else f();
}

}  // namespace ui
