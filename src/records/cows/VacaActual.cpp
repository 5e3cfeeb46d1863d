#include "records/cows/VacaActual.h"

#include "records/cows/CamposVaca.h"
#include "records/cows/Vacas.h"

#include <QLabel>

std::optional<DatosVacaActual> VacaActual() {
    if (!ui::cargado<Vacas>()) return std::nullopt;
    const Vacas& w = ui::formulario<Vacas>();
    DatosVacaActual d;
    d.codigo = w.texto(kCodigo);
    d.anioRefBaja = w.texto(kAnioRef);
    d.nombreC = w.texto(kNombreC);
    d.crotal = w.texto(kCrotal);
    d.fechaCompra = w.texto(kFechaCompra);
    d.fechaBaja = w.texto(kFechaBaja);
    d.fechaDesecho = w.texto(kFechaDesecho);
    d.ganadero = w.Et_Ganadero[0]->text();
    d.nombreGanadero = w.Et_Ganadero[1]->text();
    d.localidad = w.Et_Ganadero[2]->text();
    return d;
}
