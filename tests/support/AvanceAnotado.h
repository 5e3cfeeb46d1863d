#pragma once
#include "shell/informes/ProcesoInforme.h"

#include <QStringList>

// A progress window that records what a report run tells it: "mostrar",
// "i/n" for each step, "descargar".
struct AvanceAnotado : AvanceInforme {
    QStringList vistos;
    void mostrar() override { vistos << QStringLiteral("mostrar"); }
    void avanzar(std::int32_t i, std::int32_t n) override { vistos << QStringLiteral("%1/%2").arg(i).arg(n); }
    void descargar() override { vistos << QStringLiteral("descargar"); }
};
