/*
 * Validates typed dates. On the first refused box it shows the message and returns the user to
 * that box with its text selected.
 */
#include "shell/familias/FechaTecleada.h"

#include "Convert.h"
#include "shell/Utilidades.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QLineEdit>

bool fechaAdmitida(const QString& texto) { return conv::fechaVacia(texto) || EsFecha(texto); }

void RechazarFecha(QWidget* control, const MostrarControl& mostrar) {
    ui::informar(kFechaIncorrecta, kTituloFechaIncorrecta, ui::Icono::Exclamacion);
    if (!control) return;
    if (mostrar && !control->isVisible()) mostrar(control);
    control->setFocus();
    auto* caja = qobject_cast<QLineEdit*>(control);
    // For an editable combo box the selection goes to its inner line edit; any other widget only
    // gets the focus.
    if (auto* lista = qobject_cast<QComboBox*>(control)) caja = lista->lineEdit();
    if (caja) caja->selectAll();
}

QLineEdit* fechaRechazada(const std::vector<QLineEdit*>& cajas) {
    for (QLineEdit* caja : cajas)
        if (caja && !fechaAdmitida(caja->text())) return caja;
    return nullptr;
}

bool ComprobarFechas(const std::vector<QLineEdit*>& cajas, const MostrarControl& mostrar) {
    QLineEdit* caja = fechaRechazada(cajas);
    if (caja) RechazarFecha(caja, mostrar);
    return !caja;
}
