#pragma once
#include <QLabel>
#include <QPointer>
#include <functional>

// The search image beside a box: a 16 x 16 picture (image 6 of the main
// window's Iconos) with its own pointer (image 5); a click runs the search
// (or, where a window says so, another action). The tooltip is " Seleccionar "
// unless the window gives another. A search left without a pick gives the
// focus to `caja`, the box the image serves (none: where the focus was).
class IconoBusDato : public QLabel {
public:
    explicit IconoBusDato(QWidget* padre, const QString& consejo = QStringLiteral(" Seleccionar "));
    std::function<void()> alPulsar;
    QPointer<QWidget> caja;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pulsado_ = false;
};
