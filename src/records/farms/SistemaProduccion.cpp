/*
 * Builds the farm's production-system summary and stores its chosen types. One statement joins
 * each T_IPR year of the farm to the first row of each yearly table for the same farm and year.
 * Each joined row is then turned into a line of texts. Figures come from the decimal text of
 * stored values held as 128-bit integers and rounded by redondear, and the livestock units come
 * from IndicesTec::DameUGM at the year's start and end. The progress callback runs once per row,
 * before that row's figures.
 */
#include "records/farms/SistemaProduccion.h"

#include "Convert.h"
#include "indices/UnidadesGanaderas.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace sistema_produccion {

namespace {

using Entero = __int128;

// A stored quantity as an exact decimal: m / 10^escala.
struct Decimal {
    // m holds every digit of the value: "12,50" is m 1250 with escala 2.
    Entero m = 0;
    int escala = 0;
};

// 10^n by repeated multiplication; 1 for n of 0 or below.
Entero potencia10(int n) {
    Entero p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The value's text (a REAL reads back as its shortest decimal, with a comma).
std::optional<Decimal> decimal(const db::Value& v) {
    // Captures the sign, the integer digits and the fraction digits, with a point or a comma. "5",
    // ",5" and "5," all match; an empty text, a lone sign or a lone separator is refused below.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)(\\d*)(?:[.,](\\d*))?\\s*$"));
    const auto m = re.match(v.toText());
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return std::nullopt;
    const QString digitos = m.captured(2) + m.captured(3);
    // More than 30 digits is refused, which keeps m within the 128-bit range.
    if (digitos.size() > 30) return std::nullopt;
    Decimal d;
    for (QChar c : digitos) d.m = d.m * 10 + (c.unicode() - '0');
    if (m.captured(1) == QLatin1String("-")) d.m = -d.m;
    // escala is the count of fraction digits: "-3,25" gives m -325 with escala 2.
    d.escala = static_cast<int>(m.captured(3).size());
    return d;
}

// num / den (den > 0) to a whole number: halves to the even neighbour, or away from zero.
Entero redondear(Entero num, Entero den, bool mitadPar) {
    const bool negativo = num < 0;
    const Entero a = negativo ? -num : num;
    Entero q = a / den;
    const Entero resto2 = (a % den) * 2;
    // A remainder above half rounds up. An exact half rounds up unless mitadPar holds and q is
    // even. Traces: 7/2 gives 4 either way, 5/2 gives 2 with mitadPar and 3 without, and -7/2
    // gives -4.
    if (resto2 > den || (resto2 == den && (!mitadPar || q % 2 == 1))) ++q;
    return negativo ? -q : q;
}

QString texto(Entero n) { return QString::number(static_cast<long long>(n)); }

// Tenths as "12,5".
QString textoDecimas(Entero decimas) {
    const QString signo = decimas < 0 ? QStringLiteral("-") : QString();
    const Entero a = decimas < 0 ? -decimas : decimas;
    // -125 gives "-12,5" and 5 gives "0,5".
    return signo + texto(a / 10) + QLatin1Char(',') + texto(a % 10);
}

// A stored date: ISO, or a day/month/year text of an older file.
QDate fecha(const db::Value& v) {
    const QString t = v.toText();
    const QDate iso = conv::isoADate(t);
    // An empty or unreadable text gives an invalid date.
    return iso.isValid() ? iso : conv::leerFecha(t).value_or(QDate());
}

QString dias(const db::Value& inicio, const db::Value& fin) {
    const QDate a = fecha(inicio), b = fecha(fin);
    // Days from start to end, negative when the end comes first; empty unless both dates read.
    return a.isValid() && b.isValid() ? QString::number(a.daysTo(b)) : QString();
}

// The first row of each yearly table for the farm and year of the T_IPR row.
QString unaFila(const char* tabla) {
    // Pins each LEFT JOIN to a single row. A farm with several rows for a year in one table still
    // gives one line per T_IPR row.
    return QStringLiteral("%1.rowid = (SELECT rowid FROM %1 WHERE Id_Ganadero = i.Id_Ganadero AND AñoNatural = i.AñoNatural LIMIT 1)")
        .arg(QLatin1String(tabla));
}

}  // namespace

int porcentajeAvance(int linea, int lineas) {
    // No lines counts as finished.
    if (lineas <= 0) return 100;
    return 20 + static_cast<int>(std::int64_t{80} * std::clamp(linea, 0, lineas) / lineas);
}

std::vector<Linea> resumen(db::Database& db, std::int64_t ganadero, const Avance& avance) {
    // %1 to %4 are the join conditions, and the farm code is the only bound value. The selected
    // columns are f[0] to f[15] below, in this order.
    const QString sql =
        QStringLiteral(
            "SELECT i.Id_Ganadero, i.AñoNatural, i.PartosAgrup,"
            " T_AbonadoSuperficie.Abonado, T_AbonadoSuperficie.HasAbonadas, T_AbonadoSuperficie.HasNoCom,"
            " T_PastosComunales.rowid, T_PastosComunales.InicioPC, T_PastosComunales.FinPC,"
            " T_PastosComunales.AlimPC, T_PastosComunales.NovVacasPC,"
            " T_AlimentacionInvernal.rowid, T_AlimentacionInvernal.InicioPI, T_AlimentacionInvernal.FinPI,"
            " T_AlimentacionInvernal.AlimPI, T_SistemaProduccion.TipoSP"
            " FROM T_IPR i"
            " LEFT JOIN T_AbonadoSuperficie ON %1"
            " LEFT JOIN T_PastosComunales ON %2"
            " LEFT JOIN T_AlimentacionInvernal ON %3"
            " LEFT JOIN T_SistemaProduccion ON %4"
            " WHERE i.Id_Ganadero = ? AND i.AñoNatural IS NOT NULL ORDER BY i.AñoNatural")
            .arg(unaFila("T_AbonadoSuperficie"), unaFila("T_PastosComunales"), unaFila("T_AlimentacionInvernal"),
                 unaFila("T_SistemaProduccion"));
    // The rows are copied out first, so the row count is known for the progress calls and the
    // statement has been read to its end before the DameUGM queries.
    std::vector<std::vector<db::Value>> filas;
    for (const auto& r : db.query(sql, {ganadero})) {
        std::vector<db::Value> f;
        for (int c = 0; c < r.columnCount(); ++c) f.push_back(r.value(c));
        filas.push_back(std::move(f));
    }

    std::vector<Linea> lineas;
    for (size_t k = 0; k < filas.size(); ++k) {
        const std::vector<db::Value>& f = filas[k];
        Linea l;
        l[kGanadero] = f[0].toText();
        const auto anio = decimal(f[1]);
        // Only a whole year from 1 to 9999 gets livestock units. Any other year is shown as stored
        // and reaches the progress as year 0.
        const bool anioEntero = anio && anio->escala == 0 && anio->m > 0 && anio->m < 10000;
        l[kAnio] = anioEntero ? texto(anio->m) : f[1].toText();
        if (avance) avance(static_cast<int>(k) + 1, static_cast<int>(filas.size()), anioEntero ? static_cast<int>(anio->m) : 0);

        // The mean of the livestock units, halves up; what the other figures divide by.
        std::optional<Entero> ugm;
        if (anioEntero) {
            const int y = static_cast<int>(anio->m);
            const int u0 = IndicesTec::DameUGM(db, ganadero, y, IndicesTec::Momento::Inicio);
            const int u1 = IndicesTec::DameUGM(db, ganadero, y, IndicesTec::Momento::Fin);
            // Start 31 and end 36 give 67/2 = 33.5, rounded up to 34.
            ugm = redondear(Entero{u0} + u1, 2, false);
            l[kUGM] = texto(*ugm);
        }
        l[kPartosAgrup] = f[2].toText();
        l[kAbonado] = f[3].toText();

        // Areas: a missing or non-numeric value counts as 0.
        const Decimal ha = decimal(f[4]).value_or(Decimal{});
        const Decimal hn = decimal(f[5]).value_or(Decimal{});
        if (hn.m > 0) {
            // The areas are compared with both scales removed, times 100. For 12,5 of 50 ha:
            // 125·1·100 / (50·10) = 25.
            l[kHaAbonadas] = texto(redondear(ha.m * potencia10(hn.escala) * 100, hn.m * potencia10(ha.escala), true));
            // Tenths of a unit per hectare. 34 units on 50 ha gives 340/50 = 6.8, rounded to 7
            // tenths and shown as "0,7"; zero units show "0,0".
            if (ugm) l[kCarga] = textoDecimas(redondear(*ugm * 10 * potencia10(hn.escala), hn.m, false));
        }

        // The rowid is Null when the farm has no common-pasture row for the year, and the days and
        // feed then stay empty.
        if (!f[6].isNull()) {
            l[kDiasPC] = dias(f[7], f[8]);
            l[kAlimPC] = f[9].toText();
            const Decimal n = decimal(f[10]).value_or(Decimal{});
            // NovVacasPC as a percentage of the units: 17 over 34 units gives 1700/34 = 50.
            if (n.m > 0 && ugm && *ugm > 0) l[kUGMenPC] = texto(redondear(n.m * 100, potencia10(n.escala) * *ugm, false));
        }
        // The same Null rowid check for winter feeding.
        if (!f[11].isNull()) {
            l[kDiasPI] = dias(f[12], f[13]);
            l[kAlimPI] = f[14].toText();
        }
        l[kTipoSP] = f[15].toText();
        lineas.push_back(l);
    }
    return lineas;
}

void guardarTipos(db::Database& db, std::int64_t ganadero, const std::vector<std::pair<QString, QString>>& tipos) {
    // Every stored type of the farm goes first, so only the given years have a row afterwards.
    db.exec(QStringLiteral("DELETE FROM T_SistemaProduccion WHERE Id_Ganadero = ?"), {ganadero});
    for (const auto& [anio, tipo] : tipos) {
        // A numeric year is stored as an integer, and any other text as it was given.
        const auto a = conv::aNumero(anio);
        db.insert(QStringLiteral("T_SistemaProduccion"),
                  {{QStringLiteral("Id_Ganadero"), ganadero},
                   {QStringLiteral("AñoNatural"), a ? db::Value(static_cast<std::int64_t>(*a)) : db::Value(anio)},
                   {QStringLiteral("TipoSP"), db::textOrNull(tipo)}});
    }
}

}  // namespace sistema_produccion
