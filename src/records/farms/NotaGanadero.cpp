/*
 * Loads and saves the page's note box through manejo::nota and manejo::guardarNota, using the
 * column in Nombres and the farmer from the ganadero callback.
 */
#include "records/farms/NotaGanadero.h"

#include "records/farms/ManejoAnual.h"
#include "ui/HandlerTrap.h"

#include <QPlainTextEdit>

NotaGanadero::NotaGanadero(QWidget* padre, Nombres nombres)
    : NotaAnual(padre, nombres.caja, nombres.guardar, nombres.cancelar), nombres_(std::move(nombres)) {}

void NotaGanadero::cargar() {
    botones(false);
    ui::atrapar([this] { Nota->setPlainText(manejo::nota(ganadero(), nombres_.columna)); });
}

void NotaGanadero::guardar(db::Database& db) const {
    manejo::guardarNota(db, ganadero(), nombres_.columna, Nota->toPlainText());
}
