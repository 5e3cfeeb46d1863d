/*
 * Edits the lines that belong to one record in a grid, with a row of input controls above it.
 * Lines are numbered from 1, row 0 stands for the heading, and grid row fila-1 holds line fila.
 * leer fills the grid from the table rows selected by the owner's values (Dueno), or from Lineas
 * when the lines are fixed. Insert, Enter or a double click opens the input row, and Enter in the
 * row runs Confirmar: it checks, writes the line into the grid, and Guardar replaces the owner's
 * stored rows with the grid's lines in one transaction before the grid is read again. abierta_,
 * FilaEdicion and leida_ carry the state between these calls.
 */
#include "shell/familias/EditorAnual.h"

#include "Convert.h"
#include "ErrorApp.h"
#include "shell/Modulo.h"
#include "shell/familias/AnchoColumnas.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FechaTecleada.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/Listas.h"
#include "shell/familias/MarcaLinea.h"
#include "shell/familias/RejillaLineas.h"
#include "shell/familias/SeleccionarTexto.h"
#include "ui/HandlerTrap.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

bool esEntero(const QString& texto) {
    // At most 18 digits, so any match fits in a long long and toLongLong cannot overflow.
    static const QRegularExpression entero(QStringLiteral("^-?[0-9]{1,18}$"));
    return entero.match(texto).hasMatch();
}

QString joinCondiciones(const QStringList& columnas) {
    QStringList partes;
    // With two columns this gives "c1 = ? AND c2 = ?", each name quoted by db::quoteIdent; an
    // empty list gives an empty string.
    for (const QString& c : columnas) partes << db::quoteIdent(c) + QStringLiteral(" = ?");
    return partes.join(QStringLiteral(" AND "));
}

}  // namespace

db::Value valorGuardado(ValorCelda valor, const QString& texto) {
    // Blank or whitespace-only text is stored as NULL, whatever the kind of value.
    if (texto.trimmed().isEmpty()) return db::null;
    switch (valor) {
        case ValorCelda::Texto:
        case ValorCelda::TextoFecha: return texto;
        case ValorCelda::Entero:
            // "12" is stored as the number 12; "1.5" does not match and is stored as the text
            // typed.
            if (esEntero(texto.trimmed())) return static_cast<long long>(texto.trimmed().toLongLong());
            return texto;
        case ValorCelda::Numero: {
            const auto n = conv::aNumero(texto.trimmed());
            // Text conv::aNumero cannot read becomes NULL, which lineaAdmitida uses to refuse the
            // line.
            return n ? db::Value(*n) : db::Value(db::null);
        }
        // The date typed is stored in ISO form; textoCelda turns it back for display.
        case ValorCelda::Fecha: return db::textOrNull(conv::fechaAIso(texto));
    }
    // Reached only for a value outside the enumeration.
    return db::null;
}

QString textoCelda(ValorCelda valor, const db::Value& guardado) {
    const QString texto = guardado.toText();
    // TextoFecha is stored as typed, but shown in the program's date format whenever it reads as a
    // date.
    if (valor == ValorCelda::TextoFecha) {
        const auto fecha = conv::leerFecha(texto);
        return fecha ? conv::textoFecha(*fecha) : texto;
    }
    if (valor != ValorCelda::Fecha) return texto;
    // ISO text becomes a shown date; stored text that does not convert is shown as it is.
    const QString fecha = conv::isoAFecha(texto);
    return fecha.isEmpty() ? texto : fecha;
}

ColumnaAnual columnaOculta() {
    ColumnaAnual c;
    // With no input crearFila builds no control, only a spacer when the column has a width.
    c.entrada = Entrada::Ninguna;
    return c;
}

ColumnaAnual columnaCaja(const QString& titulo, int ancho, const QString& campo, ValorCelda valor,
                         std::optional<ui::FiltroTexto> filtro, int longitud) {
    ColumnaAnual c;
    c.titulo = titulo;
    c.ancho = ancho;
    c.campo = campo;
    c.valor = valor;
    c.filtro = filtro;
    c.longitud = longitud;
    return c;
}

ColumnaAnual columnaLista(const QString& titulo, int ancho, const QString& campo, const QStringList& elementos,
                          bool editable) {
    ColumnaAnual c;
    c.titulo = titulo;
    c.ancho = ancho;
    c.campo = campo;
    c.entrada = editable ? Entrada::ListaEditable : Entrada::Lista;
    c.elementos = elementos;
    return c;
}

QString AvisoAnual::con(const QString& clave) const {
    // Only a text containing %1 is filled in: "Año %1 repetido" with "2021" gives "Año 2021
    // repetido".
    return texto.contains(QLatin1String("%1")) ? texto.arg(clave) : texto;
}

EditorAnual::EditorAnual(MiembroAnual miembro, QWidget* padre) : QWidget(padre), m_(std::move(miembro)) {
    Rejilla = rejillaLineas(this);
    // One grid column per ColumnaAnual; entradas_ and huecosFila_ keep the same indexes.
    Rejilla->setColumnCount(static_cast<int>(m_.columnas.size()));
    // The input row scrolls sideways with the grid, so that each control
    // stays over its column however wide the columns are.
    Rejilla->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The row has no parent yet; setWidget below makes the scroll area its owner.
    fila_ = new QWidget;
    crearFila(fila_);
    marcoFila_ = new QScrollArea(this);
    marcoFila_->setFrameShape(QFrame::NoFrame);
    // The row's own width is ignored so a wide row does not widen the window; its height is fixed
    // by ajustarFila.
    marcoFila_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    marcoFila_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    marcoFila_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    marcoFila_->setWidget(fila_);
    // The two bars follow each other both ways; setting the same value emits nothing, so they do
    // not loop.
    connect(Rejilla->horizontalScrollBar(), &QScrollBar::valueChanged, marcoFila_->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(marcoFila_->horizontalScrollBar(), &QScrollBar::valueChanged, Rejilla->horizontalScrollBar(),
            &QScrollBar::setValue);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(marcoFila_);
    layout->addWidget(Rejilla);
    instalarEventos();
    // The grid starts with its single empty line and the input row closed.
    Iniciar();
    Activar(false);
}

// The row's controls stand side by side, each as wide as the column it edits.
void EditorAnual::crearFila(QWidget* fila) {
    auto* layout = new QHBoxLayout(fila);
    // The left margin equals the grid's frame so the first control stands over the first column.
    layout->setContentsMargins(Rejilla->frameWidth(), 0, 0, 0);
    layout->setSpacing(0);
    for (const ColumnaAnual& c : m_.columnas) {
        const int ancho = ui::twips(c.ancho);
        QWidget* control = nullptr;
        if (c.entrada == Entrada::Caja) {
            auto* caja = new QLineEdit(fila);
            // A length of 0 sets no limit.
            if (c.longitud > 0) caja->setMaxLength(c.longitud);
            if (c.filtro) FiltroTeclas(caja, *c.filtro);
            SeleccionarTexto(caja);
            control = caja;
        } else if (c.entrada == Entrada::Lista || c.entrada == Entrada::ListaEditable) {
            QComboBox* lista = listaFija(fila, c.elementos, c.entrada == Entrada::ListaEditable);
            if (lista->isEditable() && c.filtro) FiltroTeclas(lista, *c.filtro);
            // Delete empties only a non-editable list; in an editable one the key keeps editing
            // the text.
            if (!lista->isEditable()) BorrarEleccion(lista);
            control = lista;
        }
        entradas_.push_back(control);
        // A zero-width column gets a hidden control and a null slot, keeping huecosFila_ aligned
        // with the columns.
        if (ancho == 0) {
            if (control) control->hide();
            huecosFila_.push_back(nullptr);
            continue;
        }
        // A column without a control still gets an empty widget of its width so the following
        // controls stay over their columns.
        QWidget* hueco = control ? control : new QWidget(fila);
        hueco->setFixedWidth(ancho);
        layout->addWidget(hueco);
        huecosFila_.push_back(hueco);
    }
    // As far right as the grid's lines go, beside its vertical scroll bar.
    layout->addSpacing(Rejilla->verticalScrollBar()->sizeHint().width() + Rejilla->frameWidth());
    layout->addStretch(1);
}

void EditorAnual::instalarEventos() {
    for (QWidget* control : entradas_) {
        if (!control) continue;
        // An editable list's line edit gets the keys itself, so it needs the filter too.
        manejadores_.alEvento(control, [this](QEvent* e) { return teclaFila(e); });
        if (auto* lista = qobject_cast<QComboBox*>(control); lista && lista->lineEdit())
            manejadores_.alEvento(lista->lineEdit(), [this](QEvent* e) { return teclaFila(e); });
    }
    manejadores_.alEvento(Rejilla, [this](QEvent* e) {
        // Moving into the grid closes an open row: with abandonarAlEnfocar the line is dropped and
        // the grid reloaded, otherwise the controls are only disabled.
        if (e->type() == QEvent::FocusIn && abierta_) {
            if (m_.abandonarAlEnfocar) Abandonar();
            else Activar(false);
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(e)->key()) {
            // Insert, Delete and Enter are consumed so the grid does not act on them as well.
            case Qt::Key_Insert: NuevaLinea(); return true;
            case Qt::Key_Delete: BorrarLinea(); return true;
            case Qt::Key_Return:
            case Qt::Key_Enter: AbrirLinea(filaActual()); return true;
            default: return false;
        }
    });
    // The grid's 0-based row becomes a line number.
    connect(Rejilla, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { AbrirLinea(r + 1); });
}

// Enter commits and Esc drops the line from any control of the row.
bool EditorAnual::teclaFila(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is always consumed; alEscribir runs only after a line was accepted.
            if (Confirmar() && alEscribir) alEscribir();
            return true;
        case Qt::Key_Escape: Abandonar(); return true;
        default:
            // Any key that produces text, or Delete, counts as typing; Tab and Backtab are left
            // out even though they produce text. The key still goes on to the control.
            if (alEscribir && (!k->text().isEmpty() || k->key() == Qt::Key_Delete) && k->key() != Qt::Key_Tab &&
                k->key() != Qt::Key_Backtab)
                alEscribir();
            return false;
    }
}

int EditorAnual::Rows() const { return Rejilla->rowCount() + 1; }

QString EditorAnual::celda(int fila, int columna) const {
    // Row 0 yields the column's title instead of a cell.
    if (fila == 0) return m_.columnas.at(static_cast<size_t>(columna)).titulo;
    const QTableWidgetItem* item = Rejilla->item(fila - 1, columna);
    return item ? item->text() : QString();
}

bool EditorAnual::lineaVacia(int fila) const {
    // With a key column a line is empty exactly when its key cell is; otherwise only the columns
    // stored in the table are looked at.
    if (m_.columnaClave >= 0) return celda(fila, m_.columnaClave).isEmpty();
    for (int c = 0; c < static_cast<int>(m_.columnas.size()); ++c)
        if (!m_.columnas[c].campo.isEmpty() && !celda(fila, c).isEmpty()) return false;
    return true;
}

int EditorAnual::filaActual() const { return Rejilla->currentRow() >= 0 ? Rejilla->currentRow() + 1 : 1; }

void EditorAnual::ponerFilaActual(int fila) { Rejilla->setCurrentCell(fila - 1, 0); }

void EditorAnual::ponerCelda(int fila, int columna, const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    // A new item each time replaces the cell's old one and takes the column's alignment.
    item->setTextAlignment(m_.columnas.at(static_cast<size_t>(columna)).alineacion);
    Rejilla->setItem(fila - 1, columna, item);
}

void EditorAnual::Iniciar() {
    Rejilla->clearContents();
    // The grid keeps at least one row, so Rows() is never below 2.
    Rejilla->setRowCount(1);
    QStringList titulos;
    for (int c = 0; c < static_cast<int>(m_.columnas.size()); ++c) {
        const ColumnaAnual& col = m_.columnas[c];
        titulos << col.titulo;
        Rejilla->setColumnWidth(c, ui::twips(col.ancho));
        // A column of width 0 is hidden.
        Rejilla->setColumnHidden(c, col.ancho == 0);
        ponerCelda(1, c, {});
    }
    Rejilla->setHorizontalHeaderLabels(titulos);
    ajustarAnchos();
}

// Each shown column as wide as its heading, a date, its list's items and its
// lines need; the input row's control above it follows.
void EditorAnual::ajustarAnchos() {
    for (int c = 0; c < static_cast<int>(m_.columnas.size()); ++c) {
        const ColumnaAnual& col = m_.columnas[c];
        if (col.ancho == 0) continue;
        QStringList muestras = col.elementos;
        if (col.valor == ValorCelda::Fecha || col.valor == ValorCelda::TextoFecha) muestras << muestraFecha();
        const int ancho = anchoNecesario(Rejilla, c, ui::twips(col.ancho), muestras);
        Rejilla->setColumnWidth(c, ancho);
        if (QWidget* hueco = huecosFila_.at(static_cast<size_t>(c))) hueco->setFixedWidth(ancho);
    }
    ajustarFila();
}

// The row's frame as high as the row's controls shown (none: no height).
void EditorAnual::ajustarFila() {
    fila_->adjustSize();
    marcoFila_->setFixedHeight(fila_->sizeHint().height());
    marcoFila_->horizontalScrollBar()->setValue(Rejilla->horizontalScrollBar()->value());
}

QString EditorAnual::condicionFilas() const {
    const QString dueno = joinCondiciones(m_.dueno);
    // The member's condition is parenthesized so an OR inside it stays bound to itself.
    return m_.condicion.isEmpty() ? dueno : dueno + QStringLiteral(" AND (") + m_.condicion + QLatin1Char(')');
}

db::Params EditorAnual::valoresDueno() const {
    // Dueno returns the owner values first and then the extras; the count must match both lists.
    db::Params valores = Dueno ? Dueno() : db::Params{};
    if (valores.size() != static_cast<size_t>(m_.dueno.size() + m_.duenoExtra.size()))
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("Faltan los datos del registro de las líneas"));
    // Only the owner values, not the extras, must be non-null and non-blank, since they select the
    // rows.
    for (int i = 0; i < m_.dueno.size(); ++i)
        if (valores[i].isNull() || valores[i].toText().trimmed().isEmpty())
            throw ErrorApp(errores::kErrorInterno, QStringLiteral("No hay ningún registro al que pertenezcan las líneas"));
    return valores;
}

void EditorAnual::leer() {
    Iniciar();
    // If the read throws midway, leida_ stays false and Guardar refuses.
    leida_ = false;  // until every stored line is in the grid
    db::Params dueno = valoresDueno();
    // Only the owner values are bound to the condition's placeholders; the extras are cut off.
    dueno.resize(static_cast<size_t>(m_.dueno.size()));
    if (m_.lineasFijas) {
        const std::vector<QStringList> lineas = Lineas ? Lineas() : std::vector<QStringList>{};
        // Fixed lines still leave one row when Lineas gives none.
        Rejilla->setRowCount(std::max(1, static_cast<int>(lineas.size())));
        for (int fila = 1; fila <= static_cast<int>(lineas.size()); ++fila)
            for (int c = 0; c < static_cast<int>(m_.columnas.size()); ++c)
                ponerCelda(fila, c, lineas[fila - 1].value(c));
        ajustarAnchos();
        leida_ = true;
        return;
    }
    QStringList campos;
    std::vector<int> columnas;
    // Only columns with a field are selected; columnas maps result position to grid column.
    for (int c = 0; c < static_cast<int>(m_.columnas.size()); ++c)
        if (!m_.columnas[c].campo.isEmpty()) {
            campos << db::quoteIdent(m_.columnas[c].campo);
            columnas.push_back(c);
        }
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                      .arg(campos.join(QLatin1Char(',')), db::quoteIdent(m_.tabla), condicionFilas());
    if (!m_.orden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + m_.orden;
    int linea = 1;
    for (const auto& r : Conexion().query(sql, dueno)) {
        // The first result uses the row Iniciar left; each later result adds a row.
        if (linea > 1) Rejilla->setRowCount(linea);
        // Every cell of the row gets an aligned item first, so columns without a field are empty,
        // not missing.
        for (int c = 0; c < static_cast<int>(m_.columnas.size()); ++c) ponerCelda(linea, c, {});
        for (size_t i = 0; i < columnas.size(); ++i)
            ponerCelda(linea, columnas[i], textoCelda(m_.columnas[columnas[i]].valor, r.value(static_cast<int>(i))));
        ++linea;
    }
    ajustarAnchos();
    leida_ = true;
}

bool EditorAnual::Cargar() {
    // An open line would be written into the lines of what is loaded now.
    if (abierta_) {
        LimpiarLinea();
        Activar(false);
    }
    // False when leer threw; ui::atrapar has shown the error.
    return ui::atrapar([this] { leer(); });
}

// After a failed save: the grid shows the table again, the open line keeps its mark.
void EditorAnual::restaurar() {
    try {
        leer();
    } catch (...) {
        return;  // the save's own error is the one shown
    }
    // The mark is put back only while the edited line is still within the grid.
    if (abierta_ && FilaEdicion > 0 && FilaEdicion < Rows()) pintar(FilaEdicion);
}

void EditorAnual::Guardar() {
    // The save replaces the owner's rows with the grid: never with a grid
    // whose stored lines could not be read.
    if (!leida_)
        throw ErrorApp(errores::kErrorInterno,
                       QStringLiteral("No se han podido leer las líneas guardadas; vuelva a cargar el registro"));
    const db::Params valores = valoresDueno();
    const db::Params dueno(valores.begin(), valores.begin() + m_.dueno.size());
    db::Database& base = Conexion();
    // The delete, the inserts and both hooks are committed together at the end.
    auto tx = base.transaction();
    // The hook runs inside the transaction, before the owner's rows go.
    if (antesDeGuardar) antesDeGuardar(base);
    // Every row of the owner that condicionFilas selects is deleted and then written again from
    // the grid.
    base.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(db::quoteIdent(m_.tabla), condicionFilas()), dueno);
    int escritas = 0;
    for (int fila = 1; fila < Rows(); ++fila) {
        // Empty lines are not stored.
        if (lineaVacia(fila)) continue;
        db::Fields campos;
        int i = 0;
        // Owner and extra values come first, in the order of m_.dueno followed by m_.duenoExtra,
        // as valoresDueno returns them.
        for (const QString& c : m_.dueno + m_.duenoExtra) campos.emplace_back(c, valores[i++]);
        // The lines are numbered afresh, 1, 2, 3 ... with no gaps.
        ++escritas;
        if (!m_.campoLinea.isEmpty()) campos.emplace_back(m_.campoLinea, escritas);
        for (int c = 0; c < static_cast<int>(m_.columnas.size()); ++c)
            if (!m_.columnas[c].campo.isEmpty())
                campos.emplace_back(m_.columnas[c].campo, valorGuardado(m_.columnas[c].valor, celda(fila, c)));
        base.insert(m_.tabla, campos);
    }
    // This hook also runs inside the transaction, after the inserts.
    if (guardarAdemas) guardarAdemas(base);
    tx.commit();
}

void EditorAnual::Activar(bool abrir) {
    abierta_ = abrir;
    for (size_t c = 0; c < entradas_.size(); ++c) {
        if (!entradas_[c]) continue;
        entradas_[c]->setEnabled(abrir);
        // Controls are shown and hidden only with ocultarCerrada, and zero-width columns stay
        // hidden.
        if (m_.ocultarCerrada && m_.columnas[c].ancho > 0) entradas_[c]->setVisible(abrir);
    }
    if (m_.ocultarCerrada) ajustarFila();
}

QLineEdit* EditorAnual::caja(int columna) const { return qobject_cast<QLineEdit*>(entrada(columna)); }
QComboBox* EditorAnual::lista(int columna) const { return qobject_cast<QComboBox*>(entrada(columna)); }

QString EditorAnual::textoEntrada(int columna) const {
    if (QLineEdit* c = caja(columna)) return c->text();
    // A non-editable list with nothing chosen gives empty text rather than its current text.
    if (QComboBox* l = lista(columna)) return l->isEditable() || l->currentIndex() >= 0 ? l->currentText() : QString();
    return {};
}

void EditorAnual::ponerEntrada(int columna, const QString& texto) {
    if (QLineEdit* c = caja(columna)) {
        c->setText(texto);
    } else if (QComboBox* l = lista(columna)) {
        // The text is chosen among the items, and an editable list is also given the text as
        // typed, which need not be an item.
        elegirTexto(l, texto);
        if (l->isEditable()) l->setEditText(texto);
    }
}

void EditorAnual::LimpiarLinea() {
    for (int c = 0; c < static_cast<int>(entradas_.size()); ++c) ponerEntrada(c, {});
    // FilaEdicion 0 stands for a new line.
    FilaEdicion = 0;
}

void EditorAnual::pintar(int fila) { MarcarLinea(Rejilla, fila); }

void EditorAnual::EditarLinea(int fila) {
    for (int c = 0; c < static_cast<int>(entradas_.size()); ++c) ponerEntrada(c, celda(fila, c));
    ponerFilaActual(fila);
    pintar(fila);
    // Confirmar writes back into this line.
    FilaEdicion = fila;
}

// The focus goes to the input of `columna` or, when that one cannot take it
// (no input, a hidden column, disabled), to the next one of the row that can.
void EditorAnual::enfocar(int columna) {
    // A negative column starts at 0; when no later control can take the focus, nothing gets it.
    for (int c = std::max(columna, 0); c < static_cast<int>(entradas_.size()); ++c) {
        QWidget* control = entradas_[c];
        if (control && m_.columnas[c].ancho > 0 && !control->isHidden() && control->isEnabled()) {
            control->setFocus();
            return;
        }
    }
}

bool EditorAnual::NuevaLinea() {
    // Fixed lines take no new line; the call returns false.
    if (m_.lineasFijas) return false;
    return ui::atrapar([this] {
        LimpiarLinea();
        Activar(true);
        QLineEdit* clave = m_.columnaClave >= 0 ? caja(m_.columnaClave) : nullptr;
        // The key box becomes writable for a new line, since AbrirLinea may have left it
        // read-only.
        if (clave) clave->setReadOnly(false);
        if (proponerClave && m_.columnaClave >= 0) {
            ponerEntrada(m_.columnaClave, proponerClave());
            // With a proposed key the focus skips to the column after the key.
            enfocar(m_.columnaClave + 1);
        } else {
            enfocar(std::max(m_.columnaClave, 0));
        }
    });
}

bool EditorAnual::AbrirLinea(int fila) {
    // The heading, lines out of range and empty lines are not opened.
    if (fila < 1 || fila >= Rows() || lineaVacia(fila)) return false;
    return ui::atrapar([&] {
        EditarLinea(fila);
        Activar(true);
        if (QLineEdit* clave = m_.columnaClave >= 0 ? caja(m_.columnaClave) : nullptr)
            clave->setReadOnly(m_.claveFijaAlEditar);
        // kFocoRejilla leaves the focus where it is; a negative columnaFoco means the key column,
        // or the first one.
        if (m_.columnaFoco != kFocoRejilla) enfocar(m_.columnaFoco >= 0 ? m_.columnaFoco : std::max(m_.columnaClave, 0));
    });
}

bool EditorAnual::hayFilaVacia() const {
    for (int c = 0; c < static_cast<int>(entradas_.size()); ++c) {
        const QString texto = textoEntrada(c);
        // A date box of blanks only holds no date, as an empty one.
        if (m_.columnas[c].valor == ValorCelda::Fecha ? !conv::fechaVacia(texto) : !texto.isEmpty()) return false;
    }
    return true;
}

bool EditorAnual::Confirmar() {
    bool hecho = false;
    ui::atrapar([&] {
        if (!abierta_) return;
        // Without a key column, Enter on an input row with every control empty does nothing and
        // the row stays open.
        if (m_.columnaClave < 0 && hayFilaVacia()) return;
        const QString clave = claveEntrada();
        // A line without its key would be skipped by the save and its values
        // lost: it is refused, with the member's text or a plain one.
        if (m_.columnaClave >= 0 && clave.trimmed().isEmpty() && (m_.claveVacia || !hayFilaVacia())) {
            static const AvisoAnual sinClave{QStringLiteral("Debe indicar el año de la línea."), QStringLiteral("Atención")};
            const AvisoAnual& aviso = m_.claveVacia ? *m_.claveVacia : sinClave;
            ui::mensajes().mostrar({aviso.con(clave), aviso.titulo, aviso.icono});
            return;
        }
        if (!lineaAdmitida(clave)) return;
        int destino = FilaEdicion;
        if (destino == 0 || destino >= Rows()) {
            if (Rows() == 2 && lineaVacia(1)) {
                destino = 1;
            } else {
                Rejilla->setRowCount(Rows());
                destino = Rows() - 1;
            }
        }
        for (int c = 0; c < static_cast<int>(m_.columnas.size()); ++c)
            if (entradas_[c]) ponerCelda(destino, c, textoEntrada(c));
        // Without a table the line stays in the grid only, with no save and no reload.
        if (m_.tabla.isEmpty()) {
            LimpiarLinea();
            Activar(false);
            hecho = true;
            return;
        }
        try {
            Guardar();
        } catch (...) {
            // The grid is read again from the table and the error goes on to ui::atrapar; hecho
            // stays false and the row stays open.
            restaurar();
            throw;
        }
        LimpiarLinea();
        Activar(false);
        hecho = true;
        // Reading again shows the lines as stored, renumbered and converted.
        leer();
        if (despuesDeGuardar) despuesDeGuardar();
    });
    return hecho;
}

// The key the open row gives its line: typed, or the line's own when no box edits it.
QString EditorAnual::claveEntrada() const {
    if (m_.columnaClave < 0) return {};
    // A key column without a control: the edited line's own key, or nothing for a new line.
    if (entradas_[m_.columnaClave]) return textoEntrada(m_.columnaClave);
    return FilaEdicion > 0 && FilaEdicion < Rows() ? celda(FilaEdicion, m_.columnaClave) : QString();
}

// The checks of the open row that come after its key is known to be there;
// a refused row stays open with its texts, the focus on what is wrong.
bool EditorAnual::lineaAdmitida(const QString& clave) {
    auto avisar = [](const AvisoAnual& aviso, const QString& valor) {
        ui::mensajes().mostrar({aviso.con(valor), aviso.titulo, aviso.icono});
    };
    // The pattern must match the whole key: "[0-9]{4}" accepts "2021" but not "21".
    if (m_.claveNoValida && !clave.isEmpty() && !m_.formatoClave.isEmpty() &&
        !QRegularExpression(QStringLiteral("^(?:%1)$").arg(m_.formatoClave)).match(clave).hasMatch()) {
        avisar(*m_.claveNoValida, clave);
        enfocar(m_.columnaClave);
        return false;
    }
    // One line per key: neither a new line nor an edited one may take the key of another line.
    if (m_.claveRepetida && !clave.isEmpty())
        for (int fila = 1; fila < Rows(); ++fila)
            if (fila != FilaEdicion && celda(fila, m_.columnaClave) == clave) {
                avisar(*m_.claveRepetida, clave);
                return false;
            }
    for (int c = 0; c < static_cast<int>(m_.columnas.size()); ++c) {
        const ColumnaAnual& col = m_.columnas[c];
        const QString texto = textoEntrada(c);
        if (col.campo.isEmpty()) continue;
        // A typed date is a date or nothing, in every grid.
        if (col.valor == ValorCelda::Fecha && !fechaAdmitida(texto)) {
            RechazarFecha(entradas_[c]);
            return false;
        }
        // A number is refused only when numeroNoValido is set, the text is not blank and
        // valorGuardado cannot read it.
        if (col.valor != ValorCelda::Numero || !m_.numeroNoValido || texto.trimmed().isEmpty() ||
            !valorGuardado(col.valor, texto).isNull())
            continue;
        avisar(*m_.numeroNoValido, col.titulo);
        enfocar(c);
        return false;
    }
    return true;
}

void EditorAnual::Abandonar() {
    LimpiarLinea();
    Activar(false);
    // The grid is loaded again, so it shows what is stored rather than what was being typed.
    Cargar();
    if (despuesDeAbandonar) despuesDeAbandonar();
}

// The owner's stored row with this key, and no other of its rows.
void EditorAnual::borrarGuardada(const QString& clave) {
    const db::Params valores = valoresDueno();
    db::Params condicion(valores.begin(), valores.begin() + m_.dueno.size());
    const ColumnaAnual& col = m_.columnas.at(static_cast<size_t>(m_.columnaClave));
    // The key is converted as a save would store it, so the comparison matches the stored value.
    condicion.push_back(valorGuardado(col.valor, clave));
    Conexion().exec(QStringLiteral("DELETE FROM %1 WHERE %2 AND %3 = ?")
                        .arg(db::quoteIdent(m_.tabla), condicionFilas(), db::quoteIdent(col.campo)),
                    condicion);
}

bool EditorAnual::BorrarLinea() {
    if (m_.lineasFijas) return false;
    bool hecho = false;
    ui::atrapar([&] {
        const int fila = filaActual();
        // In borrarFila mode an empty line is left alone, with no question.
        if (m_.borrarFila && lineaVacia(fila)) return;
        // The question names the cell of columnaPregunta, or else the key.
        const int nombrada = m_.columnaPregunta >= 0 ? m_.columnaPregunta : m_.columnaClave;
        const QString clave = nombrada >= 0 ? celda(fila, nombrada) : QString();
        const AvisoAnual& p = m_.preguntaBorrar;
        if (ui::preguntar(p.con(clave), p.titulo, ui::Botones::SiNo, 0, p.icono) != ui::Respuesta::Si) return;
        // An open row would address lines that move: it closes.
        LimpiarLinea();
        Activar(false);
        if (antesDeBorrar) antesDeBorrar();
        if (m_.borrarFila) {
            // In this mode only the stored row with this key is deleted; the other lines are not
            // rewritten.
            borrarGuardada(celda(fila, m_.columnaClave));
            hecho = true;
            leer();
            if (despuesDeGuardar) despuesDeGuardar();
            return;
        }
        // The last line is not removed but emptied, so the grid keeps its one row.
        if (Rows() > 2) Rejilla->removeRow(fila - 1);
        else Iniciar();
        hecho = true;
        // When despuesDeBorrar is set it takes over from here: nothing is saved and the line
        // counts as deleted.
        if (despuesDeBorrar) {
            despuesDeBorrar();
            return;
        }
        try {
            Guardar();
        } catch (...) {
            // A failed save counts as no deletion; the grid shows the table again and ui::atrapar
            // shows the error.
            hecho = false;
            restaurar();
            throw;
        }
        leer();
        if (despuesDeGuardar) despuesDeGuardar();
    });
    return hecho;
}
