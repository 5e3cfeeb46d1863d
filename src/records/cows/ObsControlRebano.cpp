/*
 * A modal dialog that edits a cow's herd-control note and its check mark. The constructor lays out
 * the note box, the check list and the two buttons. alCargar runs on each showing: it fixes the
 * cow from the current-cow record into vaca_, then fills both widgets from the stored note.
 * Aceptar writes both back for that same vaca_, so alCargar must have run first.
 */
#include "records/cows/ObsControlRebano.h"

#include "Convert.h"
#include "records/cows/Vaca.h"
#include "records/cows/VacaActual.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/Listas.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

ObsControlRebano::ObsControlRebano() {
    setWindowTitle(QStringLiteral(" Observaciones para los controles de rebaño"));
    Et_Estandar[0] = new QLabel(QStringLiteral("Chequeo"), this);
    Et_Estandar[1] = new QLabel(QStringLiteral("Control"), this);
    Ct_E = new QPlainTextEdit(this);
    Ct_E->setMinimumSize(ui::twips(7215), ui::twips(855));
    // The check list offers only these two entries.
    Cd_1 = listaFija(this, {QStringLiteral("Parto + 40d"), QStringLiteral("X")});
    Cd_1->setFixedWidth(ui::twips(1935));
    crearAceptarCancelar(B_Aceptar, B_Cancelar);
    auto* g = new QGridLayout(this);
    g->addWidget(Et_Estandar[1], 0, 0, 1, 4);
    g->addWidget(Ct_E, 1, 0, 1, 4);
    g->addWidget(Et_Estandar[0], 2, 0);
    g->addWidget(Cd_1, 2, 1);
    g->addWidget(B_Aceptar, 3, 2);
    g->addWidget(B_Cancelar, 3, 3);
    g->setColumnStretch(1, 1);
    setTabOrder(Ct_E, B_Aceptar);
    setTabOrder(B_Aceptar, B_Cancelar);
    setTabOrder(B_Cancelar, Cd_1);

    // Delete in the list empties it, so a note can be stored with no check mark.
    BorrarEleccion(Cd_1);
    alPulsar(B_Aceptar, [this] { Aceptar(); });
}

void ObsControlRebano::alCargar() {
    ui::atrapar([this] {
        const auto actual = VacaActual();
        // The cow is fixed here, and Aceptar saves to it even if the code box changes meanwhile. A
        // code " 123 " gives 123; no current cow or a code that is not a number gives 0.
        vaca_ = actual ? conv::aNumero(actual->codigo.trimmed()).value_or(0) : 0;
        const auto nota = vaca::leerNotaControl(vaca_);
        // On a failed read the error is shown and both widgets keep what they held before.
        if (!nota) {
            ui::informar(QStringLiteral("Se ha producido un Error"), QStringLiteral("Atención"), ui::Icono::Critico);
            return;
        }
        Ct_E->setPlainText(nota->nota);
        elegirTexto(Cd_1, nota->chequeo);
    });
}

// A failure keeps the dialog open with what was typed.
void ObsControlRebano::Aceptar() {
    // An empty note is written as one space, and the box shows that space too.
    if (Ct_E->toPlainText().isEmpty()) Ct_E->setPlainText(QStringLiteral(" "));
    vaca::guardarNotaControl(vaca_, {Ct_E->toPlainText(), textoElegido(Cd_1)});
    accept();
}
