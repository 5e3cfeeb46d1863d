#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

// Small procedures that windows of every area call: reference years, day
// counts and interpolated weights. Dates come in as typed (day/month/year).

// The reference year runs from 1 December to 30 November and is named after
// the year in which it ends: 30/11/2024 -> 2024, 01/12/2024 -> 2025.
int anioReferencia(const QDate& fecha);

// The current reference year, four digits ("2025").
QString DameAnioRef();
// The reference year of a typed date. Throws ErrorApp when the text is no date.
QString DameAnioRefFecha(const QString& fecha);

// Whole days from fecha1 to fecha2, negative when fecha2 is earlier.
// Throws ErrorApp when either text is no date.
QString DameDias(const QString& fecha1, const QString& fecha2);

// The weight numDias days after fecha1 on the straight line through
// (fecha1, peso1) and (fecha2, peso2), rounded with halves to even.
// "" when fecha2 is not after fecha1 or the weight is 0 or less.
// Throws ErrorApp when either text is no date.
QString DamePesoInterpolado(std::int32_t peso2, std::int32_t peso1, const QString& fecha2,
                            const QString& fecha1, std::int32_t numDias);

// numerador / denominador rounded to a whole number, halves to even, computed
// exactly (no floating-point drift at the halves). denominador must not be 0.
std::int64_t cocienteRedondeadoPar(std::int64_t numerador, std::int64_t denominador);

// The one-comma filter of decimal boxes: the comma key (44) is dropped (0)
// when the box already holds a comma; every other key comes back unchanged.
int FiltrarComa(const QString& textoCaja, int keyAscii);

// Whether a typed text is an acceptable day/month/year date (conv::leerFecha:
// blanks around it ignored; an empty or blank box is none).
// Never throws: an unexpected failure shows the unexpected-error box and
// gives false.
bool EsFecha(const QString& fecha);
