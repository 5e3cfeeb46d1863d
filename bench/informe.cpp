// A 2,000-row report: the time to its first page on screen (template read,
// query, layout, first page painted at 100 %) and to all its pages in a PDF.
// Runs offscreen on a temporary database.
//   bench_informe [repeticiones] [pagina1.png]
#include "Mediana.h"
#include "EscritorBases.h"
#include "Plantillas.h"
#include "db/Database.h"
#include "report/ControlInforme.h"
#include "ui/Application.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A herd-report shaped template: landscape, a group per farm, ten columns,
// a column total, page numbers.
const char* kPlantilla = R"([informe]
titulo = Prueba de rendimiento
orientacion = horizontal
[cabecera]
texto = Comportamiento Productivo del Rebaño {?AñoRef} | titulo centro
[pie-pagina]
texto = Página {#pagina} de {#paginas} | derecha 8 raya
[seccion]
tabla = X_Temp
[grupo]
campo = C1
cabecera = {C1} · {C2} | subtitulo raya
pie = Terneros: {#cuenta}   Peso medio: {#media:N2:##0.0} kg | negrita derecha
repetir = si
[columna]
titulo = Crotal
campo = {C3}
ancho = 28
[columna]
titulo = Vaca
campo = {C4}
ancho = 35
[columna]
titulo = Parto
campo = {F1}
ancho = 22
[columna]
titulo = Sexo
campo = {C6}
ancho = 16
[columna]
titulo = Cularidad
campo = {C7}
ancho = 22
[columna]
titulo = Semental
campo = {C8}
ancho = 35
[columna]
titulo = Destino
campo = {C9}
ancho = 20
[columna]
titulo = Destete
campo = {F2}
ancho = 22
[columna]
titulo = Edad
campo = {N1:##0}
ancho = 14
alinear = derecha
[columna]
titulo = Peso
campo = {N2:##0.0}
ancho = 16
alinear = derecha
resumen = suma
)";

// Writes `filas` rows into X_Temp, and i / 100 gives every hundred consecutive rows the same farm,
// so 2,000 rows make 20 values of C1 for the template's [grupo] on C1. F1 and F2 cycle over 300
// and 200 days, N1 runs 180..239 and N2 runs 200.5..289.5, which keeps the summed Peso column and
// the group averages varying.
void crearDatos(db::Database& base, int filas) {
    // All inserts share one transaction, committed once after the last row.
    auto tx = base.transaction();
    for (int i = 0; i < filas; ++i) {
        const int granja = i / 100;
        // C2 uses %1 twice, so both take the farm padded to four digits: farm 7 gives "985120007 /
        // 60010007".
        base.insert(QStringLiteral("X_Temp"),
                    {{"C1", QStringLiteral("Ganadero %1 Apellido%1 - Localidad %1").arg(granja)},
                     {"C2", QStringLiteral("98512%1 / 6001%1").arg(granja, 4, 10, QLatin1Char('0'))},
                     {"C3", QStringLiteral("ES%1").arg(100000000 + i)},
                     {"C4", QStringLiteral("Vaca número %1").arg(i)},
                     {"F1", QDate(2024, 1, 1).addDays(i % 300).toString(Qt::ISODate)},
                     {"C6", i % 2 ? "Macho" : "Hembra"},
                     {"C7", "Normal"},
                     {"C8", QStringLiteral("Semental %1").arg(i % 37)},
                     {"C9", "Cebo"},
                     {"F2", QDate(2024, 7, 1).addDays(i % 200).toString(Qt::ISODate)},
                     {"N1", 180 + i % 60},
                     {"N2", 200.5 + (i % 90)}});
    }
    tx.commit();
}

}  // namespace

int main(int argc, char** argv) {
    // The platform must be chosen before the application object is built, so the bench runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    // The first argument gives the repetitions, never fewer than 1 (a non-number reads as 0 and
    // becomes 1); the default is 5.
    const int repeticiones = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString png = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    // The database, template and PDF all live in this folder, which QTemporaryDir removes when it
    // is destroyed.
    QTemporaryDir dir;
    escritor::crearBase(dir.filePath("bench.mdb"), escritor::ficherosAplicacion(QStringLiteral(VALDORA_DIR_ESQUEMA)).front());
    db::Database base = db::Database::open(dir.filePath("bench.mdb"));
    crearDatos(base, 2000);
    const QString ruta = escribirPlantilla(dir.path(), QStringLiteral("Bench.rpt"), QString::fromUtf8(kPlantilla));
    informe::ControlInforme inf;
    inf.setBaseDatos(base);
    inf.setArchivoInforme(ruta);
    // The "name;value;TRUE" string supplies {?AñoRef} for the header.
    inf.setCampoParametro(0, QStringLiteral("AñoRef;2024;TRUE"));

    std::vector<double> primeras, pdfs;
    int paginas = 0;
    // Each repetition generates the report from scratch, so the first one carries the cold costs
    // that the printed first-run figure separates from the median.
    for (int i = 0; i < repeticiones; ++i) {
        QElapsedTimer t;
        t.start();
        const informe::InformeGenerado r = inf.generar();
        // The page size is scaled from points to 96-dpi pixels: a landscape A4 of 842 × 595 points
        // becomes 1123 × 793 pixels.
        const QSize tamano = (r.documento.tamano * (96.0 / 72.0)).toSize();
        QImage hoja(tamano, QImage::Format_ARGB32_Premultiplied);
        // 96 dots per inch is 96 / 0.0254 = 3779.5 dots per metre, rounded to 3780.
        hoja.setDotsPerMeterX(3780);  // 96 dpi, as a screen at 100 %
        hoja.setDotsPerMeterY(3780);
        // A new QImage holds no defined pixels, so it is filled white before painting.
        hoja.fill(Qt::white);
        {
            // The painter lives in its own block so it has finished with the image before the time
            // is read and before the image is saved.
            QPainter p(&hoja);
            informe::pintarPagina(p, r.documento, 0, QRectF(QPointF(0, 0), QSizeF(tamano)));
        }
        // The first-page figure covers both generation and painting of page 1.
        primeras.push_back(t.nsecsElapsed() / 1e6);
        // Only the first repetition's page is saved, and only when a file name was given.
        if (!png.isEmpty() && i == 0) hoja.save(png);

        // The timer is restarted so the PDF time leaves out generation and the first page.
        t.restart();
        // Every repetition overwrites the same bench.pdf, whose size is printed at the end.
        informe::escribirPdf(r.documento, dir.filePath("bench.pdf"));
        pdfs.push_back(t.nsecsElapsed() / 1e6);
        paginas = r.paginas();
    }
    std::printf("2000 filas, %d páginas, PDF de %lld bytes\n", paginas, QFileInfo(dir.filePath("bench.pdf")).size());
    // front() is the cold first run; the median is taken over all repetitions, the first included.
    std::printf("primera página: %.1f ms la primera vez, %.1f ms mediana de %d\n", primeras.front(), mediana(primeras), repeticiones);
    std::printf("todas al PDF:   %.1f ms la primera vez, %.1f ms mediana de %d\n", pdfs.front(), mediana(pdfs), repeticiones);
    return 0;
}
