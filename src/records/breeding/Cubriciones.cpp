/*
 * Runs the cycle window. It shows a cow's breeding cycle in a header, a General page holding the
 * services grid, and a cause page. It fills them from ciclo::leer and ciclo::contexto and saves
 * through ciclo::guardar. The cycle's key comes from modulo().enlace: MostrarCubricion reads it,
 * and mostrar writes every control while mostrando_ silences the leave handlers. Derived boxes
 * come from reproduccion::derivarCiclo, worked out from the typed dates and the chosen state, and
 * are recomputed before each save. Moving to another calving and going to the calving window save
 * first; closing saves when a cycle was shown.
 */
#include "records/breeding/Cubriciones.h"

#include "Clock.h"
#include "Convert.h"
#include "records/breeding/CausasDemora.h"
#include "records/breeding/FamiliaReproduccion.h"
#include "records/cows/VacaActual.h"
#include "shell/familias/AnchoColumnas.h"
#include "shell/familias/BorrarEleccion.h"
#include "shell/familias/EditorAnual.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/FechaTecleada.h"
#include "shell/familias/FiltroTeclas.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/Listas.h"
#include "shell/familias/RejillaLineas.h"
#include "shell/familias/SeleccionarTexto.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The one-line boxes stored in T_Cubriciones; the derived ones are worked
// out by the display rather than read.
struct CajaCiclo {
    // Index into Ct_E.
    int caja;
    const char* columna;
    ValorCelda valor;
    // A derived box is not filled from the row when the cycle is shown, but columnas() still
    // writes its shown text back on every save.
    bool derivada;
};
// Drives both reading (the entries not derived) and saving (every entry). Box 22 is stored
// separately by columnas() as IEPc. Boxes 0, 10, 11, 14, 15 and 25 do not appear and are never
// written from here.
constexpr CajaCiclo kCajas[] = {
    {1, "Fecha_Parto", ValorCelda::Fecha, false},     {2, "FinicioP", ValorCelda::Fecha, false},
    {4, "d40PostParto", ValorCelda::Fecha, true},     {5, "N_TtoInd", ValorCelda::Numero, false},
    {7, "FechaDGRectal", ValorCelda::Fecha, false},   {6, "FechaDG22dias", ValorCelda::Fecha, true},
    {20, "Progesterona", ValorCelda::Texto, false},   {9, "FechaRealParto", ValorCelda::Fecha, false},
    {8, "FechaEspParto", ValorCelda::Fecha, true},    {21, "Num_Abortos", ValorCelda::Numero, false},
    {12, "DescEnfermedad", ValorCelda::Texto, false}, {13, "DescEnfReprod", ValorCelda::Texto, false},
    {16, "N_ME", ValorCelda::Numero, false},          {19, "IPR_CP", ValorCelda::Numero, true},
    {17, "IEP", ValorCelda::Numero, true},            {23, "DescCausaPpal", ValorCelda::Texto, false},
    {24, "Txt_Otra_Causa", ValorCelda::Texto, false}, {27, "TotalControles", ValorCelda::Numero, false},
    {28, "TotalServicios", ValorCelda::Numero, true}, {29, "TotalInsem", ValorCelda::Numero, true},
};

struct ListaCiclo {
    int lista;
    const char* columna;
};
// Drop-down lists stored as the chosen text. List 3 is Estado, with the two state texts below; the
// others offer No and Sí.
constexpr ListaCiclo kListas[] = {
    {3, "Estado"}, {4, "Anestro"}, {5, "AbortoIndNov"}, {6, "PerdidaCP"}, {7, "ReactOvarica"},
};

constexpr int kFechaParto = 1;
constexpr int kFechaRealParto = 9;
constexpr int kIPRCP = 19;
constexpr int kIEPc = 22;
constexpr int kDescCausa = 23;

// datosCiclo compares the chosen Estado text with these exactly; any other text, or no choice,
// counts as SinEleccion.
const QString kPrenada = QStringLiteral("Preñada");
const QString kVacia = QStringLiteral("Vacía");

// Reads the text as UTF-8, so accented captions and column names keep their letters.
QString c(const char* s) { return QString::fromUtf8(s); }

// Makes a read-only value label with a yellow background, dark blue text, and a minimum width of
// 1800 twips, which is 120 pixels.
QLabel* valor(QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, familia::kAmarillo);
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
    l->setMinimumWidth(ui::twips(1800));
    return l;
}

}  // namespace

Cubriciones::Cubriciones() {
    setWindowTitle(QStringLiteral(" Cubrición"));
    setAcceptDrops(true);
    // Ct_E covers indexes 0 to 29, but 3, 18 and 26 are not line edits. Slot 3 is the Controles
    // notes box created next; 18 and 26 are not created at all, which is why conectar tests each
    // slot before using it.
    for (int i = 0; i < 30; ++i) {
        if (i == 3 || i == 18 || i == 26) continue;
        Ct_E[i] = new QLineEdit(this);
        Ct_E[i]->setObjectName(QStringLiteral("Ct_E(%1)").arg(i));
    }
    Ct_Controles = new QPlainTextEdit(this);
    // The notes box carries the name of the slot it stands for.
    Ct_Controles->setObjectName(QStringLiteral("Ct_E(3)"));
    Ct_FechaIPR = new QLineEdit(this);
    // Lists 3 to 7: list 3 offers the two states, the others No and Sí.
    for (int i : {3, 4, 5, 6, 7})
        Cd_E[i] = listaFija(this, i == 3 ? QStringList{kPrenada, kVacia} : QStringList{QStringLiteral("No"), c("Sí")});
    // One tick box per cause, at the cause's own index. Box 24 is created hidden, and columnas()
    // never stores it because causasDemora() leaves 24 out.
    for (const CausaDemora& causa : causasDemora()) Ch_E[causa.indice] = new QCheckBox(c(causa.titulo), this);
    Ch_E[24] = new QCheckBox(QStringLiteral("Libre"), this);
    Ch_E[24]->hide();
    Ch_DatosCompletos = new QCheckBox(this);
    // Id_Ganadero is a hidden label. alCargar puts the current cow's farm id in it, and
    // MostrarCubricion reads it back to look up the farm's IPR dates.
    Id_Ganadero = new QLabel(this);
    Id_Toro = new QLabel(this);
    Id_Ganadero->hide();
    Id_Toro->hide();
    for (int i = 0; i < 2; ++i) IconoBusDato[i] = new ::IconoBusDato(this);
    for (QLabel*& l : Et_Vaca) l = valor(this);

    const int anchoFecha = familia::anchoFecha(this);
    // Typed dates take at most 10 characters (day/month/year with slashes). The derived date boxes
    // get only the width.
    for (QLineEdit* fecha : {Ct_E[1], Ct_E[2], Ct_E[7], Ct_E[9], Ct_FechaIPR}) fecha->setMaxLength(10);
    for (QLineEdit* fecha : {Ct_E[1], Ct_E[2], Ct_E[4], Ct_E[6], Ct_E[7], Ct_E[8], Ct_E[9], Ct_FechaIPR})
        fecha->setMinimumWidth(anchoFecha);
    Ct_E[5]->setMaxLength(3);
    for (int i : {27, 28, 29}) Ct_E[i]->setMaxLength(2);
    Ct_E[20]->setMaxLength(30);
    Ct_E[20]->hide();
    for (int i : {12, 13, 23, 24}) Ct_E[i]->setMaxLength(50);
    // The key, the derived values and what other tables say are shown only.
    for (int i : {0, 4, 6, 8, 17, 19, 22, 28, 29, 10, 11, 14, 15, 25}) familia::derivada(Ct_E[i]);

    auto* paginas = new QHBoxLayout;
    auto* navegacion = new QVBoxLayout;
    // The captions are padded with spaces and trimmed before use. Slot 0 is unused so that the
    // pages are numbered from 1.
    const QString nombres[] = {{}, QStringLiteral("                       General"),
                               QStringLiteral("                            Causas Demora Preñez")};
    for (int i = 1; i <= 2; ++i) {
        IconoNav[i] = new QLabel(this);
        // Page 1 shows image 1 and page 2 shows image 3.
        IconoNav[i]->setPixmap(Principal::imagenes().imagen(i == 1 ? 1 : 3));
        EtiqNav[i] = new QLabel(nombres[i].trimmed(), this);
        EtiqNav[i]->setToolTip(nombres[i].trimmed());
        for (QLabel* l : {IconoNav[i], EtiqNav[i]}) l->setCursor(Principal::imagenes().cursor(5));
        navegacion->addWidget(IconoNav[i], 0, Qt::AlignHCenter);
        navegacion->addWidget(EtiqNav[i], 0, Qt::AlignHCenter);
    }
    navegacion->addStretch(1);
    FrmOpciones[1] = new QFrame(this);
    FrmOpciones[1]->setFrameShape(QFrame::StyledPanel);
    auto* general = new QVBoxLayout(FrmOpciones[1]);
    general->addWidget(crearGeneral());
    general->addWidget(crearServicios(), 1);
    paginas->addLayout(navegacion);
    paginas->addWidget(FrmOpciones[1], 1);
    // The cause page is not put in this layout; alCargar keeps it hidden while page 1 shows.
    FrmOpciones[2] = crearCausas();

    B_Anterior = botonFicha(QStringLiteral("B_Anterior"), QStringLiteral("◄"));
    B_Anterior->setToolTip(QStringLiteral("Parto Anterior"));
    B_Siguiente = botonFicha(QStringLiteral("B_Siguiente"), QStringLiteral("►"));
    B_Siguiente->setToolTip(QStringLiteral("Parto Siguiente"));
    B_Parto = botonFicha(QStringLiteral("B_Parto"), QStringLiteral("Parto"));
    B_Cerrar = botonFicha(QStringLiteral("B_Cerrar"), QStringLiteral("Cerrar"));

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(crearCabecera());
    todo->addLayout(paginas, 1);
    todo->addLayout(familia::pie(Ch_DatosCompletos, {B_Anterior, B_Siguiente, B_Parto, B_Cerrar}));
    // 10600 by 8200 twips, which is 706 by 546 pixels after the integer division.
    resize(ui::twips(10600), ui::twips(8200));
    // The connections come last, once every control they refer to exists.
    conectar();
    conectarServicios();
    conectarCausas();
}

// rejilla gives a grid, and its parent widget is what this returns. The caption and control pairs
// start at columns 0, 2 and 4, which leaves column 6 to Controles; that column takes the spare
// width.
QWidget* Cubriciones::crearCabecera() {
    QGridLayout* g = familia::rejilla(this);
    QWidget* w = g->parentWidget();
    familia::par(g, 0, 0, "Ganadero", Et_Vaca[3]);
    familia::par(g, 1, 0, "Localidad", Et_Vaca[2]);
    familia::par(g, 0, 2, "Crotal", Et_Vaca[1]);
    familia::par(g, 1, 2, "Nombre-C", Et_Vaca[0]);
    familia::par(g, 0, 4, "Fecha del Parto", Ct_E[kFechaParto]);
    familia::par(g, 1, 4, "Nº Parto", Ct_E[0]);
    familia::par(g, 2, 4, "Dificultad Parto", Et_Vaca[6]);
    g->addWidget(new QLabel(QStringLiteral("Controles"), w), 0, 6);
    g->addWidget(Ct_Controles, 1, 6, 2, 1);
    // 900 twips, which is 60 pixels, with the scroll bar always shown.
    Ct_Controles->setFixedHeight(ui::twips(900));
    Ct_Controles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g->setColumnStretch(6, 1);
    return w;
}

QWidget* Cubriciones::crearGeneral() {
    QGridLayout* g = familia::rejilla(this);
    QWidget* w = g->parentWidget();
    familia::par(g, 0, 0, "Fecha de Compra", Et_Vaca[4]);
    familia::par(g, 0, 2, "Fecha de Baja", Et_Vaca[5]);
    familia::par(g, 0, 4, "F.Inicio Pastoreo", Ct_E[2]);
    familia::par(g, 0, 6, "40 días Post Parto", Ct_E[4]);
    // The IPR date box and its search icon share one cell, so the icon sits right beside the box.
    auto* ipr = new QHBoxLayout;
    ipr->addWidget(Ct_FechaIPR);
    ipr->addWidget(IconoBusDato[1]);
    g->addWidget(new QLabel(QStringLiteral("Fecha I.P.R."), w), 1, 0);
    g->addLayout(ipr, 1, 1);
    familia::par(g, 1, 2, "Anestro", Cd_E[4]);
    familia::par(g, 1, 4, "AbortoInd", Cd_E[5]);
    familia::par(g, 1, 6, "PérdidaCP", Cd_E[6]);
    familia::par(g, 2, 0, "React.Ovarica", Cd_E[7]);
    familia::par(g, 2, 2, "Nº Trat. Ind.", Ct_E[5]);
    familia::par(g, 2, 4, "Total Ctrl.", Ct_E[27]);
    familia::par(g, 2, 6, "Total Serv.", Ct_E[28]);
    familia::par(g, 3, 6, "Total Insem", Ct_E[29]);

    // The intervals and the principal cause's description are grouped in a frame spanning six
    // columns.
    auto* frame1 = new QFrame(w);
    frame1->setFrameShape(QFrame::StyledPanel);
    auto* f = new QGridLayout(frame1);
    f->addWidget(new QLabel(QStringLiteral("IPR-CP"), frame1), 0, 0);
    f->addWidget(Ct_E[kIPRCP], 0, 1);
    f->addWidget(new QLabel(QStringLiteral("IEP"), frame1), 0, 2);
    f->addWidget(Ct_E[17], 0, 3);
    f->addWidget(new QLabel(QStringLiteral("IEPe"), frame1), 0, 4);
    f->addWidget(Ct_E[kIEPc], 0, 5);
    f->addWidget(new QLabel(QStringLiteral("Causa Principal"), frame1), 1, 0);
    ET_Estandar27 = new QLabel(QStringLiteral("..."), frame1);
    familia::letra(ET_Estandar27, QColor(0, 0, 255), false);
    f->addWidget(ET_Estandar27, 1, 1, 1, 5);
    g->addWidget(frame1, 3, 0, 1, 6);

    familia::par(g, 4, 0, "FechaDG22d", Ct_E[6]);
    familia::par(g, 4, 2, "FechaDGRectal", Ct_E[7]);
    familia::par(g, 4, 4, "Estado", Cd_E[3]);
    familia::par(g, 5, 0, "FechaEspParto", Ct_E[8]);
    familia::par(g, 5, 2, "FechaRealParto", Ct_E[kFechaRealParto]);

    // The IPR candidate list has three rows, each a caption and a date. It stays hidden until
    // mostrarCandidatos places it under the IPR box. Its columns are 93 and 66 pixels wide.
    GridFechaIPR = rejillaLineas(this, QStringLiteral("GridFechaIPR"));
    GridFechaIPR->setRowCount(3);
    GridFechaIPR->setColumnCount(2);
    GridFechaIPR->horizontalHeader()->hide();
    GridFechaIPR->setColumnWidth(0, ui::twips(1400));
    GridFechaIPR->setColumnWidth(1, ui::twips(1000));
    GridFechaIPR->setTabKeyNavigation(false);  // Tab leaves the list
    GridFechaIPR->hide();
    return w;
}

void Cubriciones::conectar() {
    // Boxes that take only digits, including the calving number and the counts.
    FiltroTeclas({Ct_E[0], Ct_E[5], Ct_E[16], Ct_E[21], Ct_E[27], Ct_E[28], Ct_E[29]}, ui::FiltroTexto::Digitos);
    // Typed date boxes. The derived date boxes get no filter because they are read-only.
    FiltroTeclas({Ct_E[kFechaParto], Ct_E[2], Ct_E[7], Ct_E[kFechaRealParto], Ct_FechaIPR}, ui::FiltroTexto::Fecha);
    for (QLineEdit* caja : Ct_E)
        if (caja) SeleccionarTexto(caja);
    SeleccionarTexto(Ct_FechaIPR);

    // Choosing a state works out the derived boxes again. A throw is caught by ui::atrapar rather
    // than reaching the event loop.
    connect(Cd_E[3], &QComboBox::activated, this, [this] { ui::atrapar([this] { ponerDerivados(); }); });
    // A reactive ovary of "No" ticks cause 13; any other choice clears it.
    connect(Cd_E[7], &QComboBox::activated, this,
            [this] { Ch_E[13]->setChecked(textoElegido(Cd_E[7]) == QStringLiteral("No")); });
    for (int i : {4, 5, 6, 7}) BorrarEleccion(Cd_E[i]);
    // Clearing the state also works out the derived boxes again; clearing the other lists changes
    // nothing else.
    BorrarEleccion(Cd_E[3], [this] { ponerDerivados(); });

    // Leaving the calving date saves the cycle and shows it again; leaving
    // the real calving date or the IPR date works the intervals out again;
    // only while the window is shown and not being filled.
    auto mostrado = [this](std::function<void()> accion) {
        // Does nothing while mostrar is filling the controls or while the window is hidden, so
        // loading a cycle never triggers a save or a recalculation.
        return [this, accion] {
            if (!mostrando_ && isVisible()) accion();
        };
    };
    // The save is followed by a fresh read, so the derived boxes and the IPR candidates follow the
    // new calving date.
    alSalir(Ct_E[kFechaParto], mostrado([this] { guardarYMostrar(); }));
    alSalir(Ct_E[kFechaRealParto], mostrado([this] { ponerDerivados(); }));
    alSalir(Ct_FechaIPR, mostrado([this] { ponerDerivados(); }));

    // The IPR candidates: a pick, Esc or the window left behind give the
    // IPR box the focus back; the focus the user moves elsewhere stays there.
    IconoBusDato[1]->alPulsar = [this] { mostrarCandidatos(); };
    // A double click or Enter picks the current row. The second handler returns to the IPR box
    // without picking.
    connect(GridFechaIPR, &QTableWidget::cellDoubleClicked, this, [this] { ui::atrapar([this] { elegirCandidato(); }); });
    alIntro(GridFechaIPR, [this] { elegirCandidato(); }, [this] { volverAFechaIPR(); });
    alEvento(GridFechaIPR, [this](QEvent* e) {
        // When the whole window loses activation, the focus goes back to the IPR box and the list
        // hides. A popup keeps the list shown, and any other reason just hides it. Returning false
        // lets the usual focus handling go on.
        if (e->type() != QEvent::FocusOut) return false;
        const auto razon = static_cast<QFocusEvent*>(e)->reason();
        if (razon == Qt::ActiveWindowFocusReason) volverAFechaIPR();  // found there when the window comes back
        else if (razon != Qt::PopupFocusReason) GridFechaIPR->hide();
        return false;
    });
    // Tab from the IPR box enters the list when it is shown.
    setTabOrder(Ct_FechaIPR, GridFechaIPR);

    alPulsar(B_Anterior, [this] { Mover(-1); });
    alPulsar(B_Siguiente, [this] { Mover(1); });
    alPulsar(B_Cerrar, [this] { Cerrar(); });
    alPulsar(B_Parto, [this] { IrAParto(); });
    AtajoObsControlRebano(this);
}

// Clears the bull id and the proposed calving date left in the link, returns to page 1 with the
// cause page hidden, copies the current cow into the header and Id_Ganadero, and then shows the
// linked cycle. Without a current cow, the header labels keep their earlier text.
void Cubriciones::alCargar() {
    Id_Toro->clear();
    EnlaceFormularios& e = modulo().enlace;
    e.FechaPartoPropuesta.clear();
    PaginaActual = 1;
    FrmOpciones[1]->show();
    FrmOpciones[1]->setEnabled(true);
    FrmOpciones[2]->hide();
    familia::letra(EtiqNav[1], QColor(0, 0, 0xC0), false);
    if (const auto vaca = VacaActual()) {
        Id_Ganadero->setText(vaca->ganadero);
        Et_Vaca[0]->setText(vaca->nombreC);
        Et_Vaca[1]->setText(vaca->crotal);
        Et_Vaca[2]->setText(vaca->localidad);
        Et_Vaca[3]->setText(vaca->nombreGanadero);
    }
    MostrarCubricion();
}

// A calving number in the link that is not an integer gives calving 0.
ciclo::Clave Cubriciones::claveEnlace() const {
    const EnlaceFormularios& e = modulo().enlace;
    return {e.Id_VacaCubricion, static_cast<int>(e.AnioRefCubricion),
            conv::aEntero(e.N_PartoActual).value_or(0)};
}

bool Cubriciones::MostrarCubricion() {
    bool mostrada = false;
    // Everything is read before any control is written. A failed read leaves the window as it was,
    // and clave_ changes only when both reads succeed.
    ui::atrapar([&] {
        const ciclo::Clave clave = claveEnlace();
        const auto r = ciclo::leer(clave);
        if (!r) {
            ui::informar(QStringLiteral("Error en Cubriciones"), {}, ui::Icono::Critico);
            return;
        }
        // The farm id is the hidden label's text read as a number; an empty or non-numeric label
        // gives no IPR dates.
        const auto granja = conv::aNumero(Id_Ganadero->text());
        const auto x = ciclo::contexto(clave, granja ? std::optional<std::int64_t>(static_cast<std::int64_t>(*granja))
                                                     : std::nullopt);
        clave_ = clave;
        mostrar(*r, x);
        mostrada = true;
    });
    // Cleared after the trapped block whatever happened inside it, so a throw in mostrar does not
    // leave the leave handlers silenced.
    mostrando_ = false;
    return mostrada;
}

// Everything is read before this runs: it only writes controls.
void Cubriciones::mostrar(const ciclo::Registro& r, const ciclo::Contexto& x) {
    // Set first so that conectar's leave actions do nothing while the controls below change.
    mostrando_ = true;
    // The rowid guardar will write to on the next save.
    fila_ = r.fila;
    const auto campo = [&r](const char* columna) { return r.campos.value(c(columna)); };
    Ct_E[0]->setText(campo("N_Parto"));
    for (const CajaCiclo& caja : kCajas)
        if (!caja.derivada) Ct_E[caja.caja]->setText(campo(caja.columna));
    Ct_Controles->setPlainText(campo("Controles"));
    // A missing or non-integer cause gives 0, which columnas() stores as no principal cause (Null
    // name).
    CausaPrincipal = conv::aEntero(campo("CausaPrincipal")).value_or(0);
    Ct_FechaIPR->setText(campo("FechaIPR"));
    for (const ListaCiclo& l : kListas) elegirTexto(Cd_E[l.lista], campo(l.columna));
    // A tick box is on only when the stored text is exactly "1"; the same holds for each cause.
    Ch_DatosCompletos->setChecked(campo("DatosCompletos") == QStringLiteral("1"));
    for (const CausaDemora& causa : causasDemora())
        Ch_E[causa.indice]->setChecked(campo(causa.columna) == QStringLiteral("1"));

    // Pending service editing is cancelled and the grid repainted from the new list before the
    // totals and the derived boxes are worked out, because datosCiclo reads the last service.
    servicios_ = r.servicios;
    CancelarServicio();
    FilaServicio = 0;
    pintarServicios();
    Ct_E[29]->setText(campo("TotalInsem"));
    ponerTotales(false);
    ponerDerivados();

    const auto primero = servicios_.empty() ? std::nullopt : conv::leerFecha(servicios_.front().fecha);
    const auto secado = conv::leerFecha(x.fechaSecado);
    // Days from drying to the first service: for example, a first service 45 days after drying
    // gives 45, and a first service before drying gives a negative count. A missing or unreadable
    // date on either side leaves the text empty.
    DiasSecadoServicio = primero && secado ? QString::number(secado->daysTo(*primero)) : QString();
    Ct_E[10]->setText(x.bvd);
    Ct_E[11]->setText(DiasSecadoServicio);
    Ct_E[14]->setText(x.ibr);
    Ct_E[15]->setText(x.mobReservas);
    Ct_E[25]->setText(x.neospora);
    ColoresCausas();

    GridFechaIPR->hide();
    // The candidates come from the calving date now shown and the farm's IPR dates. Each of the
    // three rows reads candidatos[0..2], so candidatosIPR must return at least three.
    const auto candidatos =
        reproduccion::candidatosIPR(conv::leerFecha(Ct_E[kFechaParto]->text()), x.primNov, x.invNov);
    for (int fila = 0; fila < 3; ++fila) {
        GridFechaIPR->setItem(fila, 0, new QTableWidgetItem(candidatos[fila].etiqueta));
        GridFechaIPR->setItem(fila, 1, new QTableWidgetItem(candidatos[fila].textoFecha()));
    }

    if (const auto vaca = VacaActual()) {
        Et_Vaca[4]->setText(familia::fechaCabecera(vaca->fechaCompra));
        Et_Vaca[5]->setText(familia::fechaCabecera(vaca->fechaBaja));
    }
    Et_Vaca[6]->setText(x.difParto);
    // The stored description of the principal cause also shows under "Causa Principal".
    ET_Estandar27->setText(Ct_E[kDescCausa]->text());
}

// Collects what reproduccion's calculations need: the typed dates, the last service's date, the
// chosen state, and, from the current cow, her cull date and the year of her last cycle.
// Unreadable dates become empty, and a year that does not read as an integer leaves
// anioUltimoCiclo at its default.
reproduccion::DatosCiclo Cubriciones::datosCiclo() const {
    reproduccion::DatosCiclo d;
    d.fechaParto = conv::leerFecha(Ct_E[kFechaParto]->text());
    d.fechaIPR = conv::leerFecha(Ct_FechaIPR->text());
    if (!servicios_.empty()) d.ultimoServicio = conv::leerFecha(servicios_.back().fecha);
    d.fechaRealParto = conv::leerFecha(Ct_E[kFechaRealParto]->text());
    const QString estado = textoElegido(Cd_E[3]);
    d.estado = estado == kPrenada ? reproduccion::EstadoCiclo::Prenada
             : estado == kVacia   ? reproduccion::EstadoCiclo::Vacia
                                  : reproduccion::EstadoCiclo::SinEleccion;
    if (const auto vaca = VacaActual()) {
        d.fechaDesecho = conv::leerFecha(vaca->fechaDesecho);
        if (const auto anio = conv::aEntero(vaca->anioRefBaja)) d.anioUltimoCiclo = *anio;
    }
    d.anioRef = clave_.anioRef;
    return d;
}

void Cubriciones::pintarIPRCP(const reproduccion::ResultadoIPRCP& r) {
    // The box is red when the band is Retraso and yellow otherwise.
    familia::fondo(Ct_E[kIPRCP], r.banda == reproduccion::BandaIPRCP::Retraso ? familia::kRojo : familia::kAmarillo);
}

QString Cubriciones::DameIPRCP() {
    // Works the value out against Clock::today() and recolours the box as it does.
    const auto r = reproduccion::DameIPRCP(datosCiclo(), Clock::today());
    pintarIPRCP(r);
    return r.texto;
}

QString Cubriciones::DameIEPC() const { return reproduccion::textoDias(reproduccion::DameIEPC(datosCiclo(), Clock::today())); }

void Cubriciones::ponerDerivados() {
    // All derived boxes come from one derivarCiclo call, so they agree with each other and with
    // the typed dates at the time of the call.
    const auto v = reproduccion::derivarCiclo(datosCiclo(), Clock::today());
    Ct_E[6]->setText(v.fechaDG22);
    Ct_E[8]->setText(v.fechaEspParto);
    Ct_E[4]->setText(v.d40PostParto);
    Ct_E[kIPRCP]->setText(v.iprCP.texto);
    pintarIPRCP(v.iprCP);
    Ct_E[17]->setText(v.iep);
    Ct_E[kIEPc]->setText(v.iepc);
}

db::Fields Cubriciones::columnas() {
    db::Fields f;
    // Every kCajas box, derived ones included, is converted from its shown text according to its
    // ValorCelda.
    for (const CajaCiclo& caja : kCajas) f.emplace_back(c(caja.columna), valorGuardado(caja.valor, Ct_E[caja.caja]->text()));
    f.emplace_back(QStringLiteral("Controles"), valorGuardado(ValorCelda::Texto, Ct_Controles->toPlainText()));
    f.emplace_back(QStringLiteral("FechaIPR"), valorGuardado(ValorCelda::Fecha, Ct_FechaIPR->text()));
    for (const ListaCiclo& l : kListas)
        f.emplace_back(c(l.columna), valorGuardado(ValorCelda::Texto, textoElegido(Cd_E[l.lista])));
    for (const CausaDemora& causa : causasDemora()) f.emplace_back(c(causa.columna), Ch_E[causa.indice]->isChecked());
    f.emplace_back(QStringLiteral("DatosCompletos"), Ch_DatosCompletos->isChecked());
    f.emplace_back(QStringLiteral("CausaPrincipal"), CausaPrincipal);
    // DemoraPreñez is cleared to Null on every save.
    f.emplace_back(QStringLiteral("DemoraPreñez"), db::null);
    // An IEPe that does not read as a number is stored as 0, not as Null.
    const auto iepc = conv::aNumero(Ct_E[kIEPc]->text());
    f.emplace_back(QStringLiteral("IEPc"), iepc ? db::Value(*iepc) : db::Value(0));
    // A CausaPrincipal of 0, or one with no matching cause, stores Null as the name. Cause 22
    // stores its caption ".".
    const CausaDemora* principal = CausaPrincipal > 0 ? causaDemora(CausaPrincipal) : nullptr;
    f.emplace_back(QStringLiteral("NombreCausaPpal"), principal ? db::Value(c(principal->titulo)) : db::Value(db::null));
    return f;
}

// The boxes of the dates typed into the cycle.
std::vector<QLineEdit*> Cubriciones::fechasCiclo() const {
    return {Ct_E[kFechaParto], Ct_E[2], Ct_E[7], Ct_E[kFechaRealParto], Ct_FechaIPR};
}

bool Cubriciones::GuardarCubricion() {
    // Never one save inside another: the focus a refused date takes back
    // may leave the calving date, whose leaving saves.
    if (guardando_) return false;
    // The rollback resets guardando_ on every return path, including a refused date.
    const QScopedValueRollback<bool> enCurso(guardando_, true);
    // A refused date stops the save before anything is worked out or written.
    if (!ComprobarFechas(fechasCiclo())) return false;
    bool guardada = false;
    ui::atrapar([&] {
        // The derived boxes are worked out again just before columnas() reads them, so the stored
        // values match the typed dates.
        ponerDerivados();
        // False means the row read earlier is gone. The error is reported and the window stays as
        // it is.
        if (!ciclo::guardar(clave_, fila_, columnas(), servicios_)) {
            ui::informar(QStringLiteral("Error en Cubriciones"), {}, ui::Icono::Critico);
            return;
        }
        guardada = true;
    });
    return guardada;
}

// Shows the cycle again only after a successful save; the fresh read brings back the stored
// values.
bool Cubriciones::guardarYMostrar() { return GuardarCubricion() && MostrarCubricion(); }

// The list belongs to the IPR box, which takes the focus first: leaving
// another box is then over before the list shows (leaving the calving date
// saves and shows the cycle again, which hides the list), and a date that
// box refuses keeps the focus, with no list.
void Cubriciones::mostrarCandidatos() {
    Ct_FechaIPR->setFocus(Qt::OtherFocusReason);
    // If the window is active and the IPR box did not get the focus (another box refused its
    // date), no list is shown. When the window is not active, it goes on.
    if (isActiveWindow() && !Ct_FechaIPR->hasFocus()) return;
    // The point just below the IPR box, mapped into the window's coordinates for the list's
    // move().
    const QPoint abajo = Ct_FechaIPR->mapTo(this, QPoint(0, Ct_FechaIPR->height()));
    GridFechaIPR->move(abajo);
    ensancharColumnas(GridFechaIPR);
    mostrarTodasLasLineas(GridFechaIPR);
    GridFechaIPR->show();
    GridFechaIPR->raise();
    // The date cell of row 0 is made current, so Enter picks the first candidate at once.
    GridFechaIPR->setCurrentCell(0, 1);
    GridFechaIPR->setFocus();
}

void Cubriciones::elegirCandidato() {
    // With no current row, the IPR box is emptied; in every case the focus goes back and the
    // intervals are worked out again.
    const int fila = GridFechaIPR->currentRow();
    const QTableWidgetItem* fecha = fila >= 0 ? GridFechaIPR->item(fila, 1) : nullptr;
    Ct_FechaIPR->setText(fecha ? fecha->text() : QString());
    volverAFechaIPR();
    ponerDerivados();
}

// The list hides with the IPR box holding the focus, its text selected as
// on every entry; the focus goes there first, so hiding the list does not
// pass it on to the next control.
void Cubriciones::volverAFechaIPR() {
    Ct_FechaIPR->setFocus(Qt::OtherFocusReason);
    GridFechaIPR->hide();
}

void Cubriciones::Mover(int paso) {
    // Saves first; a failed save keeps the current cycle in view.
    if (!GuardarCubricion()) return;
    const int n = clave_.nParto + paso;
    // For example, from calving 3 with a step of -1 it looks for calving 2 in any year and takes
    // the lowest. If there is none, the window stays on calving 3, which is already saved.
    const auto anio = ciclo::anioDelCiclo(clave_.vaca, n);
    if (!anio) return;
    EnlaceFormularios& e = modulo().enlace;
    // The link is rewritten before MostrarCubricion because claveEnlace reads the key from it. The
    // cow stays the same, since Id_VacaCubricion is not touched.
    e.AnioRefCubricion = *anio;
    e.N_PartoActual = QString::number(n);
    MostrarCubricion();
}

bool Cubriciones::Cerrar() {
    // A refused date keeps the window open with its box to correct; a save
    // that failed otherwise asks before the window closes.
    if (fila_ != 0 && !GuardarCubricion() &&
        (fechaRechazada(fechasCiclo()) || !familia::cerrarSinGuardar(QStringLiteral("del ciclo"))))
        return false;
    // Reached when nothing was shown (fila_ 0), the save went through, or the user chose to close
    // without saving. The link is released before the dialog ends.
    familia::soltarEnlace();
    done(QDialog::Rejected);
    return true;
}

// Esc and the title bar's close button come here, so they save as well. A refused close leaves the
// dialog open because done() is not called.
void Cubriciones::reject() { ui::atrapar([this] { Cerrar(); }); }

void Cubriciones::IrAParto() {
    // Saves first. The link then carries the calving window's proposal: a reference year worked
    // out from the real calving date, the same cow, that date, and the bull of the last service
    // (empty when there are no services).
    if (!GuardarCubricion()) return;
    EnlaceFormularios& e = modulo().enlace;
    e.AnioRefParto = reproduccion::anioRefPartoSiguiente(conv::leerFecha(Ct_E[kFechaRealParto]->text()), clave_.anioRef);
    e.Id_VacaParto = clave_.vaca;
    e.FechaPartoPropuesta = Ct_E[kFechaRealParto]->text();
    e.SementalPropuesto = servicios_.empty() ? QString() : servicios_.back().toro;
    // This dialog is ended before the calving window is opened with the proposed year as its
    // caption's argument.
    done(QDialog::Accepted);
    AbrirAnadirParto(QStringLiteral("Ir a Partos"), QString::number(static_cast<int>(e.AnioRefParto)));
}
