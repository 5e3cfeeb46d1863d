#pragma once
#include "records/farms/NotaGanadero.h"
#include "records/farms/ParteGanadero.h"
#include "shell/familias/EditorAnual.h"

#include <functional>
#include <vector>

// What a yearly page of the farmer window is, as data: its grids (the first
// keeps the page's note and its Guardar and Cancelar buttons; a further grid
// saves only itself), the note and its controls, and when it loads.
struct DatosPaginaAnual {
    struct Rejilla {
        QString nombre;  // "GridIPR"
        MiembroAnual miembro;
    };
    std::vector<Rejilla> rejillas;
    NotaGanadero::Nombres nota;
    bool conGanadero = false;  // loads with every farmer (a tab), not when shown (a page)
    // Runs in the first grid's save, before the farm's rows are deleted.
    std::function<void(db::Database&, std::int64_t ganadero)> antesDeGuardar;
};

// A tab or " Manejo " page of year grids with the farm's note. Every change
// of a line saves the grid and the note in one transaction; Guardar does the
// same for a changed note; Cancelar and every load show the stored lines and
// note with both buttons disabled. A key released in the note while a line
// of the first grid is open drops that line instead.
class PaginaAnual : public ParteGanadero {
public:
    PaginaAnual(Ganaderos& ventana, DatosPaginaAnual datos);

    EditorAnual* rejilla(int i = 0) const { return rejillas_.at(static_cast<size_t>(i)); }
    NotaGanadero* nota;

    void prepararVentana() override;
    void cargarGanadero() override;
    void cargarPagina() override;

    void Cargar();
    void Guardar();
    void Cancelar();

private:
    DatosPaginaAnual datos_;
    std::vector<EditorAnual*> rejillas_;
};
