#pragma once
#include "db/Database.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

// A veterinarian who joins the collective database: his whole personal
// database comes in (the import copy), and he and his farmers get their
// collective codes there before the merge. The collective database is only
// read; everything is written into the import copy, each step in one
// transaction.
namespace veterinario_nuevo {

struct Veterinario {
    QString codigo, nombre, apellidos, usuario;
};

// The veterinarians of the copy besides the association's 'ORBENA' (a row
// without a name does not count), by code.
std::vector<Veterinario> veterinariosDelFichero(db::Database& copia);

// Why the code and login name cannot be given, or "": both must be typed,
// the code a number that no veterinarian of the collective database has,
// the name one that names a file and no veterinarian there has.
QString comprobarVeterinario(db::Database& central, const QString& codigo, const QString& usuario);

// The joining veterinarian (former code `anterior`) takes `codigo` and
// `usuario` in the copy; every farmer of the copy becomes his, and his own
// address row follows his code.
void asignarVeterinario(db::Database& copia, std::int64_t anterior, std::int64_t codigo, const QString& usuario);

struct Ganadero {
    QString codigo, apodo, nombre, apellidos;
};

// The farmers of the copy but farmer 1 (the common AI bulls), by code.
std::vector<Ganadero> ganaderosDelFichero(db::Database& copia);

// A farmer of the copy (former code) and the code typed for him ("" none).
using NuevoCodigo = std::pair<QString, QString>;

// Gives the farmers their collective codes in the copy, or says why not and
// writes nothing. Farmers without a code lose their farmer row (their other
// rows stay under the former code and are never merged); the association's
// veterinarian row and farmer 1's bulls go. Every other farmer takes his new
// code in every table that names him; his cows are numbered from it (the
// code followed by 001, 002, ... in the order of their former codes) and so
// are his bulls, and every row of a cow or bull follows it: cycles,
// services, calves, teats, health rows, fattening batches, bull tests, and
// the services and calves that name a renumbered bull. Refused: no code at
// all; a code that is no number, is repeated, or that a farmer of the
// collective database or of the copy has; and numbering that would give two
// cows (or bulls) one code or one that the collective database already has.
QString recodificar(db::Database& central, db::Database& copia, const std::vector<NuevoCodigo>& codigos);

}  // namespace veterinario_nuevo
