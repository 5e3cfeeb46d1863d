/*
 * Locates the manual in the application folder and hands its file URL to the viewer hook that was
 * installed, or to QDesktopServices when the hook is empty.
 */
#include "shell/Manual.h"

#include "shell/Modulo.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace mantenimiento {

namespace {
std::function<bool(const QUrl&)>& visor() {
    static std::function<bool(const QUrl&)> v;
    return v;
}
}  // namespace

void usarVisor(std::function<bool(const QUrl&)> v) { visor() = std::move(v); }

QString ficheroManual() { return rutaAplicacion(QStringLiteral("manual.pdf")); }

bool abrirManual() {
    const QString fichero = ficheroManual();
    // A missing path or a folder returns false before any viewer is asked.
    if (!QFileInfo(fichero).isFile()) return false;
    const QUrl url = QUrl::fromLocalFile(fichero);
    return visor() ? visor()(url) : QDesktopServices::openUrl(url);
}

}  // namespace mantenimiento
