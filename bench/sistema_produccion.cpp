// The production-system summary of the farmer window on a large database:
// the farmer with twenty or more breeding-period years and the most cows,
// his summary worked out (two livestock-unit counts per year) and the page
// "Sistema de Producción" shown with it, offscreen.
//   bench_sistema_produccion <base.mdb> [repeticiones]
// The file is only read (opened read-only: the main window, opened under
// the farmer window, cannot purge its journal, and says so in a message
// that is not shown).
#include "BancoVentanas.h"
#include "Mediana.h"
#include "records/farms/Ganaderos.h"
#include "records/farms/ParteGanadero.h"
#include "records/farms/SistemaProduccion.h"
#include "ui/Formularios.h"

#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv) {
    BancoVentanas banco(argc, argv);
    if (!banco.abrir("bench_sistema_produccion <base.mdb> [repeticiones]", true)) return 2;
    const int repeticiones = banco.repeticiones(11);
    db::Database& b = Conexion();
    const std::int64_t ganadero =
        b.scalar("SELECT i.Id_Ganadero FROM (SELECT Id_Ganadero FROM T_IPR WHERE AñoNatural IS NOT NULL"
                 " GROUP BY Id_Ganadero HAVING count(*) >= 20) i"
                 " ORDER BY (SELECT count(*) FROM T_Vacas v WHERE v.Id_Ganadero = i.Id_Ganadero) DESC LIMIT 1")
            .toInt();
    std::printf("ganadero %lld: %lld años, %lld vacas, %lld cebos\n", static_cast<long long>(ganadero),
                static_cast<long long>(b.count("SELECT 1 FROM T_IPR WHERE Id_Ganadero = ? AND AñoNatural IS NOT NULL", {ganadero})),
                static_cast<long long>(b.count("SELECT 1 FROM T_Vacas WHERE Id_Ganadero = ?", {ganadero})),
                static_cast<long long>(b.count("SELECT 1 FROM T_Cebo WHERE Id_Ganadero = ?", {ganadero})));

    std::vector<double> calculo;
    for (int i = 0; i < repeticiones; ++i) {
        QElapsedTimer t;
        t.start();
        const auto lineas = sistema_produccion::resumen(b, ganadero);
        calculo.push_back(t.nsecsElapsed() / 1e6);
        if (i == 0) std::printf("%zu líneas\n", lineas.size());
    }
    std::printf("resumen (mediana de %d): %.1f ms\n", repeticiones, mediana(calculo));

    // The page as the user opens it: chosen in the page list, worked out, painted.
    Ganaderos& w = ui::mostrarNoModal<Ganaderos>();
    w.CargarGanadero(static_cast<double>(ganadero));
    w.MostrarPagina(4);
    QApplication::processEvents();
    std::vector<double> pagina;
    for (int i = 0; i < repeticiones; ++i) {
        QElapsedTimer t;
        t.start();
        w.MostrarPagina(5);
        QApplication::processEvents();
        w.grab();
        pagina.push_back(t.nsecsElapsed() / 1e6);
        w.MostrarPagina(4);
        QApplication::processEvents();
    }
    std::printf("página abierta (mediana de %d): %.1f ms (primera %.1f, máx. %.1f)\n", repeticiones, mediana(pagina),
                pagina.front(), *std::max_element(pagina.begin(), pagina.end()));
    ui::descargarTodos();
    return 0;
}
