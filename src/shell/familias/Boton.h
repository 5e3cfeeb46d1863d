#pragma once
#include <QString>

class QPushButton;
class QWidget;

// A named command button of a fixed size (in twips) that Enter in a box
// never presses.
QPushButton* botonFijo(QWidget* padre, const QString& nombre, const QString& texto, int anchoTwips, int altoTwips);
