/*
 * Builds and reads fixed-text combo boxes, where index -1 means no choice.
 */
#include "shell/familias/Listas.h"

#include <QComboBox>

QComboBox* listaFija(QWidget* padre, const QStringList& elementos, bool editable) {
    auto* l = new QComboBox(padre);
    l->setEditable(editable);
    l->addItems(elementos);
    l->setCurrentIndex(-1);
    return l;
}

void elegirTexto(QComboBox* lista, const QString& texto) {
    // findText gives -1 when no item matches, which leaves the list with no choice.
    lista->setCurrentIndex(texto.isEmpty() ? -1 : lista->findText(texto, Qt::MatchFixedString));
}

QString textoElegido(const QComboBox* lista) { return lista->currentIndex() >= 0 ? lista->currentText() : QString(); }
