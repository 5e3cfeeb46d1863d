/*
 * Checks text against a filter one character at a time, and puts that check on line edits as a
 * validator. ASCII digits pass every filter; each filter decides on any other character.
 */
#include "ui/KeyFilters.h"

#include <QLineEdit>

namespace ui {

bool textoAdmitido(FiltroTexto filtro, const QString& texto) {
    int comas = 0;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isDigit() && c.unicode() < 128) continue;
        switch (filtro) {
            case FiltroTexto::Digitos: return false;
            case FiltroTexto::Fecha:
                if (c != QLatin1Char('/')) return false;
                break;
            case FiltroTexto::DigitosGuionComa:
                if (c != QLatin1Char('-') && c != QLatin1Char(',')) return false;
                break;
            case FiltroTexto::Comparacion:
                if (c != QLatin1Char('<') && c != QLatin1Char('>') && c != QLatin1Char('=')) return false;
                break;
            case FiltroTexto::DecimalConSigno:
                // A minus passes only as the first character; any other character falls into
                // Decimal's one-comma rule, so "-1,5" passes and "1-5" fails.
                if (c == QLatin1Char('-') && i == 0) break;
                [[fallthrough]];
            case FiltroTexto::Decimal:
                if (c != QLatin1Char(',') || ++comas > 1) return false;
                break;
        }
    }
    return true;
}

QValidator::State ValidadorTeclas::validate(QString& input, int&) const {
    if (filtro_ == FiltroTexto::Decimal || filtro_ == FiltroTexto::DecimalConSigno)
        input.replace(QLatin1Char('.'), QLatin1Char(','));
    return textoAdmitido(filtro_, input) ? Acceptable : Invalid;
}

void aplicarFiltro(QLineEdit* caja, FiltroTexto filtro) { caja->setValidator(new ValidadorTeclas(filtro, caja)); }

}  // namespace ui
