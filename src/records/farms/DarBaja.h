#pragma once
#include "shell/familias/VentanaFicha.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Dar de Baja a: <name>": the date and the reason of a farmer's
// de-registration. Aceptar stores them (a date EsFecha refuses keeps the
// dialog open); Cancelar closes with nothing stored. The opener says whom
// with preparar() before showing it.
class DarBaja : public VentanaFicha {
public:
    DarBaja();

    QLabel* ET_Estandar0;  // "Fecha"
    QLineEdit* CT_Estandar0;
    QLabel* ET_Estandar1;  // "Motivo"
    QPlainTextEdit* CT_Estandar1;
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;

    void preparar(std::int64_t ganadero, const QString& nombre, const QString& apellidos);
    void Aceptar();

private:
    std::int64_t ganadero_ = 0;
};
