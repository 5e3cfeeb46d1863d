/*
 * Computes a calf's weaning age, estimated weaning weight and daily gain from the texts of its
 * boxes. PonIndicesTernero parses the dates and weights, gets the age text from DameDias and the
 * weight from DamePesoInterpolado, then reads the estimated weight back to feed PonGDestete. An
 * index stays empty whenever its inputs are missing. The warnings report a weaning date before
 * calving, or a weight that does not fit 32 bits.
 */
#include "IndicesDestete.h"

#include "Convert.h"
#include "shell/Utilidades.h"

#include <limits>
#include <optional>

namespace reproduccion {

const QString kAvisoDesteteAnterior = QStringLiteral("La fecha de destete es anterior a la fecha del parto.");
const QString kAvisoPesoFueraDeRango =
    QStringLiteral("Un peso está fuera de rango: no se calculan los índices que dependen de él.");

namespace {

// A weight box: empty when it holds no number, out of range when its whole
// kilograms do not fit the 32 bits the indices work with.
struct Peso {
    std::optional<std::int32_t> kg;
    bool fueraDeRango = false;
};

// Non-numeric text gives an empty Peso without a warning. Rounding sends halves to even: 2.5 gives
// 2 and 3.5 gives 4. The range check comes before the cast because casting an out-of-range double
// is undefined.
Peso leerPeso(const QString& texto) {
    const auto n = conv::aNumero(texto);
    if (!n) return {};
    const double r = conv::redondeoBancario(*n);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        return {std::nullopt, true};
    return {static_cast<std::int32_t>(r), false};
}

}  // namespace

// The difference is taken in 64 bits so it cannot overflow, and ×1000 turns kg into g. Example: 40
// to 240 kg over 200 days gives 200000 / 200 = 1000 g/day.
QString PonGDestete(std::int32_t peso1, std::int32_t peso2, std::int32_t numDias) {
    if (numDias <= 0) return {};
    const std::int64_t diferencia = std::int64_t{peso2} - peso1;
    return QString::number(cocienteRedondeadoPar(diferencia * 1000, numDias));
}

IndicesTernero PonIndicesTernero(const DatosTernero& t) {
    IndicesTernero r;
    const auto parto = conv::leerFecha(t.fechaParto);
    const auto destete = conv::leerFecha(t.fechaDestete);
    // If either date is missing, every index stays empty and no warning is set.
    if (!parto || !destete) return r;
    if (*destete < *parto) {
        r.aviso = kAvisoDesteteAnterior;
        return r;
    }
    r.edadDestete = DameDias(t.fechaParto, t.fechaDestete);
    // The weighing date must also parse before any interpolation is tried.
    const auto edad = static_cast<std::int32_t>(parto->daysTo(*destete));

    const Peso nacimiento = leerPeso(t.pesoNacimiento);
    const Peso pesada = leerPeso(t.peso);
    if (nacimiento.kg && pesada.kg && conv::leerFecha(t.fechaPeso))
        r.pesoDestete = DamePesoInterpolado(*pesada.kg, *nacimiento.kg, t.fechaPeso, t.fechaParto, edad);

    // The weight is read back from its text, so the gain uses the same whole kilograms the box
    // shows. An empty estimate leaves the gain empty.
    const Peso estimado = leerPeso(r.pesoDestete);
    if (nacimiento.kg && estimado.kg) r.gananciaDestete = PonGDestete(*nacimiento.kg, *estimado.kg, edad);

    // The warning goes with whatever indices could still be computed.
    if (nacimiento.fueraDeRango || pesada.fueraDeRango || estimado.fueraDeRango) r.aviso = kAvisoPesoFueraDeRango;
    return r;
}

}  // namespace reproduccion
