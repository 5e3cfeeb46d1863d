#pragma once
#include "shell/Ciclo.h"
#include "shell/Volando.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

// What the progress windows (Ciclo, Volando) showed each time one of their
// labels or bars was painted, whatever window instance it was. A test that
// never runs the event loop itself sees here only what the work let through
// while it ran.
class PinturasProgreso : public QObject {
public:
    PinturasProgreso() { qApp->installEventFilter(this); }
    ~PinturasProgreso() override { qApp->removeEventFilter(this); }

    QStringList textos;      // labels painted (what is done, the percentage)
    QList<int> barras;       // bar values painted
    bool sinEspera = false;  // something was painted without the hourglass

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType()) return false;
        QWidget* ventana = static_cast<QWidget*>(o)->window();
        if (!dynamic_cast<Ciclo*>(ventana) && !dynamic_cast<Volando*>(ventana)) return false;
        if (auto* etiqueta = qobject_cast<QLabel*>(o)) textos << etiqueta->text();
        else if (auto* barra = qobject_cast<QProgressBar*>(o)) barras << barra->value();
        else return false;
        const QCursor* cursor = QApplication::overrideCursor();
        if (!cursor || cursor->shape() != Qt::WaitCursor) sinEspera = true;
        return false;
    }
};
