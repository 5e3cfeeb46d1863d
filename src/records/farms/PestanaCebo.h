#pragma once
#include "records/farms/ParteGanadero.h"

class IconoBusDato;
class QLineEdit;
class QTableWidget;

// The " Cebo " tab: the farm's fattening animals, for the reference year
// of the year box or for every year.
class PestanaCebo : public ParteGanadero {
public:
    explicit PestanaCebo(Ganaderos& ventana);

    QTableWidget* GridCebo;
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
};
