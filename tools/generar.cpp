// Writes a sample association into a database file, the same for the same
// seed. A missing file is first created with the program's schema.
//   valdora-generar <file> <small|association|large> [seed] [last reference year]
#include "EscritorBases.h"
#include "ErrorApp.h"
#include "db/Database.h"
#include "generador/Generador.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A profile is read only when the file and profile arguments are both present. A missing or
    // unknown profile leaves nullopt, which leads to the usage message.
    const auto perfil = args.size() >= 3 ? generador::perfil(args[2]) : std::nullopt;
    bool semillaBien = true, anioBien = true;
    generador::Opciones o;
    // The seed and year are optional; when they are not given, the defaults set in Opciones stand.
    if (args.size() >= 4) o.semilla = args[3].toULongLong(&semillaBien);
    if (args.size() >= 5) o.ultimoAnio = args[4].toInt(&anioBien);
    // The year range is checked even for the default year. A bad or extra argument exits with 2.
    if (!perfil || args.size() > 5 || !semillaBien || !anioBien || o.ultimoAnio < 1990 || o.ultimoAnio > 2090) {
        std::fprintf(stderr, "uso: %s <fichero> <small|association|large> [semilla] [último año de referencia]\n", argv[0]);
        return 2;
    }
    o.perfil = *perfil;
    try {
        // A new file gets its folder first, then the schema taken from the first file found in the
        // schema folder.
        if (!QFileInfo::exists(args[1])) {
            QDir().mkpath(QFileInfo(args[1]).path());
            escritor::crearBase(args[1], escritor::ficherosAplicacion(QStringLiteral(VALDORA_DIR_ESQUEMA)).front());
        }
        db::Database base = db::Database::open(args[1]);
        QElapsedTimer t;
        t.start();
        const auto recuento = generador::generar(base, o);
        std::int64_t total = 0;
        // Recuento is a map, so the tables print sorted by name.
        for (const auto& [tabla, filas] : recuento) {
            std::printf("%-24s %10lld\n", qPrintable(tabla), static_cast<long long>(filas));
            total += filas;
        }
        std::printf("%-24s %10lld filas en %.1f s\n", "total", static_cast<long long>(total), t.elapsed() / 1000.0);
    } catch (const ErrorApp& e) {
        // Any ErrorApp reports its number and text and exits with 1.
        std::fprintf(stderr, "%ld ... %s\n", e.numero(), qPrintable(e.descripcion()));
        return 1;
    }
    return 0;
}
