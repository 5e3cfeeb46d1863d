// The farmer window on a large database: how long loading one farmer takes
// to fill the window (General tab, fattening tab and whatever other tabs
// load with the farmer), offscreen.
//   bench_ganaderos <base.mdb> [repeticiones]
// The file is only read (opened read-only: the main window, opened under
// the farmer window, cannot purge its journal, and says so in a message
// that is not shown). The farmer with the most fattening rows is loaded,
// alternately with the farmer of the median count, so that every load
// replaces what the window shows.
#include "BancoVentanas.h"
#include "Mediana.h"
#include "records/farms/Ganaderos.h"
#include "ui/Formularios.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One load until the window has laid itself out and painted.
double medir(Ganaderos& w, std::int64_t ganadero) {
    QElapsedTimer t;
    t.start();
    w.CargarGanadero(static_cast<double>(ganadero));
    QApplication::processEvents();
    w.grab();
    return t.nsecsElapsed() / 1e6;
}

void describir(db::Database& b, const char* que, std::int64_t g) {
    const auto filas = [&](const char* tabla) {
        return static_cast<long long>(
            b.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Id_Ganadero = ?").arg(QLatin1String(tabla)), {g}).toInt());
    };
    std::printf("%s: ganadero %lld, %lld cebos (años %s a %s), %lld líneas de T_IPR\n", que, static_cast<long long>(g),
                filas("T_Cebo"),
                qPrintable(b.scalar("SELECT min(AñoRef) FROM T_Cebo WHERE Id_Ganadero = ?", {g}).toText()),
                qPrintable(b.scalar("SELECT max(AñoRef) FROM T_Cebo WHERE Id_Ganadero = ?", {g}).toText()),
                filas("T_IPR"));
}

}  // namespace

int main(int argc, char** argv) {
    BancoVentanas banco(argc, argv);
    if (!banco.abrir("bench_ganaderos <base.mdb> [repeticiones]", true)) return 2;
    const int repeticiones = banco.repeticiones(21);
    db::Database& b = Conexion();
    const auto cuentas = [&](const char* orden) {
        return b.scalar(QStringLiteral("SELECT Id_Ganadero FROM (SELECT Id_Ganadero, count(*) AS n FROM T_Cebo"
                                       " GROUP BY Id_Ganadero) ORDER BY n %1 LIMIT 1 OFFSET ?")
                            .arg(QLatin1String(orden)),
                        {orden[0] == 'D' ? 0 : b.scalar("SELECT count(DISTINCT Id_Ganadero) / 2 FROM T_Cebo").toInt()})
            .toInt();
    };
    const std::int64_t mayor = cuentas("DESC");
    const std::int64_t medio = cuentas("ASC");
    describir(b, "el mayor", mayor);
    describir(b, "el de en medio", medio);

    QElapsedTimer t;
    t.start();
    Ganaderos& w = ui::mostrarNoModal<Ganaderos>();
    QApplication::processEvents();
    std::printf("ventana abierta en %.1f ms\n", t.nsecsElapsed() / 1e6);
    std::printf("primera carga del mayor: %.1f ms\n", medir(w, mayor));
    std::vector<double> deMayor, deMedio;
    for (int i = 0; i < repeticiones; ++i) {
        deMedio.push_back(medir(w, medio));
        deMayor.push_back(medir(w, mayor));
    }
    std::printf("carga (mediana de %d): el mayor %.1f ms (máx. %.1f), el de en medio %.1f ms\n", repeticiones,
                mediana(deMayor), *std::max_element(deMayor.begin(), deMayor.end()), mediana(deMedio));
    ui::descargarTodos();
    return 0;
}
