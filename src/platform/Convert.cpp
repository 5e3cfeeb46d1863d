/*
 * Converts numbers and dates between their typed or displayed Spanish forms and stored values.
 * Rounding and mask formatting work on the shortest decimal text of a double from std::to_chars,
 * not on binary arithmetic, and read the result back with from_chars. Reading a number goes
 * through one regular expression and from_chars, so out-of-range text gives nothing instead of 0.
 * Two-digit years depend on Clock::today(), which tests can fix.
 */
#include "Convert.h"

#include "Clock.h"

#include <QRegularExpression>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace conv {

QString textoClave(std::int64_t clave) { return QString::number(clave); }

// A value within 1e-9 of a whole number below 9e15 prints as that integer; anything else, such as
// 12.5, goes through textoNumero and gives "12,5".
QString textoClave(double clave) {
    double entero = std::nearbyint(clave);
    if (std::fabs(clave - entero) < 1e-9 && std::fabs(entero) < 9.0e15)
        return QString::number(static_cast<std::int64_t>(entero));
    return textoNumero(clave);
}

namespace {

// Shortest fixed-point text that reads back as the same double.
std::string decimalExacto(double v) {
    // 400 characters hold the fixed text of any finite double: at most 309 integer digits, or 326
    // characters for the smallest subnormal.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

// Nothing beyond what a double holds (too large or too small).
std::optional<double> leerDecimal(const std::string& s) {
    double v = 0;
    if (std::from_chars(s.data(), s.data() + s.size(), v).ec != std::errc()) return std::nullopt;
    return v;
}

// Rounds the decimal text of |valor| to `decimales` places.
double redondear(double valor, int decimales, bool mitadPar) {
    // NaN and infinities come back unchanged; a negative decimal count acts as 0.
    if (!std::isfinite(valor)) return valor;
    if (decimales < 0) decimales = 0;
    const bool negativo = valor < 0;
    // Works on the absolute value and restores the sign at the end, so halves move away from zero
    // on both sides: -12.5 becomes -13 in commercial mode.
    std::string s = decimalExacto(std::fabs(valor));
    auto punto = s.find('.');
    // Text without a point, such as "3" for 3.0, is already whole.
    if (punto == std::string::npos) return valor;
    std::string ent = s.substr(0, punto);
    std::string dec = s.substr(punto + 1);
    if (static_cast<int>(dec.size()) <= decimales) return valor;
    const char siguiente = dec[static_cast<size_t>(decimales)];
    // restoCero tells an exact half (a 5 followed only by zeros) apart from anything above it.
    const bool restoCero = dec.find_first_not_of('0', static_cast<size_t>(decimales) + 1) == std::string::npos;
    std::string digitos = ent + dec.substr(0, static_cast<size_t>(decimales));
    bool subir = siguiente > '5' || (siguiente == '5' && !restoCero);
    // For an exact half, banker's mode rounds up only when the last kept digit is odd, while
    // commercial mode always rounds up. For 0.125 at 2 places the kept digits are "012", so
    // banker's keeps 0.12 and commercial gives 0.13.
    if (siguiente == '5' && restoCero) subir = mitadPar ? ((digitos.back() - '0') % 2 == 1) : true;
    // Adds one with carry: 9.96 at 1 place keeps "99", which becomes "00" and then "100" once the
    // 1 is prepended, and reads back as 10.0.
    if (subir) {
        int i = static_cast<int>(digitos.size()) - 1;
        for (; i >= 0; --i) {
            if (digitos[static_cast<size_t>(i)] == '9') digitos[static_cast<size_t>(i)] = '0';
            else { ++digitos[static_cast<size_t>(i)]; break; }
        }
        if (i < 0) digitos.insert(digitos.begin(), '1');
    }
    std::string texto = digitos;
    if (decimales > 0) texto.insert(texto.size() - static_cast<size_t>(decimales), ".");
    // If the rounded text cannot be read back, the value is returned unrounded.
    const double r = leerDecimal(texto).value_or(valor);
    return negativo ? -r : r;
}

}  // namespace

// Zero, negative zero included, prints as "0". Shortest text may carry an exponent (1e+20); such
// values are rewritten in fixed notation so no 'e' reaches the user.
QString textoNumero(double valor) {
    if (valor == 0) return QStringLiteral("0");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, valor);  // shortest round trip
    std::string s(buf, res.ptr);
    if (s.find('e') != std::string::npos) s = decimalExacto(valor);
    return QString::fromStdString(s).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Blanks around the number are allowed. "5," reads as 5 and ",5" as 0.5, while a sign or separator
// alone gives nothing. The sign never reaches from_chars and is applied last.
std::optional<double> aNumero(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)(\\d*)(?:[.,](\\d*))?\\s*$"));
    const auto m = re.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    const QString ent = m.captured(2), dec = m.captured(3);
    if (ent.isEmpty() && dec.isEmpty()) return std::nullopt;
    std::string s = (ent.isEmpty() ? QStringLiteral("0") : ent).toStdString();
    if (!dec.isEmpty()) s += "." + dec.toStdString();
    // Beyond what a double holds (too large or too small) is no number, not 0.
    const auto v = leerDecimal(s);
    if (!v) return std::nullopt;
    return m.captured(1) == QLatin1String("-") ? -*v : *v;
}

std::optional<std::int64_t> enteroExacto(double valor) {
    // NaN fails the trunc comparison and infinities fail the size check, so both give nothing.
    if (std::trunc(valor) != valor || std::fabs(valor) >= kEnteroExacto) return std::nullopt;
    return static_cast<std::int64_t>(valor);
}

std::optional<int> aEntero(const QString& texto) {
    const auto n = aNumero(texto);
    // The range test uses the truncated value, so 2147483647.9 is accepted as 2147483647, and the
    // cast drops decimals toward zero (-3.7 -> -3).
    if (!n || std::trunc(*n) < std::numeric_limits<int>::min() || std::trunc(*n) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*n);
}

bool esNumerico(const QString& texto) { return aNumero(texto).has_value(); }

double redondeoBancario(double valor, int decimales) { return redondear(valor, decimales, true); }

double redondeoComercial(double valor, int decimales) { return redondear(valor, decimales, false); }

QString formato(double valor, const QString& mascara) {
    const int punto = mascara.indexOf(QLatin1Char('.'));
    const QString parteEntera = punto < 0 ? mascara : mascara.left(punto);
    const int decimales = punto < 0 ? 0 : static_cast<int>(mascara.size() - punto - 1);
    const int minimoEnteros = static_cast<int>(parteEntera.count(QLatin1Char('0')));
    const bool agrupar = parteEntera.contains(QLatin1Char(','));

    const double r = redondeoComercial(valor, decimales);
    std::string s = decimalExacto(std::fabs(r));
    auto p = s.find('.');
    std::string ent = p == std::string::npos ? s : s.substr(0, p);
    std::string dec = p == std::string::npos ? std::string() : s.substr(p + 1);
    dec.resize(static_cast<size_t>(decimales), '0');
    // With no zero in the integer part of the mask, "#.##" shows 0.5 as ",50".
    if (ent == "0" && minimoEnteros == 0) ent.clear();
    while (static_cast<int>(ent.size()) < minimoEnteros) ent.insert(ent.begin(), '0');
    if (agrupar)
        for (int i = static_cast<int>(ent.size()) - 3; i > 0; i -= 3) ent.insert(static_cast<size_t>(i), ".");
    QString out = QString::fromStdString(ent);
    if (decimales > 0) out += QLatin1Char(',') + QString::fromStdString(dec);
    // The minus sign is kept only when a digit other than zero is shown, so -0.004 with "0.00"
    // gives "0,00".
    const bool todoCero = QString(out).remove(QRegularExpression(QStringLiteral("[^1-9]"))).isEmpty();
    if (r < 0 && !todoCero) out.prepend(QLatin1Char('-'));
    return out;
}

int anioCompleto(int anioDosCifras) {
    const int actual = Clock::today().year();
    // The year starts in the current century and moves at most one century back or forward.
    int anio = (actual / 100) * 100 + anioDosCifras;
    if (anio > actual + 20) anio -= 100;
    else if (anio <= actual - 80) anio += 100;
    return anio;
}

bool fechaVacia(const QString& texto) { return texto.trimmed().isEmpty(); }

std::optional<QDate> leerFecha(const QString& texto) {
    const QStringList partes = texto.trimmed().split(QLatin1Char('/'));
    if (partes.size() != 3) return std::nullopt;
    // The whole part, ASCII digits only ("$" alone would let a final line break through).
    static const QRegularExpression digitos(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    for (const QString& p : partes)
        if (!digitos.match(p).hasMatch()) return std::nullopt;
    const int dia = partes[0].toInt();
    const int mes = partes[1].toInt();
    // A day or month of 0 passes here and is refused by the QDate validity check below.
    if (dia > 31 || mes > 12) return std::nullopt;
    // A three-digit year such as "026" is refused rather than read as year 26.
    if (partes[2].size() != 4 && partes[2].size() != 2) return std::nullopt;
    int anio = partes[2].toInt();
    if (partes[2].size() == 2) anio = anioCompleto(anio);
    QDate d(anio, mes, dia);
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString fechaAIso(const QString& texto) {
    auto d = leerFecha(texto);
    return d ? d->toString(Qt::ISODate) : QString();
}

QDate isoADate(const QString& iso) {
    // Only the first ten characters are read, so a stored date followed by a time gives its date
    // part.
    return QDate::fromString(iso.left(10), Qt::ISODate);
}

QString isoAFecha(const QString& iso) { return textoFecha(isoADate(iso)); }

QString textoFecha(const QDate& fecha) {
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace conv
