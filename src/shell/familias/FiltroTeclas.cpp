/*
 * Applies a key filter to a line edit or an editable combo; line edits also get select-all on
 * entry.
 */
#include "shell/familias/FiltroTeclas.h"

#include "shell/familias/SeleccionarTexto.h"

#include <QComboBox>
#include <QLineEdit>

void FiltroTeclas(QLineEdit* caja, ui::FiltroTexto filtro) {
    ui::aplicarFiltro(caja, filtro);
    SeleccionarTexto(caja);
}

void FiltroTeclas(std::initializer_list<QLineEdit*> cajas, ui::FiltroTexto filtro) {
    for (QLineEdit* caja : cajas) FiltroTeclas(caja, filtro);
}

void FiltroTeclas(QComboBox* lista, ui::FiltroTexto filtro) {
    lista->setValidator(new ui::ValidadorTeclas(filtro, lista));
}
