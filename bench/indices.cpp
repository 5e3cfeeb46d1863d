// The herd-index calculators over every farm of a database: each calculator
// the three index reports call, with every class and filter they pass, for
// one reference year; then the technical-indices report run over every farm
// at once; against one aggregate pass over the same tables for every farm at
// once (the lower bound of any per-farm work).
//   bench_indices <fichero> [año]     a copy of a database file (e.g. the `large` sample)
//   bench_indices -n <granjas> [año]  a synthetic database of that many farms (200)
//   -corrida                          the report run and the aggregate pass only
// The year defaults to the last complete reference year of the data.
#include "EscritorBases.h"
#include "indices/ConsultasIndices.h"
#include "indices/IndicesTec.h"
#include "indices/IndicesTecnicos.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

using namespace IndicesTec;
using Reloj = std::chrono::steady_clock;

namespace {

// Milliseconds elapsed since t, as a double, so sub-millisecond calls still add up.
double msDesde(Reloj::time_point t) { return std::chrono::duration<double, std::milli>(Reloj::now() - t).count(); }

// ---- Synthetic data: 80 cows per farm over 20 reference years ---------------

constexpr int kPrimerAnio = 2005, kAnios = 20, kPlazas = 80, kTorosIA = 40;

// The six prepared inserts are built once in llenarSintetica and reused for every farm, so no
// statement is prepared again inside the loops.
struct Sentencias {
    db::Statement ganadero, toro, vaca, ciclo, ternero, cebo;
};

// Fills one farm with two bulls of its own, then kPlazas places, each holding one cow after
// another across the years. The id counters are passed by reference, so they keep growing from
// farm to farm and stay distinct across the file. All random values come from azar, so with a
// fixed seed the same number of farms gives the same data.
void llenarGranja(Sentencias& s, std::mt19937& azar, int granja, std::int64_t& idVaca, std::int64_t& idCiclo,
                  std::int64_t& idParto, std::int64_t& idToro) {
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    auto iso = [](const QDate& d) { return db::Value(d); };
    s.ganadero.run({granja, QStringLiteral("Granja"), QString::number(granja)});
    // Bull 0 has no end date. Bull 1 ends on 1 June 2015, ten years after the first year.
    for (int t = 0; t < 2; ++t)
        s.toro.run({++idToro, granja, QStringLiteral("T%1-%2").arg(granja).arg(t),
                    t ? iso(QDate(kPrimerAnio + 10, 6, 1)) : db::Value()});
    int idCebo = 0;
    for (int plaza = 0; plaza < kPlazas; ++plaza) {
        // The first cow in each place starts between 2002 and 2005, so some herds are already
        // under way in the first reference year.
        int anio = kPrimerAnio + entre(-3, 0);
        // When a cow ends, the next cow in the place starts in her end year (anio = fin). This
        // repeats until the end year reaches 2025.
        while (anio < kPrimerAnio + kAnios) {
            const int partos = entre(3, 9);
            const int fin = anio + partos + 1;  // culled in the year after her last calving
            const bool comprada = entre(1, 10) == 1;
            // For example, anio 2005 with 3 calvings gives fin 2009: her cycles run from 2005 to
            // 2008, she is culled on a random date in 2008, and the next cow starts in 2009. If
            // fin falls in 2025 or later, the cull date is left empty.
            const QDate desecho = fin < kPrimerAnio + kAnios ? QDate(fin - 1, entre(1, 11), entre(1, 28)) : QDate();
            // About one cow in ten is bought and gets a purchase date of 1 October of the year
            // before she starts. FechaBaja and FechaDesecho both take the cull date, and about a
            // third of the cows are G-Culón.
            s.vaca.run({++idVaca, granja, QStringLiteral("ES%1").arg(idVaca),
                        comprada ? iso(QDate(anio - 1, 10, 1)) : db::Value(), iso(desecho), iso(desecho),
                        entre(1, 3) == 1 ? QStringLiteral("G-Culón") : QStringLiteral("Normal")});
            // n = 0 is the heifer year, with no calving date and no interval. The loop stops at
            // 2024 even if the cow has calvings left.
            for (int n = 0; n <= partos && anio + n < kPrimerAnio + kAnios; ++n) {
                const int ref = anio + n;
                // A calving falls between 1 December of the year before the reference year and 300
                // days after that date.
                const QDate parto = n ? QDate(ref - 1, 12, 1).addDays(entre(0, 300)) : QDate();
                // About one cycle in 40 is marked with an abortion, and DatosCompletos is always
                // 1.
                s.ciclo.run({++idCiclo, idVaca, ref, n, iso(parto), n ? db::Value(entre(340, 450)) : db::Value(),
                             entre(1, 40) == 1 ? 1 : 0, 1});
                // The heifer cycle writes no calf.
                if (!n) continue;
                // About one calving in 30 gives twins.
                const int crias = entre(1, 30) == 1 ? 2 : 1;
                for (int c = 0; c < crias; ++c) {
                    const int suerte = entre(1, 100);
                    // suerte 1–5 gives Perinatal and 6–7 gives Antes30d, and these calves count as
                    // dead. suerte 8 gives DespuésD, yet vivo is still true, so that calf keeps
                    // its weaning data.
                    const QString muere = suerte <= 5   ? QStringLiteral("Perinatal")
                                          : suerte <= 7 ? QStringLiteral("Antes30d")
                                          : suerte == 8 ? QStringLiteral("DespuésD")
                                                        : QStringLiteral("No");
                    const bool vivo = suerte > 7;
                    // destino 1–2 gives Recría, 3–5 gives Cebo, and 6–10 gives VentaD.
                    const int destino = entre(1, 10);
                    const QString textoDestino = destino <= 2   ? QStringLiteral("Recría")
                                                 : destino <= 5 ? QStringLiteral("Cebo")
                                                                : QStringLiteral("VentaD");
                    const int edad = entre(120, 260);
                    const QDate destete = vivo ? parto.addDays(edad) : QDate();
                    const QString sexo = entre(0, 1) ? QStringLiteral("Macho") : QStringLiteral("Hembra");
                    // About a third of calves are sired by one of the 40 AI bulls. The rest are
                    // sired by one of the farm's two bulls, with names matching the bull rows
                    // written above.
                    const QString semental = entre(1, 3) == 1 ? QStringLiteral("IA-%1").arg(entre(1, kTorosIA))
                                                              : QStringLiteral("T%1-%2").arg(granja).arg(entre(0, 1));
                    // A dead calf gets a death date three days after birth, and no weaning date,
                    // weight, age or gain.
                    s.ternero.run({++idParto, idVaca, ref, n, iso(parto), semental, sexo, muere,
                                   vivo ? db::Value() : iso(parto.addDays(3)), textoDestino, iso(destete),
                                   vivo ? db::Value(entre(180, 320)) : db::Value(), entre(1, 3) == 1 ? "G-Culón" : "Normal",
                                   vivo ? db::Value(edad) : db::Value(), vivo ? db::Value(entre(450, 1200)) : db::Value()});
                    // Only live calves headed for Cebo become fattening rows. They are slaughtered
                    // 300 days after weaning, and about one in 50 has a cause of death.
                    if (vivo && textoDestino == QLatin1String("Cebo"))
                        s.cebo.run({++idCebo, granja, ref, QStringLiteral("Propio"), sexo, iso(destete),
                                    iso(destete.addDays(300)), entre(1, 50) == 1 ? db::Value("Neumonía") : db::Value()});
                }
            }
            anio = fin;
        }
    }
}

// All farms are written in one transaction. The 40 AI bulls come first under farmer 1 with ids
// 1–40, then the farms are numbered from 100, and ANALYZE collects statistics for the query
// planner on the new rows.
void llenarSintetica(db::Database& db, int granjas) {
    auto tx = db.transaction();
    Sentencias s{
        db.prepare("INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, Apellidos) VALUES (?, ?, ?)"),
        db.prepare("INSERT INTO T_Sementales (Id_Semental, Id_Ganadero, NombreC, FechaBaja) VALUES (?, ?, ?, ?)"),
        db.prepare("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Crotal, FechaCompra, FechaBaja, FechaDesecho, Cularidad)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?)"),
        db.prepare("INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto, Fecha_Parto, IEPc, Aborto,"
                   " DatosCompletos) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        db.prepare("INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto, Fecha_Parto, Semental, Sexo, Muere,"
                   " FechaMuerte, DESTINOTERNERO, FechaDestete, PesoDestete, Cularidad, EdadDestete, GDestete)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        db.prepare("INSERT INTO T_Cebo (Id_Cebo, Id_Ganadero, AñoRef, Origen, Sexo, FechaCebo, FechaSacrif, CausaMuerte)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
    };
    std::int64_t idVaca = 0, idCiclo = 0, idParto = 0, idToro = 0;
    for (int i = 1; i <= kTorosIA; ++i) s.toro.run({++idToro, 1, QStringLiteral("IA-%1").arg(i), db::Value()});
    // A fixed seed makes every synthetic run produce the same database.
    std::mt19937 azar(20240601);
    for (int g = 0; g < granjas; ++g) llenarGranja(s, azar, 100 + g, idVaca, idCiclo, idParto, idToro);
    tx.commit();
    db.exec("ANALYZE");
}

// ---- The calculators the reports call ---------------------------------------

struct Calculo {
    // The label printed in the table. Its x count is the number of calls the entry makes per farm.
    const char* nombre;
    // Runs the entry's calls for one farm and reference year.
    std::function<void(db::Database&, std::int64_t, int)> llamar;
    // Summed over all farms by the main loop.
    double ms = 0;
};

// Builds one entry per group of calls. The x counts in the names match the calls each lambda
// makes: DameVacasCularidad uses only cularidades[3..5], the three G kinds, and DamePartosPeriodo
// makes 12 months times 2 filters.
std::vector<Calculo> calculos() {
    const ClaseParto clases[] = {ClaseParto::Novillas, ClaseParto::PrimerParto, ClaseParto::De2a6Partos,
                                 ClaseParto::MasDe6Partos, ClaseParto::ConPartos};
    const Cularidad cularidades[] = {Cularidad::Normal,  Cularidad::Aculonado,  Cularidad::Culon,
                                     Cularidad::GNormal, Cularidad::GAculonado, Cularidad::GCulon};
    const FiltroParto filtros[] = {FiltroParto::Primero, FiltroParto::Siguientes};
    using D = db::Database;
    using G = std::int64_t;
    namespace C = ConsultasIndices;
    return {
        {"DameCensoFecha x5", [=](D& db, G g, int n) { for (auto c : clases) DameCensoFecha(db, g, n, periodoReferencia(n).fin, c); }},
        {"DameBajasPeriodo x5", [=](D& db, G g, int n) {
             const auto p = periodoReferencia(n);
             for (auto c : clases) DameBajasPeriodo(db, g, p.inicio, p.fin, n, c);
         }},
        {"DameVacasCularidad x3", [=](D& db, G g, int n) { for (int i = 3; i < 6; ++i) DameVacasCularidad(db, g, n, cularidades[i]); }},
        {"DameCensoMedioVacas", [](D& db, G g, int n) { DameCensoMedioVacas(db, g, n); }},
        {"DameCensoMedioParidas", [](D& db, G g, int n) { DameCensoMedioParidas(db, g, n); }},
        {"DamePartosPeriodo x24 (months)", [=](D& db, G g, int n) {
             for (int m = 0; m < 12; ++m) {
                 // Month m runs from its first day to the day before the next month starts, so the
                 // twelve ranges cover the reference period with no overlap.
                 const QDate ini = periodoReferencia(n).inicio.addMonths(m);
                 for (auto f : filtros) DamePartosPeriodo(db, g, ini, ini.addMonths(1).addDays(-1), f, n);
             }
         }},
        {"DamePorcPartosIA", [](D& db, G g, int n) { DamePorcPartosIA(db, g, n); }},
        {"DameTernerosCularidad x6", [=](D& db, G g, int n) { for (auto c : cularidades) DameTernerosCularidad(db, g, n, c); }},
        {"DamePorcAbortos", [](D& db, G g, int n) { DamePorcAbortos(db, g, n); }},
        {"DamePerdidasPrenez", [](D& db, G g, int n) { DamePerdidasPrenez(db, g, n); }},
        {"DameNumPartos/Muertos/Vivos", [](D& db, G g, int n) {
             DameNumPartos(db, g, n);
             DameTernerosMuertos(db, g, n);
             DameTernerosVivos(db, g, n);
         }},
        {"DameCebosMuertos", [](D& db, G g, int n) { DameCebosMuertos(db, g, n); }},
        {"DameInventario x2", [](D& db, G g, int n) {
             DameInventario(db, g, n, Momento::Inicio);
             DameInventario(db, g, n, Momento::Fin);
         }},
        {"DameUGM x2", [](D& db, G g, int n) {
             DameUGM(db, g, n, Momento::Inicio);
             DameUGM(db, g, n, Momento::Fin);
         }},
        {"DameCensoMedioHembras", [](D& db, G g, int n) { DameCensoMedioHembras(db, g, n); }},
        {"Censo por ciclos x4", [](D& db, G g, int n) {
             C::DameCensoNov(db, g, n);
             C::DameCensoNov1P(db, g, n);
             C::DameCensoVacas2a6(db, g, n);
             C::DameCensoVacas66(db, g, n);
         }},
        {"DameCensoPartos x3", [](D& db, G g, int n) {
             const auto p = periodoReferencia(n);
             C::DameCensoPartos(db, g, p.inicio, p.fin, FiltroParto::Todos);
             // The second call ends on the last day of February of year n (1 March minus one day),
             // and the third starts on 1 September of year n. Together they split the period
             // around its middle months.
             C::DameCensoPartos(db, g, p.inicio, QDate(n, 3, 1).addDays(-1), FiltroParto::Todos);
             C::DameCensoPartos(db, g, QDate(n, 9, 1), p.fin, FiltroParto::Todos);
         }},
        {"Destetados x8", [=](D& db, G g, int n) {
             for (auto f : filtros) {
                 C::DameNumTerneros(db, g, n, f);
                 C::DameEdadTerneros(db, g, n, f);
                 C::DamePesoTerneros(db, g, n, f);
                 C::DameGdT(db, g, n, f);
             }
         }},
        {"DameCT x6", [=](D& db, G g, int n) { for (auto c : cularidades) C::DameCT(db, g, n, c); }},
        {"DameCebos x4 + Vivos x2", [](D& db, G g, int n) {
             for (auto s : {Sexo::Macho, Sexo::Hembra}) {
                 // For each sex, own-bred and bought fattening animals are counted separately,
                 // then the live ones.
                 for (auto o : {OrigenCebo::Propio, OrigenCebo::CompradoPostD}) C::DameCebos(db, g, n, s, o);
                 C::DameCebosVivos(db, g, n, s);
             }
         }},
        {"DamePMortalidad", [](D& db, G g, int n) { C::DamePMortalidad(db, g, n); }},
        {"DameIEPC", [](D& db, G g, int n) { C::DameIEPC(db, g, n); }},
        {"PerdidasProductividad", [](D& db, G g, int n) { C::PerdidasProductividad(db, g, n, 80); }},
    };
}

// Every row of the tables the calculators read, aggregated per farm.
double pasadaAgregada(db::Database& db) {
    // Five grouped queries, one per table the calculators read. Column 1 is each group's row
    // count, which is summed as rows read.
    const char* sentencias[] = {
        "SELECT Id_Ganadero, count(*), count(FechaDesecho), count(FechaCompra), count(FechaBaja), count(Cularidad)"
        " FROM T_Vacas GROUP BY Id_Ganadero",
        "SELECT v.Id_Ganadero, count(*), max(c.Año_Ref), sum(c.N_Parto), max(c.Fecha_Parto), sum(c.IEPc), sum(c.Aborto)"
        " FROM T_Cubriciones c JOIN T_Vacas v ON v.Id_Vaca = c.Id_Vaca GROUP BY v.Id_Ganadero",
        "SELECT v.Id_Ganadero, count(*), max(p.Año_Ref), count(p.Muere), sum(p.GDestete), max(p.Fecha_Parto),"
        " count(p.Semental), count(p.DESTINOTERNERO), max(p.FechaDestete)"
        " FROM T_Partos p JOIN T_Vacas v ON v.Id_Vaca = p.Id_Vaca GROUP BY v.Id_Ganadero",
        "SELECT Id_Ganadero, count(*), max(FechaCebo), count(FechaMuerte), count(CausaMuerte), count(Sexo)"
        " FROM T_Cebo GROUP BY Id_Ganadero",
        "SELECT Id_Ganadero, count(*), count(FechaBaja) FROM T_Sementales GROUP BY Id_Ganadero",
    };
    const auto t = Reloj::now();
    std::int64_t filas = 0;
    for (const char* sql : sentencias)
        for (const auto& fila : db.query(QString::fromUtf8(sql))) filas += fila.integer(1);
    const double ms = msDesde(t);
    // The row count is printed after the clock stops, so the printing is left out of the time
    // returned.
    std::printf("  (filas leídas: %lld)\n", static_cast<long long>(filas));
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program name is dropped, and -corrida is removed wherever it appears before the
    // arguments are read by position.
    QStringList args = app.arguments().mid(1);
    const bool soloCorrida = args.removeAll(QStringLiteral("-corrida")) > 0;
    QTemporaryDir carpeta;
    QString ruta;
    int granjas = 200;
    int siguiente = 0;
    // With -n, the next argument is the farm count (toInt gives 0 when it is missing) and the year
    // moves to position 2. With a file name, the year is at position 1.
    if (!args.isEmpty() && args[0] == QLatin1String("-n")) {
        granjas = args.value(1).toInt();
        siguiente = 2;
    } else if (!args.isEmpty()) {
        ruta = args[0];
        siguiente = 1;
    }
    try {
        db::Database db;
        // An empty path means no file was given, so a synthetic database is built in the temporary
        // folder.
        if (ruta.isEmpty()) {
            ruta = carpeta.filePath("sintetica.mdb");
            escritor::crearBase(ruta, escritor::ficherosAplicacion(QStringLiteral(VALDORA_DIR_ESQUEMA)).front());
            db = db::Database::open(ruta);
            const auto t = Reloj::now();
            llenarSintetica(db, granjas);
            std::printf("base sintética de %d granjas llenada en %.0f ms\n", granjas, msDesde(t));
        } else {
            // The run writes its scratch tables: it works on a copy.
            const QString copia = carpeta.filePath("copia.mdb");
            const auto t = Reloj::now();
            if (!QFile::copy(ruta, copia)) throw ErrorApp(1, QStringLiteral("No se pudo copiar ") + ruta);
            // The copy can keep the source's read-only mode. Owner read and write let the report
            // write its scratch tables.
            QFile(copia).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            std::printf("copia de %s en %.0f ms\n", qPrintable(ruta), msDesde(t));
            db = db::Database::open(copia);
        }
        // The default is the last cycle year minus one. The synthetic data reaches 2024, so the
        // year becomes 2023.
        const int anio = args.size() > siguiente ? args[siguiente].toInt()
                                                 : static_cast<int>(db.scalar("SELECT max(Año_Ref) FROM T_Cubriciones").toInt()) - 1;
        std::vector<std::int64_t> fincas;
        // The calculators run over farmers that have cows. The report below runs over every row of
        // T_Ganaderos, so the two lists can differ.
        for (const auto& f : db.query("SELECT DISTINCT Id_Ganadero FROM T_Vacas ORDER BY 1")) fincas.push_back(f.integer(0));
        std::printf("%zu granjas, %lld vacas, %lld ciclos, %lld terneros, %lld cebos; año de referencia %d\n", fincas.size(),
                    static_cast<long long>(db.count("SELECT 1 FROM T_Vacas")),
                    static_cast<long long>(db.count("SELECT 1 FROM T_Cubriciones")),
                    static_cast<long long>(db.count("SELECT 1 FROM T_Partos")),
                    static_cast<long long>(db.count("SELECT 1 FROM T_Cebo")), anio);

        // This pass's time is discarded. It only brings the tables into the cache before the timed
        // parts.
        pasadaAgregada(db);  // warms the file cache
        std::vector<std::int64_t> todos;
        for (const auto& f : db.query("SELECT Id_Ganadero FROM T_Ganaderos")) todos.push_back(f.integer(0));
        SinAvance sinAvance;
        const auto tc = Reloj::now();
        // Runs the report for every farmer in a single call, timed as a whole.
        LlenarIndicesTecnicos(db, anio, todos, sinAvance);
        const double corrida = msDesde(tc);
        // An aggregate pass right after the report gives the ratio printed with it.
        const double cotaCorrida = pasadaAgregada(db);
        long long filas = 0;
        // Counts every row the report left in its tables.
        for (const auto& t : tablasIndicesTecnicos()) filas += db.count("SELECT 1 FROM " + t);
        std::printf("informe de índices técnicos de las %zu granjas: %.0f ms (%lld filas); una pasada agregada: %.0f ms (x%.1f)\n",
                    todos.size(), corrida, filas, cotaCorrida, corrida / cotaCorrida);
        if (soloCorrida) return 0;
        auto lista = calculos();
        const auto t = Reloj::now();
        // Each farm runs every calculator in list order. Each calculator's time goes to its own
        // c.ms, while total also includes the loop itself.
        for (auto g : fincas)
            for (auto& c : lista) {
                const auto t0 = Reloj::now();
                c.llamar(db, g, anio);
                c.ms += msDesde(t0);
            }
        const double total = msDesde(t);
        const double cota = pasadaAgregada(db);

        std::printf("\n%-32s %12s %14s\n", "cálculo", "total ms", "µs por granja");
        for (const auto& c : lista)
            std::printf("%-32s %12.1f %14.1f\n", c.nombre, c.ms, c.ms * 1000 / static_cast<double>(fincas.size()));
        std::printf("\ntodos los cálculos, todas las granjas: %.0f ms (%.2f ms por granja)\n", total,
                    total / static_cast<double>(fincas.size()));
        // The ratio shows how many times the per-farm calls take longer than one aggregate pass
        // over the same rows.
        std::printf("cota inferior, una pasada agregada sobre las mismas tablas: %.0f ms (x%.1f)\n", cota, total / cota);
    } catch (const ErrorApp& e) {
        std::fprintf(stderr, "%ld ... %s\n", e.numero(), qPrintable(e.descripcion()));
        return 1;
    }
    return 0;
}
