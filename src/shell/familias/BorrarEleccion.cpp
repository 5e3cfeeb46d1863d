#include "shell/familias/BorrarEleccion.h"

#include "shell/familias/Eventos.h"

#include <QComboBox>
#include <QKeyEvent>

void BorrarEleccion(QComboBox* lista, std::function<void()> despues) {
    alEvento(lista, [lista, despues = std::move(despues)](QEvent* e) {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Delete) return false;
        lista->setCurrentIndex(-1);
        if (lista->isEditable()) lista->clearEditText();
        if (despues) despues();
        return false;  // other handlers of the key (the start of a modification) still see it
    });
}
