/*
 * Searches a window's box table for the entry of one box; the first match wins and an index with
 * no entry throws an internal error.
 */
#include "shell/familias/CajaFicha.h"

#include "ErrorApp.h"

const CajaFicha& cajaFicha(std::span<const CajaFicha> cajas, int indice) {
    for (const CajaFicha& c : cajas)
        if (c.caja == indice) return c;
    throw ErrorApp(errores::kErrorInterno, QStringLiteral("La ventana no tiene la caja %1").arg(indice));
}
