#include "ui/CarpetaEjecucion.h"

#include <QByteArray>
#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

// A folder only the user can enter: ours, not a link, mode 0700.
bool carpetaPrivada(const QByteArray& ruta) {
    struct stat info {};
    if (lstat(ruta.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()) return false;
    return (info.st_mode & 07777) == 0700 || chmod(ruta.constData(), 0700) == 0;
}

}  // namespace

QString prepararCarpetaEjecucion() {
    const QByteArray actual = qgetenv("XDG_RUNTIME_DIR");
    if (!actual.isEmpty()) return QString::fromLocal8Bit(actual);
    const QByteArray base = QDir::tempPath().toLocal8Bit() + "/valdora-runtime-" + QByteArray::number(geteuid());
    QByteArray ruta = base;
    if (mkdir(ruta.constData(), 0700) != 0 && errno != EEXIST) return {};
    if (!carpetaPrivada(ruta)) {
        // The name is taken by something else: a fresh folder of our own.
        ruta = base + "-XXXXXX";
        if (!mkdtemp(ruta.data())) return {};
    }
    qputenv("XDG_RUNTIME_DIR", ruta);
    return QString::fromLocal8Bit(ruta);
}

}  // namespace ui
