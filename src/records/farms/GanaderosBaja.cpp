// The farmer window's de-registration, its reason and the deletion of a farmer.
#include "records/farms/Ganaderos.h"

#include "Convert.h"
#include "records/farms/BajaGanadero.h"
#include "records/farms/DarBaja.h"
#include "shell/familias/Ficha.h"
#include "ui/MessageService.h"

#include <QLineEdit>

namespace {
constexpr int kNombre = 2;
constexpr int kApellidos = 3;
constexpr int kFechaBaja = 13;
}  // namespace

// The farmer shown is loaded again once de-registered: his date shows and
// both buttons go, since a de-registered farmer can be neither de-registered
// nor deleted.
void Ganaderos::DarDeBaja() {
    DarBaja& d = ui::formulario<DarBaja>();
    d.preparar(IdGanaderoActual(), CT_Estandar[kNombre]->text(), CT_Estandar[kApellidos]->text());
    if (ui::ejecutarModal(d) == QDialog::Accepted) CargarGanadero(static_cast<double>(IdGanaderoActual()));
}

void Ganaderos::MotivoBaja() {
    if (CT_Estandar[kFechaBaja]->text().isEmpty()) return;
    ui::informar(ganadero::motivoBaja(IdGanaderoActual()), QStringLiteral("Causa de la Baja."), ui::Icono::Informacion);
}

void Ganaderos::Borrar() {
    const std::int64_t codigo = IdGanaderoActual();
    if (ui::preguntar(QStringLiteral("Eliminar Ganadero: ") + CT_Estandar[kNombre]->text() + QLatin1Char(' ') +
                          CT_Estandar[kApellidos]->text(),
                      QStringLiteral("Confirme Eliminar"), ui::Botones::SiNo, 0, ui::Icono::Critico) != ui::Respuesta::Si)
        return;
    if (ganadero::borrar(codigo) == ganadero::Borrado::TorosComunes) {
        ui::informar(QStringLiteral("El Ganadero Código 1 guarda los Toros de IA comunes: no se puede eliminar mientras tenga toros."),
                     QStringLiteral("Atención"), ui::Icono::Exclamacion);
        return;
    }
    // Nothing of him is left to show.
    LimpiarGanadero();
    ficha->ClaveActual = 0;
    ficha->ModoEdicion = 0;
    ficha->EstadoFicha(5);
}
