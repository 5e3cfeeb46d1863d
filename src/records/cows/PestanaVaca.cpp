/*
 * Shared helpers for the cow window's health tabs. vaca() reads the loaded cow from the window.
 * crearRejilla builds a year-grid editor whose owner values are that cow and, where the member
 * asks, the farm shown, and whose saves are refused without a farm. enlazarFoco, vaciar and
 * ponerElementos are static helpers that work on given editors or lists.
 */
#include "records/cows/PestanaVaca.h"

#include "ErrorApp.h"
#include "records/cows/Vaca.h"
#include "records/cows/Vacas.h"
#include "shell/familias/EditorAnual.h"
#include "shell/familias/AnchoColumnas.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/RejillaLineas.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QTableWidget>

PestanaVaca::PestanaVaca(Vacas& v) : QWidget(&v), ventana(v) {}

std::optional<std::int64_t> PestanaVaca::vaca() const {
    // A loaded value of 0 or below means no cow. A positive value is truncated to an integer.
    if (ventana.VacaCargada() <= 0) return std::nullopt;
    return static_cast<std::int64_t>(ventana.VacaCargada());
}

EditorAnual* PestanaVaca::crearRejilla(const MiembroAnual& miembro, const QString& nombre) {
    auto* e = new EditorAnual(miembro, this);
    e->setObjectName(nombre);
    mostrarLineas(e->Rejilla, kLineasAnuales);
    mostrarColumnas(e->Rejilla);
    // The count of extra owner columns is captured, so only members that declare Id_Ganadero get
    // the farm appended. miembroPartosMamitis clears it, so its owner is the cow alone.
    e->Dueno = [this, extra = miembro.duenoExtra.size()] {
        db::Params p(1);  // Null without a cow
        if (const auto v = vaca()) p[0] = static_cast<long long>(*v);
        if (extra > 0) p.push_back(valorGuardado(ValorCelda::Entero, ventana.Et_Ganadero[0]->text().trimmed()));
        return p;
    };
    e->antesDeGuardar = [this](db::Database&) {
        // This runs before the save writes anything, so a cow without a farm leaves the database
        // unchanged.
        if (!valorGuardado(ValorCelda::Entero, ventana.Et_Ganadero[0]->text().trimmed()).isInteger())
            throw ErrorApp(vaca::kVacaSinGanadero,
                           QStringLiteral("La vaca no tiene ganadero: no se ha guardado nada. Elija su ganadero y"
                                          " guarde la vaca."));
    };
    return e;
}

void PestanaVaca::enlazarFoco(EditorAnual* a, EditorAnual* b) {
    // Both directions are hooked: a focus on a's grid affects b, and a focus on b's grid affects
    // a.
    for (auto [rejilla, otro] : {std::pair{a, b}, std::pair{b, a}}) {
        alEvento(rejilla->Rejilla, [otro](QEvent* e) {
            if (e->type() == QEvent::FocusIn && otro->filaAbierta()) {
                // abandonarAlEnfocar chooses between dropping the other grid's open row and
                // closing it with its content kept. Returning false lets the focus event continue
                // normally.
                if (otro->miembro().abandonarAlEnfocar) otro->Abandonar();
                else otro->Activar(false);
            }
            return false;
        });
    }
}

void PestanaVaca::vaciar(std::initializer_list<EditorAnual*> rejillas) {
    for (EditorAnual* e : rejillas) {
        // The typed line is cleared before the row is closed and the grid restarted with its
        // heading and blank line.
        e->LimpiarLinea();
        e->Activar(false);
        e->Iniciar();
    }
}

void PestanaVaca::ponerElementos(QComboBox* lista, const QStringList& elementos) {
    // The text is saved first because clear() would wipe the current edit text.
    const QString texto = lista->currentText();
    lista->clear();
    lista->addItems(elementos);
    lista->setEditText(texto);
}
