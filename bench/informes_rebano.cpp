// The herd reports on a copy of a database file (the `large` sample). For
// one farm, each report from its run to its first page painted at 100 %
// (X_Temp emptied and filled, template read, rows laid out, page 1 painted);
// then the herd-control sheet of every farm of the association: one farm
// after the other (X_Temp alone, then with each first page), and in one run
// over the whole association with all its pages laid out.
//   bench_informes_rebano <fichero> [granja] [año]
// The farm defaults to the one with most cows in the herd, the year to the
// last reference year of the cycles. The file is copied first: runs write
// the scratch tables.
#include "db/Database.h"
#include "report/ControlInforme.h"
#include "reports/Cebo.h"
#include "reports/ComportamientoRebano.h"
#include "reports/ControlRebano.h"
#include "reports/Demora.h"
#include "reports/Enfermedades.h"
#include "reports/HistoricoVaca.h"
#include "reports/ListaVacas.h"
#include "reports/Manejo.h"
#include "shell/Modulo.h"
#include "shell/informes/MostrarInforme.h"
#include "ui/Application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Fills X_Temp, lays the report out and paints its first page; the rows written.
std::int64_t primeraPagina(const CorridaInforme& corrida, const PeticionInforme& peticion, int* paginas = nullptr) {
    SinAvance sin;
    const std::int64_t filas = LlenarInforme(Conexion(), corrida, sin);
    informe::ControlInforme inf;
    inf.setBaseDatos(Conexion());
    inf.setArchivoInforme(rutaPlantilla(peticion.plantilla));
    inf.setFormulaSeleccion(peticion.formula);
    int i = 0;
    for (const auto& [nombre, valor] : peticion.parametros) inf.setCampoParametro(i++, nombre + ';' + valor + ";TRUE");
    const informe::InformeGenerado r = inf.generar();
    const QSize tamano = (r.documento.tamano * (96.0 / 72.0)).toSize();
    QImage hoja(tamano, QImage::Format_ARGB32_Premultiplied);
    hoja.fill(Qt::white);
    QPainter p(&hoja);
    informe::pintarPagina(p, r.documento, 0, QRectF(QPointF(0, 0), QSizeF(tamano)));
    if (paginas) *paginas = r.paginas();
    return filas;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_informes_rebano <fichero> [granja] [año]\n");
        return 2;
    }
    QTemporaryDir dir;
    QElapsedTimer t;
    t.start();
    QDir().mkpath(dir.filePath("Informes"));
    for (const QString& f : QDir(QStringLiteral(VALDORA_DIR_FUENTES "/Informes")).entryList(QDir::Files))
        QFile::copy(QStringLiteral(VALDORA_DIR_FUENTES "/Informes/") + f, dir.filePath("Informes/" + f));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), dir.filePath("copia.mdb"))) {
        std::fprintf(stderr, "no se pudo copiar %s\n", argv[1]);
        return 1;
    }
    QFile(dir.filePath("copia.mdb")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    std::printf("copia del fichero: %.0f ms\n", ms(t));
    modulo().CarpetaAplicacion = dir.path();
    modulo().sesion.Conexion = db::Database::open(dir.filePath("copia.mdb"));
    db::Database& base = Conexion();

    const std::int64_t granja = argc > 2 ? QByteArray(argv[2]).toLongLong()
                                         : base.scalar("SELECT Id_Ganadero FROM T_Vacas WHERE FechaBaja IS NULL "
                                                       "GROUP BY Id_Ganadero ORDER BY count(*) DESC LIMIT 1").toInt();
    const int anio = argc > 3 ? std::atoi(argv[3]) : static_cast<int>(base.scalar("SELECT max(Año_Ref) FROM T_Cubriciones").toInt());
    const QString textoAnio = QString::number(anio);
    std::printf("granja %lld (%lld vacas, %lld en el rebaño), año %d\n", static_cast<long long>(granja),
                static_cast<long long>(base.count("SELECT 1 FROM T_Vacas WHERE Id_Ganadero = ?", {granja})),
                static_cast<long long>(base.count("SELECT 1 FROM T_Vacas WHERE Id_Ganadero = ? AND FechaBaja IS NULL", {granja})),
                anio);

    struct Caso {
        const char* nombre;
        std::function<CorridaInforme()> corrida;
        PeticionInforme peticion;
    };
    const VacasHistorico vacas{{}, granja, false};
    const Caso casos[] = {
        {"Controles de Rebaño", [&] { return corridaControlRebaño(granja); }, peticionControlRebaño(false)},
        {"Comportamiento Productivo", [&] { return corridaComportamientoProductivo(granja, anio); },
         peticionComportamientoProductivo(textoAnio)},
        {"Comportamiento Reproductivo", [&] { return corridaComportamientoReproductivo(granja, anio); },
         peticionComportamientoReproductivo(textoAnio)},
        {"Histórico Reproductivo (todas)", [&] { return corridaHistoricoReproductivo(vacas); }, peticionHistoricoReproductivo()},
        {"Histórico Productivo (todas)", [&] { return corridaHistoricoProductivo(vacas); }, peticionHistoricoProductivo()},
        {"Vacas (con toros)", [&] { return corridaListaVacas(granja, anio, true); }, peticionListaVacas(textoAnio, true)},
        {"Cebo", [&] { return corridaCebo(granja, anio); }, peticionCebo(textoAnio)},
        {"Manejo", [&] { return corridaManejo(granja, anio); }, peticionManejo(textoAnio)},
        {"Causas Demora Preñez", [&] { return corridaDemora(granja, anio); }, peticionDemora(textoAnio)},
        {"Enfermedades Reproductivas", [&] { return corridaEnfermedades(granja, anio, {}); },
         peticionEnfermedades(textoAnio, {})},
    };
    for (const Caso& c : casos) {
        int paginas = 0;
        primeraPagina(c.corrida(), c.peticion);  // warm the file's pages
        t.restart();
        const std::int64_t filas = primeraPagina(c.corrida(), c.peticion, &paginas);
        std::printf("%-32s %6lld filas %4d páginas  %7.1f ms\n", c.nombre, static_cast<long long>(filas), paginas, ms(t));
    }

    // Every farm's herd-control sheet, one after the other.
    std::vector<std::int64_t> granjas;
    for (const auto& r : base.query("SELECT Id_Ganadero FROM T_Ganaderos ORDER BY Id_Ganadero")) granjas.push_back(r.integer(0));
    std::int64_t filas = 0;
    double soloFilas = 0;
    t.restart();
    for (std::int64_t g : granjas) {
        QElapsedTimer f;
        f.start();
        SinAvance sin;
        filas += LlenarInforme(base, corridaControlRebaño(g), sin);
        soloFilas += ms(f);
    }
    const double llenar = ms(t);
    t.restart();
    for (std::int64_t g : granjas) primeraPagina(corridaControlRebaño(g), peticionControlRebaño(false));
    std::printf("Controles de Rebaño de %zu granjas: %lld filas; X_Temp %.0f ms; con la primera página de cada una %.0f ms\n",
                granjas.size(), static_cast<long long>(filas), llenar, ms(t));
    t.restart();
    SinAvance sin;
    filas = LlenarInforme(base, corridaControlRebaño(std::nullopt), sin);
    const double llenarTodas = ms(t);
    int paginas = 0;
    t.restart();
    {
        informe::ControlInforme inf;
        inf.setBaseDatos(base);
        inf.setArchivoInforme(rutaPlantilla("ControlRebaño.rpt"));
        paginas = inf.generar().paginas();
    }
    std::printf("una corrida de todas: %lld filas en %.0f ms; %d páginas en %.0f ms\n", static_cast<long long>(filas), llenarTodas, paginas, ms(t));
    return 0;
}
