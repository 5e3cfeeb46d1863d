/*
 * Builds the SQL fragments, bound values and integer roundings that the index calculators share.
 * The fragments are text that callers splice into their own statements, so they rely on the
 * aliases p for T_Partos and v for T_Vacas being in scope there. Dates pass through fecha, which
 * throws ErrorApp before anything is bound. The rounding helpers divide 64-bit integers rather
 * than doubles.
 */
#include "Apoyo.h"

#include "Convert.h"
#include "ErrorApp.h"
#include "shell/Utilidades.h"

#include <cmath>

#include <QStringList>
#include <limits>

namespace IndicesTec::apoyo {

namespace {
// Top of an open-ended range: as the upper end of BETWEEN it admits any calving number an int can
// hold.
constexpr int kSinTope = std::numeric_limits<int>::max();
constexpr long kTiposNoCoinciden = 13;
}  // namespace

QString terneroDestetado() {
    return QStringLiteral("p.Muere = 'No' AND p.GDestete > 500 AND p.EdadDestete >= 120");
}

QString terneroMuerto() { return QStringLiteral("p.Muere <> 'No' AND p.Muere <> 'DespuésD'"); }

QString hijoDeToroComun() {
    return QStringLiteral("EXISTS (SELECT 1 FROM T_Sementales s WHERE s.Id_Ganadero = %1 AND s.NombreC = p.Semental)")
        .arg(kGanaderoTorosComunes);
}

// The subquery yields Null for a cow with no cycle up to the year, and Null fails the caller's
// BETWEEN, so she is in no class. SQLite sorts Null lowest, so with N_Parto DESC a Null calving
// number is picked only when no cycle of that latest year has one.
QString numeroDePartos(const QString& anio) {
    return QStringLiteral("(SELECT ifnull(c.N_Parto, %1) FROM T_Cubriciones c"
                          " WHERE c.Id_Vaca = v.Id_Vaca AND c.Año_Ref <= %2"
                          " ORDER BY c.Año_Ref DESC, c.N_Parto DESC LIMIT 1)")
        .arg(kNPartoNulo)
        .arg(anio);
}

// Builds JSON array text such as [3,17]. An empty list gives [], for which json_each has no rows,
// so enGranjas matches nothing.
db::Value listaGranjas(const std::vector<std::int64_t>& granjas) {
    QStringList claves;
    claves.reserve(static_cast<qsizetype>(granjas.size()));
    for (const auto g : granjas) claves << QString::number(g);
    return QLatin1Char('[') + claves.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString enGranjas(const QString& columna, const QString& parametro) {
    return columna + QStringLiteral(" IN (SELECT value FROM json_each(%1))").arg(parametro);
}

const QDate& valida(const QDate& d) {
    if (!d.isValid()) throw ErrorApp(kTiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
    return d;
}

db::Value fecha(const QDate& d) { return db::Value(valida(d)); }

Rango rango(ClaseParto clase) {
    switch (clase) {
    case ClaseParto::Novillas: return {0, 0};
    case ClaseParto::PrimerParto: return {1, 1};
    case ClaseParto::De2a6Partos: return {2, 6};
    case ClaseParto::MasDe6Partos: return {7, kSinTope};
    case ClaseParto::ConPartos: return {1, kSinTope};
    }
    return {1, 0};  // nobody
}

Rango rango(FiltroParto filtro) {
    switch (filtro) {
    case FiltroParto::Primero: return {1, 1};
    case FiltroParto::Siguientes: return {2, kSinTope};
    case FiltroParto::Todos: return {1, kSinTope};
    }
    return {1, 0};
}

int contarPartos(db::Database& db, std::int64_t ganadero, const QDate& inicio, const QDate& fin, FiltroParto filtro,
                 std::optional<int> anioRef) {
    const auto r = rango(filtro);
    db::Params p{ganadero, r.desde, r.hasta, fecha(inicio), fecha(fin)};
    QString sql = QStringLiteral(
        "SELECT count(*) FROM (SELECT 1 FROM T_Vacas v JOIN T_Partos p ON p.Id_Vaca = v.Id_Vaca"
        " WHERE v.Id_Ganadero = ?1 AND p.N_Parto BETWEEN ?2 AND ?3 AND p.Fecha_Parto BETWEEN ?4 AND ?5");
    if (anioRef) {
        sql += QStringLiteral(" AND p.Año_Ref = ?6");
        p.push_back(*anioRef);
    }
    // Twins share cow, calving number and date, so each group is one calving and the outer
    // count(*) counts groups.
    sql += QStringLiteral(" GROUP BY v.Id_Vaca, p.N_Parto, p.Fecha_Parto)");
    return entero(db.scalar(sql, p));
}

int entero(const db::Value& v) { return static_cast<int>(v.toInt()); }

int media(const db::Value& v) { return v.isNull() ? 0 : static_cast<int>(conv::redondeoBancario(v.toDouble())); }

std::int64_t cocienteRedondeadoComercial(std::int64_t num, std::int64_t den) {
    // Adding den to twice the magnitude before dividing by 2·den rounds halves up on the
    // magnitude, and the sign is put back after. Example: 5/2 gives (10+2)/4 = 3, and -5/2 gives
    // -3.
    const std::int64_t q = (2 * (num < 0 ? -num : num) + den) / (2 * den);
    return num < 0 ? -q : q;
}

// Example: 5 of 200 is 500/200 = 2.5, which gives 2 here and 3 in porcentajeComercial.
int porcentajePar(std::int64_t parte, std::int64_t total) {
    return total > 0 ? static_cast<int>(cocienteRedondeadoPar(parte * 100, total)) : 0;
}

int porcentajeComercial(std::int64_t parte, std::int64_t total) {
    return total > 0 ? static_cast<int>(cocienteRedondeadoComercial(parte * 100, total)) : 0;
}

std::int64_t perdidasPrenezDecimas(std::int64_t diasDeMas) {
    constexpr int kDiasAnio = 365;
    return cocienteRedondeadoPar(diasDeMas * 10, kDiasAnio);
}

int censoMedio(std::int64_t enteras, const db::Value& dias) {
    constexpr int kDiasAnio = 365;
    // Whole animals become days so that both parts share one divisor. Example: 10 animals and
    // 182.5 days give 3650 + 183 (llround takes halves away from zero) = 3833, and 3833/365 =
    // 10.50 rounds to 11.
    return static_cast<int>(cocienteRedondeadoComercial(enteras * kDiasAnio + std::llround(dias.toDouble()), kDiasAnio));
}

}  // namespace IndicesTec::apoyo
