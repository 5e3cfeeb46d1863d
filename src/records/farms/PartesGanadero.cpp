// Which part goes into which tab and " Manejo " page of the farmer window.
#include "records/farms/Ganaderos.h"

#include "records/farms/FichaIPRDatos.h"
#include "records/farms/ManejoAnual.h"
#include "records/farms/PaginaAnual.h"
#include "records/farms/PaginaSistemaProduccion.h"
#include "records/farms/PestanaCebo.h"

namespace {

// Builds a page's data from its grids and its note. The box is the note name with "Ct_" before it,
// and the buttons are "B_Guardar" and "B_Cancelar" followed by the suffix. The suffix need not
// equal the note: note "ObsAbonoSuperficie" with suffix "ObsAs" gives Ct_ObsAbonoSuperficie,
// B_GuardarObsAs and B_CancelarObsAs.
DatosPaginaAnual datosPagina(std::vector<DatosPaginaAnual::Rejilla> rejillas, const QString& nota, const QString& sufijo) {
    DatosPaginaAnual d;
    d.rejillas = std::move(rejillas);
    d.nota = {nota, QStringLiteral("Ct_") + nota, QStringLiteral("B_Guardar") + sufijo, QStringLiteral("B_Cancelar") + sufijo};
    return d;
}

}  // namespace

// Tab 2 is the fattening tab and tab 3 the IPR yearly page. Pages 1 to 4 of " Manejo " are yearly
// grids with a note, and page 5 is the production-system summary.
void Ganaderos::crearPartes() {
    ponerPestana(2, new PestanaCebo(*this));

    DatosPaginaAnual ipr = datosPagina({{QStringLiteral("GridIPR"), manejo::miembroIPR()}}, QStringLiteral("ObsIPR"),
                                  QStringLiteral("IPR"));
    // Only the IPR page sets conGanadero; every " Manejo " page keeps the default of
    // DatosPaginaAnual.
    ipr.conGanadero = true;
    ipr.antesDeGuardar = ficha_ipr::apartar;  // the IPR sheet's values stay the sheet's
    ponerPestana(3, new PaginaAnual(*this, ipr));

    ponerPagina(1, new PaginaAnual(*this, datosPagina({{QStringLiteral("GridPastosC"), manejo::miembroPastosComunales()}},
                                                 QStringLiteral("ObsPC"), QStringLiteral("ObsPC"))));
    ponerPagina(2, new PaginaAnual(*this, datosPagina({{QStringLiteral("GridMAS"), manejo::miembroAbonadoSuperficie()}},
                                                 QStringLiteral("ObsAbonoSuperficie"), QStringLiteral("ObsAs"))));
    ponerPagina(3, new PaginaAnual(*this, datosPagina({{QStringLiteral("GridAI"), manejo::miembroAlimentacionInvernal()}},
                                                 QStringLiteral("ObsAI"), QStringLiteral("ObsAI"))));
    // The vaccinations page is the only one with two grids, and both share one note and one pair
    // of buttons.
    ponerPagina(4, new PaginaAnual(*this, datosPagina({{QStringLiteral("GridVacu"), manejo::miembroVacunaciones()},
                                                  {QStringLiteral("GridFVacu"), manejo::miembroFechasVacu()}},
                                                 QStringLiteral("ObsVacunaciones"), QStringLiteral("ObsVacu"))));
    ponerPagina(5, new PaginaSistemaProduccion(*this));
}
