/*
 * Counts a farm's animals by class on one day, each count being a single SQL `count(*)` read back
 * as an integer through `entero`. The dated queries bind `fecha(f)` once as ?2 and reuse it, so
 * every test in a query compares against the same day. DameInventario fixes the day with
 * fechaInventario and passes it to each count in turn; the counts share no state, so their order
 * does not matter. At the start the reference-year arguments step back one year (Inicio gives N -
 * 1), while at the end the cows and heifers look one year ahead.
 */
#include "Inventario.h"

#include "Apoyo.h"

namespace IndicesTec {

using apoyo::entero;
using apoyo::fecha;

namespace {

constexpr int kMesesRecria = 15;

// Turns a date into a running month number, so subtracting two of them counts calendar months and
// ignores the day. Example: 1 December 2023 gives 2023 × 12 + 12 = 24288.
int meses(const QDate& d) { return d.year() * 12 + d.month(); }

}  // namespace

int DameTorosInicio(db::Database& db, std::int64_t ganadero, const QDate& f) {
    return entero(db.scalar(QStringLiteral("SELECT count(*) FROM T_Sementales"
                                           " WHERE Id_Ganadero = ?1 AND (FechaBaja IS NULL OR FechaBaja > ?2)"),
                            {ganadero, fecha(f)}));
}

int DameVacasNovillas(db::Database& db, std::int64_t ganadero, const QDate& f, Hembras hembras, int anioRef) {
    // The inner query keeps each cow's highest N_Parto over the cycles that pass the date tests.
    // HAVING drops cows whose latest Año_Ref is past anioRef, and the outer BETWEEN keeps the
    // class's range. A cow whose N_Parto values are all Null has a Null maximum, so BETWEEN
    // rejects it.
    const auto r = apoyo::rango(hembras == Hembras::Novillas ? ClaseParto::Novillas : ClaseParto::ConPartos);
    return entero(db.scalar(
        QStringLiteral("SELECT count(*) FROM (SELECT max(c.N_Parto) AS n"
                       " FROM T_Vacas v JOIN T_Cubriciones c ON c.Id_Vaca = v.Id_Vaca"
                       " WHERE v.Id_Ganadero = ?1 AND (v.FechaBaja IS NULL OR v.FechaBaja > ?2)"
                       " AND (v.FechaCompra IS NULL OR v.FechaCompra < ?2)"
                       " AND (c.Fecha_Parto IS NULL OR c.Fecha_Parto < ?2)"
                       " GROUP BY v.Id_Vaca HAVING max(c.Año_Ref) <= ?3) WHERE n BETWEEN ?4 AND ?5"),
        {ganadero, fecha(f), anioRef, r.desde, r.hasta}));
}

int DameTernerasRecria(db::Database& db, std::int64_t ganadero, const QDate& f, int anioRef, Momento momento) {
    // ?2 is the later of the two birth years the IN list accepts, so the start checks N - 2 and N
    // - 1.
    const int anioB = momento == Momento::Inicio ? anioRef - 1 : anioRef;
    // The SQL rebuilds the same month number from Fecha_Parto; a Null date makes the comparison
    // Null, so that calf is not counted. Example: at 1 December 2023 the limit is 24288 - 15 =
    // 24273 (September 2022), so only calves born in October 2022 or later count.
    return entero(db.scalar(
        QStringLiteral("SELECT count(*) FROM T_Vacas v JOIN T_Partos p ON p.Id_Vaca = v.Id_Vaca"
                       " WHERE v.Id_Ganadero = ?1 AND p.Año_Ref IN (?2 - 1, ?2) AND p.DestinoTernero = 'Recría'"
                       " AND CAST(strftime('%Y', p.Fecha_Parto) AS INTEGER) * 12"
                       "     + CAST(strftime('%m', p.Fecha_Parto) AS INTEGER) > ?3"),
        {ganadero, anioB, meses(apoyo::valida(f)) - kMesesRecria}));
}

int DameTernerosEnCebo(db::Database& db, std::int64_t ganadero, const QDate& f) {
    // A Null FechaCebo makes the first comparison Null, so an animal with no entry date is never
    // counted.
    return entero(db.scalar(QStringLiteral("SELECT count(*) FROM T_Cebo WHERE Id_Ganadero = ?1 AND FechaCebo < ?2"
                                           " AND (FechaSacrif IS NULL OR FechaSacrif > ?2)"
                                           " AND (FechaMuerte IS NULL OR FechaMuerte > ?2)"),
                            {ganadero, fecha(f)}));
}

int DameTernerosMamones(db::Database& db, std::int64_t ganadero, const QDate& f, int anioRef, Momento momento) {
    // The calves' Año_Ref must equal this year exactly, unlike the replacement heifers' two-year
    // window.
    const int anio = momento == Momento::Inicio ? anioRef - 1 : anioRef;
    return entero(db.scalar(
        QStringLiteral("SELECT count(*) FROM T_Vacas v JOIN T_Partos p ON p.Id_Vaca = v.Id_Vaca"
                       " WHERE v.Id_Ganadero = ?1 AND (v.FechaBaja IS NULL OR v.FechaBaja > ?2)"
                       " AND (v.FechaCompra IS NULL OR v.FechaCompra < ?2)"
                       " AND p.Fecha_Parto < ?2 AND p.Año_Ref = ?3"
                       " AND (p.FechaDestete IS NULL OR p.FechaDestete > ?2)"
                       " AND (p.FechaMuerte IS NULL OR p.FechaMuerte > ?2)"
                       " AND (p.FVentaAD IS NULL OR p.FVentaAD > ?2)"),
        {ganadero, fecha(f), anio}));
}

Inventario DameInventario(db::Database& db, std::int64_t ganadero, int anioRef, Momento momento) {
    const QDate dia = fechaInventario(anioRef, momento);
    // At the end, cycles whose latest Año_Ref is N + 1 must still be accepted: those cows are
    // already in the herd at 1 December of N.
    const int anioHembras = momento == Momento::Inicio ? anioRef : anioRef + 1;
    Inventario i;
    i.toros = DameTorosInicio(db, ganadero, dia);
    i.vacas = DameVacasNovillas(db, ganadero, dia, Hembras::Vacas, anioHembras);
    i.novillas = DameVacasNovillas(db, ganadero, dia, Hembras::Novillas, anioHembras);
    i.ternerasRecria = DameTernerasRecria(db, ganadero, dia, anioRef, momento);
    i.ternerosMamones = DameTernerosMamones(db, ganadero, dia, anioRef, momento);
    i.ternerosEnCebo = DameTernerosEnCebo(db, ganadero, dia);
    return i;
}

}  // namespace IndicesTec
