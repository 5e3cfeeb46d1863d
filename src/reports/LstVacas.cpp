/*
 * Cow-list window. alCargar presets the year and fills the farmer list. Aceptar then checks the
 * year and the farmer and runs corridaListaVacas for that farmer, year and heifer option through
 * ProcesoInforme with a SinAvance, so no progress window appears. The result shows
 * peticionListaVacas, with or without bulls, on the window's own control Inf_Vavas.
 */
#include "reports/LstVacas.h"

#include "Clock.h"
#include "reports/ComboGanaderos.h"
#include "reports/ListaVacas.h"
#include "shell/Modulo.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/DialogoInforme.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/SeleccionarTexto.h"
#include "ui/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Lst_Vacas::Lst_Vacas() {
    setWindowTitle(QStringLiteral(" Vacas"));
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    Combo1 = new QComboBox(this);
    Combo1->setMinimumWidth(260);
    Ct_AnoRef = new QLineEdit(this);
    Ct_AnoRef->setMaxLength(4);
    Ct_AnoRef->setMaximumWidth(60);
    campos->addRow(QStringLiteral("Seleccionar Ganadero"), Combo1);
    campos->addRow(QStringLiteral("Año"), Ct_AnoRef);
    layout->addLayout(campos);
    Check1 = new QCheckBox(QStringLiteral("Incluir Novillas 1ª Cubrición"), this);
    Check2 = new QCheckBox(QStringLiteral("Incluir Toros"), this);
    layout->addWidget(Check1);
    layout->addWidget(Check2);
    const BotonesInforme botones(this, layout);
    B_Aceptar = botones.aceptar;
    B_Cancelar = botones.cancelar;

    BorrarEleccion(Combo1);
    // Only digits can be typed and setMaxLength(4) caps the length, so Aceptar only has to catch
    // years that are too short or too small.
    FiltroTeclas(Ct_AnoRef, ui::FiltroTexto::Digitos);
    SeleccionarTexto(Ct_AnoRef);
    alPulsar(B_Aceptar, [this] { Aceptar(); });
}

void Lst_Vacas::alCargar() {
    // Each load resets the year to today's calendar year and reloads the farmer list.
    Ct_AnoRef->setText(QString::number(Clock::today().year()));
    CargarComboGanaderos(Combo1, Lst_IdGanadero, GanaderosLista::SinComunes);
}

void Lst_Vacas::Aceptar() {
    const QString titulo = QStringLiteral("Atención");
    // The year's window runs from 1 December of the year before: it needs a
    // year of four digits after year 1.
    if (Ct_AnoRef->text().size() != 4 || Ct_AnoRef->text().toInt() < 2) {
        ui::informar(QStringLiteral("Debe Indicar el Año de Referencia"), titulo, ui::Icono::Exclamacion);
        Ct_AnoRef->setFocus();
        return;
    }
    const int i = Combo1->currentIndex();
    if (i < 0 || i >= Lst_IdGanadero.size()) {
        ui::informar(QStringLiteral("Debe Indicar el Ganadero"), titulo, ui::Icono::Exclamacion);
        Combo1->setFocus();
        return;
    }
    // ProcesoInforme receives this object where a progress window would otherwise go.
    SinAvance sinAvance;
    ProcesoInforme(Conexion(), corridaListaVacas(Lst_IdGanadero[i].toLongLong(), Ct_AnoRef->text().toInt(), Check1->isChecked()),
                   sinAvance, Inf_Vavas, peticionListaVacas(Ct_AnoRef->text(), Check2->isChecked()));
}
