/*
 * Counts a farm's calvings, calves and losses for one reference year, mostly one SQL query per
 * figure. Calf counts come from contarTerneros, which gets the born and dead totals in a single
 * query, so DameTernerosVivos needs one round trip. Shares are formed in C++ from numerator and
 * denominator columns of the same row, using the helper rounding in apoyo. The pregnancy-loss
 * figure is kept in tenths and divided by ten only at the end.
 */
#include "PartosTerneros.h"

#include "Apoyo.h"

namespace IndicesTec {

using apoyo::entero;

namespace {

// Holds both totals of one query, so callers needing both don't query twice.
struct Terneros {
    int nacidos = 0;
    int muertos = 0;
};

Terneros contarTerneros(db::Database& db, std::int64_t ganadero, int anioRef) {
    // count(*) counts every calf row. The second count counts p.N_Parto only when the dead test
    // holds, so calves without a calving number are left out.
    const auto fila = db.queryRow(
        QStringLiteral("SELECT count(*), count(CASE WHEN %1 THEN p.N_Parto END)"
                       " FROM T_Vacas v JOIN T_Partos p ON p.Id_Vaca = v.Id_Vaca"
                       " WHERE v.Id_Ganadero = ?1 AND p.Año_Ref = ?2")
            .arg(apoyo::terneroMuerto()),
        {ganadero, anioRef});
    return {entero(fila->value(0)), entero(fila->value(1))};
}

}  // namespace

int DamePartosPeriodo(db::Database& db, std::int64_t ganadero, const QDate& inicio, const QDate& fin,
                      FiltroParto filtro, int anioRef) {
    // Only forwards to the shared helper in apoyo.
    return apoyo::contarPartos(db, ganadero, inicio, fin, filtro, anioRef);
}

int DamePorcPartosIA(db::Database& db, std::int64_t ganadero, int anioRef) {
    // Both counts use N_Parto, so numerator and denominator cover the same calves and the share
    // stays within 0 to 100.
    const auto fila = db.queryRow(
        QStringLiteral("SELECT count(p.N_Parto), count(CASE WHEN p.N_Parto IS NOT NULL AND %1 THEN 1 END)"
                       " FROM T_Vacas v JOIN T_Partos p ON p.Id_Vaca = v.Id_Vaca"
                       " WHERE v.Id_Ganadero = ?1 AND p.Año_Ref = ?2")
            .arg(apoyo::hijoDeToroComun()),
        {ganadero, anioRef});
    // porcentajePar takes the part first and the total second. Example: 7 of 20 calves gives 35.
    return apoyo::porcentajePar(fila->integer(1), fila->integer(0));
}

int DameTernerosCularidad(db::Database& db, std::int64_t ganadero, int anioRef, Cularidad cularidad) {
    return entero(db.scalar(
        QStringLiteral("SELECT count(*) FROM T_Vacas v JOIN T_Partos p ON p.Id_Vaca = v.Id_Vaca"
                       " WHERE v.Id_Ganadero = ?1 AND EXISTS (SELECT 1 FROM T_Ganaderos g WHERE g.Id_Ganadero = ?1)"
                       " AND p.Año_Ref = ?2 AND %1 AND p.Cularidad = ?3")
            .arg(apoyo::terneroDestetado()),
        {ganadero, anioRef, texto(cularidad)}));
}

int DamePorcAbortos(db::Database& db, std::int64_t ganadero, int anioRef) {
    const auto fila = db.queryRow(
        QStringLiteral("SELECT count(*), count(CASE WHEN c.Aborto = 1 THEN 1 END)"
                       " FROM T_Vacas v JOIN T_Cubriciones c ON c.Id_Vaca = v.Id_Vaca"
                       " WHERE v.Id_Ganadero = ?1 AND EXISTS (SELECT 1 FROM T_Ganaderos g WHERE g.Id_Ganadero = ?1)"
                       " AND (v.FechaDesecho IS NULL OR v.FechaDesecho >= ?3)"
                       " AND c.Año_Ref IN (?2, ?2 - 1) AND (c.Año_Ref = ?2 OR c.DatosCompletos = 0)"),
        {ganadero, anioRef, apoyo::fecha(QDate(anioRef, 1, 1))});
    // Example: 3 abortions in 40 cycles gives 7.5, which porcentajeComercial rounds to 8.
    return apoyo::porcentajeComercial(fila->integer(1), fila->integer(0));
}

std::int64_t DamePerdidasPrenezDecimas(db::Database& db, std::int64_t ganadero, int anioRef) {
    // Only cycles with IEPc > 0 add to the sum, so a cycle with IEPc 0 or Null adds nothing.
    // Example: IEPc 400 and 380 give 35 + 15 = 50 days.
    const std::int64_t dias = db.scalar(QStringLiteral("SELECT sum(c.IEPc - 365)"
                                                       " FROM T_Cubriciones c JOIN T_Vacas v ON v.Id_Vaca = c.Id_Vaca"
                                                       " WHERE v.Id_Ganadero = ?1 AND c.Año_Ref = ?2 AND c.IEPc > 0"),
                                        {ganadero, anioRef})
                                  .toInt();
    return apoyo::perdidasPrenezDecimas(dias);
}

double DamePerdidasPrenez(db::Database& db, std::int64_t ganadero, int anioRef) {
    // Goes through the tenths so both forms come from one rounding.
    return static_cast<double>(DamePerdidasPrenezDecimas(db, ganadero, anioRef)) / 10.0;
}

int DameNumPartos(db::Database& db, std::int64_t ganadero, int anioRef) {
    return contarTerneros(db, ganadero, anioRef).nacidos;
}

int DameTernerosMuertos(db::Database& db, std::int64_t ganadero, int anioRef) {
    return contarTerneros(db, ganadero, anioRef).muertos;
}

int DameTernerosVivos(db::Database& db, std::int64_t ganadero, int anioRef) {
    // One query gives both totals, so the difference comes from a single consistent read.
    const Terneros t = contarTerneros(db, ganadero, anioRef);
    return t.nacidos - t.muertos;
}

int DameCebosMuertos(db::Database& db, std::int64_t ganadero, int anioRef) {
    // Filters on AñoRef, the T_Cebo column, not Año_Ref as in the calf tables.
    return entero(db.scalar(QStringLiteral("SELECT count(*) FROM T_Cebo"
                                           " WHERE Id_Ganadero = ?1 AND AñoRef = ?2 AND CausaMuerte IS NOT NULL"),
                            {ganadero, anioRef}));
}

}  // namespace IndicesTec
