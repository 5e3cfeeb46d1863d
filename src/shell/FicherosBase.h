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

// Removes a database file's journal files (-journal, -wal, -shm), nothing
// when they are missing. Throws ErrorApp when one cannot go.
void borrarDiarios(const QString& ruta);

// Removes a database file and its journal files. Throws ErrorApp.
void borrarBase(const QString& ruta);

// Removes from `carpeta` what whole-file writes that were killed half-way may
// have left for the database files whose names the regular expression
// `nombres` matches whole (to the last character; its groups capture
// nothing that counts): their scratch copies (provisional, at any depth)
// with the journal and master-journal files of those. A name is read with
// the longest head of it that `nombres` matches as the database file's name.
// With `conLasBases` the matching files go too, with theirs; otherwise a
// matching file and its own journals are never touched. The file `salvo`
// names is never removed, whatever its name and however it is named (links
// followed), nor are its journals and master journals. Nothing when the
// folder is missing. Returns how many matching files went; throws ErrorApp
// when one cannot go.
int borrarRestos(const QString& carpeta, const QString& nombres, bool conLasBases = false, const QString& salvo = {});
// The same for the one database file `base`, which stays.
void borrarProvisionales(const QString& base, const QString& salvo = {});

// Writes the file's data to disk. Throws ErrorApp.
void sincronizar(const QString& ruta);

// Renames `copia` over the database file `destino` in one step. The
// journal files of `destino` go first (under the caller's lock when it holds
// one): they belong to the file being replaced, and SQLite would roll them
// into the new one the next time it is opened. A replacement that cannot
// happen (the copy missing or unreadable, `destino` a folder, a folder
// missing or read-only, the two on different disks) throws ErrorApp before
// anything changes: `destino` keeps its journals, which may be what rolls
// back its last transaction. Throws ErrorApp when the rename fails.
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
// described above, after what killed copies to `destino` left beside it
// (borrarProvisionales). On failure the scratch file goes, `destino` is as
// it was, and the error is thrown (ErrorApp).
void copiarBase(db::Database& origen, const QString& destino);
// The same from a database file that is not open (opened for the copy only).
void copiarBase(const QString& origen, const QString& destino);

}  // namespace ficheros
