#pragma once
#include "shell/selector/Consulta.h"
#include "shell/selector/Eleccion.h"
#include "ui/Formularios.h"

#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

class ModeloSelector;
class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolBar;
class QTableView;

// The record selector: a grid over the selector's reader (RsSelector), a
// filter box over each shown column, and the grouping of the rows. Enter in
// a box runs the list's own statement again with the filter; a double click
// or Enter on a row picks it; Esc leaves with ResultadoDialogo 27.
// MostrarSelector opens the reader and shows the window.
class Selector : public QDialog, public ui::Ventana {
public:
    static constexpr int kCajas = 17;

    Selector();
    void alCargar() override;     // ResultadoDialogo = 0, VerBajas off
    void alDescargar() override;  // empties the boxes; the grid lets go of the reader

    // Lays out the grid for the kind over the open reader and builds the
    // filter boxes. granja is the caller's farm; the pick goes to *eleccion.
    void EstablecerBusqueda(const DescriptorSelector& descriptor, std::optional<std::int64_t> granja,
                            std::optional<Eleccion>* eleccion);
    // Enter in a box, the toolbar button: the list's statement again with the filter.
    void AplicarFiltro();
    // The grid's grouping columns; the rows are read again in that grouping.
    void agruparPor(std::vector<int> columnas);
    // The pick of the row on a line of the grid; on a group heading it
    // folds or unfolds the group instead.
    void elegir(const QModelIndex& indice);
    void plegar(int linea);
    void pulsarBotonFiltro(bool pulsado);

    ModeloSelector* modelo() const { return modelo_; }
    const std::vector<int>& agrupacion() const { return agrupacion_; }

    QToolBar* BarraHerr;
    QAction* BotonFiltro;
    std::vector<QLabel*> ET_Estandar;
    std::vector<QLineEdit*> CTexto;
    QTableView* GridSelector;
    QWidget* AreaAgrupacion;
    bool VerBajas = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void reject() override;  // the close box: nothing chosen, ResultadoDialogo as it was
    void resizeEvent(QResizeEvent* evento) override;

private:
    void ConsultarSelector(const std::vector<int>& agrupacion);
    void CrearFiltros();
    void ensancharAlContenido();
    void colocarVentana(int anchoMinimo);
    void colocarFiltros();
    void mostrarAgrupacion();
    void alInsertarLineas(const QModelIndex& padre, int desde, int hasta);
    int primeraColumnaVisible() const;
    void menuCabecera(const QPoint& punto);
    void salirConEsc();
    void cerrar(int resultado);

    const DescriptorSelector* descriptor_ = nullptr;
    std::optional<std::int64_t> granjaFiltro_;
    std::optional<Eleccion>* eleccion_ = nullptr;
    std::vector<int> agrupacion_;
    ModeloSelector* modelo_ = nullptr;
    QWidget* filtros_;
    QHBoxLayout* capasAgrupacion_;
};
