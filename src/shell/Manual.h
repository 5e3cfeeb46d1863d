#pragma once
#include <QString>
#include <QUrl>
#include <functional>

namespace mantenimiento {

// The user manual, in the application folder.
QString ficheroManual();

// Opens the manual with the desktop's PDF viewer; false when the file is
// missing or the viewer could not be started.
bool abrirManual();

// How documents are handed to the desktop (QDesktopServices::openUrl unless
// a test installs its own; empty: back to the desktop).
void usarVisor(std::function<bool(const QUrl&)> visor);

}  // namespace mantenimiento
