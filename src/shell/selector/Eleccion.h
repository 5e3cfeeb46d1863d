#pragma once
#include "db/Row.h"
#include "shell/selector/Descriptores.h"

#include <functional>
#include <optional>
#include <vector>

// One value of the chosen row for one control of the caller.
struct ValorDevuelto {
    QString destino;  // "CT_Estandar(0)", "Et_Ganadero(1)", "Id_Toro", "ValorDialogo", ...
    QString texto;
};

// The row picked in the record selector, handed back to the caller, who
// writes the values into its own controls.
struct Eleccion {
    db::Row fila;                        // every column of the list
    std::vector<ValorDevuelto> valores;  // in the order the kind lists them

    std::optional<QString> valor(const QString& destino) const;
    // Calls escribir(destino, texto) for each value, in order.
    void aplicar(const std::function<void(const QString& destino, const QString& texto)>& escribir) const;
};

Eleccion eleccionDe(const DescriptorSelector& descriptor, const db::Row& fila);
