#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The veterinarian record: one row of T_Veterinarios and its address row in
// T_Direcciones (Id_GV = the veterinarian's code), on the program's
// connection. Values travel as the texts of the window's boxes, keyed by
// column name.
namespace veterinario {

using Textos = QHash<QString, QString>;

// The address columns of T_Direcciones the window stores.
const QStringList& columnasDireccion();

// A login with no user name (anonymous veterinarian mode) keeps at most two
// veterinarians, the association's row included. With a user name there is
// no limit.
bool limiteAlcanzado(const QString& usuarioSesion);

// The next free code: the highest + 1, or 1 for an empty table.
double codigoPropuesto();

// Whether the texts hold any of the address (FAX alone does not count).
bool tieneDireccion(const Textos& t);

enum class Guardado { Hecho, CodigoExistente };

// Writes the veterinarian with code `codigo` (a new row when `nuevo`, refused
// when the code exists) and, when it has an address, its address row, in one
// transaction: a failure leaves nothing written. FechaAlta is written only
// when it is a date; an empty address leaves the stored one as it is.
Guardado guardar(std::int64_t codigo, const Textos& t, bool nuevo);

// The stored texts of a veterinarian and its address; nothing when no row has the code.
std::optional<Textos> cargar(double codigo);

// Deletes the veterinarian's row; its address row and the farmers that name
// it stay.
void borrar(double codigo);

}  // namespace veterinario
