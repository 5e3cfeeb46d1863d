/*
 * Turns a chosen row into the values a search kind hands back, in descriptor order, and lets the
 * caller read them or write them all.
 */
#include "shell/selector/Eleccion.h"

std::optional<QString> Eleccion::valor(const QString& destino) const {
    // The first value for that control wins; with none, nullopt.
    for (const auto& v : valores)
        if (v.destino == destino) return v.texto;
    return std::nullopt;
}

void Eleccion::aplicar(const std::function<void(const QString&, const QString&)>& escribir) const {
    for (const auto& v : valores) escribir(v.destino, v.texto);
}

Eleccion eleccionDe(const DescriptorSelector& descriptor, const db::Row& fila) {
    Eleccion e{fila, {}};
    for (const auto& d : descriptor.devolucion) e.valores.push_back({d.destino, valorDevuelto(d, fila)});
    return e;
}
