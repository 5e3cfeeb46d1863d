#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

// A double click at `punto` of `w` as the window system gives it: press,
// release, press, double click, release. (QTest::mouseDClick leaves out the
// second press, and an item view then takes its double click for a press.)
inline void dobleClic(QWidget* w, QPoint punto) {
    QTest::mouseClick(w, Qt::LeftButton, {}, punto);
    QTest::mousePress(w, Qt::LeftButton, {}, punto);
    QMouseEvent doble(QEvent::MouseButtonDblClick, punto, w->mapToGlobal(punto), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &doble);
    QTest::mouseRelease(w, Qt::LeftButton, {}, punto);
}
