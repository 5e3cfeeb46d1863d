/*
 * Implements the shared index figures as SQLite statements over T_Vacas joined to T_Cubriciones or
 * T_Partos, or over T_Cebo. Most statements bind the farm as ?1 and the year as ?2. The cycle
 * censuses go through contarCiclos, the weaning figures share the FROM and WHERE of
 * desdeDestetados, and rounding uses apoyo's integer helpers. DameCensoPartos counts by dates
 * instead, through apoyo::contarPartos. PerdidasProductividad runs no statement of its own and
 * combines IndicesTec::DamePerdidasPrenezDecimas with DameTernerosMuertos.
 */
#include "ConsultasIndices.h"

#include "Apoyo.h"
#include "PartosTerneros.h"
#include "shell/Utilidades.h"

namespace ConsultasIndices {

using IndicesTec::apoyo::entero;
namespace apoyo = IndicesTec::apoyo;

namespace {

// Cycles of year N of the farm's cows by calving number, with a condition
// on the cow's culling date (parameters from ?5).
int contarCiclos(db::Database& db, std::int64_t ganadero, int anioRef, apoyo::Rango partos,
                 const QString& condicionDesecho, const db::Params& parametros = {}) {
    db::Params p{ganadero, anioRef, partos.desde, partos.hasta};
    p.insert(p.end(), parametros.begin(), parametros.end());
    // Each matching T_Cubriciones row counts once, so a cow with two cycles of year N in the range
    // counts twice.
    return entero(db.scalar(QStringLiteral("SELECT count(*) FROM T_Cubriciones c JOIN T_Vacas v ON v.Id_Vaca = c.Id_Vaca"
                                           " WHERE v.Id_Ganadero = ?1 AND c.Año_Ref = ?2"
                                           " AND c.N_Parto BETWEEN ?3 AND ?4 AND ") +
                                condicionDesecho,
                            p));
}

int contarCiclosSinDesecho(db::Database& db, std::int64_t ganadero, int anioRef, apoyo::Rango partos) {
    return contarCiclos(db, ganadero, anioRef, partos, QStringLiteral("v.FechaDesecho IS NULL"));
}

int contarCiclosFinDeAnio(db::Database& db, std::int64_t ganadero, int anioRef, apoyo::Rango partos) {
    return contarCiclos(db, ganadero, anioRef, partos,
                        QStringLiteral("(v.FechaDesecho IS NULL OR v.FechaDesecho >= ?5)"),
                        {apoyo::fecha(QDate(anioRef, 12, 31))});
}

// A value of the weaned calves of year N: their number or the average of
// a column, to a whole number with halves to even (0 without calves).
QString desdeDestetados() {
    // The count and the averages both use this text, so they read the same calves. It uses ?1 to
    // ?4 as farm, year and calving-number bounds.
    return QStringLiteral(" FROM T_Vacas v JOIN T_Partos p ON p.Id_Vaca = v.Id_Vaca"
                          " WHERE v.Id_Ganadero = ?1 AND p.Año_Ref = ?2 AND p.N_Parto BETWEEN ?3 AND ?4 AND ") +
           apoyo::terneroDestetado();
}

int mediaDestetados(db::Database& db, std::int64_t ganadero, int anioRef, FiltroParto filtro, const char* columna) {
    const auto r = apoyo::rango(filtro);
    // The column name is spliced into the text, not bound, and the callers pass only fixed
    // literals. avg over no calves is Null, which apoyo::media turns into 0.
    const db::Value media = db.scalar(QStringLiteral("SELECT avg(p.%1)").arg(QLatin1String(columna)) + desdeDestetados(),
                                      {ganadero, anioRef, r.desde, r.hasta});
    return apoyo::media(media);
}

}  // namespace

int DameCensoNov(db::Database& db, std::int64_t ganadero, int anioRef) {
    return contarCiclosSinDesecho(db, ganadero, anioRef, {0, 0});
}

int DameCensoNov1P(db::Database& db, std::int64_t ganadero, int anioRef) {
    return contarCiclosSinDesecho(db, ganadero, anioRef, {1, 1});
}

int DameCensoVacas2a6(db::Database& db, std::int64_t ganadero, int anioRef) {
    return contarCiclosFinDeAnio(db, ganadero, anioRef, apoyo::rango(IndicesTec::ClaseParto::De2a6Partos));
}

int DameCensoVacas66(db::Database& db, std::int64_t ganadero, int anioRef) {
    return contarCiclosFinDeAnio(db, ganadero, anioRef, apoyo::rango(IndicesTec::ClaseParto::MasDe6Partos));
}

int DameCensoPartos(db::Database& db, std::int64_t ganadero, const QDate& inicio, const QDate& fin,
                    FiltroParto filtro) {
    return apoyo::contarPartos(db, ganadero, inicio, fin, filtro, std::nullopt);
}

int DameNumTerneros(db::Database& db, std::int64_t ganadero, int anioRef, FiltroParto filtro) {
    const auto r = apoyo::rango(filtro);
    return entero(db.scalar(QStringLiteral("SELECT count(*)") + desdeDestetados() +
                                QStringLiteral(" AND EXISTS (SELECT 1 FROM T_Ganaderos g WHERE g.Id_Ganadero = ?1)"),
                            {ganadero, anioRef, r.desde, r.hasta}));
}

int DameEdadTerneros(db::Database& db, std::int64_t ganadero, int anioRef, FiltroParto filtro) {
    return mediaDestetados(db, ganadero, anioRef, filtro, "EdadDestete");
}

int DamePesoTerneros(db::Database& db, std::int64_t ganadero, int anioRef, FiltroParto filtro) {
    return mediaDestetados(db, ganadero, anioRef, filtro, "PesoDestete");
}

int DameGdT(db::Database& db, std::int64_t ganadero, int anioRef, FiltroParto filtro) {
    return mediaDestetados(db, ganadero, anioRef, filtro, "GDestete");
}

int DameCT(db::Database& db, std::int64_t ganadero, int anioRef, Cularidad cularidad) {
    return entero(db.scalar(QStringLiteral("SELECT count(p.N_Parto) FROM T_Vacas v JOIN T_Partos p"
                                           " ON p.Id_Vaca = v.Id_Vaca WHERE v.Id_Ganadero = ?1 AND p.Año_Ref = ?2"
                                           " AND p.Cularidad = ?3"),
                            {ganadero, anioRef, texto(cularidad)}));
}

int DameCebos(db::Database& db, std::int64_t ganadero, int anioRef, Sexo sexo, OrigenCebo origen) {
    return entero(db.scalar(QStringLiteral("SELECT count(*) FROM T_Cebo WHERE Id_Ganadero = ?1 AND AñoRef = ?2"
                                           " AND Sexo = ?3 AND Origen = ?4"),
                            {ganadero, anioRef, texto(sexo), texto(origen)}));
}

int DameCebosVivos(db::Database& db, std::int64_t ganadero, int anioRef, Sexo sexo) {
    return entero(db.scalar(QStringLiteral("SELECT count(*) FROM T_Cebo WHERE Id_Ganadero = ?1 AND AñoRef = ?2"
                                           " AND Sexo = ?3 AND FechaMuerte IS NULL"),
                            {ganadero, anioRef, texto(sexo)}));
}

int DamePMortalidad(db::Database& db, std::int64_t ganadero, int anioRef) {
    const auto fila = db.queryRow(
        QStringLiteral("SELECT count(*), count(CASE WHEN p.Muere IN ('Perinatal', 'Antes30d', 'AntesD', 'NaceM')"
                       " THEN 1 END) FROM T_Vacas v JOIN T_Partos p ON p.Id_Vaca = v.Id_Vaca"
                       " WHERE v.Id_Ganadero = ?1 AND p.Año_Ref = ?2"
                       " AND EXISTS (SELECT 1 FROM T_Ganaderos g WHERE g.Id_Ganadero = ?1)"),
        {ganadero, anioRef});
    // count(*) is every calf of the year and the CASE count is the dead ones. Example: 3 dead of
    // 40 give 300/40 = 7.5, rounded to 8. A farm without a T_Ganaderos row matches no calves and
    // gets 0.
    return apoyo::porcentajePar(fila->integer(1), fila->integer(0));
}

int DameIEPC(db::Database& db, std::int64_t ganadero, int anioRef) {
    const auto fila = db.queryRow(QStringLiteral("SELECT sum(c.IEPc), count(c.IEPc)"
                                                 " FROM T_Cubriciones c JOIN T_Vacas v ON v.Id_Vaca = c.Id_Vaca"
                                                 " WHERE v.Id_Ganadero = ?1 AND c.Año_Ref = ?2"
                                                 " AND c.N_Parto >= 1 AND c.IEPc > 0"),
                                  {ganadero, anioRef});
    const std::int64_t suma = fila->integer(0), ciclos = fila->integer(1);
    // With no qualifying cycle the count is 0, and the guard returns 0 before any division.
    // Example: IEPc 370, 365 and 365 sum to 1100 over 3 cycles, 366.67, giving 367.
    return ciclos > 0 ? static_cast<int>(cocienteRedondeadoPar(suma, ciclos)) : 0;
}

int PerdidasProductividad(db::Database& db, std::int64_t ganadero, int anioRef, int numPartos) {
    if (numPartos <= 0) return 0;
    // Dead calves are multiplied by 10 so that they are in tenths like the late-pregnancy losses,
    // and both add as one integer.
    const std::int64_t decimas = IndicesTec::DamePerdidasPrenezDecimas(db, ganadero, anioRef) +
                                 std::int64_t{10} * IndicesTec::DameTernerosMuertos(db, ganadero, anioRef);
    // Tenths times 10 over calvings equals calves times 100 over calvings, the percentage.
    // Example: 25 tenths plus 3 dead calves is 55 tenths, and 550/50 calvings = 11.
    return static_cast<int>(cocienteRedondeadoPar(decimas * 10, numPartos));
}

}  // namespace ConsultasIndices
