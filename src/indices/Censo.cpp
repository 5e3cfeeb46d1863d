/*
 * Counts a farm's cows by parity class at a date or over a period, by conformation, and as yearly
 * averages. The class counts go through contarPorClase. It binds farm, year and class bounds as ?1
 * to ?4 and appends the caller's values, so each caller's condition numbers its own parameters
 * from ?5. The two averages each read a whole-cow count and a day sum in one row and pass both to
 * apoyo::censoMedio. DameCensoMedioVacas works from calving dates and FechaBaja,
 * DameCensoMedioParidas from FechaBaja and FechaCompra.
 */
#include "Censo.h"

#include "Apoyo.h"

namespace IndicesTec {

using apoyo::entero;
using apoyo::fecha;

namespace {

// The farm's cows that meet `condicion` (on T_Vacas v, parameters from ?5)
// whose parity number for the year falls in the class.
int contarPorClase(db::Database& db, std::int64_t ganadero, int anioRef, ClaseParto clase, const QString& condicion,
                   const db::Params& parametros) {
    const auto r = apoyo::rango(clase);
    const QString sql = QStringLiteral("SELECT count(*) FROM T_Vacas v WHERE v.Id_Ganadero = ?1 AND ") + condicion +
                        QStringLiteral(" AND ") + apoyo::numeroDePartos(QStringLiteral("?2")) +
                        QStringLiteral(" BETWEEN ?3 AND ?4");
    db::Params p{ganadero, anioRef, r.desde, r.hasta};
    p.insert(p.end(), parametros.begin(), parametros.end());
    return entero(db.scalar(sql, p));
}

}  // namespace

int DameCensoFecha(db::Database& db, std::int64_t ganadero, int anioRef, const QDate& f, ClaseParto clase) {
    return contarPorClase(db, ganadero, anioRef, clase,
                          QStringLiteral("(v.FechaDesecho IS NULL OR v.FechaDesecho >= ?5)"
                                         " AND (v.FechaCompra IS NULL OR v.FechaCompra <= ?5)"),
                          {fecha(f)});
}

int DameBajasPeriodo(db::Database& db, std::int64_t ganadero, const QDate& inicio, const QDate& fin, int anioRef,
                     ClaseParto clase) {
    return contarPorClase(db, ganadero, anioRef, clase, QStringLiteral("v.FechaDesecho BETWEEN ?5 AND ?6"),
                          {fecha(inicio), fecha(fin)});
}

int DameVacasCularidad(db::Database& db, std::int64_t ganadero, int anioRef, Cularidad cularidad) {
    // This is the day before the year starts. Example: for N = 2020 it is 30 November 2019, so a
    // cow culled on 1 December 2019 or later still counts.
    const QDate finAnterior = periodoReferencia(anioRef).inicio.addDays(-1);
    return entero(db.scalar(
        QStringLiteral("SELECT count(*) FROM T_Vacas v WHERE v.Id_Ganadero = ?1"
                       " AND (v.FechaDesecho IS NULL OR v.FechaDesecho > ?2) AND v.Cularidad = ?3"
                       " AND EXISTS (SELECT 1 FROM T_Cubriciones c WHERE c.Id_Vaca = v.Id_Vaca AND c.Año_Ref <= ?4)"),
        {ganadero, fecha(finAnterior), texto(cularidad), anioRef}));
}

int DameCensoMedioVacas(db::Database& db, std::int64_t ganadero, int anioRef) {
    // The inner query keeps one row per cow that has a calving on or before the year's end and no
    // FechaBaja before its start. A cycle with a Null Fecha_Parto fails the comparison. Example
    // for N = 2020: a cow whose last calving came before 1 December 2019 and who left on 31
    // January 2020 adds 61 days, not a whole cow.
    const auto periodo = periodoReferencia(anioRef);
    // Per cow: P her latest calving up to the year's end, B her leaving.
    const auto fila = db.queryRow(
        QStringLiteral("SELECT count(CASE WHEN P >= ?2 OR B IS NULL OR B > ?3 THEN 1 END),"
                       " total(CASE WHEN P >= ?2 OR B IS NULL OR B > ?3 THEN 0"
                       " ELSE julianday(B) - julianday(?2) END)"
                       " FROM (SELECT v.FechaBaja AS B, max(c.Fecha_Parto) AS P"
                       " FROM T_Vacas v JOIN T_Cubriciones c ON c.Id_Vaca = v.Id_Vaca"
                       " WHERE v.Id_Ganadero = ?1 AND c.Fecha_Parto <= ?3"
                       " AND (v.FechaBaja IS NULL OR v.FechaBaja >= ?2) GROUP BY v.Id_Vaca)"),
        {ganadero, fecha(periodo.inicio), fecha(periodo.fin)});
    // An aggregate without GROUP BY returns one row even when no cow matches, so fila holds a row;
    // total gives 0.0 rather than Null on no rows.
    return apoyo::censoMedio(fila->integer(0), fila->value(1));
}

int DameCensoMedioParidas(db::Database& db, std::int64_t ganadero, int anioRef) {
    // Whole cows are the kept cows minus those removed in the year, minus those bought in it and
    // not removed. The two subtracted counts cannot overlap, because the second one needs no
    // removal by ?3. Day spans are differences, so the end day is not counted: a cow bought 1 June
    // 2020 adds 182 days for N = 2020. HAVING max(N_Parto) > 0 keeps only cows with a numbered
    // calving up to N.
    const auto periodo = periodoReferencia(anioRef);
    // Per cow: B her removal, C her purchase. Within the year means from ?2
    // to ?3; the cows kept were not removed before ?2 nor bought after ?3.
    const auto fila = db.queryRow(
        QStringLiteral("SELECT count(*) - count(CASE WHEN B <= ?3 THEN 1 END)"
                       " - count(CASE WHEN C >= ?2 AND (B IS NULL OR B > ?3) THEN 1 END),"
                       " total(CASE WHEN C >= ?2 AND (B IS NULL OR B > ?3) THEN julianday(?3) - julianday(C)"
                       "            WHEN B <= ?3 AND (C IS NULL OR C < ?2) THEN julianday(B) - julianday(?2)"
                       "            WHEN B <= ?3 AND C >= ?2 THEN julianday(B) - julianday(C) END)"
                       " FROM (SELECT v.FechaBaja AS B, v.FechaCompra AS C"
                       " FROM T_Vacas v JOIN T_Cubriciones c ON c.Id_Vaca = v.Id_Vaca"
                       " WHERE v.Id_Ganadero = ?1 AND c.Año_Ref <= ?4"
                       " AND (v.FechaBaja IS NULL OR v.FechaBaja >= ?2)"
                       " AND (v.FechaCompra IS NULL OR v.FechaCompra <= ?3)"
                       " GROUP BY v.Id_Vaca HAVING max(c.N_Parto) > 0)"),
        {ganadero, fecha(periodo.inicio), fecha(periodo.fin), anioRef});
    return apoyo::censoMedio(fila->integer(0), fila->value(1));
}

}  // namespace IndicesTec
