/*
 * Builds the veterinarian exchange dialog: a login-name combo above an exchange panel whose file
 * name comes from the combo's text. The panel composes its path again whenever a name is chosen
 * and, where the combo is editable, whenever its text is typed. Subclasses supply the accept
 * action.
 */
#include "exchange/DialogoVeterinarios.h"

#include "exchange/PanelIntercambio.h"
#include "shell/Modulo.h"
#include "shell/Volando.h"
#include "shell/familias/Eventos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogoVeterinarios::DialogoVeterinarios(const QString& titulo, bool editable) {
    setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(this);
    auto* fila = new QFormLayout;
    Et_E = new QLabel(QStringLiteral("Usuario"), this);
    Cb_E = new QComboBox(this);
    Cb_E->setObjectName(QStringLiteral("Cb_E"));
    Cb_E->setEditable(editable);
    if (editable) {
        // NoInsert keeps typed names out of the list, so it holds only the names read at load.
        Cb_E->setInsertPolicy(QComboBox::NoInsert);
        connect(Cb_E, &QComboBox::editTextChanged, this, [this] { panel->componer(); });
    }
    fila->addRow(Et_E, Cb_E);
    layout->addLayout(fila);
    panel = new PanelIntercambio(this, [this] {
        // An empty choice gives an empty file name rather than a bare ".mdb"; a login "vet1" gives
        // "vet1.mdb".
        return Cb_E->currentText().isEmpty() ? QString() : Cb_E->currentText() + QStringLiteral(".mdb");
    });
    layout->addWidget(panel, 1);
    Ct_E = panel->Ct_E;
    B_Aceptar = panel->B_Aceptar;
    B_Cancelar = panel->B_Cancelar;
    connect(Cb_E, &QComboBox::activated, this, [this] { panel->componer(); });
    alPulsar(B_Aceptar, [this] { B_Aceptar_Click(); });
    resize(460, 420);
}

void DialogoVeterinarios::cargarDialogo() {
    Cb_E->clear();
    // A veterinarian without a login name has no exchange file.
    for (const auto& r : Conexion().query(QStringLiteral(
             "SELECT Usuario FROM T_Veterinarios WHERE ifnull(Usuario, '') <> '' ORDER BY Usuario COLLATE ESP")))
        Cb_E->addItem(r.text(0));
    // When no veterinarian has a login name, the list stays empty and no path is composed.
    if (Cb_E->count() > 0) {
        Cb_E->setCurrentIndex(0);
        panel->componer();
    }
}

// Unloading the dialog also unloads the Volando window.
void DialogoVeterinarios::descargarDialogo() { ui::descargar<Volando>(); }
