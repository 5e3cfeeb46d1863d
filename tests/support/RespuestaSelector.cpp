/*
 * Answers the record selector in tests by installing a modal runner that counts each showing,
 * keeps its title and answers it through responder.
 */
#include "RespuestaSelector.h"

#include "shell/selector/ModeloSelector.h"
#include "shell/selector/Selector.h"
#include "ui/Formularios.h"

#include <QTest>

RespuestaSelector::RespuestaSelector(int columna, QString valor) {
    ui::usarEjecutorModal([this, columna, valor](QWidget& w) {
        ++veces;
        titulo = w.windowTitle();
        responder(w, columna, valor, &valores);
        return 0;
    });
}

// Removes the runner, whose lambda holds this, so that no later modal window reaches a destroyed
// object.
RespuestaSelector::~RespuestaSelector() { ui::usarEjecutorModal({}); }

void RespuestaSelector::responder(QWidget& w, int columna, const QString& valor, QStringList* valores) {
    auto& sel = dynamic_cast<Selector&>(w);
    if (valores) valores->clear();
    ModeloSelector* m = sel.modelo();
    while (m->canFetchMore({})) m->fetchMore({});
    int elegida = -1;
    for (int linea = 0; linea < m->rowCount(); ++linea) {
        if (!m->fila(linea)) continue;  // a group heading
        const QString texto = m->data(m->index(linea, columna)).toString();
        if (valores) *valores << texto;
        // A later row with the same text replaces an earlier one, so the last match is the one
        // picked.
        if (texto == valor) elegida = linea;
    }
    if (valor.isEmpty() || elegida < 0) QTest::keyClick(&sel, Qt::Key_Escape);
    else sel.elegir(m->index(elegida, columna));
}
