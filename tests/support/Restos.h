#pragma once
#include <QString>
#include <QStringList>

// What a program killed half-way through writing a database file leaves
// behind, made on purpose, and the search for it.
namespace restos {

// Beside the database file `ruta`, the hot journal of a transaction on that
// file that was killed after part of its changes had reached the file: the
// next connection that opens whatever file then lies at `ruta` rolls the
// journal's pages (those of `ruta` as it is now) into it. `ruta` itself is
// left as it was.
void diarioCaliente(const QString& ruta);

// A whole-file write to `destino` killed half-way: its scratch copy (a copy
// of `modelo`, a database file) with a hot journal, a master journal, and
// a scratch copy of the scratch copy.
void escrituraCortada(const QString& destino, const QString& modelo);

// The files of `carpeta` that no finished run leaves: scratch copies
// (*.nuevo), journal files (-journal, -wal, -shm) and master journals
// (-mj...), sorted.
QStringList sobrantes(const QString& carpeta);

}  // namespace restos
