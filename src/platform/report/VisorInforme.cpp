/*
 * Shows a generated report on screen page by page, with zoom, printing and PDF export.
 * VisorInforme is a top-level window holding a toolbar and a scroll area around a HojaInforme,
 * which paints one page of the shared report at the current page and scale. Every change of page
 * or zoom goes through HojaInforme::mostrar. Zoom is either a fixed scale or a fit mode, which
 * aplicarZoom recomputes whenever the window is shown or resized. Each new viewer is sized to the
 * screen and placed by lugarVisor so that it does not sit exactly on an earlier viewer.
 */
#include "report/VisorInforme.h"

#include "ui/Formularios.h"
#include "ui/HandlerTrap.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace informe {

namespace {
// The fixed scales, in increasing order as acercar and alejar require. Their positions are also
// their indexes in the zoom combo.
const double kZooms[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
// The "Ancho de página" and "Página completa" entries come right after the six fixed scales, at
// indexes 6 and 7.
constexpr int kZoomAncho = 6;   // combo entries after the fixed scales
constexpr int kZoomPagina = 7;
constexpr int kPasoVisor = 32;  // how far a new viewer stands from the last one

// The viewers open, in the order they were opened.
std::vector<QPointer<VisorInforme>>& visoresAbiertos() {
    // Viewers are held through QPointer, so a viewer that has been deleted turns null and is
    // dropped on the next call.
    static std::vector<QPointer<VisorInforme>> visores;
    std::erase_if(visores, [](const QPointer<VisorInforme>& v) { return v.isNull(); });
    return visores;
}
}  // namespace

QPoint lugarVisor(const QSize& tamano, const QRect& disponible, const std::vector<QPoint>& ocupados) {
    // The first viewer is centred; a window larger than the free area is placed at the area's
    // top-left corner.
    if (ocupados.empty())
        return disponible.topLeft() + QPoint(std::max(0, (disponible.width() - tamano.width()) / 2),
                                             std::max(0, (disponible.height() - tamano.height()) / 2));
    const auto cabe = [&](const QPoint& p) {
        // QRect::right() and bottom() give the last pixel inside the rectangle, hence the +1.
        return p.x() + tamano.width() <= disponible.right() + 1 && p.y() + tamano.height() <= disponible.bottom() + 1;
    };
    const auto libre = [&](const QPoint& p) { return std::find(ocupados.begin(), ocupados.end(), p) == ocupados.end(); };
    // Later viewers cascade from the last one by kPasoVisor, and a position that would run past
    // the area restarts at the top-left corner. With a free area of 1920 by 1040 and a 900 by 720
    // window, a last viewer at (1000, 300) gives (1032, 332). That is too wide, so the next try is
    // (0, 0), then (32, 32) if (0, 0) is taken.
    QPoint p = ocupados.back() + QPoint(kPasoVisor, kPasoVisor);
    // At most one try more than the number of open viewers is made. If no try both fits and is
    // free, the last one is used anyway.
    for (size_t intento = 0; intento <= ocupados.size() && !(cabe(p) && libre(p)); ++intento)
        p = cabe(p) ? p + QPoint(kPasoVisor, kPasoVisor) : disponible.topLeft();
    return p;
}

HojaInforme::HojaInforme(std::shared_ptr<const InformeGenerado> informe, QWidget* padre)
    : QWidget(padre), informe_(std::move(informe)) {
    // paintEvent fills every pixel itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HojaInforme::mostrar(int pagina, double zoom) {
    pagina_ = pagina;
    zoom_ = zoom;
    resize(sizeHint());
    update();
}

QSize HojaInforme::sizeHint() const {
    // documento.tamano is in points, 72 to the inch. At zoom 1 and 96 dpi, an A4 page of 595 by
    // 842 points becomes about 793 by 1123 pixels, plus 8 pixels of border on each side.
    const double pixelesPorPunto = zoom_ * logicalDpiX() / 72.0;
    return (informe_->documento.tamano * pixelesPorPunto).toSize() + QSize(16, 16);
}

void HojaInforme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    const QRectF hoja(8, 8, width() - 16, height() - 16);
    // A translucent rectangle offset by 3 pixels shows as a shadow behind the white sheet.
    p.fillRect(hoja.translated(3, 3), QColor(0, 0, 0, 60));
    p.fillRect(hoja, Qt::white);
    pintarPagina(p, informe_->documento, pagina_, hoja);
}

VisorInforme::VisorInforme(std::shared_ptr<const InformeGenerado> informe, QWidget* padre)
    : QWidget(padre, Qt::Window), informe_(std::move(informe)) {
    // Closing deletes the window, so its QPointer in visoresAbiertos turns null and the list drops
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(informe_->documento.titulo);

    auto* barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* s = style();
    primera_ = accion(QStringLiteral("Primera"), s->standardIcon(QStyle::SP_MediaSkipBackward), Qt::Key_Home, &VisorInforme::primera);
    anterior_ = accion(QStringLiteral("Anterior"), s->standardIcon(QStyle::SP_MediaSeekBackward), Qt::Key_PageUp, &VisorInforme::anterior);
    siguiente_ = accion(QStringLiteral("Siguiente"), s->standardIcon(QStyle::SP_MediaSeekForward), Qt::Key_PageDown, &VisorInforme::siguiente);
    ultima_ = accion(QStringLiteral("Última"), s->standardIcon(QStyle::SP_MediaSkipForward), Qt::Key_End, &VisorInforme::ultima);
    barra->addActions({primera_, anterior_, siguiente_, ultima_});
    etiquetaPagina_ = new QLabel(this);
    etiquetaPagina_->setContentsMargins(8, 0, 8, 0);
    barra->addWidget(etiquetaPagina_);
    barra->addSeparator();
    comboZoom_ = new QComboBox(this);
    for (double z : kZooms) comboZoom_->addItem(QStringLiteral("%1 %").arg(static_cast<int>(z * 100)));
    comboZoom_->addItem(QStringLiteral("Ancho de página"));
    comboZoom_->addItem(QStringLiteral("Página completa"));
    // The combo starts on the page-width entry.
    comboZoom_->setCurrentIndex(kZoomAncho);
    connect(comboZoom_, &QComboBox::activated, this, &VisorInforme::elegirZoom);
    barra->addWidget(comboZoom_);
    // Zoom in and zoom out are added to the window rather than the toolbar, so they work only
    // through their shortcuts.
    addAction(accion(QStringLiteral("Acercar"), {}, QKeySequence::ZoomIn, &VisorInforme::acercar));
    addAction(accion(QStringLiteral("Alejar"), {}, QKeySequence::ZoomOut, &VisorInforme::alejar));
    barra->addSeparator();
    barra->addAction(accion(QStringLiteral("Imprimir"), s->standardIcon(QStyle::SP_FileIcon), QKeySequence::Print, &VisorInforme::pedirImprimir));
    barra->addAction(accion(QStringLiteral("Guardar PDF"), s->standardIcon(QStyle::SP_DialogSaveButton), QKeySequence::Save,
                            &VisorInforme::pedirGuardarPdf));

    // Created without a parent; the scroll area takes ownership in setWidget.
    hoja_ = new HojaInforme(informe_);
    area_ = new QScrollArea(this);
    area_->setWidget(hoja_);
    area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area_->setBackgroundRole(QPalette::Dark);

    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->setSpacing(0);
    caja->addWidget(barra);
    caja->addWidget(area_);
    // irAPagina uses the toolbar actions, the page label and hoja_, so it must run after they are
    // created above.
    irAPagina(0);
    colocar();
}

// The viewer's size, at most the screen's free area, and its place beside
// the viewers already open.
void VisorInforme::colocar() {
    std::vector<QPoint> ocupados;
    // Collects the positions of the viewers already open before this one is added to the list.
    for (const auto& v : visoresAbiertos()) ocupados.push_back(v->pos());
    const QRect disponible = screen()->availableGeometry();
    resize(QSize(900, 720).boundedTo(disponible.size()));
    move(lugarVisor(size(), disponible, ocupados));
    visoresAbiertos().push_back(this);
}

QAction* VisorInforme::accion(const QString& texto, const QIcon& icono, const QKeySequence& tecla,
                              void (VisorInforme::*metodo)()) {
    auto* a = new QAction(icono, texto, this);
    a->setShortcut(tecla);
    // WindowShortcut limits each viewer's shortcuts to its own window when several viewers are
    // open.
    a->setShortcutContext(Qt::WindowShortcut);
    // Each action runs its method through ui::atrapar.
    connect(a, &QAction::triggered, this, [this, metodo] { ui::atrapar([&] { (this->*metodo)(); }); });
    return a;
}

int VisorInforme::paginas() const { return informe_->paginas(); }

void VisorInforme::irAPagina(int pagina) {
    // The page is clamped to the valid range. With no pages the index stays 0 and all four
    // navigation actions are disabled.
    pagina_ = std::clamp(pagina, 0, std::max(paginas() - 1, 0));
    etiquetaPagina_->setText(QStringLiteral("Página %1 de %2").arg(pagina_ + 1).arg(paginas()));
    primera_->setEnabled(pagina_ > 0);
    anterior_->setEnabled(pagina_ > 0);
    siguiente_->setEnabled(pagina_ < paginas() - 1);
    ultima_->setEnabled(pagina_ < paginas() - 1);
    hoja_->mostrar(pagina_, zoom_);
}

void VisorInforme::setZoom(double zoom) {
    ajuste_ = Ajuste::Fijo;
    // Any explicit scale leaves the fit mode. The combo shows the matching fixed entry, or no
    // entry (index -1) for a scale not in kZooms.
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    const auto* fijo = std::find(std::begin(kZooms), std::end(kZooms), zoom_);
    comboZoom_->setCurrentIndex(fijo == std::end(kZooms) ? -1 : static_cast<int>(fijo - std::begin(kZooms)));
    hoja_->mostrar(pagina_, zoom_);
}

void VisorInforme::setAjuste(Ajuste a) {
    ajuste_ = a;
    if (a == Ajuste::AnchoPagina) comboZoom_->setCurrentIndex(kZoomAncho);
    if (a == Ajuste::PaginaCompleta) comboZoom_->setCurrentIndex(kZoomPagina);
    aplicarZoom();
}

void VisorInforme::acercar() {
    // Steps to the next larger fixed scale; the 1e-6 margin stops the current scale from matching
    // itself. From a fitted 1.1 it goes to 1.25, and at 2.0 nothing happens.
    for (double z : kZooms)
        if (z > zoom_ + 1e-6) return setZoom(z);
}

void VisorInforme::alejar() {
    for (auto it = std::rbegin(kZooms); it != std::rend(kZooms); ++it)
        if (*it < zoom_ - 1e-6) return setZoom(*it);
}

void VisorInforme::elegirZoom(int indice) {
    if (indice == kZoomAncho) setAjuste(Ajuste::AnchoPagina);
    else if (indice == kZoomPagina) setAjuste(Ajuste::PaginaCompleta);
    else if (indice >= 0) setZoom(kZooms[indice]);
}

// The scale that fits the page into the visible area, as the fit mode asks.
void VisorInforme::aplicarZoom() {
    if (ajuste_ == Ajuste::Fijo) return;
    // The page size in pixels at zoom 1.
    const QSizeF hoja = informe_->documento.tamano * (hoja_->logicalDpiX() / 72.0);
    // Leaves 20 pixels, more than the 16-pixel border that sizeHint adds around the sheet.
    const QSize visible = area_->viewport()->size() - QSize(20, 20);
    double z = visible.width() / hoja.width();
    // Page width fills the visible width. Full page also limits by height and takes the smaller of
    // the two ratios.
    if (ajuste_ == Ajuste::PaginaCompleta) z = std::min(z, visible.height() / hoja.height());
    // Never below 0.1, the same floor that setZoom applies, even in a tiny window.
    zoom_ = std::max(z, 0.1);
    hoja_->mostrar(pagina_, zoom_);
}

void VisorInforme::keyPressEvent(QKeyEvent* e) {
    // Escape closes the viewer only when pressed without modifiers; other keys go on to QWidget.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) close();
    else QWidget::keyPressEvent(e);
}

void VisorInforme::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Keeps a fit mode fitted as the window changes size.
    aplicarZoom();
}

void VisorInforme::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The viewport has its real size only once the window is shown, so the fit is computed again
    // here.
    aplicarZoom();
}

void VisorInforme::guardarPdf(const QString& ruta) const { escribirPdf(informe_->documento, ruta); }

void VisorInforme::imprimir(QPrinter& impresora, int desde, int hasta) const {
    informe::imprimir(informe_->documento, impresora, desde, hasta);
}

void VisorInforme::pedirImprimir() {
    QPrinter impresora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impresora, this);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    // Pages in the print dialog are numbered from 1.
    dialogo.setMinMax(1, paginas());
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
    if (ui::ejecutarModal(dialogo) != QDialog::Accepted) return;
    const bool rango = impresora.printRange() == QPrinter::PageRange;
    // A chosen range passes the dialog's from and to pages; otherwise both arguments are 0.
    imprimir(impresora, rango ? impresora.fromPage() : 0, rango ? impresora.toPage() : 0);
}

void VisorInforme::pedirGuardarPdf() {
    QString nombre = informe_->documento.titulo.trimmed();
    // A '/' in the title would be read as a directory separator, so it becomes '-'.
    nombre.replace(QLatin1Char('/'), QLatin1Char('-'));
    QFileDialog dialogo(this, QStringLiteral("Guardar como PDF"), QDir::homePath(), QStringLiteral("Documentos PDF (*.pdf)"));
    // Qt's own dialog is used so that the Spanish labels set below take effect; setLabelText has
    // no effect on a native dialog.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("Guardar"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    // Suggests the title as the file name, or "informe.pdf" when the title is empty.
    dialogo.selectFile(nombre.isEmpty() ? QStringLiteral("informe.pdf") : nombre + QStringLiteral(".pdf"));
    // Cancelling, or accepting with no file chosen, writes nothing.
    if (ui::ejecutarModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    guardarPdf(dialogo.selectedFiles().front());
}

}  // namespace informe
