/*
 * Dialogs for the yearly reports of one farmer. Cebo, Demora and Enfermedades hand their run and
 * request to procesar together with an empty-result message. Manejo builds a ProcesoInforme
 * directly on the main window's Inf control, with a SinAvance as its progress object.
 * InfEnfermedades passes no filter options to its base and builds its own year field, farmer list
 * and criteria row. It fills them in cargarInforme, checks them in comprobar, and reads them into
 * CriteriosEnfermedad in generar.
 */
#include "reports/InfAnuales.h"

#include "reports/Cebo.h"
#include "reports/ComboGanaderos.h"
#include "reports/Demora.h"
#include "reports/Manejo.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/Utilidades.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/Listas.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The empty-result message that both Demora and Enfermedades pass to procesar.
const QString kSinCubriciones = QStringLiteral("No hay Cubriciones en el periodo indicado");

}  // namespace

InfCebo::InfCebo() : DialogoInforme(QStringLiteral(" Cebo")) {}

void InfCebo::generar() {
    procesar(corridaCebo(ganadero(), anio()), peticionCebo(textoAnio()), nullptr,
             QStringLiteral("No hay Cebos en el periodo indicado"));
}

// Only the label of the year field changes, to "Año Natural".
InfManejo::InfManejo() : DialogoInforme(QStringLiteral(" Manejo"), FiltroGanaderos::Opciones{.etiquetaAnio = QStringLiteral("Año Natural")}) {}

void InfManejo::generar() {
    SinAvance sinAvance;
    ProcesoInforme(Conexion(), corridaManejo(ganadero(), anio()), sinAvance, ui::formulario<Principal>().Inf,
                   peticionManejo(textoAnio()));
}

InfDemora::InfDemora() : DialogoInforme(QStringLiteral(" Causas Demora Preñez")) {}

void InfDemora::generar() { procesar(corridaDemora(ganadero(), anio()), peticionDemora(textoAnio()), nullptr, kSinCubriciones); }

InfEnfermedades::InfEnfermedades() : DialogoInforme(QStringLiteral(" Enfermedades Reproductivas"), std::nullopt) {
    auto* campos = new QFormLayout;
    Ct_E = new QLineEdit(this);
    // Four characters at most; comprobar then requires all four to be digits.
    Ct_E->setMaxLength(4);
    Ct_E->setMaximumWidth(60);
    Cb_Ganadero = new QComboBox(this);
    Cb_Ganadero->setMinimumWidth(260);
    campos->addRow(QStringLiteral("Año Referencia"), Ct_E);
    campos->addRow(QStringLiteral("Ganadero"), Cb_Ganadero);
    Cuerpo->addLayout(campos);
    Cuerpo->addWidget(new QLabel(QStringLiteral("Criterios:"), this));
    Ch_Problematicas = new QCheckBox(QStringLiteral("Vacas Problemáticas"), this);
    Cuerpo->addWidget(Ch_Problematicas);
    auto* fila = new QHBoxLayout;
    // Cb_Con[0] lists kEnfermedades and Cb_Con[1] lists kCriteriosEnfermedad, in the same order,
    // so each currentIndex can go straight into CriteriosEnfermedad.
    for (size_t i = 0; i < Cb_Con.size(); ++i) {
        Cb_Con[i] = listaFija(this, i == 0 ? kEnfermedades : kCriteriosEnfermedad);
        fila->addWidget(Cb_Con[i]);
    }
    Ct_Valor = new QLineEdit(this);
    Ct_Valor->setMaximumWidth(80);
    // The value field stays hidden until ">" is chosen.
    Ct_Valor->hide();
    fila->addWidget(Ct_Valor);
    fila->addStretch();
    Cuerpo->addLayout(fila);

    // Index 3 is ">". Every new choice clears the value, so a number typed earlier does not carry
    // over.
    connect(Cb_Con[1], &QComboBox::activated, this, [this](int i) {
        Ct_Valor->clear();
        Ct_Valor->setVisible(i == 3);
    });
    // When the disease choice is cleared, the criterion goes back to -1 and the value is cleared
    // and hidden, so criteria() reports no disease filter.
    BorrarEleccion(Cb_Con[0], [this] {
        Cb_Con[1]->setCurrentIndex(-1);
        Ct_Valor->clear();
        Ct_Valor->hide();
    });
    BorrarEleccion(Cb_Con[1], [this] { Ct_Valor->hide(); });
}

void InfEnfermedades::cargarInforme() {
    Ct_E->setText(DameAnioRef());
    // CargarComboGanaderos fills Id_Ganadero alongside the combo's items, inside ui::atrapar.
    ui::atrapar([this] { CargarComboGanaderos(Cb_Ganadero, Id_Ganadero, GanaderosLista::Activos); });
    // The first farmer is preselected only when the list has any entries.
    if (Cb_Ganadero->count() > 0) Cb_Ganadero->setCurrentIndex(0);
}

bool InfEnfermedades::comprobar() {
    const QString titulo = QStringLiteral("Información");
    // The index is also checked against Id_Ganadero, so the lookup in generar stays in range.
    if (Cb_Ganadero->currentIndex() < 0 || Cb_Ganadero->currentIndex() >= Id_Ganadero.size()) {
        ui::informar(QStringLiteral("Debe seleccionar algún Ganadero"), titulo, ui::Icono::Informacion);
        return false;
    }
    // The year goes into the statements and the parameters: four digits.
    static const QRegularExpression cuatroCifras(QStringLiteral("^\\d{4}$"));
    // Anchored to exactly four digits: "2024" passes, while "24" or "20a4" is rejected.
    if (!cuatroCifras.match(Ct_E->text()).hasMatch()) {
        ui::informar(QStringLiteral("Debe indicar el año de Referencia"), titulo, ui::Icono::Informacion);
        return false;
    }
    return true;
}

CriteriosEnfermedad InfEnfermedades::criterios() const {
    // An empty list gives -1, which cumpleCriterios treats as no filter.
    return {Ch_Problematicas->isChecked(), Cb_Con[0]->currentIndex(), Cb_Con[1]->currentIndex(), Ct_Valor->text()};
}

void InfEnfermedades::generar() {
    const QString anio = Ct_E->text();
    procesar(corridaEnfermedades(Id_Ganadero[Cb_Ganadero->currentIndex()].toLongLong(), anio.toInt(), criterios()),
             peticionEnfermedades(anio, criterios()), nullptr, kSinCubriciones);
}
