#pragma once
#include "db/Database.h"

#include <QString>
#include <functional>

// Whole database files. A file is never copied while open: the copy is made
// page by page through the database (backup API), written under a scratch
// name beside its target, synced, and renamed over the target in one step,
// so the target is at every moment either its old self or the complete copy.
namespace ficheros {

// The scratch name beside `destino` that a whole-file write goes to first.
QString provisional(const QString& destino);

// Whether two paths name one file (links followed); false when either is missing.
bool mismoFichero(const QString& a, const QString& b);

// Removes a database file and its journal files (-journal, -wal, -shm);
// nothing when they are missing. Throws ErrorApp when one cannot go.
void borrarBase(const QString& ruta);

// Writes the file's data to disk. Throws ErrorApp.
void sincronizar(const QString& ruta);

// Renames `copia` over `destino` in one step. Throws ErrorApp.
void reemplazar(const QString& copia, const QString& destino);

// The exclusive lock of a database file, held while the object lives on a
// connection of its own (waits up to a second for another program that holds
// it; throws ErrorApp SQLITE_BUSY after that). Whatever is read through
// base() and renamed over the file meanwhile cannot miss another program's
// writes. The program's own connections on the file must be closed first.
class BloqueoExclusivo {
public:
    explicit BloqueoExclusivo(const QString& fichero);
    db::Database& base() { return base_; }

private:
    db::Database base_;
};

// Writes a file with `escribir` under the scratch name `copia` (removed
// first), syncs it and renames it over `destino` — while holding the
// exclusive lock of `destino` when `bloquearDestino` (a database another
// program may have open). On any failure the scratch file goes, `destino` is
// as it was, and the error is thrown.
void escribirYSustituir(const QString& copia, const QString& destino, const std::function<void()>& escribir,
                        bool bloquearDestino = false);

// A consistent copy of the open database `origen` at `destino`, made as
// described above. On failure the scratch file goes, `destino` is as it was,
// and the error is thrown (ErrorApp).
void copiarBase(db::Database& origen, const QString& destino);
// The same from a database file that is not open (opened for the copy only).
void copiarBase(const QString& origen, const QString& destino);

}  // namespace ficheros
