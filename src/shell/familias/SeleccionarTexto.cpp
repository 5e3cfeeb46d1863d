#include "shell/familias/SeleccionarTexto.h"

#include "shell/familias/Eventos.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

constexpr char kMarca[] = "seleccionarTexto";

}  // namespace

void SeleccionarTexto(QLineEdit* caja) {
    if (!caja || caja->property(kMarca).toBool()) return;
    caja->setProperty(kMarca, true);
    alEvento(caja, [caja](QEvent* e) {
        if (e->type() == QEvent::KeyPress) {
            // The key goes on (to the box, and to what starts a modification).
            if (static_cast<QKeyEvent*>(e)->matches(QKeySequence::SelectAll)) caja->selectAll();
            return false;
        }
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
