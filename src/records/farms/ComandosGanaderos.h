#pragma once
#include <QString>

namespace ganaderos {

// The IPR sheet, which no menu shows: a command of its own for whoever opens it.
inline const QString kFichaIPR = QStringLiteral("FichaIPR");

// The windows of the farms in the main window's command table.
void registrarComandos();

}  // namespace ganaderos
