/*
 * Helpers for the read-only line grids of the tabs. rejillaLineas builds a QTableWidget that
 * selects whole single rows, with fixed row heights taken from the font. The other three functions
 * size any table view from those heights. mostrarLineas sets a minimum height for a given number
 * of lines, mostrarTodasLasLineas resizes the view to its full contents with no scroll bars, and
 * lineasVisibles counts the whole lines that fit. The sizing functions read the vertical header's
 * default section size, so they give the intended figures after rejillaLineas has set that size.
 */
#include "shell/familias/RejillaLineas.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

QTableWidget* rejillaLineas(QWidget* padre, const QString& nombre) {
    auto* rejilla = new QTableWidget(padre);
    rejilla->setObjectName(nombre);
    rejilla->verticalHeader()->hide();
    // The row height is the font height plus 8 pixels of padding. For example, a 16-pixel font
    // gives 24-pixel rows.
    const int alto = rejilla->fontMetrics().height() + 8;
    // Setting the minimum as well as the default keeps rows from being drawn lower than the text
    // needs.
    rejilla->verticalHeader()->setMinimumSectionSize(alto);
    rejilla->verticalHeader()->setDefaultSectionSize(alto);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    return rejilla;
}

void mostrarLineas(QTableView* rejilla, int lineas) {
    // The heading, `lineas` rows and a horizontal scroll bar, plus the frame on both sides.
    // Example: frame 1, heading 25, 8 rows of 24 and a scroll bar of 17 give 2 + 25 + 192 + 17 =
    // 236 pixels.
    rejilla->setMinimumHeight(2 * rejilla->frameWidth() + rejilla->horizontalHeader()->sizeHint().height() +
                              lineas * rejilla->verticalHeader()->defaultSectionSize() +
                              rejilla->horizontalScrollBar()->sizeHint().height());
}

void mostrarTodasLasLineas(QTableView* rejilla) {
    // Both bars are turned off so that they take no room from the size computed below.
    rejilla->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rejilla->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QHeaderView* columnas = rejilla->horizontalHeader();
    const QHeaderView* lineas = rejilla->verticalHeader();
    const int marco = 2 * rejilla->frameWidth();
    // length() is the total size of all sections of a header. A hidden header adds nothing, so a
    // grid from rejillaLineas gets no width for row headings.
    rejilla->resize(marco + columnas->length() + (lineas->isHidden() ? 0 : lineas->sizeHint().width()),
                    marco + lineas->length() + (columnas->isHidden() ? 0 : columnas->sizeHint().height()));
}

int lineasVisibles(const QTableView* rejilla) {
    // Integer division drops a partly shown line. A 200-pixel area with 24-pixel rows shows 8
    // whole lines.
    return rejilla->viewport()->height() / rejilla->verticalHeader()->defaultSectionSize();
}
