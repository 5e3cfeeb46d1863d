// The farmer window's record: load, clear, add, save, cancel and search.
#include "records/farms/Ganaderos.h"

#include "Clock.h"
#include "Convert.h"
#include "records/farms/CajasGanadero.h"
#include "records/farms/Ganadero.h"
#include "records/farms/ParteGanadero.h"
#include "shell/familias/FechaTecleada.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/Listas.h"
#include "shell/selector/MostrarSelector.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace cajas_ganadero;

// Title shared by Guardar's validation messages.
const QString kAtencion = QStringLiteral("Atención");

}  // namespace

// An unknown code goes to ficha->noEncontrado and leaves the boxes as they were; otherwise the
// boxes are cleared before being filled.
void Ganaderos::CargarGanadero(double codigo) {
    const auto t = ganadero::cargar(static_cast<std::int64_t>(codigo));
    if (!t) {
        ficha->noEncontrado(codigo);
        return;
    }
    LimpiarGanadero();
    CT_Estandar[kCodigo]->setText(t->value(QStringLiteral("Id_Ganadero")));
    for (const CajaFicha& c : kColumnas) CT_Estandar[c.caja]->setText(t->value(QLatin1String(c.columna)));
    // indexOf gives -1 for a veterinarian missing from the list, which leaves the combo empty.
    CD_Veterinarios->setCurrentIndex(static_cast<int>(L_Vet.indexOf(t->value(QStringLiteral("Id_Veterinario")))));
    elegirTexto(Combo1, t->value(QStringLiteral("TorosComun")));

    // The tabs read the farmer kept here, then the record is shown.
    ficha->ClaveActual = static_cast<double>(static_cast<std::int64_t>(codigo));
    // ClaveActual is set before the tabs load, since they read the farmer through
    // IdGanaderoActual.
    for (ParteGanadero* p : {pestana(2), pestana(3), pestana(4)})
        if (p) p->cargarGanadero();
    ficha->registroCargado(ficha->ClaveActual);
    ajustarAncho();
}

void Ganaderos::LimpiarGanadero() {
    for (QLineEdit* caja : CT_Estandar) caja->clear();
    CD_Veterinarios->setCurrentIndex(-1);
}

void Ganaderos::Anadir() {
    ficha->Anadir();
    LimpiarGanadero();
    // A new farmer starts with today's date as the registration date.
    CT_Estandar[kFechaAlta]->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    CT_Estandar[kCodigo]->setFocus();
    Combo1->setCurrentIndex(0);
}

void Ganaderos::Guardar() {
    QLineEdit* codigo = CT_Estandar[kCodigo];
    // value_or(-1) lets text that is not a number through this check; "0" and "00" are refused.
    if (!codigo->text().isEmpty() && conv::aNumero(codigo->text()).value_or(-1) == 0) {
        ui::informar(QStringLiteral("El Código no puede ser '0'"), kAtencion, ui::Icono::Exclamacion);
        return;
    }
    if (codigo->text().isEmpty() || CT_Estandar[kNombre]->text().isEmpty()) {
        ui::informar(QStringLiteral("Debe incluir como mínimo el Código y el Nombre"), kAtencion, ui::Icono::Exclamacion);
        codigo->setFocus();
        return;
    }
    // toLongLong gives 0 for text that is not an integer, such as "12a".
    const std::int64_t clave = codigo->text().toLongLong();
    // The bulls combo is forced to match the code before saving.
    Combo1->setCurrentIndex(ganadero::torosComun(clave) == QStringLiteral("Sí") ? 1 : 0);
    if (CD_Veterinarios->currentIndex() < 0) {
        ui::informar(QStringLiteral("Debe Indicar el Veterinario"), kAtencion, ui::Icono::Exclamacion);
        CD_Veterinarios->setFocus();
        return;
    }
    // A mistyped leaving date would re-activate the farmer and lose the reason of his de-registration.
    if (!ComprobarFechas({CT_Estandar[kFechaAlta], CT_Estandar[kFechaBaja]})) return;
    std::int64_t guardar = clave;
    // While editing a stored farmer (mode 2), a changed code is put back and the save goes to the
    // farmer loaded.
    if (ModoEdicion() == 2 && clave != IdGanaderoActual()) {
        ui::informar(QStringLiteral("El Código no se puede cambiar"), {}, ui::Icono::Informacion);
        codigo->setText(conv::textoClave(IdGanaderoActual()));
        guardar = IdGanaderoActual();
    }

    ganadero::Textos t;
    for (const CajaFicha& c : kColumnas) t[QLatin1String(c.columna)] = CT_Estandar[c.caja]->text();
    t[QStringLiteral("Id_Veterinario")] = L_Vet.value(CD_Veterinarios->currentIndex());
    // Mode 1 marks a new farmer, so a code already taken is refused and nothing is written.
    if (ganadero::guardar(guardar, t, ModoEdicion() == 1) == ganadero::Guardado::CodigoExistente) {
        ui::informar(QStringLiteral("Codigo no Valido, Cambielo por Otro"), {}, ui::Icono::Critico);
        codigo->setFocus();
        return;
    }
    ficha->guardado(static_cast<double>(guardar));
}

void Ganaderos::Cancelar() {
    CancelacionFicha c;
    // With no stored farmer to go back to, cancelling only clears the boxes.
    c.sinRegistro = [this] { LimpiarGanadero(); };
    ficha->CancelarEdicion(c);
    ficha->ModoEdicion = 0;
}

void Ganaderos::Buscar() {
    const auto eleccion = MostrarSelector(SEL_GANADEROS);
    if (!eleccion) return;  // Esc or closed: nothing chosen
    const QString elegido = eleccion->valor(QStringLiteral("CT_Estandar(0)")).value_or(QString());
    CT_Estandar[kCodigo]->setText(elegido);
    // Only a numeric choice loads a farmer; otherwise the box just shows the text chosen.
    if (const auto clave = conv::aNumero(elegido)) CargarGanadero(*clave);
}
