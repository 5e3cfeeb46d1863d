// The five searches of the bull window, each one exchange with the record
// selector: the bull (beside "Crotal"), the farm, the sire, the dam and the
// bull catalogue ("Selección...").
#include "records/veterinarians_bulls/Sementales.h"

#include "Convert.h"
#include "shell/selector/EscribirEleccion.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"
#include "shell/familias/CabeceraGanadero.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/selector/MostrarSelector.h"

#include <QLabel>
#include <QLineEdit>

namespace {
enum Busqueda { kToro, kGanadero, kPadre, kMadre, kCatalogo };
}

void Sementales::conectarBusquedas() {
    IconoBusDato[kToro]->alPulsar = [this] { BuscarToro(SEL_SEMENTALES, granjaMostrada()); };
    IconoBusDato[kCatalogo]->alPulsar = [this] { BuscarToro(SEL_CATALOGO_SEMENTALES, std::nullopt); };
    IconoBusDato[kGanadero]->alPulsar = [this] { BuscarGanadero(); };
    IconoBusDato[kPadre]->alPulsar = [this] { BuscarPadre(); };
    IconoBusDato[kMadre]->alPulsar = [this] { BuscarMadre(); };
    // The boxes beside the images: the ear tag, the sire's and the dam's names.
    IconoBusDato[kToro]->caja = CT_Estandar[5];
    IconoBusDato[kPadre]->caja = CT_Estandar[7];
    IconoBusDato[kMadre]->caja = CT_Estandar[10];
}

std::optional<std::int64_t> Sementales::granjaMostrada() const { return granjaDeCabecera(Et_Ganadero[0]); }

// A pick writes into the header and the boxes; nothing chosen (Esc, the close box) changes nothing.
bool Sementales::elegirEnSelector(int tipo, const QString& texto, std::optional<std::int64_t> granja) {
    const auto eleccion = MostrarSelector(tipo, texto, granja);
    if (!eleccion) return false;
    escribirEleccion(*eleccion, QStringLiteral("CT_Estandar"), CT_Estandar, QStringLiteral("Et_Ganadero"), Et_Ganadero);
    return true;
}

// The bulls of the farm shown (of every farm when none is), or the catalogue of every bull: the pick is loaded.
void Sementales::BuscarToro(int tipo, std::optional<std::int64_t> granja) {
    if (!elegirEnSelector(tipo, {}, granja)) return;
    if (const auto codigo = conv::aNumero(CT_Estandar[0]->text().trimmed())) CargarSemental(*codigo);
}

void Sementales::BuscarGanadero() {
    if (!elegirEnSelector(SEL_GANADERO_SEMENTALES)) return;
    if (granjaMostrada()) PonGanadero();
    ficha->pulsarModificar();
}

// The sires offered to the bull of a farm; with no farm shown there is none.
void Sementales::BuscarPadre() {
    if (Et_Ganadero[0]->text().isEmpty()) return;
    if (elegirEnSelector(SEL_PADRE_SEMENTAL, Et_Ganadero[0]->text(), granjaMostrada())) ficha->pulsarModificar();
}

// The cows of the farm shown; the dam's box then takes the cow's composed name.
void Sementales::BuscarMadre() {
    QString& vaca = modulo().enlace.ValorDialogo;
    vaca.clear();
    if (!elegirEnSelector(SEL_MADRE_SEMENTAL, {}, granjaMostrada()) || !conv::esNumerico(vaca.trimmed())) return;
    const QString nombre = DameValor(QStringLiteral("SELECT NombreC FROM T_Vacas WHERE Id_Vaca = ?"), 0, {vaca.trimmed()});
    if (!nombre.isEmpty()) CT_Estandar[10]->setText(nombre);
    ficha->pulsarModificar();
}
