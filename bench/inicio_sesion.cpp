// The login's work on a large database: the clean-up (missing indexes and
// repairs) and the calendar-year initialisation of every cow still in the
// herd; then the indexes an older file lacks, made by the next login.
//   bench_inicio_sesion <database file>   (a copy is worked on)
#include "shell/AniosNaturales.h"
#include "shell/LimpiezaSesion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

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

    // The clean-up as a login runs it (without the folders and the mark):
    // the first login on the file as given, then every later one.
    QElapsedTimer t;
    auto limpiar = [&](QStringList* hechos) {
        t.restart();
        *hechos = limpieza::completarIndices(base);
        limpieza::repararBaseDatos(base);
        return t.nsecsElapsed() / 1e6;
    };
    QStringList hechos, despues;
    const double primeraMs = limpiar(&hechos);
    std::vector<double> siguientes;
    for (int i = 0; i < 5; ++i) siguientes.push_back(limpiar(&despues));
    std::sort(siguientes.begin(), siguientes.end());

    t.restart();
    const auto filas = anios_naturales::InicializarAniosNaturales(base, 2026);
    const double inicialMs = t.nsecsElapsed() / 1e6;

    t.restart();
    const auto otraVez = anios_naturales::InicializarAniosNaturales(base, 2026);
    const double segundaMs = t.nsecsElapsed() / 1e6;

    // A file of an older schema: the indexes the selector and the repairs
    // use are missing, and the next login makes them.
    for (const char* indice : {"IX_T_Vacas_Selector", "IX_T_Cubriciones_Reparar", "IX_T_Partos_Reparar"})
        base.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(indice)));
    QStringList antiguos;
    const double antiguosMs = limpiar(&antiguos);

    std::printf("vacas en el rebaño: %lld\n", static_cast<long long>(vacas));
    std::printf("limpieza del primer inicio de sesión: %.0f ms (índices hechos: %s)\n", primeraMs,
                hechos.isEmpty() ? "ninguno" : qPrintable(hechos.join(QStringLiteral(", "))));
    std::printf("limpieza de cada inicio de sesión siguiente: %.1f ms (mediana de 5)\n", siguientes[2]);
    std::printf("limpieza en un fichero sin %s: %.0f ms\n", qPrintable(antiguos.join(QStringLiteral(", "))), antiguosMs);
    std::printf("inicialización del año natural: %lld filas en %.0f ms\n", static_cast<long long>(filas), inicialMs);
    std::printf("segunda inicialización (nada que añadir): %lld filas en %.0f ms\n", static_cast<long long>(otraVez),
                segundaMs);
    return 0;
}
