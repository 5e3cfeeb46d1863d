#pragma once
#include <QString>

class QTableView;
class QTableWidget;
class QWidget;

// A grid of lines that are shown and not edited in their cells: no row
// headings, and a click chooses one whole line. `nombre` is its control name.
// Its lines are as high as the text needs, with a little room.
QTableWidget* rejillaLineas(QWidget* padre, const QString& nombre = {});

// The lines the year grids of a tab or page show at least.
inline constexpr int kLineasAnuales = 8;

// A grid never lower than its heading and `lineas` whole lines, with room
// for a sideways scroll bar.
void mostrarLineas(QTableView* rejilla, int lineas);

// A short list shown whole: as high as all its lines and as wide as its
// shown columns (and headings), never with a scroll bar.
void mostrarTodasLasLineas(QTableView* rejilla);

// The lines a grid's area shows whole.
int lineasVisibles(const QTableView* rejilla);
