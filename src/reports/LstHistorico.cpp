/*
 * Shared dialog for the per-cow histories. The ear-tag box, the search icon and the farmer list
 * feed vacas(), which each subclass's generar hands to its own corrida builder once comprobar has
 * accepted the input. Leaving the tag box runs BuscarCrotal, which fills or clears the name box.
 * The icon runs Seleccionar, which opens the record selector limited to the chosen farmer. The tab
 * order and the first focus both follow crotalPrimero.
 */
#include "reports/LstHistorico.h"

#include "reports/ComboGanaderos.h"
#include "shell/Modulo.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/SeleccionarTexto.h"
#include "shell/selector/MostrarSelector.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// DialogoInforme gets no filter options, so this dialog builds its own tag, farmer and live-or-all
// controls into Cuerpo.
DialogoHistorico::DialogoHistorico(const QString& titulo, int tipoSelector, bool crotalPrimero, bool borrarGanadero)
    : DialogoInforme(titulo, std::nullopt), tipoSelector_(tipoSelector), crotalPrimero_(crotalPrimero) {
    auto* rejilla = new QGridLayout;
    CT_Estandar[0] = new QLineEdit(this);
    CT_Estandar[1] = new QLineEdit(this);
    CT_Estandar[1]->setStyleSheet(QStringLiteral("background-color: #FFFFE1;"));
    // The name box takes focus only by click, so tabbing skips it. It is filled only by
    // BuscarCrotal or Seleccionar.
    CT_Estandar[1]->setFocusPolicy(Qt::ClickFocus);
    Icono = new IconoBusDato(this);
    auto* crotal = new QHBoxLayout;
    crotal->addWidget(CT_Estandar[0], 2);
    crotal->addWidget(Icono);
    crotal->addWidget(CT_Estandar[1], 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Crotal"), this), 0, 0);
    rejilla->addLayout(crotal, 0, 1);
    Cd_Ganaderos = new QComboBox(this);
    rejilla->addWidget(new QLabel(QStringLiteral("Ganadero"), this), 1, 0);
    rejilla->addWidget(Cd_Ganaderos, 1, 1);
    Op_E[0] = new QRadioButton(QStringLiteral("Sólo Vacas vivas"), this);
    Op_E[1] = new QRadioButton(QStringLiteral("Todas las Vacas"), this);
    rejilla->addWidget(Op_E[0], 2, 1);
    rejilla->addWidget(Op_E[1], 3, 1);
    Cuerpo->addLayout(rejilla);
    setMinimumWidth(480);

    // Ear tags carry letters ("ES..."), as the cow window types them: any key goes.
    SeleccionarTexto({CT_Estandar[0], CT_Estandar[1]});
    alSalir(CT_Estandar[0], [this] { BuscarCrotal(); });
    Icono->alPulsar = [this] { Seleccionar(); };
    Icono->caja = CT_Estandar[0];
    if (borrarGanadero) BorrarEleccion(Cd_Ganaderos);

    // The tab chain links each widget to the next. With crotalPrimero false it starts at the
    // buttons, which matches the focus that cargarInforme gives to B_Aceptar.
    const std::vector<QWidget*> orden =
        crotalPrimero ? std::vector<QWidget*>{CT_Estandar[0], Cd_Ganaderos, Op_E[0], Op_E[1], B_Aceptar, B_Cancelar}
                      : std::vector<QWidget*>{B_Aceptar, B_Cancelar, Op_E[0], Op_E[1], CT_Estandar[0], Cd_Ganaderos};
    for (size_t i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
}

void DialogoHistorico::cargarInforme() {
    // Filling the farmer list and presetting "Sólo Vacas vivas" run inside ui::atrapar. Setting
    // the focus is kept outside that call.
    ui::atrapar([this] {
        CargarComboGanaderos(Cd_Ganaderos, Lst_IdGanaderos, GanaderosLista::Activos);
        Op_E[0]->setChecked(true);
    });
    (crotalPrimero_ ? static_cast<QWidget*>(CT_Estandar[0]) : B_Aceptar)->setFocus();
}

void DialogoHistorico::BuscarCrotal() {
    const QString crotal = CT_Estandar[0]->text();
    if (crotal.isEmpty()) return;
    // When a tag appears more than once, only the first row by rowid gives the name.
    const auto vaca = Conexion().queryRow(QStringLiteral("SELECT NombreC FROM T_Vacas WHERE Crotal = ? ORDER BY rowid"), {crotal});
    // An unknown tag clears both boxes and sends focus back to the tag box, so no stale name stays
    // beside a different tag.
    if (!vaca) {
        ui::informar(QStringLiteral("No existe ninguna vaca con el Crotal: ") + crotal, QStringLiteral("Atención"),
                     ui::Icono::Exclamacion);
        CT_Estandar[0]->clear();
        CT_Estandar[1]->clear();
        CT_Estandar[0]->setFocus();
        return;
    }
    CT_Estandar[1]->setText(vaca->text(0));
}

void DialogoHistorico::Seleccionar() {
    std::optional<std::int64_t> granja;
    // The index is checked against Lst_IdGanaderos because the list can have no choice (-1). In
    // that case no farmer limits the selector.
    if (const int i = Cd_Ganaderos->currentIndex(); i >= 0 && i < Lst_IdGanaderos.size())
        granja = Lst_IdGanaderos[i].toLongLong();
    const auto eleccion = MostrarSelector(tipoSelector_, {}, granja);
    if (!eleccion) return;
    // The selector's choice names each value by the box it goes to. A missing value leaves that
    // box as it was.
    if (auto crotal = eleccion->valor(QStringLiteral("CT_Estandar(0)"))) CT_Estandar[0]->setText(*crotal);
    if (auto nombre = eleccion->valor(QStringLiteral("CT_Estandar(1)"))) CT_Estandar[1]->setText(*nombre);
}

bool DialogoHistorico::comprobar() {
    // Either a tag or a farmer is enough. When both are given, vacas() passes both on.
    if (CT_Estandar[0]->text().isEmpty() && Cd_Ganaderos->currentIndex() < 0) {
        ui::informar(QStringLiteral("Si no indica una Vaca, Seleccione un Ganadero"), QStringLiteral("Información"),
                     ui::Icono::Informacion);
        return false;
    }
    return true;
}

VacasHistorico DialogoHistorico::vacas() const {
    VacasHistorico v;
    v.crotal = CT_Estandar[0]->text();
    // With no farmer chosen, v.ganadero keeps its default. An empty tag is passed as an empty
    // string.
    if (const int i = Cd_Ganaderos->currentIndex(); i >= 0 && i < Lst_IdGanaderos.size())
        v.ganadero = Lst_IdGanaderos[i].toLongLong();
    v.soloVivas = Op_E[0]->isChecked();
    return v;
}

// Reproductive history: the buttons lead the tab order, and Delete in the farmer list is not wired
// to clear the choice.
LstHtsEAR_DR::LstHtsEAR_DR()
    : DialogoHistorico(QStringLiteral(" Histórico Reproductivo por Vaca"), SEL_VACA_HISTREPR, false, false) {}

void LstHtsEAR_DR::generar() { procesar(corridaHistoricoReproductivo(vacas()), peticionHistoricoReproductivo()); }

// Productive history: the tag box leads the tab order, and Delete in the farmer list clears the
// choice.
LstHtsPxV::LstHtsPxV() : DialogoHistorico(QStringLiteral(" Histórico Productivo por Vaca"), SEL_VACA_HISTPROD, true, true) {}

void LstHtsPxV::generar() { procesar(corridaHistoricoProductivo(vacas()), peticionHistoricoProductivo()); }
