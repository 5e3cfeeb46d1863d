/*
 * A modal record picker: a table view over a ModeloSelector bound to the module's RsSelector
 * reader, a strip of filter boxes kept over the columns, and a grouping area with one removable
 * button per grouping column. EstablecerBusqueda must run before the other handlers, because it
 * stores the descriptor, builds the model, sizes the columns and the window, and prepares the
 * boxes; later handlers return early or dereference modelo_ and descriptor_. Filtering and
 * grouping both go through ConsultarSelector, which rebuilds the statement, reopens the reader and
 * rebinds the model. A pick writes ValorDialogo and the caller's Eleccion, then cerrar ends the
 * dialog and unloads the form.
 */
#include "shell/selector/Selector.h"

#include "shell/Modulo.h"
#include "shell/familias/AnchoColumnas.h"
#include "shell/familias/SeleccionarTexto.h"
#include "shell/selector/ModeloSelector.h"
#include "ui/HandlerTrap.h"
#include "ui/KeyFilters.h"
#include "ui/Twips.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Default window height in twips; colocarVentana caps it at the screen's free height less the
// frame.
constexpr int kAltoVentana = 6690;  // twips
// Pixel heights of a filter label and its box; the filter strip is 17 + 19 + 2 = 38 px high.
constexpr int kAltoEtiqueta = 17;
constexpr int kAltoCaja = 19;
// Added to a measured text width in ensancharAlContenido, e.g. a text of 80 px asks for a column
// of 92 px.
constexpr int kMargenCelda = 12;  // what a cell adds around its text
}  // namespace

// Builds the layout from top to bottom: toolbar, filter strip, grouping area, then the grid with
// stretch factor 1 so it takes the spare height. All kCajas label and box pairs are made once here
// and hidden; CrearFiltros later shows the ones over visible columns.
Selector::Selector() {
    setWindowTitle(QStringLiteral(" Selector "));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(2);

    BarraHerr = new QToolBar(this);
    BarraHerr->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The button starts with empty text and is checkable; toggling it runs pulsarBotonFiltro,
    // which sets VerBajas and queries again.
    BotonFiltro = BarraHerr->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QString());
    BotonFiltro->setCheckable(true);
    BotonFiltro->setToolTip(QStringLiteral(" Filtro "));
    connect(BotonFiltro, &QAction::toggled, this, [this](bool pulsado) { pulsarBotonFiltro(pulsado); });
    raiz->addWidget(BarraHerr);

    // Labels and boxes stand over the columns they filter (colocarFiltros).
    filtros_ = new QWidget(this);
    // Fixed height because the labels and boxes are placed by setGeometry in colocarFiltros, not
    // by a layout.
    filtros_->setFixedHeight(kAltoEtiqueta + kAltoCaja + 2);
    for (int i = 0; i < kCajas; ++i) {
        auto* etiqueta = new QLabel(filtros_);
        auto* caja = new QLineEdit(filtros_);
        etiqueta->hide();
        caja->hide();
        // The filter lets Esc in any box reach salirConEsc; Enter in a box is left to
        // returnPressed.
        caja->installEventFilter(this);
        SeleccionarTexto(caja);
        // Enter in any box queries again with the texts of all boxes, not only this one.
        connect(caja, &QLineEdit::returnPressed, this, &Selector::AplicarFiltro);
        ET_Estandar.push_back(etiqueta);
        CTexto.push_back(caja);
    }
    raiz->addWidget(filtros_);

    AreaAgrupacion = new QWidget(this);
    capasAgrupacion_ = new QHBoxLayout(AreaAgrupacion);
    capasAgrupacion_->setContentsMargins(4, 2, 4, 2);
    raiz->addWidget(AreaAgrupacion);

    GridSelector = new QTableView(this);
    GridSelector->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridSelector->setSelectionMode(QAbstractItemView::SingleSelection);
    GridSelector->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridSelector->setWordWrap(false);
    GridSelector->verticalHeader()->hide();
    GridSelector->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep one fixed height: the font height plus 4 px.
    GridSelector->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView* cabecera = GridSelector->horizontalHeader();
    cabecera->setSectionsMovable(false);
    cabecera->setStretchLastSection(false);
    cabecera->setHighlightSections(false);
    // A right click on the header opens menuCabecera, which offers grouping by that column.
    cabecera->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter catch Enter and Esc on the grid before the table view handles them.
    GridSelector->installEventFilter(this);
    connect(GridSelector, &QTableView::doubleClicked, this, &Selector::elegir);
    // A single click only folds or unfolds group headings; a click on a data row selects it
    // without picking it.
    connect(GridSelector, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (modelo_ && modelo_->grupo(i.row())) plegar(i.row());
    });
    // A column resize and a horizontal scroll both move the boxes, so each box stays over its
    // column.
    connect(cabecera, &QHeaderView::sectionResized, this, &Selector::colocarFiltros);
    connect(cabecera, &QHeaderView::customContextMenuRequested, this, &Selector::menuCabecera);
    connect(GridSelector->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Selector::colocarFiltros);
    raiz->addWidget(GridSelector, 1);
    // Starting size only; EstablecerBusqueda resizes and centres the window for each search.
    resize(ui::twips(7770), ui::twips(kAltoVentana));
}

void Selector::alCargar() {
    // Resets the result to 0 on each load; the close box goes through reject, which never writes
    // it, so it stays 0, while Esc sets 27.
    modulo().enlace.ResultadoDialogo = 0;
    VerBajas = false;
}

void Selector::alDescargar() {
    // Empties and hides every box, so the next search starts with no filter and with only the
    // boxes CrearFiltros shows.
    for (int i = 0; i < kCajas; ++i) {
        CTexto[static_cast<size_t>(i)]->clear();
        CTexto[static_cast<size_t>(i)]->hide();
        ET_Estandar[static_cast<size_t>(i)]->clear();
        ET_Estandar[static_cast<size_t>(i)]->hide();
    }
    if (modelo_) modelo_->soltar();
}

void Selector::EstablecerBusqueda(const DescriptorSelector& descriptor, std::optional<std::int64_t> granja,
                                  std::optional<Eleccion>* eleccion) {
    // Only the pointer is kept, so the descriptor has to outlive the dialog's use of it.
    descriptor_ = &descriptor;
    // The caller's farm limits the list only when the descriptor puts the farm in the filter;
    // otherwise no farm is applied.
    granjaFiltro_ = descriptor.granjaEnFiltro ? granja : std::nullopt;
    // Written by elegir on a pick; may be null, in which case only ValorDialogo is set.
    eleccion_ = eleccion;
    agrupacion_ = descriptor.lista->agrupacion;
    setWindowTitle(descriptor.titulo);

    // The previous search's model is deleted before the grid gets the new one.
    delete modelo_;
    modelo_ = new ModeloSelector(*descriptor.lista, this);
    GridSelector->setModel(modelo_);
    // Connected before enlazar, so spans and hidden rows are applied to the rows read during
    // binding as well.
    connect(modelo_, &QAbstractItemModel::rowsInserted, this, &Selector::alInsertarLineas);
    const auto& columnas = descriptor.lista->columnas;
    for (int i = 0; i < static_cast<int>(columnas.size()); ++i) {
        const ColumnaSelector& c = columnas[static_cast<size_t>(i)];
        // The kind's width, or the heading's where that is wider: no heading is cut.
        GridSelector->setColumnWidth(i, std::max(ui::twips(c.ancho), GridSelector->horizontalHeader()->sectionSizeHint(i)));
        GridSelector->setColumnHidden(i, !c.visible);
    }
    // Binds to the reader that is already open, with the list's own grouping.
    modelo_->enlazar(&modulo().area.RsSelector, agrupacion_);
    // Column widths are settled first, because colocarVentana measures the width of the whole
    // grid.
    ensancharAlContenido();
    colocarVentana(ui::twips(descriptor.anchoVentana));
    const bool listaPadres = descriptor.esListaPadres();
    // The filter button is usable only when descriptor.esListaPadres() is true.
    BotonFiltro->setEnabled(listaPadres);
    // Blocks the button's signals until the end of this method, so unchecking it does not fire
    // toggled and run a second query.
    QSignalBlocker sinAviso(BotonFiltro);
    BotonFiltro->setChecked(false);
    BotonFiltro->setText(QString());
    CrearFiltros();
    mostrarAgrupacion();
}

// A column as wide as the texts of the first lines read (group headings
// aside), when they are wider than the kind gives it: an ear tag or a
// sanitary number shows whole.
void Selector::ensancharAlContenido() {
    // Only the first 200 rows are measured; longer texts further down do not widen a column. Group
    // headings are skipped because they span several columns.
    static constexpr int kLineasMedidas = 200;
    const QFontMetrics fm = GridSelector->fontMetrics();
    for (int c = 0; c < modelo_->columnCount(); ++c) {
        if (GridSelector->isColumnHidden(c)) continue;
        int ancho = GridSelector->columnWidth(c);
        // Starts from the current width and only grows it, e.g. 60 px with a longest text of 80 px
        // becomes 92 px.
        for (int linea = 0; linea < std::min(modelo_->rowCount(), kLineasMedidas); ++linea)
            if (!modelo_->grupo(linea))
                ancho = std::max(ancho, fm.horizontalAdvance(modelo_->data(modelo_->index(linea, c)).toString()) + kMargenCelda);
        GridSelector->setColumnWidth(c, ancho);
    }
}

// As wide as the columns need (at least the kind's width), at most the
// screen's free width, and centred on the screen.
void Selector::colocarVentana(int anchoMinimo) {
    const QRect pantalla = screen()->availableGeometry();
    // The size of the window decorations, which are subtracted so the framed window fits on the
    // screen.
    const QSize marco = frameGeometry().size() - size();
    // Width is the larger of anchoMinimo and the grid's full width, capped by the free screen
    // width, e.g. columns of 1500 px on a 1280 px screen with a 16 px frame give 1264.
    const QSize tamano(std::min(std::max(anchoMinimo, anchoRejillaEntera(GridSelector)), pantalla.width() - marco.width()),
                       std::min(ui::twips(kAltoVentana), pantalla.height() - marco.height()));
    resize(tamano);
    // Centres the framed window; with the numbers above the x offset is (1280 - 1264 - 16) / 2 =
    // 0.
    move(pantalla.topLeft() + QPoint((pantalla.width() - tamano.width() - marco.width()) / 2,
                                     (pantalla.height() - tamano.height() - marco.height()) / 2));
}

void Selector::CrearFiltros() {
    // A box is shown only when its column exists in both the descriptor and the model and is
    // visible; columns beyond kCajas get no box.
    const auto& columnas = descriptor_->lista->columnas;
    for (int i = 0; i < kCajas; ++i) {
        QLineEdit* caja = CTexto[static_cast<size_t>(i)];
        QLabel* etiqueta = ET_Estandar[static_cast<size_t>(i)];
        caja->clear();
        // Clears any validator left from the previous search before the column's own filter kind
        // is applied.
        caja->setValidator(nullptr);
        const bool hay = i < static_cast<int>(columnas.size()) && i < modelo_->columnCount();
        const bool visible = hay && columnas[static_cast<size_t>(i)].visible;
        caja->setVisible(visible);
        etiqueta->setVisible(visible);
        if (!hay) continue;
        const ColumnaSelector& c = columnas[static_cast<size_t>(i)];
        etiqueta->setText(c.titulo);
        // Number columns accept comparisons and date columns accept dates; other columns keep
        // plain text.
        if (c.tipo == TipoFiltro::Numero) ui::aplicarFiltro(caja, ui::FiltroTexto::Comparacion);
        else if (c.tipo == TipoFiltro::Fecha) ui::aplicarFiltro(caja, ui::FiltroTexto::Fecha);
    }
    colocarFiltros();
}

// Each box and its label stand over their column, as wide as it.
void Selector::colocarFiltros() {
    // Header signals and resize events can arrive before EstablecerBusqueda has made a model.
    if (!modelo_) return;
    const QHeaderView* cabecera = GridSelector->horizontalHeader();
    // Converts the header's viewport positions into filtros_ coordinates. sectionViewportPosition
    // already includes the horizontal scroll, so the boxes move with the columns.
    const int origen = GridSelector->x() + GridSelector->viewport()->x() - filtros_->x();
    for (int i = 0; i < kCajas && i < modelo_->columnCount(); ++i) {
        const int x = origen + cabecera->sectionViewportPosition(i);
        const int ancho = cabecera->sectionSize(i);
        ET_Estandar[static_cast<size_t>(i)]->setGeometry(x, 0, ancho, kAltoEtiqueta);
        CTexto[static_cast<size_t>(i)]->setGeometry(x, kAltoEtiqueta, ancho, kAltoCaja);
    }
}

void Selector::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // The grid width changes with the window, so the boxes are placed again.
    colocarFiltros();
}

void Selector::AplicarFiltro() {
    // Keeps the current grouping; only the filter texts and VerBajas can differ from the last
    // query.
    ui::atrapar([this] { ConsultarSelector(agrupacion_); });
}

void Selector::agruparPor(std::vector<int> columnas) {
    ui::atrapar([&] {
        // The query runs first, so if it throws, agrupacion_ and the grouping buttons keep their
        // previous state.
        ConsultarSelector(columnas);
        agrupacion_ = std::move(columnas);
        mostrarAgrupacion();
    });
}

// The list's own statement again, with the filter typed in the boxes. A
// filter that is no condition is reported before anything changes.
void Selector::ConsultarSelector(const std::vector<int>& agrupacion) {
    // Nothing to query before EstablecerBusqueda.
    if (!descriptor_) return;
    QStringList textos;
    // Takes the texts of all 17 boxes in box order, hidden ones included, which are empty after
    // CrearFiltros, so that text i matches column i.
    for (QLineEdit* caja : CTexto) textos << caja->text();
    OpcionesConsulta opciones;
    opciones.condicion = DameCondicion(descriptor_->lista->columnas, textos);
    opciones.granja = granjaFiltro_;
    opciones.verBajas = VerBajas;
    opciones.agrupacion = agrupacion;
    const Sentencia s = sentenciaLista(*descriptor_->lista, opciones);
    AreaTrabajo& area = modulo().area;
    // The model lets go of the reader and the old spans are cleared before the reader is reopened,
    // since spans from the old rows would land on the wrong lines.
    modelo_->soltar();
    GridSelector->clearSpans();
    // Records the statement in use in the work area.
    area.CadenaSQL = s.sql;
    area.RsSelector.open(Conexion(), s.sql, s.params);
    modelo_->enlazar(&area.RsSelector, agrupacion);
}

void Selector::pulsarBotonFiltro(bool pulsado) {
    VerBajas = pulsado;
    // The button shows " Accionado " while checked and no text otherwise.
    BotonFiltro->setText(pulsado ? QStringLiteral(" Accionado ") : QString());
    AplicarFiltro();
}

int Selector::primeraColumnaVisible() const {
    for (int c = 0; c < modelo_->columnCount(); ++c)
        if (!GridSelector->isColumnHidden(c)) return c;
    // Falls back to 0 when every column is hidden.
    return 0;
}

// A group heading spans the shown columns; the lines of a folded group
// stay hidden as they are read.
void Selector::alInsertarLineas(const QModelIndex&, int desde, int hasta) {
    const int primera = primeraColumnaVisible();
    for (int linea = desde; linea <= hasta; ++linea) {
        // The span runs from the first shown column to the last column, e.g. with 8 columns and
        // columns 0 and 1 hidden it starts at 2 and covers 6 columns.
        if (modelo_->grupo(linea)) GridSelector->setSpan(linea, primera, 1, modelo_->columnCount() - primera);
        // Rows of a folded group are hidden as soon as they are read.
        if (modelo_->oculta(linea)) GridSelector->setRowHidden(linea, true);
    }
}

void Selector::plegar(int linea) {
    const ModeloSelector::Grupo* g = modelo_->grupo(linea);
    if (!g) return;
    // Toggles the fold and then sets visibility again for every row after the heading up to g->fin
    // (exclusive), as the model reports it.
    modelo_->plegar(linea, !g->plegado);
    for (int l = linea + 1; l < g->fin; ++l) GridSelector->setRowHidden(l, modelo_->oculta(l));
}

// The grouping area: its caption when nothing is grouped, else one button
// per grouping column (a click takes that column out).
void Selector::mostrarAgrupacion() {
    // Removes every item, stretch included, so the area is rebuilt from scratch on each change.
    while (QLayoutItem* item = capasAgrupacion_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();  // the button whose click runs this may still be in its handler
        }
        delete item;
    }
    // The caption appears only when there is no grouping; otherwise one button is added per
    // grouping column, in grouping order.
    if (agrupacion_.empty()) {
        capasAgrupacion_->addWidget(new QLabel(QStringLiteral("Seleccione una columna para realizar la agrupación")));
    }
    for (size_t k = 0; k < agrupacion_.size(); ++k) {
        auto* boton = new QToolButton(AreaAgrupacion);
        boton->setText(modelo_->headerData(agrupacion_[k], Qt::Horizontal).toString() + QStringLiteral("  ✕"));
        boton->setToolTip(QStringLiteral("Quitar la agrupación por esta columna"));
        // Captures the position k: with agrupacion_ {3, 5}, clicking the first button groups by
        // {5} only.
        connect(boton, &QToolButton::clicked, this, [this, k] {
            std::vector<int> resto = agrupacion_;
            resto.erase(resto.begin() + static_cast<std::ptrdiff_t>(k));
            agruparPor(resto);
        });
        capasAgrupacion_->addWidget(boton);
    }
    // The stretch keeps the caption or the buttons to the left.
    capasAgrupacion_->addStretch(1);
}

void Selector::menuCabecera(const QPoint& punto) {
    const int columna = GridSelector->horizontalHeader()->logicalIndexAt(punto);
    // logicalIndexAt gives -1 outside any section; a column that is already grouped gets no menu,
    // so the grouping never holds a column twice.
    if (columna < 0 || std::find(agrupacion_.begin(), agrupacion_.end(), columna) != agrupacion_.end()) return;
    QMenu menu(this);
    const QString titulo = modelo_->headerData(columna, Qt::Horizontal).toString();
    QAction* agrupar = menu.addAction(QStringLiteral("Agrupar por \"%1\"").arg(titulo));
    // exec blocks until the menu closes and returns null when the menu is dismissed without a
    // choice.
    if (menu.exec(GridSelector->horizontalHeader()->mapToGlobal(punto)) != agrupar) return;
    std::vector<int> columnas = agrupacion_;
    // The new column is added at the end of the grouping order.
    columnas.push_back(columna);
    agruparPor(columnas);
}

void Selector::elegir(const QModelIndex& indice) {
    ui::atrapar([&] {
        // An invalid index comes from Enter with no current row.
        if (!modelo_ || !descriptor_ || !indice.isValid()) return;  // no row
        // Maps the grid line to a reader row; group headings have none.
        const auto fila = modelo_->fila(indice.row());
        if (!fila) return;  // a group heading
        Eleccion e = eleccionDe(*descriptor_, modelo_->filaCompleta(*fila));
        // ValorDialogo is written only when the pick carries that value; otherwise it keeps its
        // previous content.
        if (const auto v = e.valor(QStringLiteral("ValorDialogo"))) modulo().enlace.ValorDialogo = *v;
        if (eleccion_) *eleccion_ = std::move(e);
        // Closes as Accepted only after the pick has been stored.
        cerrar(QDialog::Accepted);
    });
}

void Selector::salirConEsc() {
    // 27 is set before closing so the caller can tell Esc apart from the close box.
    modulo().enlace.ResultadoDialogo = 27;
    cerrar(QDialog::Rejected);
}

void Selector::cerrar(int resultado) {
    // done ends the modal loop first; the form is then unloaded.
    QDialog::done(resultado);
    ui::descargar<Selector>();
}

// The close box closes without touching ResultadoDialogo.
void Selector::reject() { cerrar(QDialog::Rejected); }

// Esc wherever the focus is; Enter on the grid picks its current row.
bool Selector::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Esc is consumed wherever it arrives among the filtered widgets, so it never reaches the
        // default dialog handling.
        if (tecla == Qt::Key_Escape) {
            salirConEsc();
            return true;
        }
        // Enter is handled here only for the grid; in the boxes it falls through, and
        // returnPressed runs the filter.
        if (objeto == GridSelector && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            const QModelIndex actual = GridSelector->currentIndex();
            // A heading folds or unfolds; any other line, or no current row, goes to elegir, which
            // ignores an invalid index.
            if (modelo_ && actual.isValid() && modelo_->grupo(actual.row())) plegar(actual.row());
            else elegir(actual);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void Selector::keyPressEvent(QKeyEvent* evento) {
    // Handles Esc from widgets without the event filter, e.g. the toolbar, so it also sets 27
    // instead of reaching QDialog's default reject.
    if (evento->key() == Qt::Key_Escape) salirConEsc();
    else QDialog::keyPressEvent(evento);
}
