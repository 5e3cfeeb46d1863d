/*
 * Puts the "Observaciones" label and a few-line note box on the left, with the Guardar and
 * Cancelar buttons in a column on the right. One event handler on the box drives the buttons.
 * Entering the box selects its text. A released key either enables both buttons, or, when the
 * `abandonar` callback is set and returns true, calls the overridable abandonada() and leaves them
 * as they are. The buttons start disabled, so only typing in the box, or an outside call to
 * botones(true), enables them.
 */
#include "shell/familias/NotaAnual.h"

#include "shell/familias/Boton.h"
#include "shell/familias/Eventos.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// How many text lines tall the note box is made.
constexpr int kLineasNota = 4;
}  // namespace

NotaAnual::NotaAnual(QWidget* padre, const QString& caja, const QString& guardar, const QString& cancelar)
    : QWidget(padre) {
    Nota = new QPlainTextEdit(this);
    Nota->setObjectName(caja);
    // A few lines: the tab's grids take the rest of its height.
    Nota->setFixedHeight(Nota->fontMetrics().lineSpacing() * kLineasNota + 2 * (Nota->frameWidth() + 4));
    // Both buttons share the 1575 × 375 size. The first string is the control name, the second the
    // caption.
    B_Guardar = botonFijo(this, guardar, QStringLiteral("Guardar"), 1575, 375);
    B_Cancelar = botonFijo(this, cancelar, QStringLiteral("Cancelar"), 1575, 375);
    auto* nota = new QVBoxLayout;
    nota->addWidget(new QLabel(QStringLiteral("Observaciones"), this));
    nota->addWidget(Nota);
    auto* columna = new QVBoxLayout;
    // The stretch goes above the buttons, so they sit at the bottom of their column.
    columna->addStretch(1);
    columna->addWidget(B_Guardar);
    columna->addWidget(B_Cancelar);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // Only the note's column has stretch factor 1, so widening the widget widens the box and not
    // the buttons.
    l->addLayout(nota, 1);
    l->addLayout(columna);

    // Returning false lets every event go on to the box itself, so typing and focus work as usual.
    // The handler only adds to them.
    manejadores_.alEvento(Nota, [this](QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
            Nota->selectAll();
        } else if (e->type() == QEvent::KeyRelease) {
            // An unset `abandonar` counts as false. In that case, and whenever it returns false,
            // the buttons are enabled. When it returns true, the buttons are left as they are.
            if (abandonar && abandonar()) abandonada();
            else botones(true);
        }
        return false;
    });
    // Done last, after the buttons exist, so each new note starts with Guardar and Cancelar
    // disabled until the first key.
    botones(false);
}

// Sets both buttons together, so they are always both on or both off.
void NotaAnual::botones(bool activos) {
    B_Guardar->setEnabled(activos);
    B_Cancelar->setEnabled(activos);
}
