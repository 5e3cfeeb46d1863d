// The office's export of one veterinarian's farms from a large collective
// database.
//   bench_exportar <base.mdb> [usuario]
// The file is copied into a scratch folder first (the sample is never
// opened for writing); without a user name the veterinarian with the most
// farmers is exported.
#include "exchange/Exportacion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <base.mdb> [usuario]\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir;
    const QString copia = dir.filePath(QStringLiteral("BD_VacunoC.mdb"));
    // The sample is only ever read, through this copy. A failed copy ends the run with status 1
    // before any database is opened.
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), copia)) {
        std::fprintf(stderr, "no se puede copiar %s\n", argv[1]);
        return 1;
    }
    // The copy can carry over the source's read-only mode. Owner read and write let it be opened
    // for writing.
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    try {
        db::Database base = db::Database::open(copia);
        QString usuario = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
        // Without a name, the user of the veterinarian with the most farmers is chosen.
        // Veterinarians with a null or empty user name are skipped.
        if (usuario.isEmpty())
            usuario = base.scalar(QStringLiteral("SELECT v.Usuario FROM T_Veterinarios v JOIN T_Ganaderos g"
                                                 " ON g.Id_Veterinario = v.Id_Veterinario WHERE ifnull(v.Usuario, '') <> ''"
                                                 " GROUP BY v.Id_Veterinario ORDER BY count(*) DESC LIMIT 1"))
                          .toText();
        // The export is written inside the temporary folder, in a file named after the user.
        const QString destino = dir.filePath(usuario + QStringLiteral(".mdb"));
        // All three rounds export to the same path. Only Exportar is inside the timer, and each
        // round's counts are read back from the file that round wrote.
        for (int vuelta = 1; vuelta <= 3; ++vuelta) {
            QElapsedTimer t;
            t.start();
            const auto ganaderos = exportacion::Exportar(base, usuario, QStringLiteral("CENTRAL"), destino);
            const double s = t.nsecsElapsed() / 1e9;
            // The cow and service counts are queried from the exported file itself, not from the
            // source.
            db::Database f = db::Database::open(destino);
            std::printf("vuelta %d: %s, %lld ganaderos, %lld vacas, %lld servicios, %.1f MB: %.2f s\n", vuelta,
                        qPrintable(usuario), static_cast<long long>(ganaderos),
                        static_cast<long long>(f.scalar(QStringLiteral("SELECT count(*) FROM T_Vacas")).toInt()),
                        static_cast<long long>(f.scalar(QStringLiteral("SELECT count(*) FROM T_Servicios")).toInt()),
                        QFileInfo(destino).size() / 1e6, s);
        }
    } catch (const ErrorApp& e) {
        std::fprintf(stderr, "%ld ... %s\n", e.numero(), qPrintable(e.descripcion()));
        return 1;
    }
    return 0;
}
