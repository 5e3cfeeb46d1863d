/*
 * Feeds the grid from the selector's reader in batches of kLote rows and, when grouping columns
 * are set, puts heading lines among the rows as they arrive. lineas_ maps each line to a row index
 * or an encoded group. padreDe_ gives each line's enclosing group. abiertos_ holds the open group
 * of each level, so the next row either continues those groups or closes them. fetchMore counts
 * the new lines first, then announces them and appends them.
 */
#include "shell/selector/ModeloSelector.h"

#include "Convert.h"
#include "ui/HandlerTrap.h"

#include <QFont>

ModeloSelector::ModeloSelector(const ListaSelector& lista, QObject* padre) : QAbstractTableModel(padre), lista_(lista) {}

// The reset clears every line and group. Column names are read only from an open reader; otherwise
// columnCount falls back to the list's columns.
void ModeloSelector::enlazar(db::Recordset* lector, std::vector<int> agrupacion) {
    beginResetModel();
    lector_ = lector;
    agrupacion_ = std::move(agrupacion);
    filas_.clear();
    lineas_.clear();
    padreDe_.clear();
    grupos_.clear();
    abiertos_.clear();
    nombres_.clear();
    if (lector_ && lector_->isOpen())
        for (int i = 0; i < (*lector_)->columnCount(); ++i) nombres_ << (*lector_)->columnName(i);
    endResetModel();
    // Runs after endResetModel, so the first batch arrives as an ordinary row insertion.
    fetchMore({});
}

void ModeloSelector::soltar() { lector_ = nullptr; }

std::optional<int> ModeloSelector::fila(int linea) const {
    if (linea < 0 || linea >= rowCount() || lineas_[static_cast<size_t>(linea)] < 0) return std::nullopt;
    return lineas_[static_cast<size_t>(linea)];
}

db::Row ModeloSelector::filaCompleta(int fila) const { return db::Row(nombres_, filas_.at(static_cast<size_t>(fila))); }

const ModeloSelector::Grupo* ModeloSelector::grupo(int linea) const {
    if (linea < 0 || linea >= rowCount() || lineas_[static_cast<size_t>(linea)] >= 0) return nullptr;
    // Decodes -(group + 1): a line value of -1 is group 0, and -3 is group 2.
    return &grupos_[static_cast<size_t>(-lineas_[static_cast<size_t>(linea)] - 1)];
}

void ModeloSelector::plegar(int linea, bool plegado) {
    if (!grupo(linea)) return;
    // Only the heading's own line is announced as changed; the grid hides or shows its lines
    // through oculta.
    grupos_[static_cast<size_t>(-lineas_[static_cast<size_t>(linea)] - 1)].plegado = plegado;
    emit dataChanged(index(linea, 0), index(linea, 0));
}

bool ModeloSelector::oculta(int linea) const {
    // Walks from the line's group up through its parents, and any folded one hides the line. A
    // heading's entry is its enclosing group, so folding a group keeps its own heading shown.
    for (int g = padreDe_.at(static_cast<size_t>(linea)); g >= 0; g = grupos_[static_cast<size_t>(g)].padre)
        if (grupos_[static_cast<size_t>(g)].plegado) return true;
    return false;
}

int ModeloSelector::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lineas_.size());
}

int ModeloSelector::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return nombres_.isEmpty() ? static_cast<int>(lista_.columnas.size()) : static_cast<int>(nombres_.size());
}

// Dates as day/month/year; the carriage return of the veterinarian column
// as a blank.
QString ModeloSelector::textoValor(const db::Value& v, int columna) const {
    if (columna < static_cast<int>(lista_.columnas.size()) &&
        lista_.columnas[static_cast<size_t>(columna)].tipo == TipoFiltro::Fecha) {
        // When isoAFecha gives an empty text, the raw text is shown instead.
        const QString fecha = conv::isoAFecha(v.toText());
        if (!fecha.isEmpty()) return fecha;
    }
    QString t = v.toText();
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return t;
}

QVariant ModeloSelector::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int linea = index.row();
    if (const auto f = fila(linea)) {
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
        return textoValor(filas_[static_cast<size_t>(*f)][static_cast<size_t>(index.column())], index.column());
    }
    const Grupo* g = grupo(linea);
    if (role == Qt::FontRole) {
        QFont negrita;
        negrita.setBold(true);
        return negrita;
    }
    if (role != Qt::DisplayRole) return {};
    // The same text in every column: the grid spans it over the shown ones.
    // Indented by level, with the mark of a folded or open group.
    const QString titulo = headerData(agrupacion_[static_cast<size_t>(g->nivel)], Qt::Horizontal).toString();
    return QString(g->nivel * 4, QLatin1Char(' ')) + (g->plegado ? QStringLiteral("▸ ") : QStringLiteral("▾ ")) + titulo +
           QStringLiteral(": ") + g->clave;
}

QVariant ModeloSelector::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0) return {};
    // Descriptor titles come first. Columns past them use the reader's own names, and beyond those
    // there is no header.
    if (section < static_cast<int>(lista_.columnas.size())) return lista_.columnas[static_cast<size_t>(section)].titulo;
    return section < nombres_.size() ? nombres_[section] : QVariant();
}

bool ModeloSelector::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && lector_ && lector_->isOpen() && !(*lector_)->eof();
}

void ModeloSelector::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    std::vector<std::vector<db::Value>> nuevas;
    try {
        db::Cursor& c = **lector_;
        for (int n = 0; n < kLote && !c.eof(); ++n, c.next()) {
            std::vector<db::Value> valores(static_cast<size_t>(c.columnCount()));
            for (int i = 0; i < c.columnCount(); ++i) valores[static_cast<size_t>(i)] = c.value(i);
            nuevas.push_back(std::move(valores));
        }
    } catch (const std::exception& e) {
        // The reader failed: keep what was read, and let go of the reader
        // before the error box runs its own event loop.
        lector_ = nullptr;
        ui::MostrarError(e);
    }
    // When a failure comes before any row is read, nothing is inserted. Rows read before a failure
    // are still added.
    if (nuevas.empty()) return;
    const int desde = rowCount();
    // The insert range must be known before anadir runs, so lineasNuevas counts the rows plus the
    // headings they will open.
    beginInsertRows({}, desde, desde + lineasNuevas(nuevas) - 1);
    for (auto& v : nuevas) anadir(std::move(v));
    endInsertRows();
}

QStringList ModeloSelector::claves(const std::vector<db::Value>& valores) const {
    QStringList c;
    for (int columna : agrupacion_) c << textoValor(valores[static_cast<size_t>(columna)], columna);
    return c;
}

// The first level at which a row with these keys leaves the open groups.
static int primerCambio(const QStringList& abiertas, const QStringList& claves) {
    int d = 0;
    while (d < claves.size() && d < abiertas.size() && abiertas[d].compare(claves[d], Qt::CaseInsensitive) == 0) ++d;
    return d;
}

// The lines the rows will take: each row, and a heading for each level
// from the first at which it leaves the open groups.
int ModeloSelector::lineasNuevas(const std::vector<std::vector<db::Value>>& nuevas) const {
    QStringList abiertas;
    for (int g : abiertos_) abiertas << grupos_[static_cast<size_t>(g)].clave;
    int lineas = 0;
    for (const auto& v : nuevas) {
        const QStringList c = claves(v);
        // Each row takes its own line plus one heading per level from the first change. Example:
        // with two grouping columns and the first change at level 1, that is 1 + 2 - 1 = 2 lines.
        lineas += 1 + static_cast<int>(c.size()) - primerCambio(abiertas, c);
        // The row's keys become the open ones for the next row, as anadir will leave them.
        abiertas = c;
    }
    return lineas;
}

void ModeloSelector::anadir(std::vector<db::Value> valores) {
    const QStringList c = claves(valores);
    QStringList abiertas;
    for (int g : abiertos_) abiertas << grupos_[static_cast<size_t>(g)].clave;
    const int d = primerCambio(abiertas, c);
    // Groups this row closes end at the current line count, just before its new headings.
    for (size_t k = static_cast<size_t>(d); k < abiertos_.size(); ++k)
        grupos_[static_cast<size_t>(abiertos_[k])].fin = rowCount();
    abiertos_.resize(static_cast<size_t>(d));
    for (int nivel = d; nivel < c.size(); ++nivel) {
        Grupo g;
        g.nivel = nivel;
        g.clave = c[nivel];
        // Each new level nests in the group opened just above it, and level 0 has no parent.
        g.padre = abiertos_.empty() ? -1 : abiertos_.back();
        padreDe_.push_back(g.padre);
        abiertos_.push_back(static_cast<int>(grupos_.size()));
        lineas_.push_back(-static_cast<int>(grupos_.size()) - 1);
        grupos_.push_back(std::move(g));
    }
    // The row lies in the innermost open group, or in none when there is no grouping.
    padreDe_.push_back(abiertos_.empty() ? -1 : abiertos_.back());
    lineas_.push_back(filasLeidas());
    filas_.push_back(std::move(valores));
    // Every still-open group now reaches past this row, so fin grows as rows join.
    for (int g : abiertos_) grupos_[static_cast<size_t>(g)].fin = rowCount();
}
