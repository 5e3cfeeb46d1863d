/*
 * Measures each shown column of a grid against its heading and the text of its first lines, and
 * reports each cut as heading and text.
 */
#include "ColumnasEnteras.h"

#include <QHeaderView>
#include <QTableView>

namespace {
constexpr int kRelleno = 6;  // the least room a cell keeps around its text
}

QStringList columnasCortadas(const QTableView* rejilla, int lineas) {
    QStringList cortes;
    const QAbstractItemModel* m = rejilla->model();
    const QFontMetrics letra = rejilla->fontMetrics();
    const QFontMetrics cabecera = rejilla->horizontalHeader()->fontMetrics();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (rejilla->isColumnHidden(c)) continue;
        const QString titulo = m->headerData(c, Qt::Horizontal).toString();
        const int ancho = rejilla->columnWidth(c);
        if (rejilla->columnViewportPosition(c) + ancho > rejilla->viewport()->width())
            cortes << titulo + QStringLiteral(": fuera de la vista");
        // The heading is measured with the header's font and each cell with the grid's font. A
        // text 80 pixels wide needs 80 + 6 = 86, so a column 85 wide cuts it.
        if (cabecera.horizontalAdvance(titulo) + kRelleno > ancho) cortes << titulo + QStringLiteral(": ") + titulo;
        // Only the first min(lineas, rowCount) rows are measured.
        for (int f = 0; f < std::min(lineas, m->rowCount()); ++f) {
            if (rejilla->columnSpan(f, c) > 1 || rejilla->isRowHidden(f)) continue;
            const QString texto = m->data(m->index(f, c)).toString();
            if (letra.horizontalAdvance(texto) + kRelleno > ancho) cortes << titulo + QStringLiteral(": ") + texto;
        }
    }
    return cortes;
}
