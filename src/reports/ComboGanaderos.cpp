/*
 * Refills a farmer drop-down and its parallel key list from T_Ganaderos, filtered by the chosen
 * set and sorted by name with the ESP collation, so entry i of the list has key claves[i].
 */
#include "reports/ComboGanaderos.h"

#include "shell/Modulo.h"

#include <QComboBox>

void CargarComboGanaderos(QComboBox* lista, QStringList& claves, GanaderosLista cuales) {
    lista->clear();
    claves.clear();
    QString donde;
    if (cuales == GanaderosLista::Activos) donde = QStringLiteral(" WHERE FechaBaja IS NULL");
    else if (cuales == GanaderosLista::SinComunes) donde = QStringLiteral(" WHERE Id_Ganadero > 1");
    for (const auto& r : Conexion().query(QStringLiteral("SELECT Id_Ganadero, Nombre, Apellidos FROM T_Ganaderos") + donde +
                                          QStringLiteral(" ORDER BY Nombre COLLATE ESP, Apellidos COLLATE ESP"))) {
        claves << r.text(0);
        lista->addItem(r.text(1) + QLatin1Char(' ') + r.text(2));
    }
    // Index -1 leaves no farmer chosen until the user picks one.
    lista->setCurrentIndex(-1);
}
