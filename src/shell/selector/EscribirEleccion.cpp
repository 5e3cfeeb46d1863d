/*
 * Writes each hand-back value named "<array>(<index>)" into the matching box or label of the given
 * spans and skips every other destination.
 */
#include "shell/selector/EscribirEleccion.h"

#include "shell/selector/Eleccion.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

template <class Control>
Control* elemento(std::span<Control* const> array, const QString& indice) {
    bool ok = false;
    const qsizetype i = indice.toLongLong(&ok);
    // A non-numeric or out-of-range index gives nullptr, so a value for a control the window lacks
    // is dropped rather than read past the span.
    return ok && i >= 0 && i < static_cast<qsizetype>(array.size()) ? array[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void escribirEleccion(const Eleccion& eleccion, const QString& nombreCajas, std::span<QLineEdit* const> cajas,
                      const QString& nombreEtiquetas, std::span<QLabel* const> etiquetas) {
    static const QRegularExpression control(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    eleccion.aplicar([&](const QString& destino, const QString& texto) {
        const auto m = control.match(destino);
        if (!m.hasMatch()) return;
        if (m.captured(1) == nombreCajas) {
            if (QLineEdit* caja = elemento(cajas, m.captured(2))) caja->setText(texto);
        } else if (!nombreEtiquetas.isEmpty() && m.captured(1) == nombreEtiquetas) {
            if (QLabel* etiqueta = elemento(etiquetas, m.captured(2))) etiqueta->setText(texto);
        }
    });
}
