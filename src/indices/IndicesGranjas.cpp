/*
 * Builds one grouped SQL statement per figure family over every farm of the list, and reads its
 * rows through porGranja into a map keyed by Id_Ganadero. Each SELECT list is assembled column by
 * column in a QStringList. Each reader lambda consumes those columns left to right with a running
 * index that starts at 1, so the order in which columns are appended and the order in which fields
 * are filled must stay in step. Every statement binds the farm list as ?1 and the reference year
 * as ?2.
 */
#include "IndicesGranjas.h"

#include "Apoyo.h"

#include <QStringList>

namespace IndicesTec::granjas {

using apoyo::entero;
using apoyo::media;

namespace {

// "count(CASE WHEN <condicion> THEN 1 END)"
QString cuenta(const QString& condicion) { return QStringLiteral("count(CASE WHEN %1 THEN 1 END)").arg(condicion); }
// Averages columna only over rows where condicion holds, because a CASE without ELSE yields NULL
// and avg skips NULLs. With no such row the result is NULL.
QString promedio(const QString& condicion, const QString& columna) {
    return QStringLiteral("avg(CASE WHEN %1 THEN %2 END)").arg(condicion, columna);
}

// The bounds are written into the SQL text, not bound. A Rango of 2 to 6 gives "n BETWEEN 2 AND
// 6", inclusive at both ends.
QString entre(const QString& columna, apoyo::Rango r) {
    return QStringLiteral("%1 BETWEEN %2 AND %3").arg(columna).arg(r.desde).arg(r.hasta);
}

// Reads one row per farm: the farm's key in column 0, the figures after it.
template <class T, class Leer>
PorGranja<T> porGranja(db::Database& db, const QString& sql, const db::Params& params, Leer leer) {
    PorGranja<T> resultado;
    // Each row creates or reuses its farm's entry and the reader fills it in place. A statement
    // that returns several rows per farm, as the monthly calvings do, therefore fills one entry
    // from all of them.
    for (const auto& fila : db.query(sql, params)) leer(fila, resultado[fila.integer(0)]);
    return resultado;
}

// The order must match Censo::clases, whose three slots the reader fills in this order.
constexpr ClaseParto kClasesCenso[] = {ClaseParto::PrimerParto, ClaseParto::De2a6Partos, ClaseParto::MasDe6Partos};
// The order must match the three slots of Ciclos::grupos.
constexpr FiltroParto kFiltros[] = {FiltroParto::Primero, FiltroParto::Siguientes, FiltroParto::Todos};
// The order must match Terneros::cularidad, and each entry becomes one bound parameter in
// DameTerneros, from ?3 to ?8.
constexpr Cularidad kCularidades[] = {Cularidad::Normal,  Cularidad::Aculonado,  Cularidad::Culon,
                                      Cularidad::GNormal, Cularidad::GAculonado, Cularidad::GCulon};

}  // namespace

// Eleven figure columns follow the key: present and culled for Novillas and for each of the three
// parity classes, then the three conformation counts, in the order the reader takes them.
PorGranja<Censo> DameCensos(db::Database& db, const Granjas& granjas, int anioRef) {
    const auto periodo = periodoReferencia(anioRef);
    // Per cow: P present at the year's end, B culled in the year, C not culled
    // before the year, K her conformation class (0-2), n her parity number.
    QStringList cifras;
    auto clase = [&](ClaseParto c) {
        const QString en = entre(QStringLiteral("n"), apoyo::rango(c));
        cifras << cuenta(en + QStringLiteral(" AND P")) << cuenta(en + QStringLiteral(" AND B"));
    };
    clase(ClaseParto::Novillas);
    for (auto c : kClasesCenso) clase(c);
    for (int k = 0; k < 3; ++k) cifras << cuenta(QStringLiteral("C AND K = %1").arg(k));
    // A cow culled on the last day is both present (P) and culled (B), since both tests include
    // that date. Cows whose parity n comes out NULL are left out altogether.
    const QString sql =
        QStringLiteral("SELECT Id_Ganadero, ") + cifras.join(QStringLiteral(", ")) +
        QStringLiteral(" FROM (SELECT v.Id_Ganadero,"
                       " (v.FechaDesecho IS NULL OR v.FechaDesecho >= ?4) AND (v.FechaCompra IS NULL OR v.FechaCompra <= ?4) AS P,"
                       " v.FechaDesecho BETWEEN ?3 AND ?4 AS B, (v.FechaDesecho IS NULL OR v.FechaDesecho > ?5) AS C,"
                       " CASE WHEN v.Cularidad = ?6 THEN 0 WHEN v.Cularidad = ?7 THEN 1 WHEN v.Cularidad = ?8 THEN 2 END AS K, ") +
        apoyo::numeroDePartos(QStringLiteral("?2")) + QStringLiteral(" AS n FROM T_Vacas v WHERE ") +
        apoyo::enGranjas(QStringLiteral("v.Id_Ganadero"), QStringLiteral("?1")) +
        QStringLiteral(") WHERE n IS NOT NULL GROUP BY Id_Ganadero");
    // ?3 and ?4 are the period's ends and ?5 the day before it starts, so C holds for a cow culled
    // on or after the first day. ?6 to ?8 map only the G- conformation texts to K, so any other
    // value leaves K NULL and it is counted in none.
    return porGranja<Censo>(db, sql,
                            {apoyo::listaGranjas(granjas), anioRef, apoyo::fecha(periodo.inicio),
                             apoyo::fecha(periodo.fin), apoyo::fecha(periodo.inicio.addDays(-1)),
                             texto(Cularidad::GNormal), texto(Cularidad::GAculonado), texto(Cularidad::GCulon)},
                            [](const auto& f, Censo& c) {
                                int i = 1;
                                auto par = [&](CensoClase& cc) {
                                    cc.presentes = entero(f.value(i++));
                                    cc.bajas = entero(f.value(i++));
                                };
                                par(c.novillas);
                                for (auto& cc : c.clases) par(cc);
                                for (auto& k : c.cularidad) k = entero(f.value(i++));
                            });
}

// The inner query groups by cow, calving number and date, so several calf rows of one calving
// count once. The outer query then counts first and later calvings per farm and month, giving up
// to twelve rows per farm.
PorGranja<PartosPorMes> DamePartosPorMes(db::Database& db, const Granjas& granjas, int anioRef) {
    const auto periodo = periodoReferencia(anioRef);
    const auto todos = apoyo::rango(FiltroParto::Todos);
    // A calving is one cow's calves of one calving number and date.
    const QString sql =
        QStringLiteral("SELECT Id_Ganadero, mes, %1, %2 FROM (SELECT v.Id_Ganadero, p.N_Parto AS n,"
                       " CAST(strftime('%m', p.Fecha_Parto) AS INTEGER) AS mes"
                       " FROM T_Vacas v JOIN T_Partos p ON p.Id_Vaca = v.Id_Vaca WHERE ")
            .arg(cuenta(entre(QStringLiteral("n"), apoyo::rango(FiltroParto::Primero))),
                 cuenta(entre(QStringLiteral("n"), apoyo::rango(FiltroParto::Siguientes)))) +
        apoyo::enGranjas(QStringLiteral("v.Id_Ganadero"), QStringLiteral("?1")) +
        QStringLiteral(" AND p.Año_Ref = ?2 AND ") + entre(QStringLiteral("p.N_Parto"), todos) +
        QStringLiteral(" AND p.Fecha_Parto BETWEEN ?3 AND ?4 GROUP BY v.Id_Vaca, p.N_Parto, p.Fecha_Parto)"
                       " GROUP BY Id_Ganadero, mes");
    return porGranja<PartosPorMes>(
        db, sql, {apoyo::listaGranjas(granjas), anioRef, apoyo::fecha(periodo.inicio), apoyo::fecha(periodo.fin)},
        [](const auto& f, PartosPorMes& meses) {
            const auto mes = f.integer(1);  // December of N - 1 first
            // A month outside 1 to 12 is dropped rather than used as an index.
            if (mes < 1 || mes > 12) return;
            // mes % 12 puts December (12) at slot 0 and leaves January to November at 1 to 11, so
            // the array starts with the month that opens the period.
            auto& m = meses[static_cast<size_t>(mes % 12)];
            m.primeros = entero(f.value(2));
            m.siguientes = entero(f.value(3));
        });
}

// Counts over every calving row of the year joined to its cow: all rows (nacidos), the dead, three
// death causes, four figures each for weaned calves of first and of later calvings, calvings with
// a number and those among them passing apoyo::hijoDeToroComun, then six conformation counts. That
// makes 21 columns.
PorGranja<Terneros> DameTerneros(db::Database& db, const Granjas& granjas, int anioRef) {
    // The condition is parenthesised so that an AND appended after it cannot bind into an OR
    // inside it.
    const QString destetado = QLatin1Char('(') + apoyo::terneroDestetado() + QLatin1Char(')');
    // The dead count takes only rows that meet terneroMuerto and also have a non-NULL N_Parto,
    // since count skips NULLs.
    QStringList cifras{QStringLiteral("count(*)"),
                       QStringLiteral("count(CASE WHEN %1 THEN p.N_Parto END)").arg(apoyo::terneroMuerto()),
                       cuenta(QStringLiteral("p.Muere = 'Perinatal' OR p.Muere = 'NaceM'")),
                       cuenta(QStringLiteral("p.Muere = 'Antes30d'")), cuenta(QStringLiteral("p.Muere = 'AntesD'"))};
    for (auto filtro : {FiltroParto::Primero, FiltroParto::Siguientes}) {
        const QString d = destetado + QStringLiteral(" AND ") + entre(QStringLiteral("p.N_Parto"), apoyo::rango(filtro));
        cifras << cuenta(d) << promedio(d, QStringLiteral("p.EdadDestete")) << promedio(d, QStringLiteral("p.PesoDestete"))
               << promedio(d, QStringLiteral("p.GDestete"));
    }
    cifras << QStringLiteral("count(p.N_Parto)")
           << cuenta(QStringLiteral("p.N_Parto IS NOT NULL AND ") + apoyo::hijoDeToroComun());
    // Slot 0 holds a placeholder for ?1 and slot 1 is ?2. After each push the new text's number
    // therefore equals params.size(), so the six conformations become ?3 to ?8.
    db::Params params{QString(), anioRef};
    for (auto c : kCularidades) {
        params.push_back(texto(c));
        cifras << cuenta(destetado + QStringLiteral(" AND p.Cularidad = ?%1").arg(params.size()));
    }
    params[0] = apoyo::listaGranjas(granjas);
    const QString sql = QStringLiteral("SELECT v.Id_Ganadero, ") + cifras.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM T_Vacas v JOIN T_Partos p ON p.Id_Vaca = v.Id_Vaca WHERE ") +
                        apoyo::enGranjas(QStringLiteral("v.Id_Ganadero"), QStringLiteral("?1")) +
                        QStringLiteral(" AND p.Año_Ref = ?2 GROUP BY v.Id_Ganadero");
    return porGranja<Terneros>(db, sql, params, [](const auto& f, Terneros& t) {
        int i = 1;
        auto siguiente = [&] { return f.value(i++); };
        t.nacidos = entero(siguiente());
        t.muertos = entero(siguiente());
        for (auto& b : t.bajas) b = entero(siguiente());
        for (auto& d : t.destetados) {
            d.numero = entero(siguiente());
            d.edad = media(siguiente());
            d.peso = media(siguiente());
            d.ganancia = media(siguiente());
        }
        // This is read before the next column; the AI share is that next count over calvings with
        // a number.
        const int conNumero = entero(siguiente());
        t.porcentajeIA = apoyo::porcentajePar(entero(siguiente()), conNumero);
        for (auto& c : t.cularidad) c = entero(siguiente());
    });
}

// For each parity filter and each interval part (any positive, up to 400, above 400) there is a
// count and an average, 18 columns, then the incomplete cycles and the summed excess over 365
// days. A cycle with IEPc 420 counts in the first and third parts and adds 55 to the sum.
PorGranja<Ciclos> DameCiclos(db::Database& db, const Granjas& granjas, int anioRef) {
    QStringList cifras;
    for (auto filtro : kFiltros) {
        const QString g = entre(QStringLiteral("c.N_Parto"), apoyo::rango(filtro));
        for (const char* parte : {"c.IEPc > 0", "c.IEPc > 0 AND c.IEPc <= 400", "c.IEPc > 400"}) {
            const QString en = g + QStringLiteral(" AND ") + QLatin1String(parte);
            cifras << cuenta(en) << promedio(en, QStringLiteral("c.IEPc"));
        }
    }
    cifras << cuenta(QStringLiteral("c.DatosCompletos = 0"))
           << QStringLiteral("sum(CASE WHEN c.IEPc > 0 THEN c.IEPc - 365 END)");
    const QString sql = QStringLiteral("SELECT v.Id_Ganadero, ") + cifras.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM T_Vacas v JOIN T_Cubriciones c ON c.Id_Vaca = v.Id_Vaca WHERE ") +
                        apoyo::enGranjas(QStringLiteral("v.Id_Ganadero"), QStringLiteral("?1")) +
                        QStringLiteral(" AND c.Año_Ref = ?2 GROUP BY v.Id_Ganadero");
    return porGranja<Ciclos>(db, sql, {apoyo::listaGranjas(granjas), anioRef}, [](const auto& f, Ciclos& c) {
        int i = 1;
        for (auto& g : c.grupos)
            for (Intervalo* parte : {&g.todos, &g.hasta400, &g.mas400}) {
                parte->ciclos = entero(f.value(i++));
                parte->media = media(f.value(i++));
            }
        c.incompletos = entero(f.value(i++));
        // The last column needs no increment. Its summed excess days go to perdidasPrenezDecimas.
        c.perdidasPrenez = apoyo::perdidasPrenezDecimas(f.value(i).toInt());
    });
}

// ?3 and ?4 are the two sexes, ?5 and ?6 the origins Propio and CompradoPostD. contado is exactly
// the union of the three counted groups, so muertosContados takes only the dead among them, while
// count(CausaMuerte) takes every animal with a cause of death.
PorGranja<Cebos> DameCebos(db::Database& db, const Granjas& granjas, int anioRef) {
    const QString contado =
        QStringLiteral("((Sexo = ?3 OR Sexo = ?4) AND (Origen = ?5 OR Origen = ?6))");
    const QString sql =
        QStringLiteral("SELECT Id_Ganadero, %1, %2, %3, count(CausaMuerte), %4 FROM T_Cebo WHERE ")
            .arg(cuenta(QStringLiteral("Sexo = ?3 AND Origen = ?5")), cuenta(QStringLiteral("Sexo = ?4 AND Origen = ?5")),
                 cuenta(QStringLiteral("(Sexo = ?3 OR Sexo = ?4) AND Origen = ?6")),
                 cuenta(QStringLiteral("CausaMuerte IS NOT NULL AND ") + contado)) +
        apoyo::enGranjas(QStringLiteral("Id_Ganadero"), QStringLiteral("?1")) +
        QStringLiteral(" AND AñoRef = ?2 GROUP BY Id_Ganadero");
    return porGranja<Cebos>(db, sql,
                            {apoyo::listaGranjas(granjas), anioRef, texto(Sexo::Macho), texto(Sexo::Hembra),
                             texto(OrigenCebo::Propio), texto(OrigenCebo::CompradoPostD)},
                            [](const auto& f, Cebos& c) {
                                c.machosPropios = entero(f.value(1));
                                c.hembrasPropias = entero(f.value(2));
                                c.compradosPostD = entero(f.value(3));
                                c.muertos = entero(f.value(4));
                                c.muertosContados = entero(f.value(5));
                            });
}

}  // namespace IndicesTec::granjas
