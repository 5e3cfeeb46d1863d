#include "shell/familias/RejillaLineas.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget* rejillaLineas(QWidget* padre, const QString& nombre) {
    auto* rejilla = new QTableWidget(padre);
    rejilla->setObjectName(nombre);
    rejilla->verticalHeader()->hide();
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    return rejilla;
}
