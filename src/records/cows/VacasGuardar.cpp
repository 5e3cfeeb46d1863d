// A new cow, the save of the cow shown, and her deletion.
#include "records/cows/Vacas.h"

#include "Convert.h"
#include "ErrorApp.h"
#include "records/cows/CamposVaca.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"
#include "shell/familias/FechaTecleada.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/Listas.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kAtencion = QStringLiteral("Atención");

}  // namespace

void Vacas::Anadir() {
    // The code is cleared separately because LimpiarFicha keeps box 0. The farm header is not
    // cleared, so the proposal below uses the farm already shown.
    ficha->Anadir();
    LimpiarFicha();
    QLineEdit* codigo = CT_Estandar[kCodigo];
    codigo->clear();
    if (Et_Ganadero[0]->text().isEmpty()) {
        ui::informar(QStringLiteral("Seleccione el Ganadero al que pretende añadir una Vaca."), kAtencion,
                     ui::Icono::Exclamacion);
        return;
    }
    const auto propuesto = vaca::codigoPropuesto(Et_Ganadero[0]->text());
    if (!propuesto)
        ui::informar(QStringLiteral("No se puede proponer un código de siete cifras para las vacas de este ganadero:"
                                    " escriba el código de la nueva vaca."),
                     kAtencion, ui::Icono::Exclamacion);
    // With no proposal the box stays empty for the user to type the code.
    codigo->setText(propuesto.value_or(QString()));
    codigo->setFocusPolicy(Qt::StrongFocus);
    if (modulo().enlace.OrigenVacas == 2) {
        codigo->setFocus();
        // The cursor goes after the first four characters, or to the end of shorter text. A
        // seven-digit proposal "1234567" puts it after "1234", and an empty box puts it at 0.
        codigo->setCursorPosition(std::min(4, static_cast<int>(codigo->text().size())));
    }
}

// The T_Vacas columns, the quarters and the dry-off data as the window holds them.
vaca::Datos Vacas::leer() const {
    // kFechaBaja's own box is skipped. Its column is filled from the culling date instead.
    vaca::Datos d;
    for (const CajaFicha& c : kCamposVaca)
        if (c.columna && c.caja != kCodigo && c.caja != kFechaBaja) d.campos[QString::fromUtf8(c.columna)] = texto(c.caja);
    // The culling date of the culling tab is the cow's leaving date as well.
    d.campos[QStringLiteral("FechaBaja")] = texto(kFechaDesecho);
    d.campos[QStringLiteral("Raza")] = textoElegido(CD_Raza);
    d.campos[QStringLiteral("RazaCruce")] = textoElegido(CD_RazaCruce);
    d.campos[QStringLiteral("Cularidad")] = textoElegido(CD_Cularidad);
    d.campos[QStringLiteral("Desecho")] = textoElegido(CD_Desecho);
    d.campos[QStringLiteral("Id_Ganadero")] = Et_Ganadero[0]->text();
    for (int i = 1; i <= 4; ++i)
        d.cuartos[static_cast<size_t>(i)] = {texto(kFechaCuarto + i), texto(kNotaCuarto + i), marcado(i)};
    d.secados = SecadoPartos();
    return d;
}

// A failure of the save is shown with the critical icon; the window stays in its edit state.
void Vacas::Guardar() {
    // Only ErrorApp is caught here; any other exception passes on to the caller.
    try {
        guardarVaca();
    } catch (const ErrorApp& e) {
        ui::informar(QString::number(e.numero()) + QStringLiteral(" ... ") + e.descripcion(), kAtencion,
                     ui::Icono::Critico);
    }
}

void Vacas::guardarVaca() {
    EnlaceFormularios& enlace = modulo().enlace;
    // The shared link values are reset as in CargarVaca.
    enlace.N_PartoActual = QStringLiteral("0");
    enlace.FechaPartoCubricion.clear();
    QLineEdit* caja = CT_Estandar[kCodigo];
    // Takes back the keyboard focus that Anadir gave the code box, leaving it focusable by click
    // only.
    caja->setFocusPolicy(Qt::ClickFocus);
    if (Et_Ganadero[0]->text().trimmed().isEmpty() || caja->text().trimmed().isEmpty() ||
        texto(kNombre).trimmed().isEmpty()) {
        ui::informar(QStringLiteral("Debe incluir como mínimo el Ganadero, el Código y el Nombre del animal"), {},
                     ui::Icono::Exclamacion);
        caja->setFocus();
        return;
    }
    // Mode 1 is the add mode, which the searches also keep untouched.
    const bool nueva = ficha->ModoEdicion == 1;
    // Text that is not a number becomes 0, so it gets the same refusal as a typed "0".
    const double tecleado = conv::aNumero(caja->text().trimmed()).value_or(0);
    if (tecleado == 0) {
        ui::informar(QStringLiteral("El Código de la Vaca no puede ser '0'"), kAtencion, ui::Icono::Exclamacion);
        return;
    }
    // A changed cow is always the cow loaded, whatever the code box says.
    const double codigo = nueva ? tecleado : VacaCargada();
    const QString crotal = texto(kCrotal);
    // Only tags of at least kCrotalUnico characters are checked for duplicates. The cow's code
    // goes with the tag to the lookup.
    if (crotal.size() >= vaca::kCrotalUnico) {
        const QStringList repetidos = vaca::crotalesRepetidos(crotal, codigo);
        if (!repetidos.isEmpty()) {
            ui::informar(QStringLiteral("EL se han encontrado crotales coincidentes: \n\n") +
                             repetidos.join(QLatin1Char('\n')) +
                             QStringLiteral("\n\nDebe cambiarlo por uno que no existe, puede incluir algún dígito más "
                                            "para diferenciarlo."),
                         kAtencion, ui::Icono::Exclamacion);
            return;
        }
    }
    // Every check before anything is written: a mistyped date keeps the stored one.
    if (!ComprobarFechas({CT_Estandar[kFechaNac], CT_Estandar[kFechaCompra], CT_Estandar[kFechaCuarto + 1],
                          CT_Estandar[kFechaCuarto + 2], CT_Estandar[kFechaCuarto + 3], CT_Estandar[kFechaCuarto + 4],
                          CT_Estandar[kFechaDesecho]},
                         [this](QWidget* oculta) { mostrarCaja(oculta); }))
        return;
    // A changed code is put back in the box and the save goes on with the loaded key.
    if (!nueva && caja->text().trimmed() != conv::textoClave(codigo)) {
        ui::informar(QStringLiteral("El Código no se puede cambiar"), {}, ui::Icono::Informacion);
        caja->setText(conv::textoClave(codigo));
    }
    // When the code is already taken nothing is reloaded, and the box gets focus for another code.
    if (vaca::guardar(codigo, leer(), nueva) == vaca::Guardado::CodigoExistente) {
        ui::informar(QStringLiteral("Codigo no Valido, Cambielo por Otro"), {}, ui::Icono::Critico);
        caja->setFocus();
        return;
    }
    // Reloading shows the cow as stored and sets the edit state again.
    CargarVaca(codigo);
}

// The cow shown goes with every row that hangs on her, after the question.
void Vacas::Borrar() {
    if (ui::preguntar(QStringLiteral("Eliminar Vaca: ") + texto(kNombreC), QStringLiteral("Confirme Eliminar"),
                      ui::Botones::SiNo, 0, ui::Icono::Critico) != ui::Respuesta::Si)
        return;
    const auto granja = granjaMostrada();
    // Nothing is deleted unless a cow is loaded, a farm is shown, and the code box still shows the
    // loaded key. This keeps an edited code box from deciding which cow goes.
    if (VacaCargada() <= 0 || !granja || CT_Estandar[kCodigo]->text().trimmed() != conv::textoClave(VacaCargada()))
        return;
    BorrarVaca(VacaCargada(), static_cast<double>(*granja));
    LimpiarFicha();
    CT_Estandar[kCodigo]->clear();
    // The code box is emptied and the record state set to 0; ClaveActual is not touched here.
    ficha->EstadoFicha(0);
}
