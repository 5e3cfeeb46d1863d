#include "shell/familias/AnchoColumnas.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

namespace {

// What a cell or a heading adds around its text.
constexpr int kMargen = 12;

int anchoTexto(const QFontMetrics& fm, const QString& texto) { return fm.horizontalAdvance(texto) + kMargen; }

}  // namespace

int anchoNecesario(const QTableWidget* rejilla, int columna, int minimo, const QStringList& muestras) {
    int ancho = minimo;
    if (const QTableWidgetItem* cabecera = rejilla->horizontalHeaderItem(columna))
        ancho = std::max(ancho, anchoTexto(rejilla->horizontalHeader()->fontMetrics(), cabecera->text()));
    for (const QString& m : muestras) ancho = std::max(ancho, anchoTexto(rejilla->fontMetrics(), m));
    for (int fila = 0; fila < rejilla->rowCount(); ++fila)
        if (const QTableWidgetItem* item = rejilla->item(fila, columna))
            ancho = std::max(ancho, anchoTexto(rejilla->fontMetrics(), item->text()));
    return ancho;
}

void ensancharColumnas(QTableWidget* rejilla) {
    for (int c = 0; c < rejilla->columnCount(); ++c)
        if (!rejilla->isColumnHidden(c)) rejilla->setColumnWidth(c, anchoNecesario(rejilla, c, rejilla->columnWidth(c)));
}
