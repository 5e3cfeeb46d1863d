#pragma once
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

// The bull record: one row of T_Sementales, the copies of its composed name
// in services and calvings, and its yearly health rows (T_PatologiaSem and
// T_PatologiaSemR, Id_Animal = Id_Semental), on the program's connection.
// Values travel as the texts the window shows, keyed by column name.
namespace semental {

using Textos = QHash<QString, QString>;

// How the save writes a column from its text.
enum class Regla {
    Texto,          // the text; Null when empty
    Nombre,         // its first 15 characters
    Ganadero,       // the farm code, a whole number
    FechaSiValida,  // a day/month/year date; anything else leaves the column as it was
    FechaONull,     // a day/month/year date; anything else is Null
    Numero,         // a number with the decimal comma; anything else is Null
};
struct Columna {
    QString nombre;
    Regla regla;
};
// Every column of T_Sementales after the code, in the table's order.
const std::vector<Columna>& columnas();

// The code offered to a new bull of a farm: the farm's highest bull code + 1
// (1 when it has none); when that is below the farm code, the farm code
// followed by it in at least three digits (farm 57: 57001, 57002, ...).
QString codigoPropuesto(const QString& ganadero);
QString formarCodigo(double siguiente, const QString& ganadero);

// The composed name: the name, and for a conformation starting with "G" a
// hyphen and its third letter ("Rubio-C"); a bull of farm 1, holder of the
// common insemination bulls, takes "(IA)-" instead of "-" ("Rubio(IA)-C").
QString componerNombreC(const QString& nombre, const QString& cularidad, const QString& ganadero);

// The age of a bull in a natural year: that year minus the year of birth.
// Nothing unless the year is four digits and the birth a day/month/year date.
std::optional<int> edadEnAnio(const QString& anio, const QString& fechaNac);

enum class Guardado { Hecho, CodigoExistente };

// Writes the bull with code `codigo` (a new row when `nuevo`, refused when
// the code exists) and copies its composed name into every service and calf
// of that bull, in one transaction: a failure leaves nothing written.
Guardado guardar(std::int64_t codigo, const Textos& t, bool nuevo);

// The stored bull as the window shows it (numbers with the decimal comma,
// dates as day/month/year); nothing when no bull has the code.
std::optional<Textos> cargar(double codigo);

// Deletes the bull and its yearly health rows, in one transaction, so that a
// later bull given the same code starts with none. Codes not above 0 are
// never deleted.
void borrar(double codigo);

// Deletes the health rows of those codes that no bull holds (lines written
// while adding a bull that was never saved).
void borrarLineasSinToro(const std::set<std::int64_t>& codigos);

// The pathology note alone, for one bull; an empty note is Null.
void guardarNota(double codigo, const QString& nota);
QString nota(double codigo);

}  // namespace semental
