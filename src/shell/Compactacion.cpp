#include "shell/Compactacion.h"

#include "ErrorApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <unistd.h>

namespace mantenimiento {

namespace {

// How long the compaction waits for another program to let go of the file.
constexpr int kEsperaBloqueoMs = 1000;

void borrarFichero(const QString& ruta) {
    for (const QString& f : {ruta, ruta + QStringLiteral("-journal"), ruta + QStringLiteral("-wal"), ruta + QStringLiteral("-shm")})
        if (QFileInfo::exists(f) && !QFile::remove(f))
            throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede borrar el fichero %1").arg(QDir::toNativeSeparators(f)));
}

void sincronizar(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly) || ::fsync(f.handle()) != 0)
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede escribir en disco el fichero %1").arg(QDir::toNativeSeparators(ruta)));
}

void comprobarCopia(const QString& ruta) {
    db::Database copia = db::Database::open(ruta);
    const QString resultado = copia.scalar(QStringLiteral("PRAGMA quick_check")).toText();
    if (resultado != QStringLiteral("ok"))
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("La copia compactada no es válida: %1").arg(resultado));
}

void reemplazar(const QString& copia, const QString& destino) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(copia.toStdU16String()), std::filesystem::path(destino.toStdU16String()), ec);
    if (ec)
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede sustituir %1: %2")
                                                   .arg(QDir::toNativeSeparators(destino), QString::fromStdString(ec.message())));
}

}  // namespace

QString ficheroCompactacion(const QString& carpetaTemporal) {
    return QDir(carpetaTemporal).filePath(QStringLiteral("xTemp.mdb"));
}

void compactar(db::Database& conexion, const QString& carpetaTemporal) {
    const QString fichero = conexion.path();
    const QString copia = ficheroCompactacion(carpetaTemporal);
    conexion.close();
    try {
        if (!QDir().mkpath(carpetaTemporal))
            throw ErrorApp(errores::kErrorInterno,
                           QStringLiteral("No se puede crear la carpeta %1").arg(QDir::toNativeSeparators(carpetaTemporal)));
        borrarFichero(copia);
        {
            // The lock is held until the copy has replaced the file, so no
            // other program writes between the copy and the rename.
            db::Database origen = db::Database::open(fichero);
            origen.execScript(QStringLiteral("PRAGMA busy_timeout = %1; PRAGMA locking_mode = EXCLUSIVE; "
                                             "BEGIN EXCLUSIVE; COMMIT;").arg(kEsperaBloqueoMs));
            origen.exec(QStringLiteral("VACUUM INTO ?"), {copia});
            comprobarCopia(copia);
            sincronizar(copia);
            reemplazar(copia, fichero);
        }
        conexion = db::Database::open(fichero);
    } catch (...) {
        try {
            borrarFichero(copia);
        } catch (...) {
        }
        if (!conexion.isOpen()) {
            try {
                conexion = db::Database::open(fichero);
            } catch (...) {
            }
        }
        throw;
    }
}

}  // namespace mantenimiento
