#pragma once
#include <QString>

class QTableWidget;
class QWidget;

// A grid of lines that are shown and not edited in their cells: no row
// headings, and a click chooses one whole line. `nombre` is its control name.
QTableWidget* rejillaLineas(QWidget* padre, const QString& nombre = {});
