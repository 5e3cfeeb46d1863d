/*
 * Builds and runs the cow window. Boxes live in CT_Estandar or CT_Notas under the field-table
 * indices, so texto and ponerTexto reach either kind through one number. A tab bar picks one of
 * the FrameGeneral frames through CambioPestana, which asks vacaMostrada before each change and
 * then reloads the new tab's list or grids. The record buttons are handed to Ficha, which runs the
 * adding, saving and cancelling states and loads a cow by code through CargarVaca; alCargar resets
 * that state and the udder marks.
 */
#include "records/cows/Vacas.h"

#include "Convert.h"
#include "records/cows/CamposVaca.h"
#include "records/cows/ListasVaca.h"
#include "records/cows/RejillasMamitis.h"
#include "records/cows/PestanaSanidad.h"
#include "records/cows/VacaActual.h"
#include "records/cows/Ubre.h"
#include "shell/Modulo.h"
#include "shell/familias/AnchoFecha.h"
#include "shell/familias/CambioPestana.h"
#include "shell/familias/CerrarVentana.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/LargoMaximo.h"
#include "shell/familias/Listas.h"
#include "shell/familias/IconoBusDato.h"
#include "ui/HandlerTrap.h"
#include "ui/Twips.h"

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

constexpr int kAnchoVentana = 9870;  // twips

const QColor kAmarillo(255, 255, 192);
const QColor kRosa(255, 192, 192);
const QColor kCian(192, 255, 255);

void colorear(QWidget* w, const QColor& fondo, const QColor& letra = {}) {
    QPalette p = w->palette();
    // A label paints its Window colour, and only once autoFillBackground is on; editors paint
    // Base. The text colour changes only when one is given, because the default QColor is invalid.
    p.setColor(qobject_cast<QLabel*>(w) ? QPalette::Window : QPalette::Base, fondo);
    if (letra.isValid()) p.setColor(QPalette::Text, letra);
    w->setPalette(p);
    if (qobject_cast<QLabel*>(w)) w->setAutoFillBackground(true);
}

QLabel* etiqueta(const QString& texto, QWidget* padre) { return new QLabel(texto, padre); }
QLabel* etiqueta(int caja, QWidget* padre) { return etiqueta(QString::fromUtf8(campoVaca(caja).etiqueta), padre); }

}  // namespace

Vacas::Vacas() {
    setWindowTitle(QStringLiteral(" Vacas"));
    for (const CajaFicha& c : kCamposVaca) {
        // The two note fields are skipped here and become plain-text editors below. A largo of 0
        // or less leaves a box without a length limit.
        if (c.caja == kObsDesecho || c.caja == kPatologia) continue;
        CT_Estandar[c.caja] = new QLineEdit(this);
        if (c.largo > 0) CT_Estandar[c.caja]->setMaxLength(c.largo);
    }
    for (int i = 1; i <= 4; ++i) {
        CT_Estandar[kFechaCuarto + i] = new QLineEdit(this);
        // Ten characters fit a day/month/year date; each quarter's note is held to 150.
        CT_Estandar[kFechaCuarto + i]->setMaxLength(10);
        CT_Notas[kNotaCuarto + i] = new QPlainTextEdit(this);
        LargoMaximo(CT_Notas[kNotaCuarto + i], 150);
    }
    CT_Notas[kObsDesecho] = new QPlainTextEdit(this);
    CT_Notas[kPatologia] = new QPlainTextEdit(this);
    for (QLabel*& et : Et_Ganadero) et = new QLabel(this);
    for (int i = 0; i < 4; ++i) IconoBusDato[i] = new ::IconoBusDato(this);

    std::tie(B_Anadir, B_Borrar, B_Guardar, B_Cancelar, B_Cerrar) = botonesRegistro();

    TabGeneral = new QTabBar(this);
    // The captions follow the Pestana order: CambioPestana pairs tab i with FrameGeneral[i + 1],
    // and PestanaActual adds the same 1.
    for (const char* t : {" General ", " Partos ", " Cubriciones ", " Mamitis ", " C.C. ", " Desecho ", " Patología ",
                          " IBR/BVD ", " Neospora "})
        TabGeneral->addTab(QString::fromUtf8(t));
    TabGeneral->setUsesScrollButtons(false);  // every tab in sight: the window is as wide as they need
    FrameGeneral[PestanaGeneral] = crearGeneral();
    listaPartos = new ListaPartos(*this);
    listaCubriciones = new ListaCubriciones(*this);
    crearMarco(PestanaPartos)->layout()->addWidget(listaPartos);
    crearMarco(PestanaCubriciones)->layout()->addWidget(listaCubriciones);
    // The mastitis grids must exist before crearMamitis, which places them in its frame. Likewise
    // the lists and health tabs must exist before the frames that hold them.
    mamitis = new RejillasMamitis(*this);
    pestanaCC = new PestanaSanidad(*this, datosCC());
    pestanaIBR = new PestanaSanidad(*this, datosIBR());
    pestanaNeospora = new PestanaSanidad(*this, datosNeospora());
    FrameGeneral[PestanaMamitis] = crearMamitis();
    crearMarco(PestanaCC, QStringLiteral("Condición Corporal"))->layout()->addWidget(pestanaCC);
    FrameGeneral[PestanaDesecho] = crearDesecho();
    crearMarco(PestanaPatologia, QStringLiteral("Patología"))->layout()->addWidget(CT_Notas[kPatologia]);
    crearMarco(PestanaIBR, QStringLiteral("IBR/BVD"))->layout()->addWidget(pestanaIBR);
    crearMarco(PestanaNeospora, QStringLiteral("Neospora"))->layout()->addWidget(pestanaNeospora);

    auto* paginas = new QVBoxLayout;
    paginas->addWidget(TabGeneral);
    for (int i = PestanaGeneral; i <= PestanaNeospora; ++i) paginas->addWidget(FrameGeneral[i], 1);
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {B_Anadir, B_Borrar, B_Guardar, B_Cancelar, B_Cerrar}) botones->addWidget(b);
    botones->addStretch(1);
    auto* centro = new QHBoxLayout;
    centro->addLayout(paginas, 1);
    centro->addLayout(botones);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(crearCabecera());
    layout->addLayout(centro, 1);
    layout->addWidget(etiqueta(QStringLiteral("CTRL + E para Controles de Rebaño"), this));
    // Every tab as large as the largest (the health tabs with their grids),
    // so that changing tabs never resizes the window.
    QSize marco;
    // With frames whose minimum hints are 500×300 and 700×250, every frame gets a minimum of
    // 700×300.
    for (QWidget* f : FrameGeneral)
        if (f) marco = marco.expandedTo(f->minimumSizeHint());
    for (QWidget* f : FrameGeneral)
        if (f) f->setMinimumSize(marco);
    // The starting size is given in twips and turned into pixels by ui::twips.
    resize(ui::twips(kAnchoVentana), ui::twips(7200));

    ficha = new Ficha(this, {B_Anadir, nullptr, {B_Borrar}, B_Guardar, B_Cancelar, B_Cerrar});
    ficha->tituloCodigo = QStringLiteral("Atención");
    // The frames handed over skip FrameGeneral[0], which matches the +1 between a tab index and a
    // Pestana number.
    std::vector<QWidget*> marcos(FrameGeneral.begin() + 1, FrameGeneral.end());
    pestanas = new CambioPestana(TabGeneral, marcos);
    // Connected last, since conectar uses ficha and pestanas, which are created just above.
    conectar();
}

QWidget* Vacas::crearCabecera() {
    auto* cabecera = new QWidget(this);
    auto* g = new QGridLayout(cabecera);
    g->setContentsMargins(0, 0, 0, 0);
    // The first farm label stays hidden; it carries the farm code that VacaActual reads.
    Et_Ganadero[0]->hide();
    for (int i : {1, 2}) {
        Et_Ganadero[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        colorear(Et_Ganadero[i], kRosa);
    }
    colorear(CT_Estandar[kCrotal], kAmarillo);
    colorear(CT_Estandar[kNombreC], kRosa);
    CT_Estandar[kNombreC]->setReadOnly(true);
    // Row 0 holds the farm search icon, the name and the locality. Row 1 holds the ear tag with
    // its search icon, the previous ear tag and the composed name, which spans three columns.
    g->addWidget(etiqueta(QStringLiteral("Ganadero"), cabecera), 0, 0);
    g->addWidget(IconoBusDato[1], 0, 1);
    g->addWidget(Et_Ganadero[1], 0, 2, 1, 3);
    g->addWidget(etiqueta(QStringLiteral("Localidad"), cabecera), 0, 5);
    g->addWidget(Et_Ganadero[2], 0, 6, 1, 3);
    g->addWidget(Et_Ganadero[0], 0, 9);
    g->addWidget(IconoBusDato[0], 1, 1);
    g->addWidget(etiqueta(kCrotal, cabecera), 1, 0);
    g->addWidget(CT_Estandar[kCrotal], 1, 2);
    g->addWidget(etiqueta(kCrotalAnt, cabecera), 1, 3);
    g->addWidget(CT_Estandar[kCrotalAnt], 1, 4);
    g->addWidget(etiqueta(kNombreC, cabecera), 1, 5);
    g->addWidget(CT_Estandar[kNombreC], 1, 6, 1, 3);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(6, 2);
    return cabecera;
}

QWidget* Vacas::crearMarco(int pestana, const QString& titulo) {
    // A titled frame is a group box and an untitled one a plain widget. Either gets an empty
    // vertical layout for the caller to fill and is registered as that tab's frame.
    QWidget* marco = titulo.isEmpty() ? new QWidget(this) : new QGroupBox(titulo, this);
    new QVBoxLayout(marco);
    FrameGeneral[pestana] = marco;
    return marco;
}

QWidget* Vacas::crearGeneral() {
    auto* marco = new QWidget(this);
    CD_Raza = listaFija(marco, {"A.Valles", "A.Montaña", "AV*AM1", "AV*AM2", "AV*Otra1", "AV*Otra2", "AM*Otra1", "AM*Otra2"});
    CD_RazaCruce = listaFija(marco, {"Parda", "Frisona", "Limousin"});
    CD_Cularidad = listaFija(marco, {"G-Normal", "G-Aculonado", "G-Culón", "Normal", "Aculonado", "Culón"});
    colorear(CT_Estandar[kCodigo], kAmarillo);
    colorear(CT_Estandar[kFechaCompra], kCian);
    colorear(CT_Estandar[kFechaBaja], kRosa);
    CT_Estandar[kFechaBaja]->setReadOnly(true);
    for (int i : {kFechaNac, kFechaCompra, kFechaBaja, kFechaDesecho}) AnchoFecha(CT_Estandar[i]);

    // Identification and genealogy on the left; score, merits and dates on the right.
    auto* izquierda = new QGridLayout;
    int f = 0;
    // The row counter f is shared. Each row puts the caption in column 0, an optional search icon
    // in column 1 and the control in column 2, then moves down. The counter is reset when the
    // right column starts.
    auto fila = [&](QGridLayout* g, QWidget* etiquetaFila, QWidget* control, QWidget* icono = nullptr) {
        g->addWidget(etiquetaFila, f, 0);
        if (icono) g->addWidget(icono, f, 1);
        g->addWidget(control, f, 2);
        ++f;
    };
    auto caja = [&](QGridLayout* g, int i, QWidget* icono = nullptr) {
        fila(g, etiqueta(i, marco), CT_Estandar[i], icono);
    };
    caja(izquierda, kCodigo);
    caja(izquierda, kNombre);
    caja(izquierda, 5);
    caja(izquierda, 6);
    caja(izquierda, kFechaNac);
    fila(izquierda, etiqueta(QStringLiteral("Raza"), marco), CD_Raza);
    fila(izquierda, etiqueta(QStringLiteral("Raza Cruce"), marco), CD_RazaCruce);
    fila(izquierda, etiqueta(QStringLiteral("Cularidad"), marco), CD_Cularidad);
    caja(izquierda, kPadre, IconoBusDato[2]);
    caja(izquierda, 10);
    caja(izquierda, 11);
    caja(izquierda, kMadre, IconoBusDato[3]);
    caja(izquierda, 13);
    caja(izquierda, 14);
    auto* derecha = new QGridLayout;
    f = 0;
    // Boxes 15 to kFechaBaja fill the right column in index order; the stretch after the last row
    // keeps them at the top.
    for (int i = 15; i <= kFechaBaja; ++i) caja(derecha, i);
    derecha->setRowStretch(f, 1);
    auto* l = new QHBoxLayout(marco);
    // The left and right columns share the width 3 to 2, with 12 pixels between them.
    l->addLayout(izquierda, 3);
    l->addSpacing(12);
    l->addLayout(derecha, 2);
    return marco;
}

QWidget* Vacas::crearMamitis() {
    auto* marco = new QWidget(this);
    auto* cuartos = new QGridLayout;
    // Quarter 1 top left, 2 top right, 3 bottom left, 4 bottom right; the udder between them.
    auto* ubre = new Ubre(marco);
    for (int i = 1; i <= 4; ++i) {
        // ImgNulo[i] is the udder's own mark for quarter i, so whatever is set on it appears in
        // the drawing.
        ImgNulo[i] = ubre->marca(i);
        // A placeholder caption; alCargar replaces it with the stored quarter captions.
        Et_Teto[i] = etiqueta(QStringLiteral("Teto%1").arg(i), marco);
        auto* cuarto = new QGridLayout;
        cuarto->addWidget(Et_Teto[i], 0, 0);
        cuarto->addWidget(CT_Estandar[kFechaCuarto + i], 0, 1);
        cuarto->addWidget(CT_Notas[kNotaCuarto + i], 1, 0, 1, 2);
        // Odd quarters go to column 0 and even ones to column 2, with the udder spanning both rows
        // of column 1. Quarter 4 therefore sits at row 1, column 2.
        cuartos->addLayout(cuarto, (i - 1) / 2, (i - 1) % 2 == 0 ? 0 : 2);
    }
    cuartos->addWidget(ubre, 0, 1, 2, 1);
    // Et_Teto[0] is the caption of the lost-quarters box, not of a quarter.
    Et_Teto[0] = etiqueta(kCuartosPerdidos, marco);
    CT_Estandar[kCuartosPerdidos]->setAlignment(Qt::AlignCenter);
    CT_Estandar[kCuartosPerdidos]->setFixedWidth(40);
    colorear(CT_Estandar[kCuartosPerdidos], kCian);
    auto* total = new QHBoxLayout;
    total->addWidget(Et_Teto[0]);
    total->addWidget(CT_Estandar[kCuartosPerdidos]);
    total->addStretch(1);
    auto* l = new QVBoxLayout(marco);
    l->addLayout(cuartos);
    l->addLayout(total);
    l->addWidget(mamitis, 1);
    return marco;
}

QWidget* Vacas::crearDesecho() {
    auto* marco = new QWidget(this);
    CD_Desecho = listaFija(marco, {"BajaProducc", "CuartosPerd", "Enfermedad", "Muerte", "Otra", "Reproducc", "Temperamen",
                               "Tipo", "VentaOport", "Vieja"});
    // The culling date keeps the normal base colour and is written in red.
    colorear(CT_Estandar[kFechaDesecho], palette().color(QPalette::Base), Qt::red);
    colorear(CT_Estandar[kAnioRef], kCian, Qt::blue);
    CT_Estandar[kAnioRef]->setAlignment(Qt::AlignCenter);
    CT_Estandar[kAnioRef]->setReadOnly(true);
    auto* g = new QGridLayout(marco);
    g->addWidget(etiqueta(kFechaDesecho, marco), 0, 0);
    g->addWidget(CT_Estandar[kFechaDesecho], 0, 1);
    g->addWidget(etiqueta(kAnioRef, marco), 0, 3, Qt::AlignCenter);
    g->addWidget(etiqueta(QStringLiteral("Causa de Baja"), marco), 1, 0);
    g->addWidget(CD_Desecho, 1, 1);
    g->addWidget(CT_Estandar[kAnioRef], 1, 3);
    g->addWidget(CT_Estandar[kOtraCausa], 2, 1);
    g->addWidget(etiqueta(kObsDesecho, marco), 3, 0);
    g->addWidget(CT_Notas[kObsDesecho], 4, 0, 1, 4);
    g->setColumnStretch(2, 1);
    g->setRowStretch(4, 1);
    return marco;
}

void Vacas::conectar() {
    ficha->cargar = [this](double codigo) { CargarVaca(codigo); };
    // Enter loads the cow in every state; leaving the box, unless a cow is being added or changed.
    ficha->CajaCodigo(CT_Estandar[kCodigo], CargaCodigo::Numerico, CargaCodigo::NumericoSinEdicion);
    CT_Estandar[kCodigo]->setFocusPolicy(Qt::ClickFocus);  // a tab stop only while a cow is added
    // A tab change is allowed only while vacaMostrada holds. The handler gets a zero-based index
    // and turns it into a Pestana number.
    pestanas->permitir = [this] { return vacaMostrada(); };
    pestanas->alCambiar = [this](int i) { alCambiarPestana(i + 1); };
    alPulsar(B_Anadir, [this] { Anadir(); });
    alPulsar(B_Guardar, [this] { Guardar(); });
    alPulsar(B_Cancelar, [this] { Cancelar(); });
    alPulsar(B_Borrar, [this] { Borrar(); });
    CerrarVentana(B_Cerrar);
    conectarCampos();
    conectarBusquedas();
    AtajoObsControlRebano(this);
}

void Vacas::alCargar() {
    ui::atrapar([this] {
        // ClaveActual 0 means no cow is shown, so vacaMostrada is false and tab changes are
        // refused.
        ficha->ClaveActual = 0;
        for (int i = 1; i <= 4; ++i) marcar(i, false);
        const QStringList titulos = vaca::titulosCuartos();
        // At most four captions are used, and fewer if the table holds fewer; quarters left over
        // keep their placeholder.
        for (int i = 1; i <= 4 && i <= titulos.size(); ++i) Et_Teto[i]->setText(titulos[i - 1]);
        // OrigenVacas 2 is the menu. Opened from there, the window empties the farm header and
        // enables the two farm search icons; opened from elsewhere, it keeps the header and
        // disables the icons.
        const bool desdeMenu = modulo().enlace.OrigenVacas == 2;
        if (desdeMenu) {
            Et_Ganadero[0]->clear();
            Et_Ganadero[1]->clear();
        }
        IconoBusDato[0]->setEnabled(desdeMenu);
        IconoBusDato[1]->setEnabled(desdeMenu);
        ficha->ModoEdicion = 0;
        ficha->EstadoFicha(0);
    });
}

int Vacas::PestanaActual() const { return pestanas->pestanaActual() + 1; }

double Vacas::VacaCargada() const { return ficha->ClaveActual; }

QString Vacas::texto(int caja) const {
    // A field index holds either a line edit or a note editor. An index holding neither reads as
    // an empty string and is ignored when written.
    if (CT_Estandar[caja]) return CT_Estandar[caja]->text();
    return CT_Notas[caja] ? CT_Notas[caja]->toPlainText() : QString();
}

void Vacas::ponerTexto(int caja, const QString& t) {
    if (CT_Estandar[caja]) CT_Estandar[caja]->setText(t);
    else if (CT_Notas[caja]) CT_Notas[caja]->setPlainText(t);
}

// The tabs other than General belong to the stored cow shown: not to a code
// typed into the box, nor to a cow being added.
bool Vacas::vacaMostrada() const {
    // With ClaveActual 31, " 31 " typed in the box counts as shown and "32" does not. ModoEdicion
    // 1 refuses even a matching code.
    return ficha->ClaveActual > 0 && ficha->ModoEdicion != 1 &&
           CT_Estandar[kCodigo]->text().trimmed() == conv::textoClave(ficha->ClaveActual);
}

// Adding, deleting and closing are for the General tab only.
void Vacas::botonesDePestana() {
    // Guardar and Cancelar are left visible on every tab.
    for (QPushButton* b : {B_Anadir, B_Borrar, B_Cerrar}) b->setVisible(PestanaActual() == PestanaGeneral);
}

// A box the save refused comes into sight on its tab, as it was typed.
void Vacas::mostrarCaja(QWidget* caja) {
    // The frame is switched first, so the buttons follow the newly shown tab.
    pestanas->mostrarMarcoDe(caja);
    botonesDePestana();
}

void Vacas::alCambiarPestana(int pestana) {
    // pestana is already the one-based Pestana number, and each data tab reloads its grid on every
    // visit.
    botonesDePestana();
    switch (pestana) {
        case PestanaPartos: CargarPartos(); break;
        case PestanaCubriciones: {
            EnlaceFormularios& e = modulo().enlace;
            // The proposed calving date and sire are cleared in the shared link before the cycles
            // load, so the cycles tab starts with no proposal.
            e.FechaPartoPropuesta.clear();
            e.SementalPropuesto.clear();
            CargarCubriciones();
            break;
        }
        case PestanaMamitis: CargarGridMamitis(); break;
        case PestanaCC: CargarCC(); break;
        case PestanaIBR: CargarIBR(); break;
        case PestanaNeospora: CargarNeospora(); break;
        default: break;
    }
}

void Vacas::Cancelar() {
    CancelacionFicha c;
    c.antes = [this] {
        // Only while adding: the code and purchase date typed for the new cow are emptied as the
        // first step of the cancel.
        if (ficha->ModoEdicion != 1) return;
        CT_Estandar[kCodigo]->clear();
        CT_Estandar[kFechaCompra]->clear();
    };
    // Opened from elsewhere than the menu, the window has nothing more to show.
    c.sinRegistro = [this] {
        if (modulo().enlace.OrigenVacas != 2) reject();
    };
    ficha->CancelarEdicion(c);
}
