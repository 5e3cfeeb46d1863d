#pragma once
#include <QString>
#include <span>

struct Eleccion;
class QLabel;
class QLineEdit;

// Writes the values of the row chosen in the record selector into the
// window's controls, which the selector names "<array>(<index>)": the box
// array `nombreCajas` ("CT_Estandar") and the label array `nombreEtiquetas`
// ("Et_Ganadero"). Values for anything else (ValorDialogo, which the
// selector writes itself) are left alone.
void escribirEleccion(const Eleccion& eleccion, const QString& nombreCajas, std::span<QLineEdit* const> cajas,
                      const QString& nombreEtiquetas = {}, std::span<QLabel* const> etiquetas = {});
