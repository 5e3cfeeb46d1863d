/*
 * Turns typed dates into reference years, day counts and interpolated weights, reading every date
 * through fechaObligada so that a bad text raises error 13. Interpolation works in 128-bit
 * integers. The line's value is formed as one fraction over the day span. cocienteExacto divides
 * it with floor and then rounds halves to even. textoEntero builds the digits itself, since
 * QString::number takes no 128-bit value.
 */
#include "Utilidades.h"

#include "Clock.h"
#include "Convert.h"
#include "ErrorApp.h"
#include "shell/Arranque.h"

namespace {

constexpr long kTiposNoCoinciden = 13;

QDate fechaObligada(const QString& texto) {
    const auto fecha = conv::leerFecha(texto);
    if (!fecha) throw ErrorApp(kTiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
    return *fecha;
}

// Wide enough for any 32-bit weight difference times any 32-bit day count.
using Ancho = __int128;

Ancho cocienteExacto(Ancho num, Ancho den) {
    if (den < 0) { num = -num; den = -den; }
    Ancho q = num / den, r = num % den;  // truncates toward zero
    if (r < 0) { --q; r += den; }        // now floor, 0 <= r < den
    // Rounds up past the half, and at exactly half only when the floor is odd: 7/2 gives q=3, r=1,
    // 2r==den, q odd, so 4; 5/2 gives 2.
    if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
    return q;
}

QString textoEntero(Ancho v) {
    if (v == 0) return QStringLiteral("0");
    const bool negativo = v < 0;
    QString s;
    for (; v != 0; v /= 10) {
        const int cifra = static_cast<int>(v % 10);
        // Remainders of a negative value are negative (truncation toward zero), so each digit is
        // taken by its absolute value.
        s.prepend(QChar('0' + (cifra < 0 ? -cifra : cifra)));
    }
    return negativo ? s.prepend(QLatin1Char('-')) : s;
}

}  // namespace

int anioReferencia(const QDate& fecha) {
    return fecha > QDate(fecha.year(), 11, 30) ? fecha.year() + 1 : fecha.year();
}

QString DameAnioRef() { return QString::number(anioReferencia(Clock::today())); }

QString DameAnioRefFecha(const QString& fecha) {
    return QString::number(anioReferencia(fechaObligada(fecha)));
}

QString DameDias(const QString& fecha1, const QString& fecha2) {
    return QString::number(fechaObligada(fecha1).daysTo(fechaObligada(fecha2)));
}

QString DamePesoInterpolado(std::int32_t peso2, std::int32_t peso1, const QString& fecha2,
                            const QString& fecha1, std::int32_t numDias) {
    const qint64 dias = fechaObligada(fecha1).daysTo(fechaObligada(fecha2));
    if (dias <= 0) return {};
    // peso1 + (peso2 - peso1) / dias * numDias, as one exact fraction.
    const Ancho numerador = Ancho{peso1} * dias + (Ancho{peso2} - peso1) * numDias;
    if (numerador <= 0) return {};
    return textoEntero(cocienteExacto(numerador, dias));
}

std::int64_t cocienteRedondeadoPar(std::int64_t numerador, std::int64_t denominador) {
    return static_cast<std::int64_t>(cocienteExacto(numerador, denominador));
}

int FiltrarComa(const QString& textoCaja, int keyAscii) {
    constexpr int kComa = 44;
    return keyAscii == kComa && textoCaja.contains(QLatin1Char(',')) ? 0 : keyAscii;
}

bool EsFecha(const QString& fecha) {
    try {
        return conv::leerFecha(fecha).has_value();
    } catch (const ErrorApp& e) {
        arranque::ErrorInesperado(e.numero(), e.descripcion());
    } catch (const std::exception& e) {
        arranque::ErrorInesperado(errores::kErrorInterno, QString::fromUtf8(e.what()));
    }
    return false;
}
