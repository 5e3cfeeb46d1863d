/*
 * The two mastitis grids of the cow window. GridMamitis shows one fixed line per calving, read by
 * sanidad::lineasPartos. Its treatment and quarter cells are gathered by Secados for the cow's own
 * save. Grid_MVacu is a per-year member saved by the editor itself. Loading either grid needs a
 * loaded cow; otherwise it is reset to its blank line.
 */
#include "records/cows/RejillasMamitis.h"

#include "records/cows/SanidadVaca.h"
#include "records/cows/Vacas.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/Ficha.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

RejillasMamitis::RejillasMamitis(Vacas& v) : PestanaVaca(v) {
    GridMamitis = crearRejilla(sanidad::miembroPartosMamitis(), QStringLiteral("GridMamitis"));
    GridMamitis->Lineas = [this] {
        const auto v = vaca();
        return v ? sanidad::lineasPartos(*v) : std::vector<QStringList>{};
    };
    Grid_MVacu = crearRejilla(sanidad::miembroVacunasMamitis(), QStringLiteral("Grid_MVacu"));
    enlazarFoco(GridMamitis, Grid_MVacu);
    // Enter in the calving row first puts a cow on display into modification.
    for (int c : {sanidad::kPartoTratamiento, sanidad::kPartoCuartos})
        alEvento(GridMamitis->entrada(c), [this](QEvent* e) {
            if (e->type() == QEvent::KeyPress) {
                const int tecla = static_cast<QKeyEvent*>(e)->key();
                if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) ventana.ficha->pulsarModificar();
            }
            // Returning false lets Enter still reach the grid, which writes the row into the line
            // after modification has started.
            return false;
        });
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(GridMamitis, 1);
    l->addWidget(Grid_MVacu, 1);
}

void RejillasMamitis::CargarPartos() {
    if (vaca()) GridMamitis->Cargar();
    else vaciar({GridMamitis});
}

void RejillasMamitis::CargarVacunas() {
    if (vaca()) Grid_MVacu->Cargar();
    else vaciar({Grid_MVacu});
}

void RejillasMamitis::Limpiar() { vaciar({GridMamitis, Grid_MVacu}); }

void RejillasMamitis::ponerFechas(const vaca::FechasVacunas& fechas) {
    // Column 2 is the "F.Vacuna" date column of miembroVacunasMamitis.
    ponerElementos(Grid_MVacu->lista(2), fechas.mamitis);
}

std::vector<vaca::Secado> RejillasMamitis::Secados() const {
    std::vector<vaca::Secado> s;
    // Row 0 is the heading. Empty lines, such as the single blank line of an empty grid, are
    // skipped.
    for (int fila = 1; fila < GridMamitis->Rows(); ++fila) {
        if (GridMamitis->lineaVacia(fila)) continue;
        // The fields follow the order of the Secado aggregate: year, calving number, treatment,
        // quarters.
        s.push_back({GridMamitis->celda(fila, sanidad::kPartoAnioRef), GridMamitis->celda(fila, sanidad::kPartoNumero),
                     GridMamitis->celda(fila, sanidad::kPartoTratamiento),
                     GridMamitis->celda(fila, sanidad::kPartoCuartos)});
    }
    return s;
}
