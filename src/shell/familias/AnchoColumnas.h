#pragma once
#include <QString>
#include <QStringList>

class QTableWidget;

// Column widths of the grids. A window gives each column its width in
// twips; with this program's letters and dates of four-digit years a text
// can be wider than that, so a column grows to show whole its heading, the
// sample texts it is given (a date, its list's items) and, once the grid is
// filled, its widest cell. A column never gets narrower than its given width,
// and a hidden column stays hidden.

// The width in pixels column `columna` needs, at least `minimo`.
int anchoNecesario(const QTableWidget* rejilla, int columna, int minimo, const QStringList& muestras = {});

// Every shown column of a filled grid at the width it needs (at least its
// present width).
void ensancharColumnas(QTableWidget* rejilla);

// The longest date a cell shows.
inline QString muestraFecha() { return QStringLiteral("00/00/0000"); }
