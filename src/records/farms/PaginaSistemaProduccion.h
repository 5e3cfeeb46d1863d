#pragma once
#include "records/farms/ParteGanadero.h"

class NotaGanadero;
class QLineEdit;
class QTableWidget;

// The " Manejo " page "Sistema de Producción": the farm's summary, one line
// per breeding-period year, worked out each time the page is shown (with the
// progress window), and the one value it stores, the year's type, typed in a
// one-cell editor over its cell (Enter stores it; Esc, Tab or a click
// elsewhere drop it). The note as on the other pages.
class PaginaSistemaProduccion : public ParteGanadero {
public:
    explicit PaginaSistemaProduccion(Ganaderos& ventana);

    QTableWidget* GridSP;
    QLineEdit* Ct_TipoSP;
    NotaGanadero* nota;

    void prepararVentana() override { PrepararGridSP(); }
    void cargarPagina() override { CargarSistemaProduccion(); }

    void PrepararGridSP();
    void CargarSistemaProduccion();
    void EditarTipo(int linea);  // lines from 1; nothing on the empty line
    void Guardar();
    void Cancelar();
    QString celda(int linea, int columna) const;
    int lineas() const;  // 1 for the empty line

private:
    void cerrarEditor();
    void confirmarTipo();
    int lineaTipo_ = 0;
};
