#pragma once
#include "records/farms/ParteGanadero.h"

class IconoBusDato;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The " Cebo " tab: the farm's fattening animals, for the reference year
// of the year box or for every year. "Ficha de Cebo" opens the batch window
// on the current line (or for a new animal on the blank line), as does a
// double click on a line; Delete deletes the current line's animal.
class PestanaCebo : public ParteGanadero {
public:
    explicit PestanaCebo(Ganaderos& ventana);

    QTableWidget* GridCebo;
    QPushButton* B_AnadirCebo;  // "Ficha de Cebo"
    QLineEdit* Ct_Anio;  // the window's CT_Estandar(17), "Año Ref."
    ::IconoBusDato* IconoBusDato;  // " Aceptar año de referencia": every year when the box has no year

    void prepararVentana() override { PrepararGridCebo(); }
    void cargarGanadero() override { CargarCebos(); }

    void PrepararGridCebo();
    // Fills the grid; an error is shown and the grid keeps what it held.
    void CargarCebos();
    QString celda(int linea, int columna) const;  // lines from 1

private:
    void intro();
    void abrirFicha(bool nuevoSinLinea);
    void borrar();
    int lineaActual() const;
};
