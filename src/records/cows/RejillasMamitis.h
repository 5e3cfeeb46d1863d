#pragma once
#include "records/cows/PestanaVaca.h"
#include "records/cows/Vaca.h"

#include <vector>

// The lower half of the " Mamitis " tab. GridMamitis lists the cow's
// calvings; a line's dry-off treatment and lost quarters are typed into its
// row, and Enter puts a cow on display into modification and writes them
// into the grid only: the cow's save stores them (Secados), a reload of the
// grid drops them. Grid_MVacu holds her mastitis vaccination per calendar
// year, stored at each commit and delete. Either grid taking the focus
// closes both rows, keeping what they hold.
class RejillasMamitis : public PestanaVaca {
public:
    explicit RejillasMamitis(Vacas& ventana);

    EditorAnual* GridMamitis;
    EditorAnual* Grid_MVacu;

    void CargarPartos();
    void CargarVacunas();
    void Limpiar();  // no cow
    void ponerFechas(const vaca::FechasVacunas& fechas);
    // The calvings' lines as the grid holds them.
    std::vector<vaca::Secado> Secados() const;
};
