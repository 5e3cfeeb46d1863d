/*
 * Keeps the one-instance-per-class window registry and runs modal windows. The registry maps each
 * window class to a guarded pointer, so an entry whose widget was destroyed reads as null instead
 * of dangling. Unloading takes the entry out first, then runs the unload handler, hides the widget
 * and schedules its deletion. Modal display goes through a replaceable runner, falling back to
 * QDialog::exec or to a local event loop for a plain widget.
 */
#include "ui/Formularios.h"

#include <QDialog>
#include <QEventLoop>

namespace ui {

namespace detalle {
std::map<std::type_index, QPointer<QWidget>>& registro() {
    static std::map<std::type_index, QPointer<QWidget>> r;
    return r;
}
void registrar(std::type_index tipo, QWidget* w) { registro()[tipo] = w; }
void olvidar(std::type_index tipo, QWidget* w) {
    auto it = registro().find(tipo);
    // The entry is erased only while it still points to this widget, so a newer instance
    // registered for the same type is kept.
    if (it != registro().end() && it->second == w) registro().erase(it);
    w->hide();
    w->deleteLater();
}
}  // namespace detalle

bool descargar(QWidget& w) {
    auto& reg = detalle::registro();
    for (auto it = reg.begin(); it != reg.end(); ++it)
        if (it->second == &w) {
            reg.erase(it);
            if (auto* v = dynamic_cast<Ventana*>(&w)) v->alDescargar();
            w.hide();
            w.deleteLater();
            return true;
        }
    return false;
}

void descargarTodos() {
    auto& reg = detalle::registro();
    for (auto& [tipo, w] : reg)
        if (!w.isNull()) {
            if (auto* v = dynamic_cast<Ventana*>(w.data())) v->alDescargar();
            w->hide();
            w->deleteLater();
        }
    reg.clear();
}

namespace {
EjecutorModal& ejecutor() {
    static EjecutorModal e;
    return e;
}
}  // namespace

void usarEjecutorModal(EjecutorModal e) { ejecutor() = std::move(e); }

int ejecutarModal(QWidget& w) {
    if (ejecutor()) return ejecutor()(w);
    if (auto* d = qobject_cast<QDialog*>(&w)) return d->exec();
    // A plain window shown modally: wait until it is hidden.
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    QEventLoop loop;
    QPointer<QWidget> guard(&w);
    QObject::connect(&w, &QObject::destroyed, &loop, &QEventLoop::quit);
    while (guard && guard->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

}  // namespace ui
