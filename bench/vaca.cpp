// Loading one cow into the cow window: the record, her quarters, the farm
// header and every tab, for a cow with at least ten calvings whose cycles
// and health tables all hold rows. The file is only read.
//
//   bench_vaca <base.mdb> [repeticiones]
#include "Mediana.h"
#include "ErrorApp.h"
#include "records/cows/Vacas.h"
#include "shell/Modulo.h"
#include "ui/Application.h"
#include "ui/MessageService.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A cow with ten calvings or more and rows in every table her window shows.
QString vacaCompleta(db::Database& base) {
    // Groups calvings by cow and keeps cows with ten distinct calving numbers or more and rows in
    // every listed table; mastitis rows count only when marked. The cow with the most distinct
    // calvings comes first, and main treats empty text as no cow found.
    return base
        .scalar(QStringLiteral(
            "SELECT p.Id_Vaca FROM T_Partos p GROUP BY p.Id_Vaca HAVING count(DISTINCT p.N_Parto) >= 10"
            " AND EXISTS (SELECT 1 FROM T_Mamitis m WHERE m.Id_Vaca = p.Id_Vaca AND m.marcado = 1)"
            " AND EXISTS (SELECT 1 FROM T_CCVacas x WHERE x.Id_Vaca = p.Id_Vaca)"
            " AND EXISTS (SELECT 1 FROM T_CCNATVACAS x WHERE x.Id_Vaca = p.Id_Vaca)"
            " AND EXISTS (SELECT 1 FROM T_IBRBVD x WHERE x.Id_Vaca = p.Id_Vaca)"
            " AND EXISTS (SELECT 1 FROM T_R_IBRBVD x WHERE x.Id_Vaca = p.Id_Vaca)"
            " AND EXISTS (SELECT 1 FROM T_NEOSPIROSIS x WHERE x.Id_Vaca = p.Id_Vaca)"
            " AND EXISTS (SELECT 1 FROM T_R_NEOSPIROSIS x WHERE x.Id_Vaca = p.Id_Vaca)"
            " AND EXISTS (SELECT 1 FROM T_MAMIVACU x WHERE x.Id_Vaca = p.Id_Vaca)"
            " ORDER BY count(DISTINCT p.N_Parto) DESC LIMIT 1"))
        .toText();
}

}  // namespace

int main(int argc, char** argv) {
    // The platform is set before the application is built, so the window can be shown and painted
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    QTemporaryDir ajustes;
    // Settings go to a temporary folder, so the run neither reads nor changes the user's stored
    // settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes.path());
    ui::MensajesDePrueba mensajes;
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_vaca <base.mdb> [repeticiones]\n");
        return 2;
    }
    // Without the argument 20 runs are made; text that is not a number, which atoi reads as 0, or
    // any count below 1 gives 1.
    const int repeticiones = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    try {
        // A failed open prints the error's description and exits with 1; exit 2 means missing
        // arguments.
        modulo().sesion.Conexion = db::Database::openReadOnly(QString::fromLocal8Bit(argv[1]));
    } catch (const ErrorApp& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.descripcion()));
        return 1;
    }
    db::Database& base = Conexion();
    // The timer first measures the cow search, which is printed with the counts, and is then
    // restarted for each load.
    QElapsedTimer t;
    t.start();
    const QString vaca = vacaCompleta(base);
    if (vaca.isEmpty()) {
        std::fprintf(stderr, "no hay ninguna vaca con diez partos y todas las pestañas llenas\n");
        return 1;
    }
    // The table name is spliced into the text because names cannot be bound; only the cow's id is
    // a bound value.
    auto contar = [&](const char* tabla) {
        return static_cast<long long>(
            base.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Id_Vaca = ?").arg(QLatin1String(tabla)), {vaca})
                .toInt());
    };
    std::printf("vaca %s (buscada en %.0f ms): %lld partos, %lld ciclos, %lld servicios, %lld filas de C.C.,"
                " %lld de IBR/BVD, %lld de Neospora, %lld de vacunas de mamitis\n",
                qPrintable(vaca), t.nsecsElapsed() / 1e6, contar("T_Partos"), contar("T_Cubriciones"),
                contar("T_Servicios"), contar("T_CCVacas") + contar("T_CCNATVACAS"),
                contar("T_IBRBVD") + contar("T_R_IBRBVD"), contar("T_NEOSPIROSIS") + contar("T_R_NEOSPIROSIS"),
                contar("T_MAMIVACU"));

    modulo().enlace.OrigenVacas = 2;
    Vacas& w = ui::formulario<Vacas>();
    w.show();
    std::vector<double> ms;
    for (int i = 0; i < repeticiones; ++i) {
        t.restart();
        // The same cow is loaded on every run, so the first time is printed apart from the median
        // and the maximum. processEvents lets queued work finish inside the timed span.
        w.CargarVaca(vaca.toDouble());
        QCoreApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    // Only the last message collected during the loads is printed.
    if (!mensajes.vistos.empty()) std::printf("aviso: %s\n", qPrintable(mensajes.ultimo().texto));
    std::printf("carga de la vaca: primera %.1f ms, mediana de %d %.1f ms, máxima %.1f ms\n", ms.front(), repeticiones,
                mediana(ms), *std::max_element(ms.begin(), ms.end()));
    return 0;
}
