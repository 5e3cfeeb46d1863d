#pragma once
#include <QString>
#include <QStringList>

class QTableView;
class QTableWidget;
class QWidget;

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

// The width a grid takes to show every shown column whole: its frame, its
// columns and room for its vertical scroll bar.
int anchoRejillaEntera(const QTableView* rejilla);

// A grid never narrower than its columns as they stand (headings, dates,
// list items), as far as the screen leaves room beside it.
void mostrarColumnas(QTableView* rejilla);

// A window as wide as the grids it shows (those visible in it) need to show
// their columns whole, at least `minimo` pixels and as wide as the rest of
// its content would have it, at most the screen's
// free width; moved left when it would leave the screen.
void ajustarAnchoVentana(QWidget* ventana, int minimo);

// The longest date a cell shows.
inline QString muestraFecha() { return QStringLiteral("00/00/0000"); }
