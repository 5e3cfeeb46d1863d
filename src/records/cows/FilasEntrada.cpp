/*
 * Keeps each group's controls in a map by group number. Registering a group again replaces its
 * controls.
 */
#include "records/cows/FilasEntrada.h"

#include <QWidget>

void FilasEntrada::registrar(Grupo grupo, std::vector<QWidget*> controles) { grupos_[grupo] = std::move(controles); }

void FilasEntrada::MostrarFilaEntrada(int grupo, bool mostrar) const {
    const auto it = grupos_.find(grupo);
    if (it == grupos_.end()) return;
    for (QWidget* c : it->second) c->setVisible(mostrar);
}

bool FilasEntrada::enUso(int grupo) const {
    const auto it = grupos_.find(grupo);
    return it != grupos_.end() && !it->second.empty() && !it->second.front()->isHidden();
}
