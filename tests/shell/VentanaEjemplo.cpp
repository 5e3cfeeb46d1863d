/*
 * Builds a farmer window from the shared window families: a farmer filter on top, a tab bar over a
 * form page (code, name, surnames, registration date, veterinarian) and a winter-feeding
 * EditorAnual page, and a row of record buttons run by a Ficha. cargarDialogo fills the filter and
 * the veterinarian combo and puts the record in state 0. Choosing a farmer, in the filter or with
 * the search image, goes through CargarGanadero, which fills the form, tells the Ficha and reloads
 * the grid. Guardar inserts or updates T_Ganaderos depending on Ficha::ModoEdicion, and Eliminar
 * removes the farmer and its feeding lines in one transaction.
 */
#include "VentanaEjemplo.h"

#include "Convert.h"
#include "ErrorApp.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/CambioPestana.h"
#include "shell/familias/CerrarVentana.h"
#include "shell/familias/EditorAnual.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/FiltroGanaderos.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/SeleccionarTexto.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The winter-feeding member: one line per natural year.
MiembroAnual alimentacionInvernal() {
    // The three feed choices shared by the cows and heifers list columns.
    const QStringList alimentos{QStringLiteral("Heno"), QStringLiteral("Silo"), QStringLiteral("Pienso")};
    MiembroAnual m;
    m.tabla = QStringLiteral("T_AlimentacionInvernal");
    // Lines belong to a farmer through Id_Ganadero; the value comes from the Dueno callback set
    // below.
    m.dueno = {QStringLiteral("Id_Ganadero")};
    m.orden = QStringLiteral("AñoNatural");
    // The first column is hidden; each box column maps a title and width to a table column, with a
    // key filter and a length limit (4 digits for the year, 10 characters for dates).
    m.columnas = {
        columnaOculta(),
        columnaCaja(QStringLiteral("Año"), 700, QStringLiteral("AñoNatural"), ValorCelda::Entero, ui::FiltroTexto::Digitos, 4),
        columnaCaja(QStringLiteral("Inicio"), 1200, QStringLiteral("InicioPI"), ValorCelda::Fecha, ui::FiltroTexto::Fecha, 10),
        columnaCaja(QStringLiteral("Fin"), 1200, QStringLiteral("FinPI"), ValorCelda::Fecha, ui::FiltroTexto::Fecha, 10),
        columnaLista(QStringLiteral("Vacas"), 1400, QStringLiteral("AlimVacas"), alimentos),
        columnaLista(QStringLiteral("Novillas"), 1400, QStringLiteral("AlimNov"), alimentos, true),
    };
    // The %1 in these texts is filled in by EditorAnual for the line concerned.
    m.preguntaBorrar = {QStringLiteral("Eliminar la línea para %1"), QStringLiteral("Eliminar")};
    m.claveVacia = AvisoAnual{QStringLiteral("Debe indicar el año natual"), QStringLiteral("Atención")};
    m.claveRepetida = AvisoAnual{QStringLiteral("Ya existe una línea para el año natural %1"), QStringLiteral("Atención")};
    m.ocultarCerrada = true;
    return m;
}

}  // namespace

VentanaEjemplo::VentanaEjemplo() {
    setWindowTitle(QStringLiteral(" Ganaderos"));
    Filtro = new FiltroGanaderos({.anio = false}, this);

    auto* general = new QWidget(this);
    auto* campos = new QFormLayout(general);
    // All four boxes are created first so they can be placed in the form by index; box 0 shares
    // its row with the search image.
    for (auto& caja : CT_Estandar) caja = new QLineEdit(general);
    Icono = new IconoBusDato(general);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(CT_Estandar[0]);
    codigo->addWidget(Icono);
    campos->addRow(QStringLiteral("Código"), codigo);
    campos->addRow(QStringLiteral("Nombre"), CT_Estandar[1]);
    campos->addRow(QStringLiteral("Apellidos"), CT_Estandar[2]);
    campos->addRow(QStringLiteral("Fecha de alta"), CT_Estandar[3]);
    CD_Veterinarios = new QComboBox(general);
    campos->addRow(QStringLiteral("Veterinario"), CD_Veterinarios);

    GridAI = new EditorAnual(alimentacionInvernal(), this);
    // Read at each call, so the grid works on whatever code box 0 holds at that moment.
    GridAI->Dueno = [this] { return db::Params{CT_Estandar[0]->text()}; };
    TabGanaderos = new QTabBar(this);
    TabGanaderos->addTab(QStringLiteral(" General "));
    TabGanaderos->addTab(QStringLiteral(" Alimentación Invernal "));
    // The pages in tab order, handed to CambioPestana below.
    FrameGeneral = {general, GridAI};

    auto* botones = new QHBoxLayout;
    for (auto [boton, texto] : {std::pair{&B_Anadir, "Añadir"}, {&B_Eliminar, "Eliminar"}, {&B_Guardar, "Guardar"},
                                {&B_Cancelar, "Cancelar"}, {&B_CerrarGeneral, "Cerrar"}}) {
        *boton = new QPushButton(QString::fromUtf8(texto), this);
        (*boton)->setAutoDefault(false);
        botones->addWidget(*boton);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Filtro);
    layout->addWidget(TabGanaderos);
    layout->addWidget(general);
    layout->addWidget(GridAI);
    layout->addLayout(botones);

    ficha = new Ficha(this, {B_Anadir, nullptr, {B_Eliminar}, B_Guardar, B_Cancelar, B_CerrarGeneral});
    // The Ficha loads a record through this callback when it is given a key.
    ficha->cargar = [this](double id) { CargarGanadero(id); };
    ficha->CajaCodigo(CT_Estandar[0], CargaCodigo::SinGuardarNoVacio, CargaCodigo::NoVacioSinEdicion);
    ficha->EditarAlTeclear({CT_Estandar[1], CT_Estandar[2], CT_Estandar[3]});
    ficha->EditarAlTeclear(CD_Veterinarios, Ficha::AbrirLista | Ficha::Suprimir);
    FiltroTeclas(CT_Estandar[3], ui::FiltroTexto::Fecha);
    SeleccionarTexto({CT_Estandar[0], CT_Estandar[1], CT_Estandar[2], CT_Estandar[3]});
    BorrarEleccion(CD_Veterinarios);

    pestanas = new CambioPestana(TabGanaderos, {FrameGeneral[0], FrameGeneral[1]});
    // A tab switch is allowed only for a code that already exists in T_Ganaderos, so a new farmer
    // must be saved before its feeding lines can be reached.
    pestanas->permitir = [this] {
        return CambioPestana::conCodigo(CT_Estandar[0])() &&
               Conexion().count(QStringLiteral("SELECT 1 FROM T_Ganaderos WHERE Id_Ganadero = ?"),
                                {CT_Estandar[0]->text()}) > 0;
    };

    // Picking a farmer in the filter, or the search image, shows it.
    connect(Filtro->lstGanadero, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        const QString id = Filtro->ganaderoElegido();
        // Ignored while Guardar is enabled, so a pending edit is not overwritten; errors from the
        // load go through ui::atrapar instead of out of the signal handler.
        if (!id.isEmpty() && !B_Guardar->isEnabled()) ui::atrapar([&] { CargarGanadero(id.toDouble()); });
    });
    Icono->alPulsar = [this] {
        // Loads the farmer chosen in the filter; nothing happens when none is chosen.
        if (const QString id = Filtro->ganaderoElegido(); !id.isEmpty()) CargarGanadero(id.toDouble());
    };
    alPulsar(B_Anadir, [this] { Anadir(); });
    alPulsar(B_Guardar, [this] { Guardar(); });
    alPulsar(B_Eliminar, [this] { Eliminar(); });
    alPulsar(B_Cancelar, [this] {
        // ModoEdicion is reset before the Ficha cancels, and sinRegistro clears the form.
        ficha->CancelarEdicion({.antes = [this] { ficha->ModoEdicion = 0; }, .sinRegistro = [this] { LimpiarGanadero(); }});
    });
    CerrarVentana(B_CerrarGeneral);
}

void VentanaEjemplo::cargarDialogo() {
    // Thrown before anything is loaded, so neither the filter nor the combo is filled.
    if (fallarAlCargar) throw ErrorApp(errores::kErrorInterno, QStringLiteral("Carga fallida"));
    Filtro->Cargar();
    // The filter's veterinarian ids and combo texts share indexes, so item i gets text i with id i
    // as its data; CargarGanadero later finds a veterinarian by that data.
    for (int i = 0; i < Filtro->lst_Id_Veterinario.size(); ++i)
        CD_Veterinarios->addItem(Filtro->Cd_Veterinario->itemText(i), Filtro->lst_Id_Veterinario[i]);
    // No veterinarian is shown until a farmer is loaded.
    CD_Veterinarios->setCurrentIndex(-1);
    ficha->EstadoFicha(0);
}

void VentanaEjemplo::CargarGanadero(double id) {
    const auto r = Conexion().queryRow(
        QStringLiteral("SELECT Nombre, Apellidos, FechaAlta, Id_Veterinario FROM T_Ganaderos WHERE Id_Ganadero = ?"), {id});
    // An unknown id leaves the form and the Ficha as they were.
    if (!r) return;
    CT_Estandar[0]->setText(conv::textoClave(id));
    CT_Estandar[1]->setText(r->text(0));
    CT_Estandar[2]->setText(r->text(1));
    CT_Estandar[3]->setText(conv::isoAFecha(r->text(2)));
    // findData gives -1 when the veterinarian is not among the combo's data, which leaves the
    // combo empty.
    CD_Veterinarios->setCurrentIndex(CD_Veterinarios->findData(r->text(3)));
    ficha->registroCargado(id);
    // Kept last because the grid reads the owner code from box 0 through Dueno, so the code must
    // already be set.
    GridAI->Cargar();
}

void VentanaEjemplo::LimpiarGanadero() {
    for (QLineEdit* caja : CT_Estandar) caja->clear();
    CD_Veterinarios->setCurrentIndex(-1);
    GridAI->Iniciar();
}

void VentanaEjemplo::Anadir() {
    LimpiarGanadero();
    // The new code comes from siguienteClave on T_Ganaderos before the Ficha enters add mode.
    CT_Estandar[0]->setText(QString::number(siguienteClave(QStringLiteral("T_Ganaderos"), QStringLiteral("Id_Ganadero"))));
    ficha->Anadir();
}

void VentanaEjemplo::Guardar() {
    // Only the name is required; a name of only spaces counts as empty.
    if (CT_Estandar[1]->text().trimmed().isEmpty()) {
        ui::informar(QStringLiteral("Debe indicar el nombre"), QStringLiteral("Atención"), ui::Icono::Exclamacion);
        return;
    }
    const double id = CT_Estandar[0]->text().toDouble();
    const db::Fields campos{{QStringLiteral("Nombre"), CT_Estandar[1]->text()},
                            {QStringLiteral("Apellidos"), CT_Estandar[2]->text()},
                            {QStringLiteral("FechaAlta"), db::Value(conv::leerFecha(CT_Estandar[3]->text()).value_or(QDate()))},
                            {QStringLiteral("Id_Veterinario"), CD_Veterinarios->currentIndex() < 0
                                                                  ? db::Value(db::null)
                                                                  : db::Value(CD_Veterinarios->currentData().toString())}};
    // Mode 1 is a new record: the key column goes first, followed by the same fields an update
    // writes.
    if (ficha->ModoEdicion == 1) {
        db::Fields nuevo{{QStringLiteral("Id_Ganadero"), id}};
        nuevo.insert(nuevo.end(), campos.begin(), campos.end());
        Conexion().insert(QStringLiteral("T_Ganaderos"), nuevo);
    } else {
        Conexion().update(QStringLiteral("T_Ganaderos"), campos, {{QStringLiteral("Id_Ganadero"), id}});
    }
    ficha->guardado(id);
}

void VentanaEjemplo::Eliminar() {
    if (ui::preguntar(QStringLiteral("¿Eliminar el ganadero?"), QStringLiteral("Eliminar")) != ui::Respuesta::Si) return;
    const db::Params id{CT_Estandar[0]->text()};
    // Feeding lines are deleted before the farmer, and both deletes are committed together.
    auto tx = Conexion().transaction();
    Conexion().exec(QStringLiteral("DELETE FROM T_AlimentacionInvernal WHERE Id_Ganadero = ?"), id);
    Conexion().exec(QStringLiteral("DELETE FROM T_Ganaderos WHERE Id_Ganadero = ?"), id);
    tx.commit();
    LimpiarGanadero();
    // Resets the Ficha to key 0 and state 0, as cargarDialogo does on opening.
    ficha->ClaveActual = 0;
    ficha->EstadoFicha(0);
}
