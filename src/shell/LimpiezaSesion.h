#pragma once
#include "db/Database.h"

#include <QString>

// Work done at every successful login: the scratch and backup folders, the
// schema mark of the database opened, the missing indexes and the repairs
// that bring older database files up to date. Every step may fail without a message and
// without stopping the ones after it; a second run changes nothing.
namespace limpieza {

// The leading number of a schema mark ("309", "310b" -> 310, "" -> 0).
int valorMarca(const QString& marca);

// Raises the mark Version_<indiceBase> to "309" when it is below that.
void actualizarMarcaEsquema(int indiceBase);

// Makes the indexes of the schema that the file lacks (a file written
// before an index was added), for the tables it has; data are not touched.
// Returns the indexes made. When every index is there it only reads the
// file's list of indexes.
QStringList completarIndices(db::Database& base);

// The repairs of old data and older schemas. The cycles' repairs run as one
// statement, which finds its rows through an index of the schema.
void repararBaseDatos(db::Database& base);
// That statement for this file ("" when the table has none of its columns).
QString sentenciaReparacionCiclos(db::Database& base);

// All of the above, in order, for the database button `indiceBase`
// (0 collective, 1 personal).
void LimpiezaInicioSesion(db::Database& base, int indiceBase);

}  // namespace limpieza
