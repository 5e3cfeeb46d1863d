#include "shell/familias/SeleccionarTexto.h"

#include "shell/familias/Eventos.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

void SeleccionarTexto(QLineEdit* caja) {
    alEvento(caja, [caja](QEvent* e) {
        if (e->type() != QEvent::FocusIn) return false;
        caja->selectAll();
        // A click places the cursor after the focus arrives: select again once it has.
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
            QPointer<QLineEdit> p(caja);
            QTimer::singleShot(0, caja, [p] {
                if (p) p->selectAll();
            });
        }
        return false;
    });
}

void SeleccionarTexto(std::initializer_list<QLineEdit*> cajas) {
    for (QLineEdit* caja : cajas) SeleccionarTexto(caja);
}
