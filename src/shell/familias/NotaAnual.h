#pragma once
#include "shell/familias/Eventos.h"

#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QPushButton;

// The note of a tab or page of year grids: "Observaciones" over the note
// box (four lines high: the grids take the rest) and, at its right, the tab's Guardar and Cancelar buttons (1575 x 375
// twips; the tab says what they do). Entering the box selects its text. A
// key released in it enables both buttons, unless `abandonar` drops an open
// entry of the tab instead (it gives true).
class NotaAnual : public QWidget {
public:
    NotaAnual(QWidget* padre, const QString& caja, const QString& guardar, const QString& cancelar);

    QPlainTextEdit* Nota;
    QPushButton* B_Guardar;
    QPushButton* B_Cancelar;
    std::function<bool()> abandonar;

    void botones(bool activos);

protected:
    virtual void abandonada() {}  // after `abandonar` dropped an entry

private:
    Manejadores manejadores_;  // last: the handlers go quiet before any other member goes
};
