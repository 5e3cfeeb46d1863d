#include "shell/FicherosBase.h"

#include "ErrorApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <filesystem>
#include <unistd.h>

namespace ficheros {

namespace {

// How long a replacement waits for another program to let go of the file.
constexpr int kEsperaBloqueoMs = 1000;

// What a scratch name adds to the name of its target.
const QString kProvisional = QStringLiteral(".nuevo");

QString nativo(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

void borrarFichero(const QString& f) {
    if (QFileInfo::exists(f) && !QFile::remove(f))
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede borrar el fichero %1").arg(nativo(f)));
}

}  // namespace

QString provisional(const QString& destino) { return destino + kProvisional; }

bool mismoFichero(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

void borrarDiarios(const QString& ruta) {
    for (const QString& f : {ruta + QStringLiteral("-journal"), ruta + QStringLiteral("-wal"), ruta + QStringLiteral("-shm")})
        borrarFichero(f);
}

void borrarBase(const QString& ruta) {
    borrarFichero(ruta);
    borrarDiarios(ruta);
}

int borrarRestos(const QString& carpeta, const QString& nombres, bool conLasBases, const QString& salvo) {
    // The name, the scratch suffixes, a journal or master-journal suffix.
    const QRegularExpression patron(QStringLiteral("^(?:%1)((?:%2)*)(-journal|-wal|-shm|-mj[0-9A-Fa-f]+)?$")
                                        .arg(nombres, QRegularExpression::escape(kProvisional)));
    const QDir dir(carpeta);
    const QString guardado = salvo.isEmpty() ? QString() : QFileInfo(salvo).absoluteFilePath();
    int bases = 0;
    for (const QString& nombre : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = patron.match(nombre);
        if (!m.hasMatch() || (m.captured(1).isEmpty() && !conLasBases)) continue;
        const QString ruta = dir.absoluteFilePath(nombre);
        if (!guardado.isEmpty() && ruta.left(ruta.size() - m.captured(2).size()) == guardado) continue;
        borrarFichero(ruta);
        if (m.captured(1).isEmpty() && m.captured(2).isEmpty()) ++bases;
    }
    return bases;
}

void borrarProvisionales(const QString& base, const QString& salvo) {
    const QFileInfo info(base);
    borrarRestos(info.path(), QRegularExpression::escape(info.fileName()), false, salvo);
}

void sincronizar(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly) || ::fsync(f.handle()) != 0)
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede escribir en disco el fichero %1").arg(nativo(ruta)));
}

void reemplazar(const QString& copia, const QString& destino) {
    borrarDiarios(destino);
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
    borrarProvisionales(destino, origen.path());
    const QString copia = provisional(destino);
    escribirYSustituir(copia, destino, [&] { origen.backupTo(copia); });
}

void copiarBase(const QString& origen, const QString& destino) {
    db::Database base = db::Database::open(origen);
    copiarBase(base, destino);
}

}  // namespace ficheros
