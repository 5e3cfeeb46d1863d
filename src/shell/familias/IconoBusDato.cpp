/*
 * Makes a clickable search image. A left press and release inside it runs alPulsar, with caja
 * recorded as the selector's origin while it runs.
 */
#include "shell/familias/IconoBusDato.h"

#include "shell/Principal.h"
#include "shell/selector/MostrarSelector.h"
#include "ui/HandlerTrap.h"
#include "ui/Twips.h"

#include <QMouseEvent>

namespace {
constexpr int kLado = ui::twips(240);
}

IconoBusDato::IconoBusDato(QWidget* padre, const QString& consejo) : QLabel(padre) {
    setFixedSize(kLado, kLado);
    setScaledContents(true);
    setPixmap(Principal::imagenes().imagen(6));
    setCursor(Principal::imagenes().cursor(5));
    setToolTip(consejo);
}

void IconoBusDato::mousePressEvent(QMouseEvent* e) {
    pulsado_ = e->button() == Qt::LeftButton;
}

void IconoBusDato::mouseReleaseEvent(QMouseEvent* e) {
    // Both the press and the release must use the left button and the release must land inside the
    // image, so dragging off cancels the click.
    const bool click = pulsado_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pulsado_ = false;
    if (!click || !alPulsar) return;
    const OrigenSelector origen(caja);
    ui::atrapar(alPulsar);
}
