#pragma once
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

// Conversions between what the user types or sees and what the database
// stores. Numbers are shown with the Spanish decimal comma; dates are shown
// as day/month/year and stored as ISO text (YYYY-MM-DD).
namespace conv {

// Whole numbers below this size are held exactly by a double (and by an int64).
inline constexpr double kEnteroExacto = 9.0e15;

// The number as an int64 when it is whole and held exactly; otherwise nothing.
std::optional<std::int64_t> enteroExacto(double valor);

// A key or code as plain digits: 2500001 -> "2500001", never "2500001.0".
QString textoClave(double clave);
QString textoClave(std::int64_t clave);
// A number in its shortest exact form with a decimal comma: 12.5 -> "12,5", 3.0 -> "3".
QString textoNumero(double valor);

// A typed number: optional sign, digits, and one decimal separator (comma,
// or a point as the numeric keypad gives it). No thousands grouping.
// A number too large (or too small) for a double is none: never read as 0.
bool esNumerico(const QString& texto);
std::optional<double> aNumero(const QString& texto);
// A typed number as an int, its decimals dropped (calving, service and
// insemination numbers): nothing when it is no number or lies beyond an int.
std::optional<int> aEntero(const QString& texto);

// Halves to the even neighbour (12.5 -> 12, 13.5 -> 14), as whole-number
// conversions and rounding of the old platform did.
double redondeoBancario(double valor, int decimales = 0);
// Halves away from zero (12.5 -> 13, -12.5 -> -13), as format masks did.
double redondeoComercial(double valor, int decimales = 0);

// A format mask: "##0", "###0.0", "000", "0.00", "#,##0". Zeros give the
// minimum digits, the point the decimals (shown as a comma), a comma in the
// integer part groups thousands with a point. Rounds halves away from zero.
QString formato(double valor, const QString& mascara);

// Two-digit years: the century that puts the year within the 80 years before
// and the 20 years after the current year (in 2026: 47 -> 1947, 46 -> 2046).
// Four-digit years are kept as typed, and dates are always shown with four.
int anioCompleto(int anioDosCifras);

// A date typed as day/month/year, the one reading of a typed date that every
// check and every save goes through. Blanks around it (what
// QString::trimmed removes: spaces, tabs, line breaks) are no part of it;
// what is left must be exactly three "/"-separated parts of digits, day up
// to 31, month up to 12, year of exactly 2 or 4 digits, and a real calendar
// date. Anything else gives nothing.
std::optional<QDate> leerFecha(const QString& texto);
// A date box with nothing typed in it: empty, or blanks only. It holds no
// date, as an empty box.
bool fechaVacia(const QString& texto);
// Typed date -> stored ISO text; "" when the text is no date (an empty box too).
QString fechaAIso(const QString& texto);
// Stored ISO date (with or without a time) -> "dd/MM/yyyy"; "" for anything else.
QString isoAFecha(const QString& iso);
// Stored ISO date -> QDate (invalid when it is none).
QDate isoADate(const QString& iso);
// A date as the program shows it: dd/MM/yyyy.
QString textoFecha(const QDate& fecha);

}  // namespace conv
