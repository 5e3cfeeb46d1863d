/*
 * Builds the bull record window and moves one bull between its controls and the database. The
 * constructor creates every box listed in kCajas plus the code box, the header, three tab pages
 * and the record buttons. It then hands the buttons to a Ficha, which keeps the edit mode and the
 * current key, and the pages to a CambioPestana; conectar wires the filters, the edit triggers and
 * the buttons. Loading runs CargarSemental, then LimpiarSemental, mostrar, PonGanadero and each
 * grid's Cargar. Saving runs Guardar, then leer, semental::guardar, then CargarSemental again.
 * Codes handed to the yearly grids while adding are dropped through borrarLineasSinToro on load,
 * add, cancel and unload.
 */
#include "records/veterinarians_bulls/Sementales.h"

#include "Convert.h"
#include "records/veterinarians_bulls/SaludSemental.h"
#include "shell/Modulo.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/CabeceraGanadero.h"
#include "shell/familias/CambioPestana.h"
#include "shell/familias/CajaFicha.h"
#include "shell/familias/CerrarVentana.h"
#include "shell/familias/EditorAnual.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FechaTecleada.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/Listas.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/SeleccionarTexto.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The text boxes of the bull's columns.
constexpr CajaFicha kCajas[] = {
    {1, "Nombre", "Nombre", 35},
    {2, "Nombre-C", "NombreC", 35},
    {3, "Reg. Genealógico", "RegGenealogico", 20},
    {4, "Reg. Saneamiento", "RegSaneam", 20},
    {5, "Crotal", "Crotal", 25},
    {6, "Fecha Nacimiento", "FechaNac", 10},
    {7, "Padre", "NombrePadre", 35},
    {8, "Reg. Genealógico", "RegGenPadre", 20},
    {9, "Reg. Saneamiento", "RegSanPadre", 20},
    {10, "Madre", "NombreMadre", 35},
    {11, "Reg. Genealógico", "RegGenMadre", 20},
    {12, "Reg. Saneamiento", "RegSanMAdre", 20},
    {13, "Calificación Morf.", "Calificacion", 30},
    {14, "MG-Peso Nacimiento", "MG_PN", 30},
    {15, "MG-Peso Destete", "MG_PD", 30},
    {16, "MG-Gan. Diaria", "MG_GD", 30},
    {17, "MG-Dif. Parto", "MG_DP", 30},
    {18, "Fecha de Alta", "FechaAlta", 10},
    {19, "Fecha de Baja", "FechaBaja", 10},
    {20, "Observación Baja", "ObsBaja", 50},
    {24, "FiabPN", "FiabPN", 3},
    {25, "FiabPD", "FiabPD", 3},
    {26, "FiabGD", "FiabGD", 3},
    {27, "FiabDP", "FiabDP", 3},
};
// Indexes into CT_Estandar that have no kCajas entry or are read by name. Slot 0 (the code) and
// slots 22/23 (year and age, borrowed from the serology grid) are filled outside the kCajas loop.
// Slot 21 stays null because the note is CT_Estandar21.
constexpr int kCodigo = 0;
constexpr int kNombre = 1;
constexpr int kNombreC = 2;
constexpr int kFechaNac = 6;
constexpr int kFechaAlta = 18;
constexpr int kFechaBaja = 19;
constexpr int kAnio = 22;
constexpr int kEdad = 23;
constexpr int kLargoCodigo = 7;

// Finds the kCajas entry for a box number; only its label is used here.
const CajaFicha& caja(int indice) { return cajaFicha(kCajas, indice); }

const QString kAtencion = QStringLiteral("Atención");

}  // namespace

Sementales::Sementales() {
    setWindowTitle(QStringLiteral(" Toros"));
    // Each kCajas entry gives its box's slot in CT_Estandar and its maximum length, for example
    // slot 1 (Nombre) takes at most 35 characters.
    for (const CajaFicha& c : kCajas) {
        CT_Estandar[c.caja] = new QLineEdit(this);
        CT_Estandar[c.caja]->setMaxLength(c.largo);
    }
    // The code box is created apart because it is not in kCajas; its length is capped at
    // kLargoCodigo, which is 7.
    CT_Estandar[kCodigo] = new QLineEdit(this);
    CT_Estandar[kCodigo]->setMaxLength(kLargoCodigo);
    // Slot order follows the header's list of searches; only slot 4, the catalogue, gets the
    // "Selección..." caption.
    for (int i = 0; i < 5; ++i)
        IconoBusDato[i] = new ::IconoBusDato(this, i == 4 ? QStringLiteral(" Selección...") : QStringLiteral(" Seleccionar "));
    for (QLabel*& et : Et_Ganadero) et = new QLabel(this);

    std::tie(B_Anadir, B_Borrar, B_Guardar, B_Cancelar, B_Cerrar) = botonesRegistro();

    TabGeneral = new QTabBar(this);
    for (const char* t : {" Identificación", " IBR / BVD / Neospora", " Patología "})
        TabGeneral->addTab(QString::fromUtf8(t));
    // FrameGeneral[0] is left empty so that page numbers 1 to 3 match PestanaActual, which is
    // one-based.
    FrameGeneral[1] = crearIdentificacion();
    FrameGeneral[2] = crearSanidad();
    FrameGeneral[3] = crearPatologia();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(crearCabecera());
    layout->addWidget(TabGeneral);
    // All three pages go into one layout with equal stretch; the CambioPestana created below ties
    // them to the tab bar.
    for (int i = 1; i <= 3; ++i) layout->addWidget(FrameGeneral[i], 1);

    // The record buttons are passed to Ficha in fixed slots, and the second slot gets no button.
    ficha = new Ficha(this, {B_Anadir, nullptr, {B_Borrar}, B_Guardar, B_Cancelar, B_Cerrar});
    pestanas = new CambioPestana(TabGeneral, {FrameGeneral[1], FrameGeneral[2], FrameGeneral[3]});
    // conectar assigns into ficha and pestanas, so it must run after both exist.
    conectar();
}

// Row 0 holds the farm search with the farmer and locality labels, and the farm code at the far
// right. Row 1 holds the bull search by ear tag, the composed name and the catalogue search.
// Column 5 stays empty and stretches to keep the two groups apart.
QGridLayout* Sementales::crearCabecera() {
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Ganadero"), this), 0, 0);
    g->addWidget(IconoBusDato[1], 0, 1);
    Et_Ganadero[1]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Et_Ganadero[2]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    g->addWidget(Et_Ganadero[1], 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Localidad"), this), 0, 3);
    g->addWidget(Et_Ganadero[2], 0, 4);
    // Et_Ganadero[0] holds the farm code; granjaMostrada, leer, Guardar, Anadir and
    // componerNombreC all read it.
    g->addWidget(Et_Ganadero[0], 0, 6, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("Crotal"), this), 1, 0);
    g->addWidget(IconoBusDato[0], 1, 1);
    g->addWidget(CT_Estandar[5], 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nombre-C"), this), 1, 3);
    g->addWidget(CT_Estandar[kNombreC], 1, 4);
    auto* catalogo = new QHBoxLayout;
    catalogo->addWidget(IconoBusDato[4]);
    catalogo->addWidget(new QLabel(QStringLiteral("Selección..."), this));
    g->addLayout(catalogo, 1, 6);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(4, 2);
    g->setColumnStretch(5, 1);
    return g;
}

QWidget* Sementales::crearIdentificacion() {
    auto* marco = new QWidget(this);
    CD_Raza = listaFija(marco, {QStringLiteral("A. Valles"), QStringLiteral("A. Montaña")}, true);
    CD_Cularidad = listaFija(marco, {QStringLiteral("G-Normal"), QStringLiteral("G-Aculonado"), QStringLiteral("G-Culón"),
                                 QStringLiteral("Normal"), QStringLiteral("Aculonado"), QStringLiteral("Culón")});
    ToroP = listaFija(marco, {QStringLiteral("Sí"), QStringLiteral("No")});
    CB_Origen = listaFija(marco, {QStringLiteral("Compra"), QStringLiteral("Cría")});
    // The last cause, "Otra", is the one that enables CtextoBaja (see conectar).
    CD_CBaja = listaFija(marco, {QStringLiteral("Baja Fertilidad"), QStringLiteral("Consanguinidad"),
                             QStringLiteral("Mala Descendencia"), QStringLiteral("Enfermedad"), QStringLiteral("Muerte"),
                             QStringLiteral("Temperamento"), QStringLiteral("Venta Oportunidad"), QStringLiteral("Otra")});
    CtextoBaja = new QLineEdit(marco);
    CtextoBaja->setMaxLength(35);

    // One group per part of the record; each row a label and its control.
    auto grupo = [marco](const QString& titulo) {
        auto* g = new QGroupBox(titulo, marco);
        auto* r = new QGridLayout(g);
        return std::pair{g, r};
    };
    auto fila = [](QGridLayout* r, int f, int col, const QString& etiqueta, QWidget* control) {
        r->addWidget(new QLabel(etiqueta, control->parentWidget()), f, col);
        r->addWidget(control, f, col + 1);
    };
    // Puts a kCajas box in a grid row, taking its label from the table.
    auto cajaEn = [&](QGridLayout* r, int f, int col, int indice) {
        fila(r, f, col, QString::fromUtf8(caja(indice).etiqueta), CT_Estandar[indice]);
    };

    auto [identidad, ri] = grupo(QString());
    fila(ri, 0, 0, QStringLiteral("Código Semental"), CT_Estandar[kCodigo]);
    cajaEn(ri, 1, 0, kNombre);
    cajaEn(ri, 2, 0, 3);
    cajaEn(ri, 3, 0, 4);
    cajaEn(ri, 0, 2, kFechaNac);
    fila(ri, 1, 2, QStringLiteral("Raza"), CD_Raza);
    fila(ri, 2, 2, QStringLiteral("Cularidad"), CD_Cularidad);
    fila(ri, 3, 2, QStringLiteral("Toro Probado"), ToroP);

    auto [genealogia, rg] = grupo(QStringLiteral("Genealogía"));
    cajaEn(rg, 0, 0, 7);
    rg->addWidget(IconoBusDato[2], 0, 2);
    cajaEn(rg, 0, 3, 8);
    cajaEn(rg, 0, 5, 9);
    cajaEn(rg, 1, 0, 10);
    rg->addWidget(IconoBusDato[3], 1, 2);
    cajaEn(rg, 1, 3, 11);
    cajaEn(rg, 1, 5, 12);

    auto [meritos, rm] = grupo(QStringLiteral("Valoración Genética"));
    cajaEn(rm, 0, 0, 13);
    // Pairs each genetic merit with its reliability on the same row. For example, k = 0 puts box
    // 14 (MG_PN) in row 1 and box 24 (FiabPN) beside it.
    for (int k = 0; k < 4; ++k) {
        cajaEn(rm, k + 1, 0, 14 + k);
        cajaEn(rm, k + 1, 2, 24 + k);
    }

    auto [baja, rb] = grupo(QStringLiteral("Alta / Baja"));
    fila(rb, 0, 0, QStringLiteral("Origen"), CB_Origen);
    cajaEn(rb, 1, 0, kFechaAlta);
    cajaEn(rb, 2, 0, kFechaBaja);
    fila(rb, 3, 0, QStringLiteral("Causa de Baja"), CD_CBaja);
    rb->addWidget(CtextoBaja, 3, 2);
    cajaEn(rb, 4, 0, 20);

    // The record buttons sit in a column to the right of the identification page only.
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {B_Anadir, B_Borrar, B_Guardar, B_Cancelar, B_Cerrar}) botones->addWidget(b);
    botones->addStretch(1);
    auto* columna = new QVBoxLayout;
    columna->addWidget(identidad);
    columna->addWidget(genealogia);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(meritos);
    abajo->addWidget(baja, 1);
    columna->addLayout(abajo);
    auto* l = new QHBoxLayout(marco);
    l->addLayout(columna, 1);
    l->addLayout(botones);
    return marco;
}

// Slots 22 and 23 of CT_Estandar point at the serology grid's own year and age boxes, so clearing
// or selecting over CT_Estandar reaches them too. Cb_IBR takes six lists of the serology grid
// starting at list 3. Cb_IBN takes six of the vaccination grid starting at kPrimeraColumnaFechas.
QWidget* Sementales::crearSanidad() {
    auto* marco = new QWidget(this);
    GridPatologia = new EditorAnual(semental::miembroSerologia(), marco);
    GridPatologiaR = new EditorAnual(semental::miembroVacunas(), marco);
    CT_Estandar[kAnio] = GridPatologia->caja(1);
    CT_Estandar[kEdad] = GridPatologia->caja(2);
    Ct_IBN = GridPatologiaR->caja(1);
    for (int k = 0; k < 6; ++k) {
        Cb_IBR[k] = GridPatologia->lista(3 + k);
        Cb_IBN[k] = GridPatologiaR->lista(semental::kPrimeraColumnaFechas + k);
    }
    auto* l = new QVBoxLayout(marco);
    l->addWidget(GridPatologia, 1);
    l->addWidget(GridPatologiaR, 1);
    return marco;
}

QWidget* Sementales::crearPatologia() {
    auto* marco = new QWidget(this);
    CT_Estandar21 = new QPlainTextEdit(marco);
    B_GuardarPato = new QPushButton(QStringLiteral("Guardar"), marco);
    B_CancelarPato = new QPushButton(QStringLiteral("Cancelar"), marco);
    auto* botones = new QHBoxLayout;
    // Auto-default is turned off so neither button becomes one that Enter presses.
    for (QPushButton* b : {B_GuardarPato, B_CancelarPato}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch(1);
    auto* l = new QVBoxLayout(marco);
    l->addWidget(new QLabel(QStringLiteral("Patología"), marco));
    l->addWidget(CT_Estandar21, 1);
    l->addLayout(botones);
    return marco;
}

void Sementales::conectar() {
    ficha->cargar = [this](double codigo) { CargarSemental(codigo); };
    ficha->CajaCodigo(CT_Estandar[kCodigo], CargaCodigo::SinGuardarNumerico, CargaCodigo::NumericoSinEdicion);
    // The three date boxes accept only date keys, and boxes 13–17 (morphology and merits) accept
    // signed decimals.
    FiltroTeclas({CT_Estandar[kFechaNac], CT_Estandar[kFechaAlta], CT_Estandar[kFechaBaja]}, ui::FiltroTexto::Fecha);
    for (int i = 13; i <= 17; ++i) FiltroTeclas(CT_Estandar[i], ui::FiltroTexto::DecimalConSigno);
    // Typing in boxes 1–20 starts an edit, while the reliability boxes 24–27 also pass Escribir.
    // The null slot 21 is outside both ranges.
    for (int i = 1; i <= 20; ++i) ficha->EditarAlTeclear(CT_Estandar[i]);
    for (int i = 24; i <= 27; ++i) ficha->EditarAlTeclear(CT_Estandar[i], Ficha::Escribir);
    ficha->EditarAlTeclear(CtextoBaja);
    for (QComboBox* l : {CB_Origen, CD_CBaja, CD_Cularidad, ToroP}) {
        ficha->EditarAlTeclear(l, Ficha::AbrirLista);
        BorrarEleccion(l);
    }
    ficha->EditarAlTeclear(CD_Raza, Ficha::AbrirLista | Ficha::Escribir | Ficha::Suprimir);
    BorrarEleccion(CD_Raza);
    // The null check skips slot 21.
    for (QLineEdit* c : CT_Estandar)
        if (c) SeleccionarTexto(c);
    SeleccionarTexto({Ct_IBN, CtextoBaja});

    // The i >= 0 test skips the -1 that LimpiarSemental sets, so clearing the list does not
    // recompose NombreC.
    connect(CD_Cularidad, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) componerNombreC();
    });
    // The free-text cause is enabled only while the chosen cause is "Otra", compared in upper
    // case.
    connect(CD_CBaja, &QComboBox::currentIndexChanged, this, [this] {
        CtextoBaja->setEnabled(textoElegido(CD_CBaja).toUpper() == QStringLiteral("OTRA"));
    });
    // NombreC is rebuilt on leaving the name box, and also on any real cularity choice.
    alSalir(CT_Estandar[kNombre], [this] { componerNombreC(); });
    alSalir(CT_Estandar[kAnio], [this] { ponerEdad(); });
    pestanas->permitir = CambioPestana::conCodigo(CT_Estandar[kCodigo]);

    alPulsar(B_Anadir, [this] { Anadir(); });
    alPulsar(B_Guardar, [this] { Guardar(); });
    alPulsar(B_Cancelar, [this] { Cancelar(); });
    alPulsar(B_Borrar, [this] { Borrar(); });
    CerrarVentana(B_Cerrar);
    conectarSanidad();
    conectarBusquedas();
}

// Resets the window to an empty record. The note buttons stay disabled until a key is pressed in
// the note.
void Sementales::alCargar() {
    ficha->EstadoFicha(0);
    ficha->ClaveActual = 0;
    for (QLabel* et : Et_Ganadero) et->clear();
    CD_Raza->clearEditText();
    CtextoBaja->setEnabled(false);
    B_GuardarPato->setEnabled(false);
    B_CancelarPato->setEnabled(false);
}

// Drops the yearly lines written for codes that were never saved. ui::atrapar catches any error,
// so unloading goes on.
void Sementales::alDescargar() { ui::atrapar([this] { borrarLineasSinToro(); }); }

int Sementales::PestanaActual() const { return pestanas->pestanaActual() + 1; }

// Slots 22/23 are grid boxes, so the loop also empties the grid's year and age; the grids are then
// reset line by line.
void Sementales::LimpiarSemental() {
    for (QLineEdit* c : CT_Estandar)
        if (c) c->clear();
    CT_Estandar21->clear();
    for (QComboBox* l : {CD_Cularidad, CD_Raza, CD_CBaja, ToroP, CB_Origen}) l->setCurrentIndex(-1);
    CD_Raza->clearEditText();
    CtextoBaja->clear();
    for (EditorAnual* e : {GridPatologia, GridPatologiaR}) {
        e->Iniciar();
        e->LimpiarLinea();
    }
}

void Sementales::mostrar(const semental::Textos& t) {
    // The lists first: their choice rules run, then the stored composed name and other cause win.
    elegirTexto(CD_Cularidad, t.value(QStringLiteral("Cularidad")));
    CD_Raza->setEditText(t.value(QStringLiteral("Raza")));
    elegirTexto(CD_CBaja, t.value(QStringLiteral("CBaja")));
    CT_Estandar[kCodigo]->setText(t.value(QStringLiteral("Id_Semental")));
    // Runs after the cularity choice, so the stored NombreC overwrites the one the choice
    // composed.
    for (const CajaFicha& c : kCajas) CT_Estandar[c.caja]->setText(t.value(QLatin1String(c.columna)));
    Et_Ganadero[0]->setText(t.value(QStringLiteral("Id_Ganadero")));
    CT_Estandar21->setPlainText(t.value(QStringLiteral("ObsPatologia")));
    CtextoBaja->setText(t.value(QStringLiteral("OtraCausa")));
    elegirTexto(ToroP, t.value(QStringLiteral("ToroP")));
    elegirTexto(CB_Origen, t.value(QStringLiteral("Origen")));
}

// Builds the inverse of mostrar, except that the code is left out; Guardar passes it separately as
// the key.
semental::Textos Sementales::leer() const {
    semental::Textos t;
    for (const CajaFicha& c : kCajas) t[QLatin1String(c.columna)] = CT_Estandar[c.caja]->text();
    t[QStringLiteral("Raza")] = CD_Raza->currentText();
    t[QStringLiteral("Cularidad")] = textoElegido(CD_Cularidad);
    t[QStringLiteral("CBaja")] = textoElegido(CD_CBaja);
    t[QStringLiteral("ToroP")] = textoElegido(ToroP);
    t[QStringLiteral("Origen")] = textoElegido(CB_Origen);
    t[QStringLiteral("OtraCausa")] = CtextoBaja->text();
    t[QStringLiteral("ObsPatologia")] = CT_Estandar21->toPlainText();
    t[QStringLiteral("Id_Ganadero")] = Et_Ganadero[0]->text();
    return t;
}

void Sementales::CargarSemental(double codigo) {
    const auto t = semental::cargar(codigo);
    // For an unknown code, Ficha is told and the controls keep what they showed.
    if (!t) {
        ficha->noEncontrado(codigo);
        return;
    }
    LimpiarSemental();
    // The key comes from the stored Id_Semental, and is 0 when that text is not a number.
    ficha->registroCargado(conv::aNumero(t->value(QStringLiteral("Id_Semental"))).value_or(0));
    mostrar(*t);
    // PonGanadero must follow mostrar, because it reads the farm code that mostrar writes into
    // Et_Ganadero[0].
    PonGanadero();
    GridPatologia->Cargar();
    GridPatologiaR->Cargar();
    ficha->EstadoFicha(6);
    ficha->ModoEdicion = 6;
    borrarLineasSinToro();
}

void Sementales::PonGanadero() {
    db::Database& base = Conexion();
    const QString ganadero = Et_Ganadero[0]->text();
    ::PonGanadero(ganadero, Et_Ganadero[1], Et_Ganadero[2]);
    // One item per vaccination line of the farm in each list, an empty one where the line has no date.
    for (int k = 0; k < 3; ++k) Cb_IBN[k]->clear();
    // Each vaccination row of the farm adds one item to each of the first three Cb_IBN lists. A
    // text that isoAFecha can turn into a date is shown as that date; any other text is shown as
    // stored.
    for (const auto& f : base.query(
             QStringLiteral("SELECT IBR, BVD, NEOSPORA FROM T_FechasVacu WHERE Id_Ganadero = ? ORDER BY Ln"), {ganadero}))
        for (int k = 0; k < 3; ++k) {
            const QString texto = f.text(k);
            const QString fecha = conv::isoAFecha(texto);
            Cb_IBN[k]->addItem(fecha.isEmpty() ? texto : fecha);
        }
    // The lists are left with nothing chosen.
    for (int k = 0; k < 3; ++k) Cb_IBN[k]->setCurrentIndex(-1);
}

void Sementales::componerNombreC() {
    CT_Estandar[kNombreC]->setText(semental::componerNombreC(CT_Estandar[kNombre]->text(), textoElegido(CD_Cularidad),
                                                             Et_Ganadero[0]->text()));
}

void Sementales::ponerEdad() {
    // The age is written only when edadEnAnio yields a value; otherwise the box keeps its text.
    if (const auto edad = semental::edadEnAnio(CT_Estandar[kAnio]->text(), CT_Estandar[kFechaNac]->text()))
        CT_Estandar[kEdad]->setText(QString::number(*edad));
}

void Sementales::Anadir() {
    // Lines pending from an earlier add are dropped before Ficha enters add mode.
    borrarLineasSinToro();
    ficha->Anadir();
    LimpiarSemental();
    // Without a farm, the form stays cleared with an empty code and no code is proposed.
    if (Et_Ganadero[0]->text().isEmpty()) {
        ui::informar(QStringLiteral("Seleccione el Ganadero al que le va añadir un Toro"), kAtencion,
                     ui::Icono::Exclamacion);
        return;
    }
    CT_Estandar[kCodigo]->setText(semental::codigoPropuesto(Et_Ganadero[0]->text()));
    CT_Estandar[kNombre]->setFocus();
}

void Sementales::Guardar() {
    QLineEdit* codigo = CT_Estandar[kCodigo];
    if (Et_Ganadero[0]->text().isEmpty()) {
        ui::informar(QStringLiteral("Debe indicar el ganadero al que pertenece"), {}, ui::Icono::Exclamacion);
        return;
    }
    if (codigo->text().isEmpty() || CT_Estandar[kNombre]->text().isEmpty()) {
        ui::informar(QStringLiteral("Debe incluir como mínimo el Código y el Nombre"), {}, ui::Icono::Exclamacion);
        codigo->setFocus();
        return;
    }
    // The checks run in order (farm, then code and name, then dates), and the first failure stops
    // the save.
    if (!ComprobarFechas({CT_Estandar[kFechaNac], CT_Estandar[kFechaAlta], CT_Estandar[kFechaBaja]})) return;
    // In mode 2 a changed code is put back to the current key, and the save goes on with it.
    if (ficha->ModoEdicion == 2 && codigo->text() != conv::textoClave(ficha->ClaveActual)) {
        ui::informar(QStringLiteral("El Código no se puede cambiar"), {}, ui::Icono::Informacion);
        codigo->setText(conv::textoClave(ficha->ClaveActual));
    }
    const std::int64_t clave = codigo->text().toLongLong();
    // The code counts as new only in mode 1. If semental::guardar finds the code taken, the form
    // stays in edit with focus on the code.
    if (semental::guardar(clave, leer(), ficha->ModoEdicion == 1) == semental::Guardado::CodigoExistente) {
        ui::informar(QStringLiteral("Codigo no Valido, Cambielo por Otro"), {}, ui::Icono::Critico);
        codigo->setFocus();
        return;
    }
    // Reloads from the database so the form shows what was stored; the mode is then set to 0 after
    // CargarSemental's 6.
    CargarSemental(static_cast<double>(clave));
    ficha->EstadoFicha(6);
    ficha->ModoEdicion = 0;
}

void Sementales::Cancelar() {
    CancelacionFicha c;
    // Only when adding are the code and the registration date emptied before Ficha cancels.
    c.antes = [this] {
        if (ficha->ModoEdicion != 1) return;
        CT_Estandar[kCodigo]->clear();
        CT_Estandar[kFechaAlta]->clear();
    };
    ficha->CancelarEdicion(c);
    borrarLineasSinToro();
}

void Sementales::Borrar() {
    if (ui::preguntar(QStringLiteral("Eliminar Semental: ") + CT_Estandar[kNombreC]->text(),
                      QStringLiteral("Confirme Eliminar"), ui::Botones::SiNo, 0, ui::Icono::Critico) != ui::Respuesta::Si)
        return;
    // The bull shown goes, whatever was typed into the code box since.
    const double codigo = ficha->ClaveActual;
    // Returns when no bull is shown, including when the key is 0.
    if (!(codigo > 0)) return;
    semental::borrar(codigo);
    LimpiarSemental();
    CT_Estandar[kCodigo]->clear();
    ficha->EstadoFicha(0);
    ficha->ClaveActual = 0;
}
