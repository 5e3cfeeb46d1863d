/*
 * Ties each part to its farmer window, which is both the widget's parent and the source of the
 * current farmer.
 */
#include "records/farms/ParteGanadero.h"

#include "records/farms/Ganaderos.h"

ParteGanadero::ParteGanadero(Ganaderos& v) : QWidget(&v), ventana(v) {}

std::int64_t ParteGanadero::ganadero() const { return ventana.IdGanaderoActual(); }
