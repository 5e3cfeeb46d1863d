/*
 * Builds the read-only distribution grid, fills it from a database cursor and unloads the window
 * when it is dismissed.
 */
#include "shell/ControlEquipos.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

ControlEquipos::ControlEquipos() {
    setWindowTitle(QStringLiteral(" Relación de Distribución."));
    auto* layout = new QVBoxLayout(this);
    GridSelector = new QTableWidget(this);
    GridSelector->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridSelector->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridSelector->verticalHeader()->hide();
    layout->addWidget(GridSelector);
    resize(560, 420);
}

void ControlEquipos::enlazar(db::Cursor& filas) {
    // clear removes the items and headers but not the rows, so the row count is reset as well
    // before a new fill.
    GridSelector->clear();
    GridSelector->setRowCount(0);
    GridSelector->setColumnCount(filas.columnCount());
    QStringList titulos;
    for (int c = 0; c < filas.columnCount(); ++c) titulos << filas.columnName(c);
    GridSelector->setHorizontalHeaderLabels(titulos);
    // Reads from the cursor's current row to its end, so the cursor is used up afterwards.
    for (; !filas.eof(); filas.next()) {
        const int f = GridSelector->rowCount();
        GridSelector->insertRow(f);
        for (int c = 0; c < filas.columnCount(); ++c)
            GridSelector->setItem(f, c, new QTableWidgetItem(filas.text(c)));
    }
}

void ControlEquipos::reject() {
    QDialog::reject();
    ui::descargar<ControlEquipos>();
}
