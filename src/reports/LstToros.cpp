/*
 * Bulls list window. Aceptar reads the farmer and model choices and shows the request from
 * peticionToros on the main window's report control; no scratch rows are built.
 */
#include "reports/LstToros.h"

#include "reports/ComboGanaderos.h"
#include "shell/Principal.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/DialogoInforme.h"
#include "shell/familias/Eventos.h"
#include "shell/informes/MostrarInforme.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

PeticionInforme peticionToros(const QString& ganadero, const QString& nombre, int modelo) {
    PeticionInforme p;
    // Index 0 picks "Sementales.rpt". Any other index, including -1 when no model is chosen, picks
    // "Toros.rpt".
    p.plantilla = modelo == 0 ? QStringLiteral("Sementales.rpt") : QStringLiteral("Toros.rpt");
    p.titulo = QStringLiteral(" Sementales");
    // An empty key leaves the title plain and sets no formula, so the report lists every farmer's
    // bulls.
    if (!ganadero.isEmpty()) {
        p.titulo += QStringLiteral(": ") + nombre;
        // The key is a whole number read from the farmer list.
        p.formula = QStringLiteral("{T_Sementales.Id_Ganadero}=%1").arg(ganadero.toLongLong());
    }
    return p;
}

Lst_Toros::Lst_Toros() {
    setWindowTitle(QStringLiteral(" Sementales"));
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    Combo1 = new QComboBox(this);
    Combo1->setMinimumWidth(260);
    Combo2 = new QComboBox(this);
    Combo2->addItems({QStringLiteral("Índices Genéticos"), QStringLiteral("Altas y Bajas")});
    campos->addRow(QStringLiteral("Seleccionar Ganadero"), Combo1);
    campos->addRow(QStringLiteral(" Modelo del Infome:"), Combo2);
    layout->addLayout(campos);
    const BotonesInforme botones(this, layout);
    B_Aceptar = botones.aceptar;
    B_Cancelar = botones.cancelar;
    BorrarEleccion(Combo1);
    alPulsar(B_Aceptar, [this] { Aceptar(); });
}

void Lst_Toros::alCargar() {
    CargarComboGanaderos(Combo1, Lst_IdGanadero, GanaderosLista::Todos);
    Combo2->setCurrentIndex(0);
}

void Lst_Toros::Aceptar() {
    const int i = Combo1->currentIndex();
    // With no farmer chosen the key is empty, so peticionToros drops the filter. The combo text is
    // still passed as the name but goes unused.
    const bool elegido = i >= 0 && i < Lst_IdGanadero.size();
    MostrarInforme(ui::formulario<Principal>().Inf,
                   peticionToros(elegido ? Lst_IdGanadero[i] : QString(), Combo1->currentText(), Combo2->currentIndex()));
}
