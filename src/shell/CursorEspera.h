#pragma once
#include <QApplication>
#include <QWidget>

// The hourglass pointer while the object lives: over the whole program, or
// only over one window (a report dialog, beside which the others stay usable).
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    explicit CursorEspera(QWidget* ventana) : ventana_(ventana) { ventana_->setCursor(Qt::WaitCursor); }
    ~CursorEspera() {
        if (ventana_) ventana_->unsetCursor();
        else QApplication::restoreOverrideCursor();
    }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    QWidget* ventana_ = nullptr;
};
