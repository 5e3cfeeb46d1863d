/*
 * Exercises report output through the PruebaInforme fixture: chart drawing, PDF writing, the
 * VisorInforme window's paging, zoom, saving and printing, where a new viewer is placed on screen,
 * and closing with Esc. Modal dialogs are answered by a function installed with
 * ui::usarEjecutorModal, so file and print dialogs never show. DialogosDePrueba installs such a
 * function and clears it when it goes out of scope. kLista is a one-column list with a page-count
 * footer, used to make reports several pages long.
 */
#include "PruebaInforme.h"
#include "report/VisorInforme.h"
#include "ui/Formularios.h"
#include "ui/MessageService.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QTest>

namespace {

const QString kLista = R"([informe]
titulo = Lista
[pie-pagina]
texto = Página {#pagina} de {#paginas}
[seccion]
tabla = X_Temp
[columna]
titulo = Crotal
campo = {C3}
)";

// Gives an empty array when the file cannot be opened, so a later startsWith check fails rather
// than throwing.
QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The modal dialogs of the viewer, answered without showing them.
struct DialogosDePrueba {
    explicit DialogosDePrueba(QString ruta, bool aceptar = true) {
        // The function receives each modal dialog, and its return value stands for the dialog's
        // result. When aceptar is false it rejects; otherwise a file dialog selects ruta and a
        // print dialog sends PDF output to ruta.
        ui::usarEjecutorModal([ruta, aceptar](QWidget& w) {
            if (!aceptar) return int(QDialog::Rejected);
            if (auto* f = qobject_cast<QFileDialog*>(&w)) f->selectFile(ruta);
            if (auto* p = qobject_cast<QPrintDialog*>(&w)) {
                p->printer()->setOutputFormat(QPrinter::PdfFormat);
                p->printer()->setOutputFileName(ruta);
            }
            return int(QDialog::Accepted);
        });
    }
    // Clears the function, so dialogs opened after this scope behave normally again.
    ~DialogosDePrueba() { ui::usarEjecutorModal({}); }
};

}  // namespace

TEST_F(PruebaInforme, GraficosDeBarrasYDeTarta) {
    // Three rows, each a season with two counts, feed both charts.
    for (auto [estacion, machos, hembras] : {std::tuple{"Invierno", 3, 1}, {"Primavera", 5, 4}, {"Verano", 0, 2}})
        base.insert("X_Temp", {{"C1", estacion}, {"N1", machos}, {"N2", hembras}});
    plantilla(R"([grafico]
tipo = barras
tabla = X_Temp
etiqueta = {C1}
valor = N1, N2
leyenda = Machos, Hembras
texto = Partos por estación | negrita
[grafico]
tipo = tarta
tabla = X_Temp
etiqueta = {C1}
valor = N1
)");
    const auto r = inf.generar();
    // Page 0's text holds the bar chart's title and one "label: v1 / v2" line per row, then the
    // pie's "label: value" lines.
    EXPECT_EQ(r.textoPagina(0), "Partos por estación\nInvierno: 3 / 1\nPrimavera: 5 / 4\nVerano: 0 / 2\n"
                                "Invierno: 3\nPrimavera: 5\nVerano: 0");

    // Both charts are drawn: the bars' first colour and the pie's slices show.
    QImage hoja(r.documento.tamano.toSize(), QImage::Format_RGB32);
    // Filled white first, so only pixels the painter draws can carry either colour.
    hoja.fill(Qt::white);
    QPainter p(&hoja);
    informe::pintarPagina(p, r.documento, 0, QRectF(QPointF(0, 0), r.documento.tamano));
    p.end();
    const QRgb azul = qRgb(0x3b, 0x6e, 0xa8), naranja = qRgb(0xd9, 0x7b, 0x29);
    int azules = 0, naranjas = 0;
    for (int y = 0; y < hoja.height(); ++y)
        for (int x = 0; x < hoja.width(); ++x) {
            azules += hoja.pixel(x, y) == azul;
            naranjas += hoja.pixel(x, y) == naranja;
        }
    // More than 500 exact matches of each colour are required.
    EXPECT_GT(azules, 500);
    EXPECT_GT(naranjas, 500);
}

TEST_F(PruebaInforme, ElPdfTieneTodasLasPaginas) {
    // 200 rows are enough for at least three pages, which the ASSERT confirms before the page
    // count matters.
    for (int i = 0; i < 200; ++i) vaca("A", QString("ES%1").arg(i), "2026", i);
    plantilla(kLista);
    const auto r = inf.generar();
    ASSERT_GE(r.paginas(), 3);
    const QString ruta = dir.filePath("lista.pdf");
    informe::escribirPdf(r.documento, ruta);
    const QByteArray pdf = leer(ruta);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The PDF's /Count must equal the report's page count, so every page reached the file.
    EXPECT_TRUE(pdf.contains(QString("/Count %1").arg(r.paginas()).toLatin1()));

    // A path inside a folder that does not exist makes escribirPdf throw ErrorApp.
    EXPECT_THROW(informe::escribirPdf(r.documento, dir.filePath("no/existe/lista.pdf")), ErrorApp);
}

TEST_F(PruebaInforme, ElVisorMuestraElTituloYPasaPaginas) {
    for (int i = 0; i < 200; ++i) vaca("A", QString("ES%1").arg(i), "2026", i);
    plantilla(kLista);
    inf.setTituloVentana(" Vacas ");
    inf.iniciar();
    auto* v = inf.visor();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    // The title is kept as given, blanks included.
    EXPECT_EQ(v->windowTitle(), " Vacas ");
    ASSERT_NE(inf.ultimoInforme(), nullptr);
    EXPECT_EQ(v->paginas(), inf.ultimoInforme()->paginas());

    // pagina() counts from 0; anterior on the first page and siguiente on the last leave the page
    // unchanged.
    EXPECT_EQ(v->pagina(), 0);
    v->anterior();
    EXPECT_EQ(v->pagina(), 0);
    v->siguiente();
    EXPECT_EQ(v->pagina(), 1);
    v->ultima();
    EXPECT_EQ(v->pagina(), v->paginas() - 1);
    v->siguiente();
    EXPECT_EQ(v->pagina(), v->paginas() - 1);
    v->primera();
    EXPECT_EQ(v->pagina(), 0);

    v->setZoom(1.0);
    v->acercar();
    // From 1.0, acercar gives 1.25 and two alejar give 0.75, steps of 0.25 at these values.
    EXPECT_DOUBLE_EQ(v->zoom(), 1.25);
    v->alejar();
    v->alejar();
    EXPECT_DOUBLE_EQ(v->zoom(), 0.75);
    // Fitting the whole page sets the zoom itself, here below 1.
    v->setAjuste(informe::VisorInforme::Ajuste::PaginaCompleta);
    EXPECT_LT(v->zoom(), 1.0);
    v->close();
}

TEST_F(PruebaInforme, ElVisorGuardaElPdfEImprime) {
    // Collects any message shown; vistos must still be empty after saving, printing and
    // cancelling.
    ui::MensajesDePrueba mensajes;
    for (int i = 0; i < 100; ++i) vaca("A", QString("ES%1").arg(i), "2026", i);
    plantilla(kLista);
    inf.iniciar();
    auto* v = inf.visor();
    ASSERT_NE(v, nullptr);

    {
        DialogosDePrueba d(dir.filePath("guardado.pdf"));
        v->pedirGuardarPdf();
    }
    EXPECT_TRUE(leer(dir.filePath("guardado.pdf")).startsWith("%PDF"));
    {
        DialogosDePrueba d(dir.filePath("impreso.pdf"));
        v->pedirImprimir();
    }
    EXPECT_TRUE(leer(dir.filePath("impreso.pdf")).startsWith("%PDF"));
    {
        // Both dialogs are rejected: no file is written and no message is shown.
        DialogosDePrueba d(dir.filePath("cancelado.pdf"), false);
        v->pedirGuardarPdf();
        v->pedirImprimir();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("cancelado.pdf")));
    EXPECT_TRUE(mensajes.vistos.empty());
    v->close();
}

TEST_F(PruebaInforme, UnErrorAlIniciarNoAbreVentana) {
    // A template that does not exist makes iniciar throw, leaving neither a viewer nor a report
    // behind.
    inf.setArchivoInforme(dir.filePath("NoEsta.rpt"));
    EXPECT_THROW(inf.iniciar(), ErrorApp);
    EXPECT_EQ(inf.visor(), nullptr);
    EXPECT_EQ(inf.ultimoInforme(), nullptr);
}

// A new viewer stands a step from the last one open, goes back to the
// corner when it would leave the screen, and never takes the place of an
// open one; the first is centred.
TEST(LugarVisor, JuntoAlUltimoSinTaparOtro) {
    // With a 1280x1024 screen and a 900x720 viewer, centring gives (190, 152) and each step adds
    // 32 to both coordinates. From (380, 304) a step would reach x 412, and 412 + 900 passes 1280,
    // so the corner (0, 0) is used. The last case steps from (100, 100), the last entry of
    // ocupados, to give (132, 132).
    const QRect pantalla(0, 0, 1280, 1024);
    const QSize t(900, 720);
    struct Caso {
        std::vector<QPoint> ocupados;
        QPoint lugar;
    };
    const std::vector<Caso> casos = {
        {{}, {190, 152}},
        {{{190, 152}}, {222, 184}},
        {{{190, 152}, {222, 184}}, {254, 216}},
        {{{380, 304}}, {0, 0}},              // would leave the screen: the corner
        {{{0, 0}, {380, 304}}, {32, 32}},    // the corner is taken: a step from it
        {{{222, 184}, {100, 100}}, {132, 132}},
    };
    for (const Caso& c : casos) EXPECT_EQ(informe::lugarVisor(t, pantalla, c.ocupados), c.lugar) << c.ocupados.size();
    // A viewer larger than the screen goes to the corner.
    EXPECT_EQ(informe::lugarVisor(QSize(1400, 1100), pantalla, {}), QPoint(0, 0));
}

// Two runs give two viewers, one beside the other; Esc closes a viewer.
TEST_F(PruebaInforme, DosVisoresNoSeTapanYEscCierra) {
    for (int i = 0; i < 10; ++i) vaca("A", QString("ES%1").arg(i), "2026", i);
    plantilla(kLista);
    inf.iniciar();
    // QPointer turns null when its viewer is deleted, which shows whether Esc destroyed it.
    QPointer<informe::VisorInforme> primero = inf.visor();
    inf.iniciar();
    QPointer<informe::VisorInforme> segundo = inf.visor();
    ASSERT_TRUE(primero && segundo);
    EXPECT_NE(primero->pos(), segundo->pos());
    EXPECT_TRUE(primero->isVisible());

    QTest::keyClick(segundo, Qt::Key_Escape);
    QApplication::processEvents();
    // Runs the deferred deletions now, so a viewer closed by Esc is already gone when the pointer
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(segundo.isNull());
    ASSERT_FALSE(primero.isNull());
    EXPECT_TRUE(primero->isVisible());
    primero->close();
}
