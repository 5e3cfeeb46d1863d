#include "shell/FicherosBase.h"

#include "ErrorApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <unistd.h>

namespace ficheros {

namespace {

// How long a replacement waits for another program to let go of the file.
constexpr int kEsperaBloqueoMs = 1000;

QString nativo(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

}  // namespace

QString provisional(const QString& destino) { return destino + QStringLiteral(".nuevo"); }

bool mismoFichero(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

void borrarBase(const QString& ruta) {
    for (const QString& f : {ruta, ruta + QStringLiteral("-journal"), ruta + QStringLiteral("-wal"), ruta + QStringLiteral("-shm")})
        if (QFileInfo::exists(f) && !QFile::remove(f))
            throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede borrar el fichero %1").arg(nativo(f)));
}

void sincronizar(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly) || ::fsync(f.handle()) != 0)
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede escribir en disco el fichero %1").arg(nativo(ruta)));
}

void reemplazar(const QString& copia, const QString& destino) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(copia.toStdU16String()), std::filesystem::path(destino.toStdU16String()), ec);
    if (ec)
        throw ErrorApp(errores::kErrorInterno,
                       QStringLiteral("No se puede sustituir %1: %2").arg(nativo(destino), QString::fromStdString(ec.message())));
}

BloqueoExclusivo::BloqueoExclusivo(const QString& fichero) : base_(db::Database::open(fichero)) {
    base_.execScript(QStringLiteral("PRAGMA busy_timeout = %1; PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;")
                         .arg(kEsperaBloqueoMs));
}

void escribirYSustituir(const QString& copia, const QString& destino, const std::function<void()>& escribir,
                        bool bloquearDestino) {
    try {
        borrarBase(copia);
        escribir();
        sincronizar(copia);
        if (bloquearDestino) {
            BloqueoExclusivo bloqueo(destino);
            reemplazar(copia, destino);
        } else {
            reemplazar(copia, destino);
        }
    } catch (...) {
        try {
            borrarBase(copia);
        } catch (...) {
        }
        throw;
    }
}

void copiarBase(db::Database& origen, const QString& destino) {
    const QString copia = provisional(destino);
    escribirYSustituir(copia, destino, [&] { origen.backupTo(copia); });
}

void copiarBase(const QString& origen, const QString& destino) {
    db::Database base = db::Database::open(origen);
    copiarBase(base, destino);
}

}  // namespace ficheros
