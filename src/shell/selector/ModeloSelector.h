#pragma once
#include "db/Recordset.h"
#include "shell/selector/Descriptores.h"

#include <QAbstractTableModel>
#include <optional>
#include <vector>

// The rows of the selector's reader for a grid, read as the grid scrolls
// (canFetchMore / fetchMore), never all at once.
//
// With grouping columns the grid is the grouped view: before the rows of
// each group stands a heading line with the group's value, one level per
// grouping column. A group is a run of rows, one after the other, whose
// values in that column are equal (ignoring case), so the statement's order
// must keep them together (see sentenciaLista). A folded group hides its
// lines. Every line is appended at the end, so reading more never moves a
// line already shown.
class ModeloSelector : public QAbstractTableModel {
public:
    explicit ModeloSelector(const ListaSelector& lista, QObject* padre = nullptr);

    // Shows the rows of the reader, which must outlive its use here; reads
    // the first batch at once.
    void enlazar(db::Recordset* lector, std::vector<int> agrupacion);
    // Forgets the reader; the lines read so far stay.
    void soltar();

    const std::vector<int>& agrupacion() const { return agrupacion_; }
    int filasLeidas() const { return static_cast<int>(filas_.size()); }
    // The row of the list on a line; nothing on a heading.
    std::optional<int> fila(int linea) const;
    db::Row filaCompleta(int fila) const;

    // Group headings.
    struct Grupo {
        int nivel = 0;
        QString clave;       // the value shown in the heading
        int fin = 0;         // one past its last line (grows while the group is open)
        int padre = -1;      // the group it lies in
        bool plegado = false;
    };
    const Grupo* grupo(int linea) const;
    // Folds or unfolds the group headed at a line (its lines are then
    // hidden or shown by the grid, see oculta).
    void plegar(int linea, bool plegado);
    // Whether a line lies inside a folded group.
    bool oculta(int linea) const;

    static constexpr int kLote = 256;  // rows read per fetch

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    QStringList claves(const std::vector<db::Value>& valores) const;
    int lineasNuevas(const std::vector<std::vector<db::Value>>& nuevas) const;
    void anadir(std::vector<db::Value> valores);
    QString textoValor(const db::Value& v, int columna) const;

    const ListaSelector& lista_;
    db::Recordset* lector_ = nullptr;
    QStringList nombres_;
    std::vector<std::vector<db::Value>> filas_;
    std::vector<int> agrupacion_;
    std::vector<int> lineas_;    // per line: the row (>= 0) or -(group + 1)
    std::vector<int> padreDe_;   // per line: the group it lies in, -1 for none
    std::vector<Grupo> grupos_;
    std::vector<int> abiertos_;  // the last group of each level
};
