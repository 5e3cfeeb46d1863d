#pragma once
#include "shell/familias/Eventos.h"

#include <QObject>
#include <functional>
#include <vector>

class QLineEdit;
class QTabBar;
class QWidget;

// A tab strip whose pages are frames of the window (FrameGeneral): choosing a
// tab shows its frame and hides the frame shown before; choosing the tab
// already shown changes nothing. A change the user starts (click, arrow keys,
// wheel) is first put to `permitir`, and refused before it happens when that
// says no.
class CambioPestana : public QObject {
public:
    // marcos[i] is the frame of tab i (a null entry: the tab has no frame).
    CambioPestana(QTabBar* pestanas, std::vector<QWidget*> marcos);

    std::function<bool()> permitir;      // empty: every change is allowed
    std::function<void(int)> alCambiar;  // after the frames changed, with the chosen tab

    int pestanaActual() const { return actual_; }  // the tab whose frame is shown

    // Chooses the tab whose frame holds `control` and shows that frame, with
    // no `permitir` and no `alCambiar`: the page is not loaded again, so a box
    // a save refused comes into sight with what was typed into it.
    void mostrarMarcoDe(const QWidget* control);

    // The usual guard: the record's code box holds a number.
    static std::function<bool()> conCodigo(const QLineEdit* codigo);

private:
    void mostrar(int indice);

    QTabBar* pestanas_;
    std::vector<QWidget*> marcos_;
    int actual_;
    bool sinCargar_ = false;
    Manejadores manejadores_;  // last: the handlers go quiet before any other member goes
};
