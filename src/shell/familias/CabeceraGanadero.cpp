/*
 * Fills a farm header in two steps: the farmer's row gives the name and address id, and the
 * address row gives the locality. granjaDeCabecera reads the farm code back from its label.
 */
#include "shell/familias/CabeceraGanadero.h"

#include "shell/Modulo.h"

#include <QLabel>

void PonGanadero(const QString& ganadero, QLabel* nombre, QLabel* localidad) {
    db::Database& base = Conexion();
    std::optional<std::int64_t> direccion;
    if (const auto g = base.queryRow(
            QStringLiteral("SELECT Apodo, Nombre, Apellidos, Id_Direccion FROM T_Ganaderos WHERE Id_Ganadero = ?"),
            {ganadero})) {
        QString texto = g->text(0);
        // Apodo wins; without one, Nombre and Apellidos are joined by a single blank.
        if (texto.isEmpty()) texto = g->text(1) + QLatin1Char(' ') + g->text(2);
        nombre->setText(texto);
        // A null address id leaves direccion empty, so the locality stays cleared.
        if (!g->isNull(3)) direccion = g->integer(3);
    }
    localidad->clear();
    if (!direccion) return;
    if (const auto d = base.queryRow(QStringLiteral("SELECT Localidad FROM T_Direcciones WHERE Id_Direccion = ?"),
                                     {*direccion}))
        localidad->setText(d->text(0));
}

std::optional<std::int64_t> granjaDeCabecera(const QLabel* codigo) {
    bool ok = false;
    const std::int64_t granja = codigo->text().trimmed().toLongLong(&ok);
    // The trimmed text must be a whole number: " 12 " gives 12, while "12a" or an empty label
    // gives nothing.
    return ok ? std::optional(granja) : std::nullopt;
}
