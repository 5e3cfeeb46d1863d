#pragma once
#include "Definiciones.h"
#include "db/Database.h"
#include "db/Value.h"

#include <cstdint>
#include <optional>
#include <vector>

// Helpers of the calculators' statements (not for callers).
namespace IndicesTec::apoyo {

// A date as the bound ISO value; an invalid date is the error a date that
// cannot be read gives (13).
db::Value fecha(const QDate& d);
const QDate& valida(const QDate& d);

// Bounds of a calving number, both included, for "BETWEEN ? AND ?".
struct Rango {
    int desde;
    int hasta;
};
// A Null calving number counts as 999 in the parity classes.
constexpr int kNPartoNulo = 999;
Rango rango(ClaseParto clase);
Rango rango(FiltroParto filtro);

// The farm whose common artificial-insemination bulls count for every farm.
constexpr int kGanaderoTorosComunes = 1;

// Conditions on a calf (T_Partos p): weaned (lived, more than 500 g/day,
// weaned at 120 days or older) and dead before weaning.
QString terneroDestetado();
QString terneroMuerto();
// A calf (T_Partos p) sired by a common artificial-insemination bull: a bull
// of farm 1 whose NombreC the calf's Semental names.
QString hijoDeToroComun();

// The parity number of cow v for the year given by the SQL term `anio`: the
// calving number of her last breeding cycle up to that year (latest Año_Ref,
// then highest N_Parto; Null as kNPartoNulo); Null when she has none.
QString numeroDePartos(const QString& anio);

// The farms of a list, as one bound value for `enGranjas`.
db::Value listaGranjas(const std::vector<std::int64_t>& granjas);
// `columna` is one of the farms bound as `parametro` (listaGranjas).
QString enGranjas(const QString& columna, const QString& parametro);

// Calvings (calves of one cow, calving number and date: twins once) of the
// farm's cows by calving number and date, both ends included; of one
// reference year when anioRef is given.
int contarPartos(db::Database& db, std::int64_t ganadero, const QDate& inicio, const QDate& fin, FiltroParto filtro,
                 std::optional<int> anioRef);

// A count or sum read from a statement (Null as 0).
int entero(const db::Value& v);
// An average read from a statement to a whole number, halves to even; 0 for
// Null (nothing to average).
int media(const db::Value& v);

// num / den to a whole number, halves away from zero; den > 0.
std::int64_t cocienteRedondeadoComercial(std::int64_t num, std::int64_t den);

// parte x 100 / total to a whole number, halves to even or away from zero;
// 0 when total is 0.
int porcentajePar(std::int64_t parte, std::int64_t total);
int porcentajeComercial(std::int64_t parte, std::int64_t total);

// Calves lost to late pregnancy in tenths: the days of the year's calving
// intervals beyond 365 (a sum, Null as 0) over 365, halves to even.
std::int64_t perdidasPrenezDecimas(std::int64_t diasDeMas);

// A yearly average census: whole animals plus days present over 365, rounded
// once with halves away from zero. `dias` is a day sum as the statement gives it.
int censoMedio(std::int64_t enteras, const db::Value& dias);

}  // namespace IndicesTec::apoyo
