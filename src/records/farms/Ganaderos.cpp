/*
 * Builds and wires the farmer window. It holds a bold header label, a four-tab strip whose frames
 * sit in one vertical layout under CambioPestana, the General frame of boxes and record buttons,
 * and the Manejo frame with a clickable list of five pages beside their frames. Tabs 2 and 3 and
 * every page start as empty frames and receive ParteGanadero widgets through ponerPestana and
 * ponerPagina. Those calls also record each part, so cargarDialogo, CargarPagina and the loading
 * code can reach it. Record behaviour is handed to Ficha through callbacks. A tab change first
 * passes pestanaPermitida; alCambiarPestana then resizes the window and opens page 1 of Manejo.
 */
#include "records/farms/Ganaderos.h"

#include "Convert.h"
#include "records/farms/CajasGanadero.h"
#include "records/farms/Ganadero.h"
#include "records/farms/ParteGanadero.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/familias/Boton.h"
#include "shell/familias/AnchoColumnas.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/CambioPestana.h"
#include "shell/familias/CerrarVentana.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/Listas.h"
#include "shell/familias/SeleccionarTexto.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

using namespace cajas_ganadero;

// The page list of " Manejo ": caption and picture of each page.
struct PaginaManejo {
    // Caption shown under the page's icon in the list.
    const char* etiqueta;
    // Index of the icon in Principal::imagenes().
    int imagen;
};
// Indexed by page number minus one, so entry 0 is page 1.
constexpr PaginaManejo kPaginas[] = {
    {"  Pastos Comunales", 1},      {"  Abon. y Superf.", 3}, {"  Alimentación Invernal", 13},
    {"  Vacunaciones", 14},         {"  Sistema de    Producción", 15},
};

// Colours the caption of the page shown; MostrarPagina moves it from page to page.
const QString kColorPaginaActual = QStringLiteral("color: rgb(0, 0, 192)");

}  // namespace

Ganaderos::Ganaderos() {
    setWindowTitle(QStringLiteral(" Ganaderos"));
    Et_E = new QLabel(QStringLiteral("..."), this);
    Et_E->setObjectName(QStringLiteral("Et_E(0)"));
    QFont grande = Et_E->font();
    grande.setBold(true);
    Et_E->setFont(grande);

    TabGanaderos = new QTabBar(this);
    for (const char* t : {" General ", " Cebo ", " Inicio Periodo Reproductivo ", " Manejo "})
        TabGanaderos->addTab(QString::fromUtf8(t));
    // crearGeneral creates the buttons that Ficha is given below, so it must run before the Ficha
    // is built.
    FrameGeneral[1] = crearGeneral();
    // Tabs 2 and 3 get an empty frame with a vertical layout for ponerPestana to fill.
    for (int i = 2; i <= 3; ++i) {
        FrameGeneral[i] = new QWidget(this);
        new QVBoxLayout(FrameGeneral[i]);
    }
    FrameGeneral[4] = crearManejo();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Et_E);
    layout->addWidget(TabGanaderos);
    // Slot 0 of FrameGeneral is never used; frames 1 to 4 share the stretch.
    for (int i = 1; i <= 4; ++i) layout->addWidget(FrameGeneral[i], 1);

    ficha = new Ficha(this, {B_Anadir, nullptr, {B_Borrar, B_Eliminar}, B_Guardar, B_Cancelar, B_CerrarGeneral});
    pestanas = new CambioPestana(TabGanaderos, {FrameGeneral[1], FrameGeneral[2], FrameGeneral[3], FrameGeneral[4]});
    // crearPartes needs the frames and their layouts; conectar needs ficha and pestanas, so both
    // come last.
    crearPartes();
    conectar();
}

QWidget* Ganaderos::crearGeneral() {
    auto* marco = new QWidget(this);
    CT_Estandar[kCodigo] = new QLineEdit(marco);
    CT_Estandar[kCodigo]->setMaxLength(kCodigoGanadero.largo);
    for (const CajaFicha& c : kColumnas) {
        CT_Estandar[c.caja] = new QLineEdit(marco);
        CT_Estandar[c.caja]->setMaxLength(c.largo);
    }
    // The reference-year box is parented to the window, not to the General frame, and is not put
    // into the grid here.
    CT_Estandar[kAnioCebo] = new QLineEdit(this);
    CT_Estandar[kAnioCebo]->setMaxLength(4);
    CT_Estandar[kCodigo]->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    CT_Estandar[12]->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 255)"));
    CT_Estandar[kFechaBaja]->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 255); color: rgb(255, 0, 0)"));
    IconoBusDato = new ::IconoBusDato(marco);
    MostrarMotivoBaja = new ::IconoBusDato(marco, QStringLiteral("  Ver motivo de la Baja  "));
    MostrarMotivoBaja->setPixmap(Principal::imagenes().imagen(1));
    CD_Veterinarios = new QComboBox(marco);
    CD_Veterinarios->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Combo1 = listaFija(marco, {QStringLiteral("No"), QStringLiteral("Sí")});

    auto* campos = new QGridLayout;
    // The label text comes from kCodigoGanadero for the code box and from the box's kColumnas
    // entry otherwise.
    auto etiqueta = [marco](int caja) {
        const CajaFicha& c = caja == kCodigo ? kCodigoGanadero : cajaFicha(kColumnas, caja);
        return new QLabel(QString::fromUtf8(c.etiqueta), marco);
    };
    // Each row: label, box, and on the right a second label and box.
    auto fila = [&](int f, int izquierda, int derecha = -1) {
        campos->addWidget(etiqueta(izquierda), f, 0);
        campos->addWidget(CT_Estandar[izquierda], f, 1);
        // A row without a right-hand box stops after column 1.
        if (derecha < 0) return;
        campos->addWidget(etiqueta(derecha), f, 2);
        campos->addWidget(CT_Estandar[derecha], f, 3);
    };
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(CT_Estandar[kCodigo]);
    codigo->addWidget(IconoBusDato);
    codigo->addStretch(1);
    // The code row is laid out by hand, so the code box shares its cell with the search icon.
    campos->addWidget(etiqueta(kCodigo), 0, 0);
    campos->addLayout(codigo, 0, 1);
    campos->addWidget(etiqueta(16), 0, 2);
    campos->addWidget(CT_Estandar[16], 0, 3);
    fila(1, 1, 15);
    fila(2, 2, 3);
    campos->addWidget(etiqueta(4), 3, 0);
    // Box 4 spans three columns, and box 5 on the next row takes the same width without a label of
    // its own.
    campos->addWidget(CT_Estandar[4], 3, 1, 1, 3);
    campos->addWidget(CT_Estandar[5], 4, 1, 1, 3);
    fila(5, 6, 7);
    fila(6, 8, 14);
    fila(7, 9, 10);
    campos->addWidget(etiqueta(11), 8, 0);
    campos->addWidget(CT_Estandar[11], 8, 1, 1, 3);
    // Row 9 holds box 12 on the left; its right side is laid out by hand so the leaving date
    // shares its cell with the reason icon.
    fila(9, 12);
    auto* baja = new QHBoxLayout;
    baja->addWidget(CT_Estandar[kFechaBaja]);
    baja->addWidget(MostrarMotivoBaja);
    campos->addWidget(etiqueta(kFechaBaja), 9, 2);
    campos->addLayout(baja, 9, 3);
    campos->addWidget(new QLabel(QStringLiteral("Veterinario"), marco), 10, 0);
    campos->addWidget(CD_Veterinarios, 10, 1);
    campos->addWidget(new QLabel(QStringLiteral("Toros de Inseminación"), marco), 10, 2);
    campos->addWidget(Combo1, 10, 3);
    campos->addWidget(new QLabel(QStringLiteral("(Recuerde que el Ganadero Código 1 siempre se usa para Toros de IA)"), marco),
                      11, 0, 1, 4);
    // The empty row 12 takes the spare height so the rows stay at the top; columns 1 and 3, the
    // boxes, take the spare width.
    campos->setRowStretch(12, 1);
    campos->setColumnStretch(1, 1);
    campos->setColumnStretch(3, 1);

    auto boton = [marco](const char* nombre, const char* texto) {
        return botonFijo(marco, QString::fromUtf8(nombre), QString::fromUtf8(texto), 1575, 500);
    };
    B_Anadir = boton("B_Añadir", "Añadir");
    B_Borrar = boton("B_Borrar", "Borrar");
    B_Eliminar = boton("B_Eliminar", "Dar de Baja");
    B_Guardar = boton("B_Guardar", "Guardar");
    B_Cancelar = boton("B_Cancelar", "Cancelar");
    B_CerrarGeneral = boton("B_CerrarGeneral", "Cerrar");
    auto* botones = new QVBoxLayout;
    // The six buttons stand in one column to the right of the boxes, pushed up by the stretch.
    for (QPushButton* b : {B_Anadir, B_Borrar, B_Eliminar, B_Guardar, B_Cancelar, B_CerrarGeneral}) botones->addWidget(b);
    botones->addStretch(1);

    auto* l = new QHBoxLayout(marco);
    l->addLayout(campos, 1);
    l->addLayout(botones);
    return marco;
}

QWidget* Ganaderos::crearManejo() {
    auto* marco = new QWidget(this);
    auto* lista = new QGridLayout;
    auto* paginas = new QVBoxLayout;
    // Pages use slots 1 to 5 of IconoNav, EtiqNav and FrmOpciones; slot 0 is never filled.
    for (int i = 1; i <= 5; ++i) {
        const PaginaManejo& p = kPaginas[i - 1];
        IconoNav[i] = new QLabel(marco);
        IconoNav[i]->setPixmap(Principal::imagenes().imagen(p.imagen));
        EtiqNav[i] = new QLabel(QString::fromUtf8(p.etiqueta), marco);
        for (QLabel* l : {IconoNav[i], EtiqNav[i]}) {
            l->setCursor(Principal::imagenes().cursor(5));
            // Both the icon and the caption react to a mouse release, and clicking the page
            // already shown does nothing. The filter returns false so the label still receives the
            // event.
            alEvento(l, [this, i](QEvent* e) {
                if (e->type() == QEvent::MouseButtonRelease && i != PaginaActual) MostrarPagina(i);
                return false;
            });
        }
        // Rows 2i and 2i+1 put each icon above its caption; for example, page 3 takes rows 6 and
        // 7, leaving row 12 below the last caption free to stretch.
        lista->addWidget(IconoNav[i], 2 * i, 0, Qt::AlignCenter);
        lista->addWidget(EtiqNav[i], 2 * i + 1, 0, Qt::AlignCenter);
        FrmOpciones[i] = new QWidget(marco);
        new QVBoxLayout(FrmOpciones[i]);
        // Only page 1 starts visible, matching PaginaActual = 1 and the caption coloured below.
        FrmOpciones[i]->setVisible(i == 1);
        paginas->addWidget(FrmOpciones[i], 1);
    }
    lista->setRowStretch(12, 1);
    EtiqNav[1]->setStyleSheet(kColorPaginaActual);
    auto* l = new QHBoxLayout(marco);
    l->addLayout(lista);
    l->addLayout(paginas, 1);
    return marco;
}

// at() throws for an index past the array. The frame must already have a layout: tabs 2 and 3 get
// one in the constructor.
void Ganaderos::ponerPestana(int i, ParteGanadero* parte) {
    partesPestana_.at(static_cast<size_t>(i)) = parte;
    FrameGeneral[i]->layout()->addWidget(parte);
}

void Ganaderos::ponerPagina(int i, ParteGanadero* parte) {
    partesPagina_.at(static_cast<size_t>(i)) = parte;
    FrmOpciones[i]->layout()->addWidget(parte);
}

void Ganaderos::conectar() {
    ficha->cargar = [this](double codigo) { CargarGanadero(codigo); };
    // Deletion is allowed only while the leaving-date box is empty, so a de-registered farmer
    // cannot be deleted.
    ficha->borrarPermitido = [this] { return CT_Estandar[kFechaBaja]->text().isEmpty(); };
    ficha->CajaCodigo(CT_Estandar[kCodigo], CargaCodigo::SinGuardarNoVacio, CargaCodigo::NoVacioSinEdicion);
    // Typing in boxes 1 to 16 starts editing; the code box is handled by CajaCodigo instead, and
    // box 17 is left out.
    for (int i = 1; i <= 16; ++i) ficha->EditarAlTeclear(CT_Estandar[i]);
    ficha->EditarAlTeclear({CD_Veterinarios, Combo1}, Ficha::AbrirLista);
    BorrarEleccion(CD_Veterinarios);
    for (QLineEdit* c : CT_Estandar) SeleccionarTexto(c);
    // Boxes 2, 3 and 7 make up the header, so it is rebuilt whenever any of them changes.
    for (int i : {2, 3, 7}) connect(CT_Estandar[i], &QLineEdit::textChanged, this, [this] { ponerCabecera(); });

    pestanas->permitir = [this] { return pestanaPermitida(); };
    pestanas->alCambiar = [this](int indice) { alCambiarPestana(indice); };
    IconoBusDato->alPulsar = [this] { Buscar(); };
    IconoBusDato->caja = CT_Estandar[0];
    alPulsar(B_Anadir, [this] { Anadir(); });
    alPulsar(B_Guardar, [this] { Guardar(); });
    alPulsar(B_Cancelar, [this] { Cancelar(); });
    alPulsar(B_Borrar, [this] { Borrar(); });
    alPulsar(B_Eliminar, [this] { DarDeBaja(); });
    MostrarMotivoBaja->alPulsar = [this] { MotivoBaja(); };
    CerrarVentana(B_CerrarGeneral);
}

// Runs each time the window opens. The veterinarian list is reloaded, the record state is reset to
// no farmer, and every part placed is prepared.
void Ganaderos::cargarDialogo() {
    move(0, ui::twips(950));
    PaginaActual = 1;
    L_Vet.clear();
    CD_Veterinarios->clear();
    for (const auto& v : ganadero::veterinarios()) {
        // L_Vet is filled in step with the combo's items, so item index i maps to L_Vet[i].
        L_Vet << v.codigo;
        CD_Veterinarios->addItem(v.nombre);
    }
    // No veterinarian is chosen until a farmer is loaded.
    CD_Veterinarios->setCurrentIndex(-1);
    CD_Veterinarios->setMinimumWidth(CD_Veterinarios->sizeHint().width());  // the longest name whole
    ponerAncho(false);
    ficha->EstadoFicha(0);
    ficha->ModoEdicion = 0;
    ficha->ClaveActual = 0;
    modulo().enlace.OrigenVacas = 1;
    // Empty slots, such as tab 1 and slot 0, are skipped.
    for (ParteGanadero* p : partesPestana_)
        if (p) p->prepararVentana();
    for (ParteGanadero* p : partesPagina_)
        if (p) p->prepararVentana();
}

// Esc does not close the window: nothing would be saved.
void Ganaderos::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;
    DialogoNoModal::keyPressEvent(e);
}

void Ganaderos::ponerAncho(bool manejo) {
    // Manejo gets the wider strip: 11200 twips against 8655 for the other tabs.
    TabGanaderos->setFixedWidth(ui::twips(manejo ? 11200 : 8655));
    ajustarAncho();
}

// The tab's width, or wider when the grids shown need it to show their
// columns whole.
void Ganaderos::ajustarAncho() { ajustarAnchoVentana(this, ui::twips(PestanaActual() == 4 ? 11500 : 8985)); }

// pestanaActual counts from 0; adding 1 matches the tab numbers 1 to 4.
int Ganaderos::PestanaActual() const { return pestanas->pestanaActual() + 1; }

// ClaveActual is kept as a double; the cast drops any fraction.
std::int64_t Ganaderos::IdGanaderoActual() const { return static_cast<std::int64_t>(ficha->ClaveActual); }

std::uint8_t Ganaderos::ModoEdicion() const { return ficha->ModoEdicion; }

void Ganaderos::EstadoFicha(int fase) { ficha->EstadoFicha(fase); }

// Another tab only for the stored farmer the window shows: the tabs show and
// write his rows, so the code box must still hold his code.
bool Ganaderos::pestanaPermitida() {
    const auto codigo = conv::aNumero(CT_Estandar[kCodigo]->text().trimmed());
    // Refused when the box is empty or not a number, when no farmer is loaded, or when the box
    // differs from him; for example, box "12" with farmer 15 loaded is refused.
    if (!codigo || IdGanaderoActual() == 0 || *codigo != static_cast<double>(IdGanaderoActual())) return false;
    bool guardado = true;  // a failed check leaves the change allowed
    // An error raised by the check is caught by atrapar, and guardado keeps its true.
    ui::atrapar([&] { guardado = ganadero::existe(IdGanaderoActual()); });
    return guardado;
}

void Ganaderos::alCambiarPestana(int indice) {
    // indice counts from 0, so Manejo is index 3.
    const bool manejo = indice + 1 == 4;
    ponerAncho(manejo);
    // Entering Manejo always shows and loads page 1, even when page 1 was already current.
    if (manejo) MostrarPagina(1);
}

void Ganaderos::MostrarPagina(int pagina) {
    // Page numbers outside 1 to 5 are ignored.
    if (pagina < 1 || pagina > 5) return;
    // The old page loses its colour and frame first; PaginaActual changes before CargarPagina, so
    // the part loads as the current page.
    EtiqNav[PaginaActual]->setStyleSheet({});
    EtiqNav[pagina]->setStyleSheet(kColorPaginaActual);
    FrmOpciones[PaginaActual]->setVisible(false);
    FrmOpciones[pagina]->setVisible(true);
    PaginaActual = pagina;
    CargarPagina(pagina);
    ajustarAncho();
}

void Ganaderos::CargarPagina(int pagina) {
    if (pagina < 1 || pagina > 5) return;
    // A page with no part placed is only shown.
    if (ParteGanadero* p = partesPagina_[static_cast<size_t>(pagina)]) p->cargarPagina();
}

void Ganaderos::ponerCabecera() {
    // For example, boxes 2, 3 and 7 holding "Luis", "Gómez" and "Pepe" give "Luis Gómez (Pepe)";
    // with box 7 empty the header is "Luis Gómez".
    QString cabecera = CT_Estandar[2]->text() + QLatin1Char(' ') + CT_Estandar[3]->text();
    if (!CT_Estandar[7]->text().isEmpty()) cabecera += QStringLiteral(" (") + CT_Estandar[7]->text() + QLatin1Char(')');
    Et_E->setText(cabecera);
}
