/*
 * Builds the de-registration dialog and, on Aceptar, passes the farmer set by preparar, the date
 * and the reason to ganadero::darDeBaja. preparar must run before each showing: it sets the
 * farmer, the caption and the minimum width, and empties both boxes.
 */
#include "records/farms/DarBaja.h"

#include "records/farms/BajaGanadero.h"
#include "shell/Utilidades.h"
#include "shell/familias/CerrarVentana.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FechaTecleada.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/LargoMaximo.h"
#include "shell/familias/SeleccionarTexto.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Added to the caption's text width so the title bar keeps room for its icon and buttons.
constexpr int kBotonesTitulo = 120;  // a title bar's icon and buttons, in pixels
}  // namespace

DarBaja::DarBaja() {
    ET_Estandar0 = new QLabel(QStringLiteral("Fecha"), this);
    CT_Estandar0 = new QLineEdit(this);
    CT_Estandar0->setMaxLength(10);
    // Wide enough for one character more than a dd/mm/yyyy date, plus 12 pixels for the frame.
    CT_Estandar0->setFixedWidth(CT_Estandar0->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    ET_Estandar1 = new QLabel(QStringLiteral("Motivo"), this);
    CT_Estandar1 = new QPlainTextEdit(this);
    // Three text lines high plus 12 pixels for the frame.
    CT_Estandar1->setFixedHeight(CT_Estandar1->fontMetrics().lineSpacing() * 3 + 12);
    B_Aceptar = botonFicha(QStringLiteral("B_Aceptar"), QStringLiteral("Aceptar"));
    B_Cancelar = botonFicha(QStringLiteral("B_Cancelar"), QStringLiteral("Cancelar"));

    auto* campos = new QGridLayout;
    campos->addWidget(ET_Estandar0, 0, 0);
    campos->addWidget(CT_Estandar0, 0, 1, Qt::AlignLeft);
    campos->addWidget(ET_Estandar1, 1, 0, Qt::AlignTop);
    campos->addWidget(CT_Estandar1, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(B_Aceptar);
    botones->addWidget(B_Cancelar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addLayout(botones);

    FiltroTeclas(CT_Estandar0, ui::FiltroTexto::Fecha);
    SeleccionarTexto(CT_Estandar0);
    // The reason is held to 50 characters.
    LargoMaximo(CT_Estandar1, 50);
    // Enter in the date accepts.
    alIntro(CT_Estandar0, [this] { Aceptar(); });
    alPulsar(B_Aceptar, [this] { Aceptar(); });
    CerrarVentana(B_Cancelar);
}

void DarBaja::preparar(std::int64_t ganadero, const QString& nombre, const QString& apellidos) {
    ganadero_ = ganadero;
    setWindowTitle(QStringLiteral("Dar de Baja a: ") + nombre + QLatin1Char(' ') + apellidos);
    // The caption names the farmer: wide enough to read it whole in a title
    // bar's bold letters, beside the bar's buttons.
    QFont negrita = font();
    negrita.setBold(true);
    // For example, a caption 300 pixels wide in bold gives a minimum width of 420.
    setMinimumWidth(QFontMetrics(negrita).horizontalAdvance(windowTitle()) + kBotonesTitulo);
    CT_Estandar0->clear();
    CT_Estandar1->clear();
}

void DarBaja::Aceptar() {
    // The leaving date is required: an empty box is refused too.
    if (!EsFecha(CT_Estandar0->text())) {
        RechazarFecha(CT_Estandar0);
        return;
    }
    ganadero::darDeBaja(ganadero_, CT_Estandar0->text(), CT_Estandar1->toPlainText());
    // Closes as accepted, so the opener can tell this from Cancelar.
    done(QDialog::Accepted);
}
