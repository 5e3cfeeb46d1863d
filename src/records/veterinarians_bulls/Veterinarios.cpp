/*
 * Builds the veterinarian window and drives one record through Ficha. The window has a code box
 * with a search icon, one labelled box per kCajas entry, and the record buttons. Ficha holds the
 * edit state (ModoEdicion, ClaveActual) and calls CargarVeterinario through its cargar hook. The
 * buttons route to Anadir, Guardar, Eliminar and a cancel that clears the boxes first. Values pass
 * between the boxes and the veterinario functions as texts keyed by each box's column, so kCajas
 * is the one map between box index and column. After a save the record is reloaded, so the boxes
 * show what was written.
 */
#include "records/veterinarians_bulls/Veterinarios.h"

#include "Clock.h"
#include "Convert.h"
#include "shell/selector/EscribirEleccion.h"
#include "records/veterinarians_bulls/Veterinario.h"
#include "shell/Modulo.h"
#include "shell/UsuarioFichero.h"
#include "shell/UtilidadesDatos.h"
#include "shell/familias/CajaFicha.h"
#include "shell/familias/CerrarVentana.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FechaTecleada.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/SeleccionarTexto.h"
#include "shell/selector/MostrarSelector.h"
#include "ui/MessageService.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The boxes in tab order (the code box is the record's code).
constexpr CajaFicha kCajas[] = {
    {1, "D.N.I.", "DNI", 9},                {2, "Nombre", "NombreVet", 50},
    {17, "Apellidos", "ApellidosVet", 50},  {4, "Dirección", "Direccion", 50},
    {5, "", "Complemento", 50},             {6, "C. Postal", "Codigo_Postal", 5},
    {7, "Localidad", "Localidad", 30},      {18, "Concejo", "Concejo", 30},
    {8, "Provincia", "Provincia", 30},      {10, "Teléfono", "TelefonoP", 20},
    {9, "Tlf. Movil", "TelefonoM", 20},     {13, "FAX", "FAX", 20},
    {11, "E-mail", "Email", 25},            {12, "Fecha de Alta", "FechaAlta", 10},
    {14, "Usuario", "Usuario", 25},
};
// These are indexes into CT_Estandar and must equal the caja numbers in kCajas. The code box is 0
// because no kCajas entry uses 0, so it is built apart.
constexpr int kCajaCodigo = 0;
constexpr int kCajaNombre = 2;
constexpr int kCajaFecha = 12;
constexpr int kCajaUsuario = 14;
constexpr int kLargoCodigo = 9;  // a whole number the key column holds

const QString kAtencion = QStringLiteral("Atención");

}  // namespace

Veterinarios::Veterinarios() {
    setWindowTitle(QStringLiteral(" Veterinarios"));
    auto* campos = new QGridLayout;
    // The code box is made before the loop so it takes grid row 0 with the search icon beside it.
    CT_Estandar[kCajaCodigo] = new QLineEdit(this);
    CT_Estandar[kCajaCodigo]->setMaxLength(kLargoCodigo);
    Icono = new IconoBusDato(this);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(CT_Estandar[kCajaCodigo]);
    codigo->addWidget(Icono);
    codigo->addStretch(1);
    campos->addWidget(new QLabel(QStringLiteral("Código"), this), 0, 0);
    campos->addLayout(codigo, 0, 1);
    // Counts grid rows; row 0 already holds the code.
    int fila = 1;
    for (const CajaFicha& c : kCajas) {
        auto* caja = new QLineEdit(this);
        caja->setMaxLength(c.largo);
        // Boxes are stored by caja number, not by position. The order of kCajas sets the row and
        // tab order, while each box keeps a fixed index.
        CT_Estandar[c.caja] = caja;
        // The heading row goes just before the user box, so fila advances twice on that pass and
        // the user box sits under the heading.
        if (c.caja == kCajaUsuario) {
            campos->addWidget(new QLabel(QStringLiteral("<b>Control de Distribución</b>"), this), fila++, 0, 1, 2);
        }
        campos->addWidget(new QLabel(QString::fromUtf8(c.etiqueta), this), fila, 0);
        campos->addWidget(caja, fila++, 1);
    }

    std::tie(B_Anadir, B_Eliminar, B_Guardar, B_Cancelar, B_Cerrar) = botonesRegistro(QStringLiteral("Eliminar"));
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {B_Anadir, B_Eliminar, B_Guardar, B_Cancelar, B_Cerrar}) botones->addWidget(b);
    botones->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(campos, 1);
    layout->addLayout(botones);

    ficha = new Ficha(this, {B_Anadir, nullptr, {B_Eliminar}, B_Guardar, B_Cancelar, B_Cerrar});
    ficha->cargar = [this](double clave) { CargarVeterinario(clave); };
    ficha->CajaCodigo(CT_Estandar[kCajaCodigo], CargaCodigo::SinGuardarNoVacio, CargaCodigo::SinGuardarNoVacio);
    FiltroTeclas(CT_Estandar[kCajaFecha], ui::FiltroTexto::Fecha);
    // The code box is not in kCajas, so typing there does not mark the record as being edited.
    for (const CajaFicha& c : kCajas) ficha->EditarAlTeclear(CT_Estandar[c.caja]);
    // Walks all 19 slots and skips the null gaps.
    for (QLineEdit* caja : CT_Estandar)
        if (caja) SeleccionarTexto(caja);

    Icono->alPulsar = [this] { Buscar(); };
    Icono->caja = CT_Estandar[kCajaCodigo];
    alPulsar(B_Anadir, [this] { Anadir(); });
    alPulsar(B_Guardar, [this] { Guardar(); });
    alPulsar(B_Eliminar, [this] { Eliminar(); });
    // Cancel clears the boxes through the antes hook before Ficha undoes the edit.
    alPulsar(B_Cancelar, [this] {
        CancelacionFicha c;
        c.antes = [this] { Limpiar(); };
        ficha->CancelarEdicion(c);
    });
    CerrarVentana(B_Cerrar);
}

// Opens with no record: state 0 and key 0. CargarVeterinario and Guardar read key 0 as nothing
// shown.
void Veterinarios::alCargar() {
    ficha->EstadoFicha(0);
    ficha->ClaveActual = 0;
}

void Veterinarios::Limpiar() {
    for (QLineEdit* caja : CT_Estandar)
        if (caja) caja->clear();
}

void Veterinarios::CargarVeterinario(double clave) {
    const auto t = veterinario::cargar(clave);
    if (!t) {
        ui::informar(QStringLiteral("No Encuentro el Codigo: ") + conv::textoClave(clave), QStringLiteral("Atención..."),
                     ui::Icono::Exclamacion);
        // A missing code leaves the other boxes as they were and puts the shown record's code
        // back. With nothing shown (key 0), the typed code stays.
        if (ficha->ClaveActual != 0) CT_Estandar[kCajaCodigo]->setText(conv::textoClave(ficha->ClaveActual));
        return;
    }
    Limpiar();
    const QString codigo = t->value(QStringLiteral("Id_Veterinario"));
    // The key comes from the stored Id_Veterinario, not from clave, so ClaveActual names the row
    // actually read. Text that is no number gives 0.
    ficha->registroCargado(conv::aNumero(codigo).value_or(0));
    CT_Estandar[kCajaCodigo]->setText(codigo);
    // QHash::value returns an empty string for an absent column, so such a box ends empty.
    for (const CajaFicha& c : kCajas) CT_Estandar[c.caja]->setText(t->value(QLatin1String(c.columna)));
}

void Veterinarios::Anadir() {
    // The limit is checked before any box changes, so a refused add leaves the shown record in
    // place.
    if (veterinario::limiteAlcanzado(modulo().sesion.UsuarioSesion)) {
        ui::informar(QStringLiteral("Recuerde que en Modo: VETERINARIO, sólo puede disponer de 2 Veterinarios"), kAtencion,
                     ui::Icono::Exclamacion);
        return;
    }
    // Ficha enters add mode first; the proposed code and today's date are then prefilled and can
    // still be edited.
    ficha->Anadir();
    Limpiar();
    CT_Estandar[kCajaFecha]->setText(conv::textoFecha(Clock::today()));
    CT_Estandar[kCajaCodigo]->setText(conv::textoClave(veterinario::codigoPropuesto()));
    // Focus goes to box 1, the DNI, the first box after the code.
    CT_Estandar[1]->setFocus();
}

void Veterinarios::Guardar() {
    QLineEdit* codigo = CT_Estandar[kCajaCodigo];
    QLineEdit* usuario = CT_Estandar[kCajaUsuario];
    // A code that is no number also counts as 0, e.g. "abc" gives no number, so value_or yields 0
    // and the save is refused. An empty code falls through to the next check.
    if (!codigo->text().isEmpty() && conv::aNumero(codigo->text()).value_or(0) == 0) {
        ui::informar(QStringLiteral("El Código no puede ser '0'"), kAtencion, ui::Icono::Exclamacion);
        return;
    }
    if (codigo->text().isEmpty() || CT_Estandar[kCajaNombre]->text().isEmpty()) {
        ui::informar(QStringLiteral("Debe incluir como mínimo el Código y el Nombre"), {}, ui::Icono::Exclamacion);
        codigo->setFocus();
        return;
    }
    const QString nombreUsuario = usuario->text();
    // An empty rechazo means the name passed. Otherwise it holds the reason to show, from the
    // blank-name text or from problemaUsuario.
    QString rechazo = nombreUsuario.trimmed().isEmpty()
                          ? QStringLiteral("Debe Indicar el Nombre Usuario para Iniciar la Sesión")
                          : problemaUsuario(nombreUsuario);
    // Availability is asked only once the name has passed the other checks.
    if (rechazo.isEmpty() && !UsuarioDisponible(nombreUsuario))
        rechazo = QStringLiteral("El Usuario: ") + nombreUsuario + QStringLiteral(" y aestá siendo utilizado, cambielo por otro.");
    if (!rechazo.isEmpty()) {
        ui::informar(rechazo, kAtencion, ui::Icono::Exclamacion);
        usuario->setFocus();
        return;
    }
    // A false result stops the save before any state change or write.
    if (!ComprobarFechas({CT_Estandar[kCajaFecha]})) return;

    ficha->EstadoFicha(4);
    // In mode 2 (changing a shown record) the code box is reset to the loaded key, so the save
    // goes to that row and never to a typed new code.
    if (ficha->ModoEdicion == 2 && codigo->text() != conv::textoClave(ficha->ClaveActual)) {
        ui::informar(QStringLiteral("El Código no se puede cambiar"), {}, ui::Icono::Informacion);
        codigo->setText(conv::textoClave(ficha->ClaveActual));
    }
    veterinario::Textos t;
    for (const CajaFicha& c : kCajas) t[QLatin1String(c.columna)] = CT_Estandar[c.caja]->text();
    // The key is the code box's text read as a whole number.
    const std::int64_t clave = codigo->text().toLongLong();
    // nuevo is true only in mode 1 (adding). CodigoExistente means the code is taken and nothing
    // was written, so the boxes keep the typed values for a new code.
    if (veterinario::guardar(clave, t, ficha->ModoEdicion == 1) == veterinario::Guardado::CodigoExistente) {
        ui::informar(QStringLiteral("Codigo no Valido, Cambielo por Otro"), {}, ui::Icono::Critico);
        codigo->setFocus();
        return;
    }
    // Reloading shows the stored values and sets ClaveActual through registroCargado. The edit
    // mode is cleared afterwards.
    CargarVeterinario(static_cast<double>(clave));
    ficha->ModoEdicion = 0;
}

void Veterinarios::Eliminar() {
    if (ui::preguntar(QStringLiteral("Desea Eliminar ? "), QStringLiteral("Confirme Eliminar"), ui::Botones::SiNo, 0,
                      ui::Icono::Critico) != ui::Respuesta::Si)
        return;
    // The veterinarian shown goes, whatever was typed into the code box since.
    veterinario::borrar(ficha->ClaveActual);
    // Afterwards the window returns to the no-record state of alCargar.
    Limpiar();
    ficha->EstadoFicha(0);
    ficha->ClaveActual = 0;
}

void Veterinarios::Buscar() {
    const auto eleccion = MostrarSelector(SEL_VETERINARIOS);
    if (!eleccion) return;  // Esc or closed: nothing chosen
    escribirEleccion(*eleccion, QStringLiteral("CT_Estandar"), CT_Estandar);
    // The selector's choice is written into the boxes first. When the code box then holds a
    // number, the full record is loaded over it.
    if (const auto clave = conv::aNumero(CT_Estandar[kCajaCodigo]->text())) CargarVeterinario(*clave);
}
