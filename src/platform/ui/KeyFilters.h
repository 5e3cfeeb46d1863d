#pragma once
#include <QValidator>

class QLineEdit;

// What a text box accepts. The same check serves typed keys and pasted text.
namespace ui {

enum class FiltroTexto {
    Digitos,          // 0-9 only (codes, years, counts)
    Fecha,            // digits and "/"
    Decimal,          // digits and one comma (a point typed becomes a comma)
    DecimalConSigno,  // as Decimal, with a leading "-"
    Comparacion,      // digits and the comparison signs < > = (number filters)
    DigitosGuionComa, // digits, "-" and "," anywhere and any number of them (scores kept as typed)
};

// True when the whole text is acceptable for the filter.
bool textoAdmitido(FiltroTexto filtro, const QString& texto);

class ValidadorTeclas : public QValidator {
public:
    ValidadorTeclas(FiltroTexto filtro, QObject* parent = nullptr) : QValidator(parent), filtro_(filtro) {}
    State validate(QString& input, int& pos) const override;

private:
    FiltroTexto filtro_;
};

// Puts the filter on a box (typing and pasting).
void aplicarFiltro(QLineEdit* caja, FiltroTexto filtro);

}  // namespace ui
