#pragma once
#include <QStringList>

class QTableView;

// What a user sees of a grid: a shown column is cut when its heading or the
// text of one of its first lines is wider than the column, or when the
// column reaches past the grid's visible area (it needs sideways scrolling).
// Gives "heading: text" for each cut; empty when every column shows whole.
// Lines whose cells span the columns (group headings) are not measured.
QStringList columnasCortadas(const QTableView* rejilla, int lineas = 30);
