/*
 * Shows exchange progress on the shared Volando window. Each percentage fetches the window again
 * through ui::formulario, so the callback still reaches it after it was unloaded and made again.
 */
#include "exchange/ProgresoVolando.h"

#include "shell/Volando.h"
#include "ui/VentanaProgreso.h"

#include <QLabel>
#include <QProgressBar>

namespace intercambio {

Volando& mostrarVolando(const QString& titulo, const QString& textoFijo) {
    Volando& v = ui::formulario<Volando>();
    v.reproducirAnimacion();
    v.setWindowTitle(titulo);
    if (textoFijo.isEmpty()) {
        v.ponerPorcentaje(0);
    } else {
        v.Porcentaje->setText(textoFijo);
        v.Pbar1->hide();
    }
    // Disabled only in percentage mode; with a fixed text the window stays enabled.
    v.setEnabled(!textoFijo.isEmpty());
    ui::mostrarProgreso(v);
    return v;
}

Progreso porcentajeEnVolando() {
    return [](int p) { ui::formulario<Volando>().ponerPorcentaje(p); };
}

}  // namespace intercambio
