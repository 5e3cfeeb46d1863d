// Deleting a farmer with his whole farm on a large database: the farmers
// whose cow count is nearest 150, each deleted in turn on a scratch copy of
// the file (the original is never written).
//   bench_borrar_ganadero <base.mdb> [ganaderos]
#include "records/farms/BajaGanadero.h"
#include "shell/FicherosBase.h"
#include "shell/Modulo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_borrar_ganadero <base.mdb> [ganaderos]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, and std::max turns that, or any negative value,
    // into a single farmer.
    const int cuantos = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QTemporaryDir dir;
    const QString copia = dir.filePath(QStringLiteral("copia.mdb"));
    try {
        QElapsedTimer t;
        t.start();
        // Every write goes to this copy inside the temporary folder, which is removed when dir is
        // destroyed at the end of main.
        ficheros::copiarBase(QString::fromLocal8Bit(argv[1]), copia);
        std::printf("copia hecha en %.1f s\n", t.nsecsElapsed() / 1e9);
        modulo().sesion.Conexion = db::Database::open(copia);
        db::Database& b = Conexion();
        std::vector<std::int64_t> ganaderos;
        // Farmers are grouped and ordered by how far their cow count is from 150, so counts of 149
        // and 152 give distances 1 and 2. Ties fall back to Id_Ganadero, so repeated runs on the
        // same file pick the same farmers.
        for (const auto& r : b.query("SELECT Id_Ganadero FROM T_Vacas GROUP BY Id_Ganadero ORDER BY abs(count(*) - 150), "
                                     "Id_Ganadero LIMIT ?",
                                     {cuantos}))
            ganaderos.push_back(r.integer(0));
        for (std::int64_t g : ganaderos) {
            // Each count binds the farmer's id to the statement's single placeholder. They are
            // taken before the deletion, so the report line shows what was deleted.
            const auto n = [&](const char* sql) { return static_cast<long long>(b.count(QString::fromUtf8(sql), {g})); };
            const long long vacas = n("SELECT 1 FROM T_Vacas WHERE Id_Ganadero = ?");
            const long long partos = n("SELECT 1 FROM T_Partos p JOIN T_Vacas v ON v.Id_Vaca = p.Id_Vaca WHERE v.Id_Ganadero = ?");
            const long long ciclos =
                n("SELECT 1 FROM T_Cubriciones c JOIN T_Vacas v ON v.Id_Vaca = c.Id_Vaca WHERE v.Id_Ganadero = ?");
            const long long servicios =
                n("SELECT 1 FROM T_Servicios s JOIN T_Vacas v ON v.Id_Vaca = s.Id_Vaca WHERE v.Id_Ganadero = ?");
            const long long cebos = n("SELECT 1 FROM T_Cebo WHERE Id_Ganadero = ?");
            const long long toros = n("SELECT 1 FROM T_Sementales WHERE Id_Ganadero = ?");
            QElapsedTimer t2;
            t2.start();
            // Only the deletion is inside t2. Farmers are deleted one after another on the same
            // copy, so each later deletion runs on a file that has already lost the earlier farms.
            ganadero::borrar(g);
            std::printf("ganadero %lld (%lld vacas, %lld terneros, %lld ciclos, %lld servicios, %lld cebos, %lld toros):"
                        " borrado en %.1f ms\n",
                        static_cast<long long>(g), vacas, partos, ciclos, servicios, cebos, toros, t2.nsecsElapsed() / 1e6);
        }
    } catch (const ErrorApp& e) {
        // An ErrorApp from the copy, the open, a query or a deletion ends the whole run with
        // status 1.
        std::fprintf(stderr, "%lld ... %s\n", static_cast<long long>(e.numero()), qPrintable(e.descripcion()));
        return 1;
    }
    return 0;
}
