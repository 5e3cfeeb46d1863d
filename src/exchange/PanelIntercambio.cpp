/*
 * Builds the exchange dialogs' common lower panel. It also holds two helpers for the accept
 * handlers: ejecutarIntercambio, which runs the work and reports any exception, and nombreValido,
 * which checks the user name that names the file.
 */
#include "exchange/PanelIntercambio.h"

#include "exchange/Intercambio.h"
#include "exchange/SelectorCarpeta.h"
#include "shell/Volando.h"
#include "shell/familias/CerrarVentana.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PanelIntercambio::PanelIntercambio(QWidget* padre, std::function<QString()> nombre)
    : QWidget(padre), nombre_(std::move(nombre)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    selector = new SelectorCarpeta(this);
    Ct_E = new QLineEdit(this);
    Ct_E->setObjectName(QStringLiteral("Ct_E"));
    B_Aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    B_Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    // Neither button becomes the default when it takes focus.
    for (QPushButton* b : {B_Aceptar, B_Cancelar}) b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(B_Aceptar);
    botones->addWidget(B_Cancelar);
    layout->addWidget(selector, 1);
    layout->addWidget(Ct_E);
    layout->addLayout(botones);
    CerrarVentana(B_Cancelar);
    // Each folder change composes Ct_E again.
    selector->alCambiar = [this] { componer(); };
}

void PanelIntercambio::componer() {
    // With no name function, or one that returns empty, Ct_E keeps what the user typed.
    const QString nombre = nombre_ ? nombre_() : QString();
    if (!nombre.isEmpty()) Ct_E->setText(intercambio::rutaEnCarpeta(selector->carpeta(), nombre));
}

void ejecutarIntercambio(const QString& tituloFallo, const std::function<void()>& trabajo) {
    try {
        trabajo();
    } catch (const std::exception& e) {
        // Only std::exception is caught; the progress window is unloaded before the message is
        // shown.
        ui::descargar<Volando>();
        ui::MostrarError(e, tituloFallo);
    }
}

bool nombreValido(const QString& usuario) {
    const QString problema = intercambio::problemaNombre(usuario);
    // True exactly when there is no message.
    if (!problema.isEmpty()) ui::informar(problema, QStringLiteral("Atención"), ui::Icono::Exclamacion);
    return problema.isEmpty();
}
