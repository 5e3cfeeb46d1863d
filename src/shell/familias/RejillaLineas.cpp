#include "shell/familias/RejillaLineas.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

QTableWidget* rejillaLineas(QWidget* padre, const QString& nombre) {
    auto* rejilla = new QTableWidget(padre);
    rejilla->setObjectName(nombre);
    rejilla->verticalHeader()->hide();
    const int alto = rejilla->fontMetrics().height() + 8;
    rejilla->verticalHeader()->setMinimumSectionSize(alto);
    rejilla->verticalHeader()->setDefaultSectionSize(alto);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    return rejilla;
}

void mostrarLineas(QTableView* rejilla, int lineas) {
    rejilla->setMinimumHeight(2 * rejilla->frameWidth() + rejilla->horizontalHeader()->sizeHint().height() +
                              lineas * rejilla->verticalHeader()->defaultSectionSize() +
                              rejilla->horizontalScrollBar()->sizeHint().height());
}

int lineasVisibles(const QTableView* rejilla) {
    return rejilla->viewport()->height() / rejilla->verticalHeader()->defaultSectionSize();
}
