#include "ui/VentanaProgreso.h"

#include "ui/TrabajoLargo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// The window system maps a new window a moment after it is shown.
constexpr int kEsperaExposicionMs = 250;

bool expuesta(const QWidget& w) { return w.windowHandle() && w.windowHandle()->isExposed(); }

void eventosPendientes() {
    pasadaRetenida([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

}  // namespace

void pintarAhora(QWidget* ventana) {
    if (ventana && ventana->isVisible() && expuesta(*ventana)) ventana->repaint();
    eventosPendientes();
}

void mostrarProgreso(QWidget& ventana) {
    // It takes no input: the focus stays where the work was started.
    ventana.setAttribute(Qt::WA_ShowWithoutActivating);
    if (!ventana.isVisible() && !ventana.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        ventana.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    ventana.show();
    ventana.raise();
    QElapsedTimer espera;
    espera.start();
    eventosPendientes();
    while (!expuesta(ventana) && espera.elapsed() < kEsperaExposicionMs) {
        QThread::msleep(5);
        eventosPendientes();
    }
    pintarAhora(&ventana);
}

}  // namespace ui
