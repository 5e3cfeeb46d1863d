// The office's exchanges with one veterinarian on a large collective
// database: the export of his farms (three runs), then the import of his
// file back, with one of his farmers renamed (two runs: import copy, backup
// of the whole database, merge).
//   bench_intercambio <base.mdb> [usuario]
// The database is copied into a scratch folder first (the sample is never
// written); without a user name the veterinarian with most farmers is taken.
#include "exchange/Exportacion.h"
#include "exchange/ImportacionCentral.h"
#include "shell/Modulo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Converts the elapsed nanoseconds to seconds.
double segundos(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e9; }

// Exports the same user to the same path three times, so the first run can be compared with later
// ones; after each run the file is opened to count its cows and services.
void exportar(const QString& usuario, const QString& fichero) {
    for (int vuelta = 1; vuelta <= 3; ++vuelta) {
        QElapsedTimer t;
        t.start();
        const auto ganaderos = exportacion::Exportar(Conexion(), usuario, QStringLiteral("CENTRAL"), fichero);
        // The time is read before the file is opened, so the counting is not part of the export
        // figure.
        const double s = segundos(t);
        db::Database f = db::Database::open(fichero);
        std::printf("exportación %d: %s, %lld ganaderos, %lld vacas, %lld servicios, %.1f MB: %.2f s\n", vuelta,
                    qPrintable(usuario), static_cast<long long>(ganaderos),
                    static_cast<long long>(f.scalar(QStringLiteral("SELECT count(*) FROM T_Vacas")).toInt()),
                    static_cast<long long>(f.scalar(QStringLiteral("SELECT count(*) FROM T_Servicios")).toInt()),
                    QFileInfo(fichero).size() / 1e6, s);
    }
}

void importar(const QString& usuario, const QString& fichero, const QString& carpeta) {
    // A temporary connection on the exported file renames every farmer with TorosComun = 'No' to
    // 'Visitado', so the import has changed rows to merge; that connection ends with the
    // statement.
    db::Database(db::Database::open(fichero))
        .exec(QStringLiteral("UPDATE T_Ganaderos SET Nombre = 'Visitado' WHERE TorosComun = 'No'"));
    for (int vuelta = 1; vuelta <= 2; ++vuelta) {
        QElapsedTimer t;
        t.start();
        // One timer covers both steps: `preparar` is the import copy alone, and `total` also
        // includes the merge.
        const QString copia = importacion::prepararCopia(fichero, usuario);
        const double preparar = segundos(t);
        const importacion::Resultado r = importacion::Importar(copia, usuario, false);
        const double total = segundos(t);
        // The backup the import made is deleted, so the second run does not leave another full
        // copy of the database behind.
        QFile::remove(r.copiaSeguridad);
        const QString sola = carpeta + QStringLiteral("/sola.mdb");
        QElapsedTimer c;
        c.start();
        // A backup of the central database taken on its own, measured so it can be compared with
        // the import total that contains one.
        Conexion().backupTo(sola);
        const double copiaSola = segundos(c);
        QFile::remove(sola);
        std::printf("importación %d: %lld ganaderos: %.2f s en total (copia de importación %.2f s;"
                    " una copia de seguridad sola %.2f s)\n",
                    vuelta, static_cast<long long>(r.tomados.size()), total, preparar, copiaSola);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <base.mdb> [usuario]\n", argv[0]);
        return 2;
    }
    // All files live in the scratch folder, and the application folder is pointed there too.
    QTemporaryDir dir;
    modulo().CarpetaAplicacion = dir.path();
    const QString central = dir.filePath(QStringLiteral("BD_VacunoC.mdb"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), central)) {
        std::fprintf(stderr, "no se puede copiar %s\n", argv[1]);
        return 1;
    }
    // Owner read and write are set so the copy can be written even when the sample file is
    // read-only.
    QFile::setPermissions(central, QFile::ReadOwner | QFile::WriteOwner);
    try {
        // Export and import both reach the central copy through Conexion(), so it is opened here
        // before they run.
        Conexion() = db::Database::open(central);
        modulo().sesion.UsuarioSesion = QStringLiteral("CENTRAL");
        QString usuario = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
        // With no user given, the veterinarian with the most farmers is taken among those with a
        // non-empty Usuario.
        if (usuario.isEmpty())
            usuario = Conexion()
                          .scalar(QStringLiteral("SELECT v.Usuario FROM T_Veterinarios v JOIN T_Ganaderos g"
                                                 " ON g.Id_Veterinario = v.Id_Veterinario WHERE ifnull(v.Usuario, '') <> ''"
                                                 " GROUP BY v.Id_Veterinario ORDER BY count(*) DESC LIMIT 1"))
                          .toText();
        // The exported file is named after the user and is written, then re-imported, in the
        // scratch folder.
        const QString fichero = dir.filePath(usuario + QStringLiteral(".mdb"));
        exportar(usuario, fichero);
        importar(usuario, fichero, dir.path());
    } catch (const ErrorApp& e) {
        std::fprintf(stderr, "%ld ... %s\n", e.numero(), qPrintable(e.descripcion()));
        return 1;
    }
    return 0;
}
