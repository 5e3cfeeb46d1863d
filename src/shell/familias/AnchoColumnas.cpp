/*
 * Measures texts with font metrics and widens grid columns, grids and windows so nothing is cut
 * off. anchoNecesario finds one column's width from its heading, sample texts and cells, and
 * ensancharColumnas applies it to each shown column. anchoRejillaEntera adds up what a whole grid
 * needs. mostrarColumnas and ajustarAnchoVentana turn that sum into a minimum grid width or a
 * window width, both capped by the screen's free area.
 */
#include "shell/familias/AnchoColumnas.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <climits>

namespace {

// What a cell or a heading adds around its text.
constexpr int kMargen = 12;

// A text measuring 60 pixels asks for 72, the margin covering the cell's padding.
int anchoTexto(const QFontMetrics& fm, const QString& texto) { return fm.horizontalAdvance(texto) + kMargen; }

}  // namespace

int anchoNecesario(const QTableWidget* rejilla, int columna, int minimo, const QStringList& muestras) {
    int ancho = minimo;
    // The heading is measured with the header's own font, which can differ from the cells' font.
    if (const QTableWidgetItem* cabecera = rejilla->horizontalHeaderItem(columna))
        ancho = std::max(ancho, anchoTexto(rejilla->horizontalHeader()->fontMetrics(), cabecera->text()));
    for (const QString& m : muestras) ancho = std::max(ancho, anchoTexto(rejilla->fontMetrics(), m));
    // Every row is read, so the cost grows with the grid; cells without an item are skipped.
    for (int fila = 0; fila < rejilla->rowCount(); ++fila)
        if (const QTableWidgetItem* item = rejilla->item(fila, columna))
            ancho = std::max(ancho, anchoTexto(rejilla->fontMetrics(), item->text()));
    return ancho;
}

void ensancharColumnas(QTableWidget* rejilla) {
    for (int c = 0; c < rejilla->columnCount(); ++c)
        if (!rejilla->isColumnHidden(c)) rejilla->setColumnWidth(c, anchoNecesario(rejilla, c, rejilla->columnWidth(c)));
}

int anchoRejillaEntera(const QTableView* rejilla) {
    const QHeaderView* filas = rejilla->verticalHeader();
    // Both frame sides, the sum of the shown columns, the row header when shown, and a scroll
    // bar's width whether or not one is showing now.
    return 2 * rejilla->frameWidth() + rejilla->horizontalHeader()->length() + (filas->isHidden() ? 0 : filas->width()) +
           rejilla->verticalScrollBar()->sizeHint().width();
}

void mostrarColumnas(QTableView* rejilla) {
    constexpr int kAlLado = 300;  // what a window puts beside a grid: captions, buttons, margins
    // With a grid needing 1500 pixels on a screen 1366 wide, the minimum becomes 1066.
    rejilla->setMinimumWidth(std::min(anchoRejillaEntera(rejilla), rejilla->screen()->availableGeometry().width() - kAlLado));
}

void ajustarAnchoVentana(QWidget* ventana, int minimo) {
    if (ventana->layout()) ventana->layout()->activate();  // the grids at the widths the window gives them now
    // INT_MIN stays only when no grid is visible, and then the window takes just its minimum.
    int falta = INT_MIN;                                   // what the grid short of most lacks (< 0: room to spare)
    for (const QTableView* r : ventana->findChildren<QTableView*>())
        if (r->isVisibleTo(ventana)) falta = std::max(falta, anchoRejillaEntera(r) - r->width());
    const QRect pantalla = ventana->screen()->availableGeometry();
    // The title bar and borders, which the screen must hold besides the client width.
    const int marco = ventana->frameGeometry().width() - ventana->width();
    minimo = std::max(minimo, ventana->sizeHint().width());  // nothing else squeezed
    int ancho = falta == INT_MIN ? minimo : std::max(minimo, ventana->width() + falta);
    // The width is capped so the window with its frame fits the screen's free width.
    ancho = std::min(ancho, pantalla.width() - marco);
    ventana->resize(ancho, ventana->height());
    // QRect's right edge is inclusive, hence the +1; the window moves left only as far as the
    // screen's left edge.
    if (ventana->x() + ancho + marco > pantalla.right() + 1)
        ventana->move(std::max(pantalla.left(), pantalla.right() + 1 - ancho - marco), ventana->y());
}
