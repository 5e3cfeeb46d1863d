/*
 * Lets the user pick a farmer by typed code or through the farmer selector, then edit the five IPR
 * values of his farm, which ficha_ipr reads and writes. Every successful lookup goes through
 * CargarFichaIPR, which fills the name and values and records the farmer in ganadero_; a failed
 * lookup leaves ganadero_ at 0. Aceptar saves only while the code box still holds that farmer, so
 * a code typed after a lookup must be looked up before saving.
 */
#include "records/farms/FichaIPR.h"

#include "records/farms/FichaIPRDatos.h"
#include "shell/familias/CerrarVentana.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/SeleccionarTexto.h"
#include "shell/selector/MostrarSelector.h"
#include "shell/selector/TiposSelector.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A box of the sheet: its caption, most characters and width.
struct CajaIPR {
    const char* etiqueta;
    int largo;
    // The width is in twips, turned into pixels by ui::twips.
    int ancho;  // twips
};
constexpr CajaIPR kCajas[] = {
    {"Código Ganadero", 7, 1215}, {"Ganadero", 35, 2775},   {"Prim. Vac.", 10, 1455}, {"Prim. Nov.", 10, 1455},
    {"Inv.Vac.", 10, 1455},       {"Inv. Nov.", 10, 1455},  {"Texto Libre", 25, 3015},
};
constexpr int kCodigo = 0;
constexpr int kNombre = 1;
// The first of the five value boxes (2 to 6), which follow the order of ficha_ipr::columnas().
constexpr int kPrimerValor = 2;

const QString kAtencion = QStringLiteral("Atención");

}  // namespace

FichaIPR::FichaIPR() {
    setWindowTitle(QStringLiteral("Ficha I.P.R."));
    auto* cajas = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        ET_Estandar[i] = new QLabel(QString::fromUtf8(kCajas[i].etiqueta), this);
        CT_Estandar[i] = new QLineEdit(this);
        CT_Estandar[i]->setMaxLength(kCajas[i].largo);
        CT_Estandar[i]->setFixedWidth(ui::twips(kCajas[i].ancho));
        cajas->addWidget(ET_Estandar[i], i, 0);
    }
    for (int i : {kCodigo, kNombre}) CT_Estandar[i]->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    // The name is only shown; the code stays editable for typing.
    CT_Estandar[kNombre]->setReadOnly(true);
    IconoBusDato = new ::IconoBusDato(this);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(CT_Estandar[kCodigo]);
    codigo->addWidget(IconoBusDato);
    codigo->addStretch(1);
    cajas->addLayout(codigo, kCodigo, 1);
    // The code box shares its cell with the search icon, so only rows 1 to 6 are placed here.
    for (int i = kNombre; i < 7; ++i) cajas->addWidget(CT_Estandar[i], i, 1, Qt::AlignLeft);

    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    B_Aceptar = botonFicha(QStringLiteral("B_Aceptar"), QStringLiteral("Aceptar"));
    B_Cancelar = botonFicha(QStringLiteral("B_Cancelar"), QStringLiteral("Cancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(B_Aceptar);
    botones->addWidget(B_Cancelar);
    botones->addStretch(1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(cajas);
    l->addWidget(linea);
    l->addLayout(botones);

    FiltroTeclas(CT_Estandar[kCodigo], ui::FiltroTexto::Digitos);
    // Boxes 2 to 5 are dates; the free text in box 6 takes any key.
    for (int i = kPrimerValor; i <= 5; ++i) FiltroTeclas(CT_Estandar[i], ui::FiltroTexto::Fecha);
    for (QLineEdit* c : CT_Estandar) SeleccionarTexto(c);
    // Leaving the box looks up only a positive code, so an empty box raises no message. Enter
    // looks up any non-empty text and is swallowed by returning true, so "0" followed by Enter
    // reports the code as not found.
    alEvento(CT_Estandar[kCodigo], [this](QEvent* e) {
        if (e->type() == QEvent::FocusOut) {
            if (CT_Estandar[kCodigo]->text().toLongLong() > 0) BuscarGanadero();
        } else if (e->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
            if (!CT_Estandar[kCodigo]->text().isEmpty()) BuscarGanadero();
            return true;
        }
        return false;
    });
    // The icon is tied to the code box and opens the farmer selector.
    IconoBusDato->alPulsar = [this] { Seleccionar(); };
    IconoBusDato->caja = CT_Estandar[kCodigo];
    alPulsar(B_Aceptar, [this] { Aceptar(); });
    CerrarVentana(B_Cancelar);
}

void FichaIPR::BuscarGanadero() {
    ui::atrapar([this] {
        const std::int64_t codigo = CT_Estandar[kCodigo]->text().toLongLong();
        // A code that is not positive, or has no row in T_Ganaderos, empties every box including
        // the code and clears ganadero_.
        if (codigo <= 0 || !ficha_ipr::nombreGanadero(codigo)) {
            ui::informar(QStringLiteral("Código de Ganadero No Encontrado"), kAtencion, ui::Icono::Exclamacion);
            LimpiarFichaIPR();
            return;
        }
        CargarFichaIPR();
    });
}

void FichaIPR::CargarFichaIPR() {
    // The previous farmer is dropped before the lookup, so any early return leaves the value boxes
    // empty and nothing for Aceptar to save.
    for (int i = kNombre; i < 7; ++i) CT_Estandar[i]->clear();
    ganadero_ = 0;
    const std::int64_t codigo = CT_Estandar[kCodigo]->text().toLongLong();
    if (codigo <= 0) return;
    const auto nombre = ficha_ipr::nombreGanadero(codigo);
    if (!nombre) return;
    CT_Estandar[kNombre]->setText(*nombre);
    const QStringList valores = ficha_ipr::leer(codigo);
    // leer gives one text per column, five in all, which fill boxes 2 to 6.
    for (int i = 0; i < valores.size(); ++i) CT_Estandar[kPrimerValor + i]->setText(valores[i]);
    // The code is rewritten as a plain number, so "007" becomes "7".
    CT_Estandar[kCodigo]->setText(QString::number(codigo));
    ganadero_ = codigo;
}

void FichaIPR::LimpiarFichaIPR() {
    for (QLineEdit* c : CT_Estandar) c->clear();
    ganadero_ = 0;
}

// The values go to the farmer shown, never to a code typed but not looked up.
void FichaIPR::Aceptar() {
    // A lookup followed by typing another code fails the second test: farmer 12 shown with 13
    // typed is refused.
    if (ganadero_ == 0 || CT_Estandar[kCodigo]->text().toLongLong() != ganadero_) {
        ui::informar(QStringLiteral("Debe Seleccionar el Ganadero al que pertenecen los datos"), kAtencion,
                     ui::Icono::Exclamacion);
        return;
    }
    QStringList valores;
    // Boxes 2 to 6, in the order guardar maps to columns.
    for (int i = kPrimerValor; i < 7; ++i) valores << CT_Estandar[i]->text();
    ficha_ipr::guardar(ganadero_, valores);
    done(QDialog::Accepted);
}

void FichaIPR::Seleccionar() {
    const auto eleccion = MostrarSelector(SEL_GANADEROS);
    if (!eleccion) return;
    // A choice with no code leaves the box empty, and CargarFichaIPR then only empties the sheet.
    CT_Estandar[kCodigo]->setText(eleccion->valor(QStringLiteral("CT_Estandar(0)")).value_or(QString()));
    CargarFichaIPR();
}
