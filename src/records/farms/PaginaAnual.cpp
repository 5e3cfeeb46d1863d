#include "records/farms/PaginaAnual.h"

#include "shell/familias/Eventos.h"
#include "shell/familias/RejillaLineas.h"
#include "ui/HandlerTrap.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

PaginaAnual::PaginaAnual(Ganaderos& v, DatosPaginaAnual datos) : ParteGanadero(v), datos_(std::move(datos)) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    for (DatosPaginaAnual::Rejilla& r : datos_.rejillas) {
        auto* e = new EditorAnual(r.miembro, this);
        e->setObjectName(r.nombre);
        mostrarLineas(e->Rejilla, kLineasAnuales);
        // The farmer loaded owns the lines; with none there is nothing to write.
        e->Dueno = [this] { return db::Params{ganadero() > 0 ? db::Value(ganadero()) : db::Value(db::null)}; };
        rejillas_.push_back(e);
        l->addWidget(e, 1);
    }
    nota = new NotaGanadero(this, datos_.nota);
    nota->ganadero = [this] { return ganadero(); };
    l->addWidget(nota);

    // The first grid's save writes the note too; the buttons then have nothing left to save.
    EditorAnual* primera = rejilla();
    primera->guardarAdemas = [this](db::Database& base) { nota->guardar(base); };
    if (datos_.antesDeGuardar)
        primera->antesDeGuardar = [this](db::Database& base) { datos_.antesDeGuardar(base, ganadero()); };
    primera->despuesDeGuardar = [this] { nota->botones(false); };
    nota->abandonar = [primera] {
        if (!primera->filaAbierta()) return false;
        primera->Abandonar();
        return true;
    };
    alPulsar(nota->B_Guardar, [this] { Guardar(); });
    alPulsar(nota->B_Cancelar, [this] { Cancelar(); });
}

void PaginaAnual::prepararVentana() {
    for (EditorAnual* e : rejillas_) {
        e->LimpiarLinea();
        e->Activar(false);
        e->Iniciar();
    }
    nota->Nota->clear();
    nota->botones(false);
}

void PaginaAnual::cargarGanadero() {
    if (datos_.conGanadero) Cargar();
}

void PaginaAnual::cargarPagina() {
    if (!datos_.conGanadero) Cargar();
}

void PaginaAnual::Cargar() {
    for (EditorAnual* e : rejillas_) e->Cargar();
    nota->cargar();
}

// The lines as the grid shows them (an open line is not among them) and the note.
void PaginaAnual::Guardar() {
    ui::atrapar([this] {
        rejilla()->Guardar();
        Cargar();
    });
}

void PaginaAnual::Cancelar() {
    rejilla()->LimpiarLinea();
    Cargar();
}
