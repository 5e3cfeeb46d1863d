/*
 * Compacts a SQLite file: it copies the file with VACUUM INTO under an exclusive lock, checks and
 * syncs the copy, renames it over the original and then reopens the caller's connection on it.
 */
#include "shell/Compactacion.h"

#include "ErrorApp.h"
#include "shell/FicherosBase.h"

#include <QDir>
#include <QFileInfo>

namespace mantenimiento {

namespace {

void comprobarCopia(const QString& ruta) {
    db::Database copia = db::Database::open(ruta);
    // quick_check returns the single row ok when it finds no damage; otherwise its text goes into
    // the error.
    const QString resultado = copia.scalar(QStringLiteral("PRAGMA quick_check")).toText();
    if (resultado != QStringLiteral("ok"))
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("La copia compactada no es válida: %1").arg(resultado));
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
        // VACUUM INTO needs a target that does not exist or is empty, so a scratch file left by an
        // earlier run is removed first.
        ficheros::borrarBase(copia);
        {
            // The lock is held until the copy has replaced the file, so no
            // other program writes between the copy and the rename.
            ficheros::BloqueoExclusivo bloqueo(fichero);
            bloqueo.base().exec(QStringLiteral("VACUUM INTO ?"), {copia});
            comprobarCopia(copia);
            ficheros::sincronizar(copia);
            ficheros::reemplazar(copia, fichero);
        }
        conexion = db::Database::open(fichero);
    } catch (...) {
        // Cleanup failures are swallowed so that the rethrow carries the first error.
        try {
            ficheros::borrarBase(copia);
        } catch (...) {
        }
        // The connection is reopened here only when the failure came before it had been opened
        // again on the file.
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
