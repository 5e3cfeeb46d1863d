#pragma once
#include "db/Database.h"

#include <QString>

// Work done at every successful login: the scratch and backup folders, the
// schema mark of the database opened, and the repairs that bring older
// database files up to date. Every step may fail without a message and
// without stopping the ones after it; a second run changes nothing.
namespace limpieza {

// The leading number of a schema mark ("309", "310b" -> 310, "" -> 0).
int valorMarca(const QString& marca);

// Raises the mark Version_<indiceBase> to "309" when it is below that.
void actualizarMarcaEsquema(int indiceBase);

// The thirteen repairs of old data and older schemas.
void repararBaseDatos(db::Database& base);

// All of the above, in order, for the database button `indiceBase`
// (0 collective, 1 personal).
void LimpiezaInicioSesion(db::Database& base, int indiceBase);

}  // namespace limpieza
