#include "shell/FicherosBase.h"

#include "ErrorApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ficheros {

namespace {

// How long a replacement waits for another program to let go of the file.
constexpr int kEsperaBloqueoMs = 1000;

// What a scratch name adds to the name of its target.
const QString kProvisional = QStringLiteral(".nuevo");

// What the journal files of a database add to its name (master journals add
// "-mj" and hex digits of their own).
const QStringList kDiarios = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

QString nativo(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

void borrarFichero(const QString& f) {
    if (QFileInfo::exists(f) && !QFile::remove(f))
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede borrar el fichero %1").arg(nativo(f)));
}

// The path that names the file itself: links followed, in its folders too
// when the file does not exist.
QString comoFichero(const QString& ruta) {
    const QFileInfo info(ruta);
    const QString fichero = info.canonicalFilePath();
    if (!fichero.isEmpty()) return fichero;
    const QString carpeta = QFileInfo(info.absolutePath()).canonicalFilePath();
    return carpeta.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : carpeta + QLatin1Char('/') + info.fileName();
}

// A file name read as a database file's name, the scratch suffixes added to
// it and a journal or master-journal suffix.
struct NombreResto {
    int provisionales = 0;
    QString diario;
};

// How `nombre` reads when its database file's name is the longest head of it
// that `nombres` matches whole; nothing when no head does. The caller's
// pattern is matched on its own, so its groups change nothing here.
std::optional<NombreResto> leerNombre(const QString& nombre, const QRegularExpression& nombres) {
    static const QRegularExpression diario(QStringLiteral("(?:%1|-mj[0-9A-Fa-f]+)\\z").arg(kDiarios.join(QLatin1Char('|'))));
    NombreResto leido;
    QString base = nombre;
    if (nombres.match(base).hasMatch()) return leido;
    if (const QRegularExpressionMatch m = diario.match(base); m.hasMatch()) {
        leido.diario = m.captured();
        base.chop(leido.diario.size());
    }
    while (!nombres.match(base).hasMatch()) {
        if (!base.endsWith(kProvisional)) return std::nullopt;
        base.chop(kProvisional.size());
        ++leido.provisionales;
    }
    return leido;
}

// Why a rename cannot take a name out of or into `carpeta`; empty when it
// can, with the folder's device in `dispositivo`.
QString problemaCarpeta(const QString& carpeta, dev_t& dispositivo) {
    const QByteArray ruta = QFile::encodeName(carpeta);
    struct stat datos {};
    if (::stat(ruta.constData(), &datos) != 0) return QStringLiteral("no existe la carpeta %1").arg(nativo(carpeta));
    if (::access(ruta.constData(), W_OK | X_OK) != 0)
        return QStringLiteral("no se puede escribir en la carpeta %1").arg(nativo(carpeta));
    dispositivo = datos.st_dev;
    return {};
}

// Why `copia` cannot be renamed over `destino`, as far as can be told before
// anything changes; empty when nothing stands in the way.
QString obstaculoSustitucion(const QString& copia, const QString& destino) {
    const QFileInfo c(copia), d(destino);
    if (!c.exists()) return QStringLiteral("no existe %1").arg(nativo(copia));
    if (!c.isFile() || !c.isReadable()) return QStringLiteral("no se puede leer %1").arg(nativo(copia));
    if (d.isDir()) return QStringLiteral("es una carpeta");
    dev_t deLaCopia = 0, delDestino = 0;
    if (QString p = problemaCarpeta(c.absolutePath(), deLaCopia); !p.isEmpty()) return p;
    if (QString p = problemaCarpeta(d.absolutePath(), delDestino); !p.isEmpty()) return p;
    if (deLaCopia != delDestino) return QStringLiteral("%1 está en otro disco").arg(nativo(copia));
    return {};
}

}  // namespace

QString provisional(const QString& destino) { return destino + kProvisional; }

bool mismoFichero(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

void borrarDiarios(const QString& ruta) {
    for (const QString& diario : kDiarios) borrarFichero(ruta + diario);
}

void borrarBase(const QString& ruta) {
    borrarFichero(ruta);
    borrarDiarios(ruta);
}

int borrarRestos(const QString& carpeta, const QString& nombres, bool conLasBases, const QString& salvo) {
    const QRegularExpression patron(QRegularExpression::anchoredPattern(nombres));
    const QDir dir(carpeta);
    const QString guardado = salvo.isEmpty() ? QString() : comoFichero(salvo);
    const auto esGuardado = [&](const QString& ruta) { return !guardado.isEmpty() && comoFichero(ruta) == guardado; };
    int bases = 0;
    for (const QString& nombre : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<NombreResto> leido = leerNombre(nombre, patron);
        if (!leido || (leido->provisionales == 0 && !conLasBases)) continue;
        const QString ruta = dir.absoluteFilePath(nombre);
        if (esGuardado(ruta) || esGuardado(ruta.chopped(leido->diario.size()))) continue;
        borrarFichero(ruta);
        if (leido->provisionales == 0 && leido->diario.isEmpty()) ++bases;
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
    if (const QString obstaculo = obstaculoSustitucion(copia, destino); !obstaculo.isEmpty())
        throw ErrorApp(errores::kErrorInterno,
                       QStringLiteral("No se puede sustituir %1: %2").arg(nativo(destino), obstaculo));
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
