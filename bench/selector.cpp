// The record selector on a large herd: how long the cow search takes to show
// its first rows, a filter to answer and a new grouping (by the cow's name,
// and back) to show its first rows, offscreen.
//   bench_selector [base.mdb | -lote N] [repeticiones]
// Without a database file it fills a temporary one with 1,500 farms of 80
// cows (120,000 cows, registered in batches of N per farm, 8 by default;
// 1 spreads every farm over the whole table) and a few bulls per farm. A
// file given is copied first (the sire searches rewrite X_Selector) and
// left as it is; the indexes of the schema it lacks are made on the copy,
// as the next login would.
#include "Mediana.h"
#include "EscritorBases.h"
#include "shell/LimpiezaSesion.h"
#include "shell/Modulo.h"
#include "shell/selector/ModeloSelector.h"
#include "shell/selector/MostrarSelector.h"
#include "shell/selector/Selector.h"
#include "ui/Application.h"
#include "ui/Formularios.h"
#include "ui/MessageService.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Cows come in small batches per farm (a farmer registers a few at a time),
// so one farm's cows are spread over the table.
void llenarRebano(db::Database& b, int lote) {
    // The farmers, cows and bulls are all written in one transaction.
    auto tx = b.transaction();
    // Farmers 2..1501 get veterinarian 1, and every 500th gets the nickname 'Otros Toros'. Cow i
    // goes to farm 2 + ((i / lote) × 7919) % 1500; since 7919 is prime and does not divide 1500,
    // consecutive batches visit every farm. With lote 8, cows 1–7 go to farm 2 and cows 8–15 to
    // farm 421. Bulls 1–60 belong to farm 1, the rest to 2 + i % 1500, and every seventh bull has
    // a drop date. Only %LOTE% is replaced, which leaves printf's %010d untouched.
    b.execScript(QStringLiteral(R"(
        WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 1501)
        INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, Apellidos, Apodo, Id_Veterinario)
        SELECT i, 'Ganadero ' || i, 'Apellido ' || (i % 97),
               CASE WHEN i % 500 = 0 THEN 'Otros Toros'
                    ELSE substr('Casa El La Los Ñandú Ábrego Braña Vega ', 1 + (i % 8) * 5, 5) || ' ' || (i * 37 % 1500) END,
               1 FROM n;
        WITH RECURSIVE
          nombres(k, nombre) AS (VALUES (0, 'Paloma'), (1, 'Ñata'), (2, 'Morena'), (3, 'Rubia'), (4, 'Estrella'),
              (5, 'Lucera'), (6, 'Garbosa'), (7, 'Canela'), (8, 'Marquesa'), (9, 'Tórtola'), (10, 'Ámbar'),
              (11, 'Cereza'), (12, 'Gallarda'), (13, 'Pinta'), (14, 'Mora'), (15, 'Castaña'), (16, 'Reina'),
              (17, 'Bonita'), (18, 'Xana'), (19, 'Úrsula')),
          n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120000)
        INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre, NombreC, Crotal, CrotalANT, RegGenealogico, RegSaneam,
                             FechaNac, FechaDesecho)
        SELECT i, 2 + ((i / %LOTE%) * 7919) % 1500, nombre || ' ' || (i % 211), nombre || ' ' || (i % 211),
               'ES' || printf('%010d', i * 7 + 3), CASE WHEN i % 5 = 0 THEN 'AN' || i END,
               'RG' || i, 'RS' || (i * 13), date('2000-01-01', '+' || (i % 7000) || ' days'),
               CASE WHEN i % 10 = 0 THEN date('2010-01-01', '+' || (i % 4000) || ' days') END
        FROM n JOIN nombres ON nombres.k = i % 20;
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4500)
        INSERT INTO T_Sementales (Id_Semental, Id_Ganadero, Nombre, NombreC, Crotal, RegGenealogico, RegSaneam, FechaBaja)
        SELECT i, CASE WHEN i <= 60 THEN 1 ELSE 2 + i % 1500 END, 'Toro ' || i, 'Toro ' || i, 'T' || i, 'RGT' || i,
               'RST' || i, CASE WHEN i % 7 = 0 THEN '2020-01-01' END FROM n;
    )").replace(QStringLiteral("%LOTE%"), QString::number(lote)));
    tx.commit();
}

// The cow statement as the cow window hands it over (no farm shown).
const char* kSentenciaVacas =
    "SELECT T_Vacas.Id_Ganadero, T_Ganaderos.Apellidos, T_Ganaderos.Nombre,  T_Ganaderos.Apodo, T_Vacas.Id_Vaca,"
    " T_Vacas.RegGenealogico, T_Vacas.RegSaneam, T_Vacas.Nombre AS Vaca, T_Vacas.Crotal,T_Vacas.CrotalANT ,"
    " T_Vacas.NombreC, T_Vacas.FechaDesecho FROM T_Vacas, T_Ganaderos WHERE T_Vacas.Id_Ganadero = T_Ganaderos.Id_Ganadero"
    " ORDER BY T_Ganaderos.Apodo,T_Vacas.Nombre ";

// Until the grid has painted its first rows.
void pintar(Selector& s) {
    // Pending events are handled first, then grabbing the viewport forces it to paint, so a timing
    // taken afterwards includes the first visible rows.
    QApplication::processEvents();
    s.GridSelector->viewport()->grab();
}

// Holds one label and one time per repetition; the median of these times is printed.
struct Medida {
    const char* que;
    std::vector<double> ms;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    QTemporaryDir carpeta, ajustes;
    // User-scope INI settings go to a scratch folder, so whatever the selector saves during the
    // runs stays out of the real settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes.path());
    // Collects the messages the code raises; any message at all fails the run at the end.
    ui::MensajesDePrueba mensajes;

    QString ruta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int lote = 8;
    // "-lote N" takes two arguments; shifting argv by one puts the repetition count back at
    // argv[2]: "-lote 4 3" gives a batch size of 4 and 3 repetitions.
    if (ruta == QStringLiteral("-lote") && argc > 2) {
        lote = std::max(1, std::atoi(argv[2]));
        ruta.clear();
        --argc;
        ++argv;
    }
    const int repeticiones = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    if (ruta.isEmpty()) {
        ruta = carpeta.filePath("BD_VacunoC.mdb");
        escritor::crearBase(ruta, escritor::ficherosAplicacion(QStringLiteral(VALDORA_DIR_ESQUEMA)).front());
        auto b = db::Database::open(ruta);
        QElapsedTimer t;
        t.start();
        llenarRebano(b, lote);
        std::printf("rebaño sintético escrito en %.0f ms\n", t.nsecsElapsed() / 1e6);
    } else {
        // The sire searches rewrite X_Selector: they work on a copy.
        const QString copia = carpeta.filePath(QStringLiteral("copia.mdb"));
        // The copy goes into a fresh folder, so no existing file is in the way; owner read and
        // write make it writable.
        if (!QFile::copy(ruta, copia) || !QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner)) {
            std::fprintf(stderr, "no se puede copiar %s\n", qPrintable(ruta));
            return 1;
        }
        ruta = copia;
    }
    try {
        modulo().sesion.Conexion = db::Database::open(ruta);
    } catch (const ErrorApp& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.descripcion()));
        return 1;
    }
    db::Database& base = Conexion();
    {
        QElapsedTimer t;
        t.start();
        // Only the names of the indexes actually made are returned, so the line is printed only
        // for a file that lacked some.
        const QStringList hechos = limpieza::completarIndices(base);
        if (!hechos.isEmpty())
            std::printf("índices del esquema que faltaban, hechos como en el inicio de sesión: %s (%.0f ms)\n",
                        qPrintable(hechos.join(", ")), t.nsecsElapsed() / 1e6);
    }
    std::printf("%s: %lld vacas, %lld ganaderos, %lld sementales\n", qPrintable(ruta),
                static_cast<long long>(base.scalar("SELECT count(*) FROM T_Vacas").toInt()),
                static_cast<long long>(base.scalar("SELECT count(*) FROM T_Ganaderos").toInt()),
                static_cast<long long>(base.scalar("SELECT count(*) FROM T_Sementales").toInt()));
    // A cow from the middle of the table, whatever its size.
    const QString vaca = base.scalar("SELECT Id_Vaca FROM T_Vacas ORDER BY Id_Vaca LIMIT 1 OFFSET"
                                     " (SELECT count(*) / 2 FROM T_Vacas)").toText();
    // The middle cow's farm is used for the one-farm openings and the bull search.
    const auto granja = base.scalar("SELECT Id_Ganadero FROM T_Vacas WHERE Id_Vaca = ?", {vaca}).toInt();
    // The last five characters of its crotal are the text for the "ends in" filter.
    const QString crotal = base.scalar("SELECT Crotal FROM T_Vacas WHERE Id_Vaca = ?", {vaca}).toText().right(5);
    // The first drop date found, as dd/mm/yyyy, is the text for the F.Baja box.
    const QString fecha = base.scalar("SELECT strftime('%d/%m/%Y', FechaDesecho) FROM T_Vacas"
                                      " WHERE FechaDesecho IS NOT NULL LIMIT 1").toText();

    // The boxes of the cow list: 3 Apodo, 4 Cód.Vaca, 7 Nombre Vaca, 8 Crotal, 11 F.Baja.
    struct Filtro { const char* que; int caja; QString texto; };
    // Each filter writes one box, whose index comes from the list of boxes above; every other box
    // is cleared first.
    const std::vector<Filtro> filtros = {
        {"nombre que empieza (MAR*)", 7, "MAR*"},
        {"nombre con Ñ dentro (*ña*)", 7, "*ña*"},
        {"crotal que acaba en 5 cifras", 8, crotal},
        {"código de vaca (=)", 4, "=" + vaca},
        {"código de vaca (>)", 4, ">100000"},
        {"fecha de baja", 11, fecha},
        {"apodo (casa*)", 3, "casa*"},
        {"nada coincide (zzz*)", 7, "zzz*"},
    };
    Medida apertura{"vacas de todas las granjas: primeras filas", {}};
    Medida aperturaGranja{"vacas de una granja: primeras filas", {}};
    Medida aperturaTexto{"vacas, sentencia del llamador: primeras filas", {}};
    Medida padres{"sementales - padres (rehace X_Selector): primeras filas", {}};
    Medida desplazar{"desplazar hasta la fila 20.000: cada lote de filas", {}};
    Medida reagrupar{"agrupar por Nombre Vaca: primeras filas", {}};
    Medida volver{"volver a agrupar por Apodo y Cód.Vaca: primeras filas", {}};
    Medida reagruparGranja{"vacas de una granja, agrupar por Nombre Vaca", {}};
    std::vector<Medida> medidasFiltro;
    for (const auto& f : filtros) medidasFiltro.push_back({f.que, {}});
    // Keeps the rows read on opening, as counted in the last repetition.
    int filasPrimeras = 0;

    QElapsedTimer reloj;
    // Each repetition opens the selector four times. The function given to usarEjecutorModal
    // receives the window as a Selector and measures inside it; reloj is started just before
    // MostrarSelector, so the opening time runs from that call to the first painted rows.
    for (int r = 0; r < repeticiones; ++r) {
        ui::usarEjecutorModal([&](QWidget& w) {
            auto& s = static_cast<Selector&>(w);
            s.show();
            pintar(s);
            apertura.ms.push_back(reloj.nsecsElapsed() / 1e6);
            filasPrimeras = s.modelo()->filasLeidas();
            // Every box is cleared before each filter, so the time is for that one condition
            // alone.
            for (size_t i = 0; i < filtros.size(); ++i) {
                for (QLineEdit* c : s.CTexto) c->clear();
                s.CTexto[static_cast<size_t>(filtros[i].caja)]->setText(filtros[i].texto);
                QElapsedTimer t;
                t.start();
                s.AplicarFiltro();
                pintar(s);
                medidasFiltro[i].ms.push_back(t.nsecsElapsed() / 1e6);
            }
            // The filter is removed and applied again, so the scrolling runs over the full,
            // unfiltered list.
            for (QLineEdit* c : s.CTexto) c->clear();
            s.AplicarFiltro();
            QElapsedTimer t;
            t.start();
            int lotes = 0;
            QScrollBar* barra = s.GridSelector->verticalScrollBar();
            // The grid is scrolled to the bottom to fetch the next batch, until 20,000 rows are
            // read or the model has no more. The total is divided by the number of batches, and
            // max(1, …) keeps the divisor from being zero when no batch was needed.
            while (s.modelo()->filasLeidas() < 20000 && s.modelo()->canFetchMore({})) {
                barra->setValue(barra->maximum());
                pintar(s);
                ++lotes;
            }
            desplazar.ms.push_back(t.nsecsElapsed() / 1e6 / std::max(1, lotes));
            t.start();
            // Box 7 groups by cow name, then boxes 3 and 4 return to Apodo and Cód.Vaca.
            s.agruparPor({7});
            pintar(s);
            reagrupar.ms.push_back(t.nsecsElapsed() / 1e6);
            t.start();
            s.agruparPor({3, 4});
            pintar(s);
            volver.ms.push_back(t.nsecsElapsed() / 1e6);
            return 0;
        });
        reloj.start();
        MostrarSelector(SEL_VACAS);

        // This function only shows and paints the window; it is installed once before the three
        // timed openings that follow, which are measured from outside over the whole
        // MostrarSelector call.
        ui::usarEjecutorModal([&](QWidget& w) {
            auto& s = static_cast<Selector&>(w);
            s.show();
            pintar(s);
            return 0;
        });
        reloj.start();
        MostrarSelector(SEL_VACAS, {}, granja);
        aperturaGranja.ms.push_back(reloj.nsecsElapsed() / 1e6);
        reloj.start();
        MostrarSelector(SEL_VACAS, QString::fromUtf8(kSentenciaVacas));
        aperturaTexto.ms.push_back(reloj.nsecsElapsed() / 1e6);
        reloj.start();
        // The sire search rewrites X_Selector, which is why a given file is worked on as a copy.
        MostrarSelector(SEL_PADRE_VACA, {}, granja);
        padres.ms.push_back(reloj.nsecsElapsed() / 1e6);

        ui::usarEjecutorModal([&](QWidget& w) {
            auto& s = static_cast<Selector&>(w);
            s.show();
            pintar(s);
            QElapsedTimer t;
            t.start();
            s.agruparPor({7});
            pintar(s);
            reagruparGranja.ms.push_back(t.nsecsElapsed() / 1e6);
            return 0;
        });
        // This opening is not timed from outside; the regrouping is measured inside the function.
        MostrarSelector(SEL_VACAS, {}, granja);
    }
    // The function is cleared once the repetitions are over.
    ui::usarEjecutorModal({});
    if (!mensajes.vistos.empty()) {
        std::fprintf(stderr, "mensaje inesperado: %s\n", qPrintable(mensajes.ultimo().texto));
        return 1;
    }
    // Every figure below is the median over the repetitions.
    std::printf("(mediana de %d; filas leídas al abrir: %d)\n", repeticiones, filasPrimeras);
    for (const Medida* m :
         {&apertura, &aperturaGranja, &aperturaTexto, &padres, &desplazar, &reagrupar, &volver, &reagruparGranja})
        std::printf("%-58s %7.1f ms\n", m->que, mediana(m->ms));
    for (const auto& m : medidasFiltro) std::printf("filtro: %-50s %7.1f ms\n", m.que, mediana(m.ms));
    return 0;
}
