/*
 * Builds the multi-year summary dialog. Ticking a farmer in the filter clears the year list and
 * fills it with that farm's reference years, each one with a check box. The "all years" box ticks
 * or clears every listed year. comprobar requires at least one ticked year and a chosen farmer
 * before generar fills X_Temp and shows the report on the dialog's own control. cargarInforme and
 * a change of vet both reset the label.
 */
#include "indices/Lst_ResumenIT.h"

#include "indices/ResumenIT.h"
#include "shell/Modulo.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
const QString kNinguno = QStringLiteral("...");
}

Lst_ResumenIT::Lst_ResumenIT()
    : DialogoInforme(QStringLiteral(" Índices Técnicos (Resumen)"), FiltroGanaderos::Opciones{.anio = false}) {
    Check1 = new QCheckBox(QStringLiteral("Incluir Todos los años de Referencia"), this);
    Et_CR3 = new QLabel(QStringLiteral("Relación de Años posibles para:"), this);
    QFont negrita = Et_CR3->font();
    negrita.setBold(true);
    Et_CR3->setFont(negrita);
    Et_CR4 = new QLabel(kNinguno, this);
    ListaAños = new QListWidget(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, Et_CR3, Et_CR4, ListaAños}) Cuerpo->addWidget(w);

    // Only items already in the list are set; years loaded later start unticked whatever the box
    // shows.
    connect(Check1, &QCheckBox::toggled, this, [this](bool todos) {
        for (int i = 0; i < ListaAños->count(); ++i) ListaAños->item(i)->setCheckState(todos ? Qt::Checked : Qt::Unchecked);
    });
    Filtro->alElegirVeterinario = [this] { Et_CR4->setText(kNinguno); };
    Filtro->alMarcarGanadero = [this](int fila) { alMarcarGanadero(fila); };
}

void Lst_ResumenIT::cargarInforme() {
    Check1->setChecked(false);
    ListaAños->clear();
    Et_CR4->setText(kNinguno);
}

// The years follow the farmer ticked; the label names the line clicked.
void Lst_ResumenIT::alMarcarGanadero(int fila) {
    // Each of the three widgets is reset before refilling, so a farmer with no years leaves an
    // empty list and an unticked box.
    ListaAños->clear();
    Et_CR4->setText(kNinguno);
    Check1->setChecked(false);
    if (auto* item = Filtro->lstGanadero->item(fila)) Et_CR4->setText(item->text());
    const QString elegido = Filtro->ganaderoElegido();
    if (!elegido.isEmpty()) LlenarListaAños(elegido.toLongLong());
}

void Lst_ResumenIT::LlenarListaAños(std::int64_t ganadero) {
    ListaAños->clear();
    // The query runs inside ui::atrapar, so the list keeps whatever rows were added before a
    // failure.
    ui::atrapar([&] {
        for (const int anio : IndicesTec::DameAniosGanadero(Conexion(), ganadero)) {
            // Passing ListaAños as parent appends the item to the list, which then owns it.
            auto* item = new QListWidgetItem(QString::number(anio), ListaAños);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    });
}

// Reads the years back from the item texts, in list order, which is ascending.
std::vector<int> Lst_ResumenIT::aniosMarcados() const {
    std::vector<int> anios;
    for (int i = 0; i < ListaAños->count(); ++i)
        if (ListaAños->item(i)->checkState() == Qt::Checked) anios.push_back(ListaAños->item(i)->text().toInt());
    return anios;
}

bool Lst_ResumenIT::comprobar() {
    // The year check runs first, so with nothing ticked the farmer message never appears.
    if (aniosMarcados().empty()) {
        ui::informar(QStringLiteral("Indique al menos un Año de Referencia"), QStringLiteral("Información"),
                     ui::Icono::Informacion);
        return false;
    }
    return Filtro->comprobar(QStringLiteral("Debe seleccionar un Ganadero"));
}

void Lst_ResumenIT::generar() {
    // Takes the farmer from the dialog's filter and the years from the ticked items, not from the
    // label.
    IndicesTec::LlenarResumenIT(Conexion(), ganadero(), aniosMarcados(), avance);
    MostrarInforme(Inf_RIT, {IndicesTec::kPlantillaResumenIT, IndicesTec::kTituloResumenIT, {}, {}, false, {}});
}
