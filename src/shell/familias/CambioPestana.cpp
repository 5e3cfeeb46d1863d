/*
 * Drives a tab strip whose tabs show and hide frames. An event filter on the strip puts every
 * user-started change to permitir and swallows the event when that refuses, before QTabBar acts.
 * The change then reaches mostrar through currentChanged; mostrar swaps the frames' visibility and
 * calls alCambiar. mostrarMarcoDe changes the tab in code, where the filter is not involved, and
 * sinCargar_ keeps alCambiar silent for that one change.
 */
#include "shell/familias/CambioPestana.h"

#include "Convert.h"
#include "shell/familias/Eventos.h"
#include "ui/HandlerTrap.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>

namespace {

// Whether the event would make the strip choose another tab.
bool cambiaPestana(const QTabBar* pestanas, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* m = static_cast<QMouseEvent*>(e);
            const int i = pestanas->tabAt(m->position().toPoint());
            // Only a left press on a tab other than the current one counts; a click on the current
            // tab or an empty part of the strip passes.
            return m->button() == Qt::LeftButton && i >= 0 && i != pestanas->currentIndex();
        }
        // The wheel always counts, whatever its direction, so a refusing permitir makes the wheel
        // over the strip do nothing.
        case QEvent::Wheel: return true;
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(e)->key()) {
                // These are the keys QTabBar uses to move between tabs; they reach the filter only
                // while the strip has the focus.
                case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
                case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
                    return true;
                default: return false;
            }
        default: return false;
    }
}

}  // namespace

CambioPestana::CambioPestana(QTabBar* pestanas, std::vector<QWidget*> marcos)
    : QObject(pestanas), pestanas_(pestanas), marcos_(std::move(marcos)), actual_(pestanas->currentIndex()) {
    // At the start only the current tab's frame shows: with tab 0 current and three frames, frames
    // 1 and 2 are hidden.
    for (int i = 0; i < static_cast<int>(marcos_.size()); ++i)
        if (marcos_[i]) marcos_[i]->setVisible(i == actual_);
    // Returning true swallows the event; that happens only when permitir is set and answers false.
    manejadores_.alEvento(pestanas_, [this](QEvent* e) { return cambiaPestana(pestanas_, e) && permitir && !permitir(); });
    // Errors from mostrar or alCambiar are caught and shown by ui::atrapar instead of leaving the
    // slot.
    connect(pestanas_, &QTabBar::currentChanged, this, [this](int i) { ui::atrapar([&] { mostrar(i); }); });
}

void CambioPestana::mostrar(int indice) {
    // A negative index, as an emptied strip reports, changes nothing.
    if (indice == actual_ || indice < 0) return;
    auto marco = [this](int i) { return i >= 0 && i < static_cast<int>(marcos_.size()) ? marcos_[i] : nullptr; };
    // The old frame goes first: for a moment with both shown the window
    // would grow to hold the two, and stay that tall.
    if (QWidget* viejo = marco(actual_)) viejo->setVisible(false);
    if (QWidget* nuevo = marco(indice)) nuevo->setVisible(true);
    actual_ = indice;
    if (alCambiar && !sinCargar_) alCambiar(indice);
}

void CambioPestana::mostrarMarcoDe(const QWidget* control) {
    for (int i = 0; i < static_cast<int>(marcos_.size()); ++i) {
        // A frame matches when it is the control or contains it; a control outside every frame
        // leaves the tab as it is.
        if (!marcos_[i] || (marcos_[i] != control && !marcos_[i]->isAncestorOf(control))) continue;
        // currentChanged is delivered synchronously inside setCurrentIndex, so mostrar still sees
        // the flag set.
        sinCargar_ = true;
        pestanas_->setCurrentIndex(i);
        sinCargar_ = false;
        return;
    }
}

std::function<bool()> CambioPestana::conCodigo(const QLineEdit* codigo) {
    // The code box's trimmed text is judged by conv::esNumerico.
    return [codigo] { return conv::esNumerico(codigo->text().trimmed()); };
}
