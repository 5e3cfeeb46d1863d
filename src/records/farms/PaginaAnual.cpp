#include "records/farms/PaginaAnual.h"

#include "records/farms/ManejoAnual.h"
#include "shell/familias/Eventos.h"
#include "ui/HandlerTrap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTwipsPorPixel = 15;
}

PaginaAnual::PaginaAnual(Ganaderos& v, DatosPaginaAnual datos) : ParteGanadero(v), datos_(std::move(datos)) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    for (DatosPaginaAnual::Rejilla& r : datos_.rejillas) {
        auto* e = new EditorAnual(r.miembro, this);
        e->setObjectName(r.nombre);
        // The farmer loaded owns the lines; with none there is nothing to write.
        e->Dueno = [this] { return db::Params{ganadero() > 0 ? db::Value(ganadero()) : db::Value(db::null)}; };
        rejillas_.push_back(e);
        l->addWidget(e, 1);
    }
    Nota = new QPlainTextEdit(this);
    Nota->setObjectName(datos_.cajaNota);
    B_Guardar = new QPushButton(QStringLiteral("Guardar"), this);
    B_Guardar->setObjectName(datos_.guardar);
    B_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    B_Cancelar->setObjectName(datos_.cancelar);
    for (QPushButton* b : {B_Guardar, B_Cancelar}) {
        b->setAutoDefault(false);
        b->setFixedSize(1575 / kTwipsPorPixel, 375 / kTwipsPorPixel);
    }
    auto* nota = new QVBoxLayout;
    nota->addWidget(new QLabel(QStringLiteral("Observaciones"), this));
    nota->addWidget(Nota);
    auto* columna = new QVBoxLayout;
    columna->addStretch(1);
    columna->addWidget(B_Guardar);
    columna->addWidget(B_Cancelar);
    auto* pie = new QHBoxLayout;
    pie->addLayout(nota, 1);
    pie->addLayout(columna);
    l->addLayout(pie);

    // The first grid's save writes the note too; the buttons then have nothing left to save.
    EditorAnual* primera = rejilla();
    primera->guardarAdemas = [this](db::Database& base) {
        manejo::guardarNota(base, ganadero(), datos_.columnaNota, Nota->toPlainText());
    };
    if (datos_.antesDeGuardar)
        primera->antesDeGuardar = [this](db::Database& base) { datos_.antesDeGuardar(base, ganadero()); };
    primera->despuesDeGuardar = [this] { botones(false); };

    alEvento(Nota, [this](QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
            Nota->selectAll();
        } else if (e->type() == QEvent::KeyRelease) {
            if (rejilla()->filaAbierta()) {
                rejilla()->Abandonar();
                cargarNota();
                botones(false);
            } else {
                botones(true);
            }
        }
        return false;
    });
    alPulsar(B_Guardar, [this] { Guardar(); });
    alPulsar(B_Cancelar, [this] { Cancelar(); });
    botones(false);
}

void PaginaAnual::prepararVentana() {
    for (EditorAnual* e : rejillas_) {
        e->LimpiarLinea();
        e->Activar(false);
        e->Iniciar();
    }
    Nota->clear();
    botones(false);
}

void PaginaAnual::cargarGanadero() {
    if (datos_.conGanadero) Cargar();
}

void PaginaAnual::cargarPagina() {
    if (!datos_.conGanadero) Cargar();
}

void PaginaAnual::Cargar() {
    for (EditorAnual* e : rejillas_) e->Cargar();
    cargarNota();
    botones(false);
}

void PaginaAnual::cargarNota() {
    ui::atrapar([this] { Nota->setPlainText(manejo::nota(ganadero(), datos_.columnaNota)); });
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

void PaginaAnual::botones(bool activos) {
    B_Guardar->setEnabled(activos);
    B_Cancelar->setEnabled(activos);
}
