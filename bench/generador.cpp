// Time to write a sample association, and the rows it writes.
//   bench_generador [small|association|large] [seed]      (large by default)
// The file is written into a temporary folder and removed afterwards.
#include "EscritorBases.h"
#include "db/Database.h"
#include "generador/Generador.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString nombre = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("large");
    // An unknown profile name yields an empty result. The program then prints the usage and ends
    // with status 2 before anything is created.
    const auto perfil = generador::perfil(nombre);
    if (!perfil) {
        std::fprintf(stderr, "uso: %s [small|association|large] [semilla]\n", argv[0]);
        return 2;
    }
    // The seed defaults to 1. strtoull turns text that is not a number into 0.
    const std::uint64_t semilla = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;

    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("BD_VacunoC.mdb"));
    // The base is created from the first of the application's schema files found under the schema
    // folder.
    escritor::crearBase(ruta, escritor::ficherosAplicacion(QStringLiteral(VALDORA_DIR_ESQUEMA)).front());
    db::Database base = db::Database::open(ruta);

    QElapsedTimer t;
    t.start();
    // Only the generation is timed. Creating the file before it and printing the counts after it
    // are left out.
    const auto recuento = generador::generar(base, {*perfil, semilla, 2024});
    const double segundos = t.nsecsElapsed() / 1e9;

    std::int64_t total = 0;
    for (const auto& [tabla, filas] : recuento) {
        std::printf("%-24s %10lld\n", qPrintable(tabla), static_cast<long long>(filas));
        total += filas;
    }
    // Closing the connection first means the file size below is read with no connection open on
    // it.
    base.close();
    // Rows per second is total / segundos, and the file size is in MB of 1048576 bytes.
    std::printf("%s: %d farms, %lld rows in %.1f s (%.0f rows/s), file %.0f MB\n", qPrintable(nombre), perfil->granjas,
                static_cast<long long>(total), segundos, total / segundos, QFileInfo(ruta).size() / 1048576.0);
    return 0;
}
