// The login's work on a large database: the clean-up statements and the
// calendar-year initialisation of every cow still in the herd.
//   bench_inicio_sesion <database file>   (a copy is worked on)
#include "shell/AniosNaturales.h"
#include "shell/LimpiezaSesion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <base de datos>\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir(QStringLiteral("/tmp/valdora-bench-XXXXXX"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    const QString copia = dir.filePath(QStringLiteral("copia.mdb"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), copia)) return 1;
    db::Database base = db::Database::open(copia);
    const auto vacas = base.count(QStringLiteral("SELECT 1 FROM T_Vacas WHERE FechaBaja IS NULL"));

    QElapsedTimer t;
    t.start();
    limpieza::repararBaseDatos(base);
    const double limpiezaMs = t.nsecsElapsed() / 1e6;

    t.restart();
    const auto filas = anios_naturales::InicializarAniosNaturales(base, 2026);
    const double inicialMs = t.nsecsElapsed() / 1e6;

    t.restart();
    const auto otraVez = anios_naturales::InicializarAniosNaturales(base, 2026);
    const double segundaMs = t.nsecsElapsed() / 1e6;

    std::printf("vacas en el rebaño: %lld\n", static_cast<long long>(vacas));
    std::printf("limpieza de inicio de sesión: %.0f ms\n", limpiezaMs);
    std::printf("inicialización del año natural: %lld filas en %.0f ms\n", static_cast<long long>(filas), inicialMs);
    std::printf("segunda inicialización (nada que añadir): %lld filas en %.0f ms\n", static_cast<long long>(otraVez),
                segundaMs);
    return 0;
}
