#pragma once
#include "ui/VentanaProgreso.h"

#include <QApplication>
#include <QWidget>

// The hourglass pointer while the object lives: over the whole program, or
// only over one window (a report dialog, beside which the others stay usable).
// It reaches the screen before the work starts (and so does the place of a
// message box just closed), user input held back meanwhile.
class CursorEspera {
public:
    CursorEspera() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ui::pintarAhora();
    }
    explicit CursorEspera(QWidget* ventana) : ventana_(ventana) {
        ventana_->setCursor(Qt::WaitCursor);
        ui::pintarAhora();
    }
    ~CursorEspera() {
        if (ventana_) ventana_->unsetCursor();
        else QApplication::restoreOverrideCursor();
    }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    QWidget* ventana_ = nullptr;
};
