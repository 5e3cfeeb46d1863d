/*
 * Builds a farmer selector from an optional veterinarian combo, a checkable farmer list and an
 * optional year box, stacked in a grid with labels. Cargar fills the combo and the full farmer
 * list. Choosing a veterinarian, or clearing the combo, lists the farmers again. Parallel string
 * lists hold each row's key by position, so the widget rows and the lst_Id_ lists must be cleared
 * and filled together. Query errors are caught by ui::atrapar and shown.
 */
#include "shell/familias/FiltroGanaderos.h"

#include "shell/Modulo.h"
#include "shell/Utilidades.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/SeleccionarTexto.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

// A key kept as text, bound as the number it is.
db::Value clave(const QString& texto) {
    // A numeric key such as "42" binds as the integer 42; anything else, such as "A7", binds as
    // the text itself.
    bool ok = false;
    const qlonglong n = texto.toLongLong(&ok);
    return ok ? db::Value(n) : db::Value(texto);
}

}  // namespace

FiltroGanaderos::FiltroGanaderos(Opciones opciones, QWidget* padre) : QWidget(padre), opciones_(opciones) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto etiqueta = [&](const QString& texto, QWidget* control) {
        auto* e = new QLabel(texto, this);
        // Each label takes the next grid row, so the rows follow the order in which the controls
        // are added.
        const int fila = static_cast<int>(Et_CR.size());
        Et_CR.push_back(e);
        layout->addWidget(e, fila, 0, Qt::AlignTop);
        layout->addWidget(control, fila, 1);
    };
    if (opciones_.veterinarios) {
        Cd_Veterinario = new QComboBox(this);
        etiqueta(QStringLiteral("Veterinario"), Cd_Veterinario);
        connect(Cd_Veterinario, &QComboBox::activated, this, [this](int i) {
            // An index without a matching key is ignored, so the combo and lst_Id_Veterinario must
            // stay the same length.
            if (i < 0 || i >= lst_Id_Veterinario.size()) return;
            ListarGanaderos(lst_Id_Veterinario[i]);
            if (alElegirVeterinario) ui::atrapar(alElegirVeterinario);
        });
        // Clearing the choice lists every farmer; the callback is wrapped so that it does nothing
        // once the widget is being destroyed.
        BorrarEleccion(Cd_Veterinario, manejadores_.mientrasViva([this] { ListarGanaderos({}); }));
    }
    lstGanadero = new QListWidget(this);
    etiqueta(opciones_.soloBajas ? QStringLiteral("Ganadero/s   (Sólo se listan los de baja)") : QStringLiteral("Ganadero"),
             lstGanadero);
    connect(lstGanadero, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int fila = lstGanadero->row(item);
        if (opciones_.unGanadero && item->checkState() == Qt::Checked) unGanadero(fila);
        if (alMarcarGanadero) ui::atrapar([&] { alMarcarGanadero(fila); });
    });
    if (opciones_.anio) {
        Ct_E = new QLineEdit(this);
        Ct_E->setMaxLength(4);
        FiltroTeclas(Ct_E, ui::FiltroTexto::Digitos);
        SeleccionarTexto(Ct_E);
        etiqueta(opciones_.etiquetaAnio, Ct_E);
    }
}

void FiltroGanaderos::Cargar() {
    ui::atrapar([this] {
        if (Cd_Veterinario) {
            Cd_Veterinario->clear();
            lst_Id_Veterinario.clear();
            for (const auto& r : Conexion().query(QStringLiteral(
                     "SELECT Id_Veterinario, NombreVet FROM T_Veterinarios ORDER BY NombreVet COLLATE ESP"))) {
                lst_Id_Veterinario << r.text(0);
                Cd_Veterinario->addItem(r.text(1));
            }
            Cd_Veterinario->setCurrentIndex(-1);
        }
        if (Ct_E) Ct_E->setText(DameAnioRef());
        ListarGanaderos({});
    });
}

void FiltroGanaderos::ListarGanaderos(const QString& idVeterinario) {
    // Both lists are cleared before the query, so a failing query still removes the previous
    // veterinarian's rows.
    lstGanadero->clear();
    lst_Id_Ganadero.clear();
    ui::atrapar([&] {
        QString sql = QStringLiteral("SELECT Id_Ganadero, Nombre, Apellidos FROM T_Ganaderos WHERE ") +
                      (opciones_.soloBajas ? QStringLiteral("FechaBaja IS NOT NULL") : QStringLiteral("FechaBaja IS NULL"));
        db::Params params;
        if (!idVeterinario.isEmpty()) {
            sql += QStringLiteral(" AND Id_Veterinario = ?");
            params.push_back(clave(idVeterinario));
        }
        sql += QStringLiteral(" ORDER BY Nombre COLLATE ESP, Apellidos COLLATE ESP");
        // Blocks itemChanged while rows are added and unchecked, so alMarcarGanadero never fires
        // for rows the user has not touched.
        const QSignalBlocker bloqueo(lstGanadero);
        for (const auto& r : Conexion().query(sql, params)) {
            lst_Id_Ganadero << r.text(0);
            auto* item = new QListWidgetItem(r.text(1) + QLatin1Char(' ') + r.text(2), lstGanadero);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    });
}

// Checking a line when another is checked leaves only the new one.
void FiltroGanaderos::unGanadero(int marcada) {
    // Signals are blocked so that unchecking the other rows does not re-enter the itemChanged
    // handler or report those rows.
    const QSignalBlocker bloqueo(lstGanadero);
    for (int i = 0; i < lstGanadero->count(); ++i)
        if (i != marcada) lstGanadero->item(i)->setCheckState(Qt::Unchecked);
}

QStringList FiltroGanaderos::ganaderosMarcados() const {
    QStringList claves;
    // Stops at the shorter of the widget list and the key list, so a partly filled key list is
    // never indexed past its end.
    for (int i = 0; i < lstGanadero->count() && i < lst_Id_Ganadero.size(); ++i)
        if (lstGanadero->item(i)->checkState() == Qt::Checked) claves << lst_Id_Ganadero[i];
    return claves;
}

QString FiltroGanaderos::ganaderoElegido() const {
    const QStringList marcados = ganaderosMarcados();
    return marcados.isEmpty() ? QString() : marcados.front();
}

bool FiltroGanaderos::comprobar(const QString& sinGanadero) const {
    const QString titulo = QStringLiteral("Información");
    if (ganaderosMarcados().isEmpty()) {
        ui::informar(sinGanadero, titulo, ui::Icono::Informacion);
        return false;
    }
    // Only the length is checked: "202" is refused, and any four characters pass.
    if (Ct_E && Ct_E->text().size() < 4) {
        ui::informar(QStringLiteral("Debe indicar el año de Referencia"), titulo, ui::Icono::Informacion);
        return false;
    }
    return true;
}
