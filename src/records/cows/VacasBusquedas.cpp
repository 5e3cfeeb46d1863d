// The four searches of the cow window, each one exchange with the record
// selector: the cow (beside "Crotal"), her farmer, her sire and her dam.
#include "records/cows/Vacas.h"

#include "Convert.h"
#include "records/cows/CamposVaca.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"
#include "shell/familias/CabeceraGanadero.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/selector/EscribirEleccion.h"
#include "shell/selector/MostrarSelector.h"

#include <QLabel>
#include <QLineEdit>

namespace {
enum Busqueda { kBuscarVaca, kBuscarGanadero, kBuscarPadre, kBuscarMadre };
}

void Vacas::conectarBusquedas() {
    IconoBusDato[kBuscarVaca]->alPulsar = [this] { BuscarVaca(); };
    IconoBusDato[kBuscarGanadero]->alPulsar = [this] { BuscarGanadero(); };
    IconoBusDato[kBuscarPadre]->alPulsar = [this] { BuscarPadre(); };
    IconoBusDato[kBuscarMadre]->alPulsar = [this] { BuscarMadre(); };
    IconoBusDato[kBuscarVaca]->caja = CT_Estandar[kCrotal];
    IconoBusDato[kBuscarPadre]->caja = CT_Estandar[kPadre];
    IconoBusDato[kBuscarMadre]->caja = CT_Estandar[kMadre];
}

std::optional<std::int64_t> Vacas::granjaMostrada() const { return granjaDeCabecera(Et_Ganadero[0]); }

// A pick writes into the header and the boxes; leaving the selector without one changes nothing.
bool Vacas::elegirEnSelector(int tipo, const QString& texto) {
    const auto eleccion = MostrarSelector(tipo, texto, granjaMostrada());
    if (!eleccion) return false;
    escribirEleccion(*eleccion, QStringLiteral("CT_Estandar"), CT_Estandar, QStringLiteral("Et_Ganadero"), Et_Ganadero);
    return true;
}

// The cows of the farm shown (of every farm when none is): the pick is
// loaded, dropping an edit under way. Leaving without a pick shows the
// record as it is, not being edited; a new cow being added stays so.
void Vacas::BuscarVaca() {
    if (!elegirEnSelector(SEL_VACAS)) {
        if (ficha->ModoEdicion == 1) return;
        ficha->EstadoFicha(6);
        ficha->ModoEdicion = 6;
        return;
    }
    LimpiarFicha();
    const auto codigo = conv::aNumero(CT_Estandar[kCodigo]->text().trimmed());
    if (!codigo) return;
    CargarVaca(*codigo);
    ficha->ModoEdicion = 6;
    ficha->EstadoFicha(6);
}

// The owner: the header shows the farmer chosen, and a shown cow goes into modification to store it.
void Vacas::BuscarGanadero() {
    if (!elegirEnSelector(SEL_GANADERO_VACAS)) return;
    if (granjaMostrada()) CargarGanadero();
    ficha->pulsarModificar();
}

// The sires offered to the farm shown; with no farm shown there is none.
void Vacas::BuscarPadre() {
    if (!granjaMostrada()) return;
    if (elegirEnSelector(SEL_PADRE_VACA, Et_Ganadero[0]->text())) ficha->pulsarModificar();
}

// The cows of the farm shown; the dam's box then takes her composed name.
void Vacas::BuscarMadre() {
    if (!granjaMostrada()) return;
    QString& madre = modulo().enlace.ValorDialogo;
    madre.clear();
    if (!elegirEnSelector(SEL_MADRE_VACA) || !conv::esNumerico(madre.trimmed())) return;
    const QString nombre = DameValor(QStringLiteral("SELECT NombreC FROM T_Vacas WHERE Id_Vaca = ?"), 0, {madre.trimmed()});
    if (!nombre.isEmpty()) ponerTexto(kMadre, nombre);
    ficha->pulsarModificar();
}
