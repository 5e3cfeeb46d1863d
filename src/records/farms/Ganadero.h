#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// The farmer record: one row of T_Ganaderos and the farmer's address row in
// T_Direcciones (Id_GV = the farmer's code), on the program's connection.
// Values travel as the texts of the window's boxes, keyed by column name;
// dates as day/month/year.
namespace ganadero {

using Textos = QHash<QString, QString>;

// The text columns of T_Ganaderos the General tab shows and stores.
const QStringList& columnasGanadero();
// The address columns of T_Direcciones a farmer has (no FAX).
const QStringList& columnasDireccion();

struct Veterinario {
    QString codigo;  // Id_Veterinario as text
    QString nombre;  // NombreVet and ApellidosVet
};
// Every veterinarian, by first name.
std::vector<Veterinario> veterinarios();

// "Sí" for farmer 1, the holder of the common insemination bulls (however
// his code is typed: 1, 01, 0001), "No" for any other.
QString torosComun(std::int64_t codigo);

// The stored farmer and his address (empty address texts when he has none),
// with Id_Ganadero, Id_Veterinario and TorosComun; nothing when no row has
// the code.
std::optional<Textos> cargar(std::int64_t codigo);
bool existe(std::int64_t codigo);

// Whether the texts hold any of the address.
bool tieneDireccion(const Textos& t);

enum class Guardado { Hecho, CodigoExistente };

// Writes farmer `codigo` (a new row when `nuevo`, refused when the code is
// taken) and his address, in one transaction: a failure leaves nothing
// written. FechaAlta is written only when it is a date; FechaBaja as typed
// when it is one, otherwise it and MotivoBaja are emptied (the farmer is
// active again); TorosComun follows the code. A new address gets the next
// number over the whole address table (veterinarians' rows too); an
// existing one is rewritten in place; emptying every address box removes
// the farmer's address.
Guardado guardar(std::int64_t codigo, const Textos& t, bool nuevo);

}  // namespace ganadero
