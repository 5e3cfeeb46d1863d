#pragma once
#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

// The box loses the focus as tabbing out of it makes it lose it.
inline void salir(QWidget* caja) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &e);
}
