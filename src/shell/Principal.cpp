/*
 * Builds the main MDI window with its menus, toolbar and status bar. Each menu entry is registered
 * under its control name in menus_, and each toolbar action and separator goes into botones_ by
 * position, so other code can find them. Most entries go through ejecutarComando, which runs a
 * named command and tells the user when that command is not yet available. alCargar hides the
 * pop-up cause menu, purges the transaction history when a database is open, and disables the
 * transfer submenu. Closing the window, the Salir item and the Salir button all end in
 * programa::terminar.
 */
#include "shell/Principal.h"

#include "Clock.h"
#include "Convert.h"
#include "shell/Acerca.h"
#include "shell/Comandos.h"
#include "shell/Compactacion.h"
#include "shell/ControlEquipos.h"
#include "shell/CursorEspera.h"
#include "shell/FinPrograma.h"
#include "shell/Manual.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>

// Called by the constructor and before each image list is used, so the picture resources are
// registered before any path under :/imagenes is read.
static void iniciarRecursos() { Q_INIT_RESOURCE(imagenes); }

namespace {

// The leading space is part of the window title and of the message captions that use it.
const QString kTitulo = QStringLiteral(" VALDORA");

// The window of the mode: office or veterinarian; nothing in any other mode.
void abrirPorModo(const QString& central, const QString& veterinario) {
    // Exact string comparison: an empty mode, or any other value, opens nothing.
    const QString& modo = modulo().sesion.ModoSesion;
    if (modo == QStringLiteral("CENTRAL")) ejecutarComando(central);
    else if (modo == QStringLiteral("VETERINARIO")) ejecutarComando(veterinario);
}

void abrirVacas() {
    // 2 tells the cows window it came from the menu; the farm window puts 1.
    modulo().enlace.OrigenVacas = 2;  // opened from the menu
    ejecutarComando(comandos::kVacas);
}

// The name is captured by value, so the stored action keeps its own copy after the caller's string
// is gone.
std::function<void()> comando(const QString& nombre) {
    return [nombre] { ejecutarComando(nombre); };
}

}  // namespace

void ejecutarComando(const QString& nombre) {
    // comandos::ejecutar returns false for a name it cannot run; only in that case is the user
    // told the option is not available yet.
    ui::atrapar([&] {
        if (!comandos::ejecutar(nombre))
            ui::informar(QStringLiteral("Esta opción todavía no está disponible."), kTitulo, ui::Icono::Informacion);
    });
}

const ListaImagenes& Principal::imagenes() {
    iniciarRecursos();
    // One list per process, built on the first call; later calls return the same object.
    static const ListaImagenes lista(QStringLiteral(":/imagenes/iconos"));
    return lista;
}

const ListaImagenes& Principal::imagenesBarra() {
    iniciarRecursos();
    static const ListaImagenes lista(QStringLiteral(":/imagenes/barra"));
    return lista;
}

Principal::Principal() {
    iniciarRecursos();
    setWindowTitle(kTitulo);
    setCentralWidget(new QMdiArea(this));
    setAcceptDrops(true);
    crearMenus();
    crearBarra();
    crearBarraEstado();
    resize(1000, 700);
}

// The control name goes on both the menu and its action. A repeated name would replace the earlier
// entry in menus_.
QMenu* Principal::superior(const QString& control, const QString& titulo) {
    QMenu* m = menuBar()->addMenu(titulo);
    m->setObjectName(control);
    m->menuAction()->setObjectName(control);
    menus_[control] = m->menuAction();
    return m;
}

QMenu* Principal::submenu(QMenu* padre, const QString& control, const QString& titulo) {
    QMenu* m = padre->addMenu(titulo);
    m->setObjectName(control);
    m->menuAction()->setObjectName(control);
    menus_[control] = m->menuAction();
    return m;
}

// The action is moved into the connection, whose context object is this window, so the connection
// ends with the window.
QAction* Principal::elemento(QMenu* padre, const QString& control, const QString& titulo, std::function<void()> accion,
                             const QKeySequence& tecla) {
    QAction* a = padre->addAction(titulo);
    a->setObjectName(control);
    a->setShortcut(tecla);
    connect(a, &QAction::triggered, this, [accion = std::move(accion)] { accion(); });
    menus_[control] = a;
    return a;
}

// Separators are registered too, so they can be looked up by name like the items.
void Principal::separador(QMenu* padre, const QString& control) {
    QAction* s = padre->addSeparator();
    s->setObjectName(control);
    menus_[control] = s;
}

void Principal::crearMenus() {
    using namespace comandos;
    QMenu* archivo = superior(QStringLiteral("Mnu_Archivo"), QStringLiteral("&Archivo"));
    elemento(archivo, QStringLiteral("Mnu_ControlCli"), QStringLiteral("Relación de Distribución"),
             [this] { Mnu_ControlCli_Click(); });
    separador(archivo, QStringLiteral("Sep4"));
    // The office mode runs the central import and the veterinarian mode runs the other one; any
    // other mode runs nothing.
    elemento(archivo, QStringLiteral("Mnu_Importar"), QStringLiteral("&Importar Datos"),
             [] { abrirPorModo(kImportarDC, kImportarDS); });
    elemento(archivo, QStringLiteral("Mnu_Exportar"), QStringLiteral("&Exportar Datos"),
             [] { abrirPorModo(kExportar, kExportarDS); });
    elemento(archivo, QStringLiteral("Mnu_ImpTD"), QStringLiteral("Importar Toros de Inseminación"), comando(kImpTC));
    elemento(archivo, QStringLiteral("Mnu_ExpTD"), QStringLiteral("Exportar Toros de Inseminación"), comando(kExpTC));
    separador(archivo, QStringLiteral("Mnu_Sep1"));
    // This submenu and its two items are disabled afterwards by desactivarTraspaso.
    QMenu* traspaso = submenu(archivo, QStringLiteral("MnuT"), QStringLiteral("Traspaso de Ganaderos a"));
    elemento(traspaso, QStringLiteral("MnuT1"), QStringLiteral("Control Técnico"), comando(kPasoControlTecnico));
    elemento(traspaso, QStringLiteral("MnuT2"), QStringLiteral("Control Técnico Personal"),
             comando(kPasoControlTecnicoPersonal));
    separador(archivo, QStringLiteral("Sep5"));
    elemento(archivo, QStringLiteral("Mnu_Salir"), QStringLiteral("&Salir"), [this] { Mnu_Salir_Click(); },
             QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* complementos = superior(QStringLiteral("Mnu_Complementos"), QStringLiteral("&Complementos"));
    elemento(complementos, QStringLiteral("Mnu_Veterinarios"), QStringLiteral("V&eterinarios"), comando(kVeterinarios),
             QKeySequence(Qt::Key_F5));
    elemento(complementos, QStringLiteral("Mnu_Ganaderos"), QStringLiteral("&Ganaderos"), comando(kGanaderos),
             QKeySequence(Qt::Key_F6));
    elemento(complementos, QStringLiteral("Mnu_Vacas"), QStringLiteral("&Vacas"), abrirVacas, QKeySequence(Qt::Key_F7));
    elemento(complementos, QStringLiteral("Mnu_Sementales"), QStringLiteral("&Toros"), comando(kSementales),
             QKeySequence(Qt::Key_F8));

    QMenu* informes = superior(QStringLiteral("Mnu_Herr(0)"), QStringLiteral("&Informes"));
    elemento(informes, QStringLiteral("Menu_Herr(1)"), QStringLiteral("Veterinarios"), comando(kListadoVeterinarios));
    elemento(informes, QStringLiteral("Menu_Herr(2)"), QStringLiteral("Ganaderos"), comando(kListadoGanaderos));
    elemento(informes, QStringLiteral("Menu_Herr(3)"), QStringLiteral("Vacas"), comando(kLstVacas));
    elemento(informes, QStringLiteral("Menu_Herr(4)"), QStringLiteral("Sementales"), comando(kLstToros));
    separador(informes, QStringLiteral("Sep3"));
    elemento(informes, QStringLiteral("Mnu_ControlRebaño"), QStringLiteral("Controles de Rebaño"), comando(kLstControlRebano));
    elemento(informes, QStringLiteral("Mnu_EAR_DP"), QStringLiteral("Comportamiento Productivo del Rebaño"), comando(kLstEAR_DP));
    elemento(informes, QStringLiteral("MnuHtsEARDRXV"), QStringLiteral("Histórico Productivo por Vaca"), comando(kLstHtsPxV));
    elemento(informes, QStringLiteral("Mnu_EAR_DR"), QStringLiteral("Comportamiento Reproductivo del Rebaño"),
             comando(kLstEAR_DR));
    elemento(informes, QStringLiteral("MnuHtsRV"), QStringLiteral("Histórico Reproductivo por Vaca"), comando(kLstHtsEAR_DR));
    separador(informes, QStringLiteral("Mnu_Sep4"));
    elemento(informes, QStringLiteral("Mnu_InfCebo"), QStringLiteral("Cebo"), comando(kInfCebo));
    elemento(informes, QStringLiteral("MnuManejo"), QStringLiteral("Manejo"), comando(kInfManejo));
    elemento(informes, QStringLiteral("Mnu_CDemoraPreñez"), QStringLiteral("Causas Demora Preñez"), comando(kInfDemora));
    elemento(informes, QStringLiteral("Mnu_InfEnfermedades"), QStringLiteral("Enfermedades Reproductivas"),
             comando(kInfEnfermedades));
    separador(informes, QStringLiteral("MnuSep3"));
    elemento(informes, QStringLiteral("Mnu_IndicesTecnicos"), QStringLiteral("Indices Técnicos"), comando(kLstIndicesTecnicos));
    elemento(informes, QStringLiteral("Mnu_ResumenIT"), QStringLiteral("Indices Técnicos (Resumen)"), comando(kLstResumenIT));
    elemento(informes, QStringLiteral("Mnu_InfParamTec"), QStringLiteral("Inventario"), comando(kLstParamTec));

    QMenu* herramientas = superior(QStringLiteral("MnuHerramientas"), QStringLiteral("&Herramientas"));
    elemento(herramientas, QStringLiteral("Mnu_BorrarBackup"), QStringLiteral("Historial de Transacciones"), comando(kHistorial));
    elemento(herramientas, QStringLiteral("Mnu_Compactar"), QStringLiteral("Compactar Base de Datos"),
             [this] { Mnu_Compactar_Click(); });

    QMenu* ayuda = superior(QStringLiteral("Mnu_Ayuda"), QStringLiteral("Ay&uda"));
    elemento(ayuda, QStringLiteral("Mnu_Manual"), QStringLiteral("Manual"), [this] { Mnu_Manual_Click(); });
    separador(ayuda, QStringLiteral("Sep"));
    elemento(ayuda, QStringLiteral("Mnu_Acercade"), QStringLiteral("&Acerca de..."), [this] { Mnu_Acercade_Click(); });

    // Added to the menu bar but hidden in alCargar; it is used only as a pop-up through
    // mostrarCausaPrincipal.
    MnuCausaPrincipal = superior(QStringLiteral("MnuCausaPrincipal"), QStringLiteral("CausaPrincipal"));
    // The only way CausaPrincipalElegida becomes 1; mostrarCausaPrincipal reads it after the
    // pop-up closes.
    elemento(MnuCausaPrincipal, QStringLiteral("MnuPpal"), QStringLiteral("Definir como Causa Principal"),
             [] { modulo().enlace.CausaPrincipalElegida = 1; });
}

void Principal::crearBarra() {
    BarraHerr = addToolBar(QStringLiteral("BarraHerr"));
    BarraHerr->setObjectName(QStringLiteral("BarraHerr"));
    BarraHerr->setMovable(false);
    BarraHerr->setIconSize(QSize(24, 24));
    // The button text is trimmed, while the tooltip keeps the leading space. An empty action
    // leaves the button unconnected. Images are numbered apart from positions in botones_.
    const auto boton = [this](int imagen, const QString& consejo, std::function<void()> accion) {
        QAction* a = BarraHerr->addAction(QIcon(imagenesBarra().imagen(imagen)), consejo.trimmed());
        a->setToolTip(consejo);
        if (accion) connect(a, &QAction::triggered, this, [accion = std::move(accion)] { accion(); });
        botones_.push_back(a);
    };
    // With the separators counted, botones_ ends as Salir 1, separator 2, Veterinarios 3, Nucleos
    // 4, Ganaderos 5, separator 6, Vacas 7, Toros 8.
    boton(1, QStringLiteral(" Salir"), [this] { Mnu_Salir_Click(); });
    botones_.push_back(BarraHerr->addSeparator());
    boton(2, QStringLiteral(" Veterinarios"), comando(comandos::kVeterinarios));
    boton(3, QStringLiteral(" Nucleos"), {});  // does nothing
    boton(4, QStringLiteral(" Ganaderos"), comando(comandos::kGanaderos));
    botones_.push_back(BarraHerr->addSeparator());
    boton(5, QStringLiteral(" Vacas"), abrirVacas);
    boton(6, QStringLiteral(" Toros"), comando(comandos::kSementales));
}

void Principal::crearBarraEstado() {
    panel1_ = new QLabel(QStringLiteral(" Modo:"), this);
    panel2_ = new QLabel(this);
    for (QLabel* p : {panel1_, panel2_}) p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel2_->setAlignment(Qt::AlignCenter);
    // Wide enough for a date in the form 00/00/0000 in the label's own font, plus 24 pixels for
    // the sunken frame and margins.
    panel2_->setFixedWidth(panel2_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 24);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    // Stretch 1 lets the mode panel take the free width, while the date panel stays as a permanent
    // widget on the right.
    statusBar()->addWidget(panel1_, 1);
    statusBar()->addPermanentWidget(panel2_);
    ponerFecha();
}

void Principal::ponerFecha() { panel2_->setText(conv::textoFecha(Clock::today())); }

void Principal::alCargar() {
    MnuCausaPrincipal->menuAction()->setVisible(false);
    // The purge runs only on an open connection, with today's date passed in, and an error it
    // throws goes to ui::atrapar.
    if (Conexion().isOpen()) ui::atrapar([] { purgarHistorial(Conexion(), Clock::today()); });
    desactivarTraspaso();
}

// "Traspaso de Ganaderos a" never opens, and neither of its items reaches
// the transfer. Its own menu is disabled as a widget: enabling the main
// window again (the end of the login, a modeless window unloading) then does
// not reach it, and so does not enable its item in "Archivo" either.
void Principal::desactivarTraspaso() {
    // Relies on crearMenus having registered "MnuT"; menu() returns nullptr for an unknown name.
    QAction* traspaso = menu(QStringLiteral("MnuT"));
    traspaso->menu()->setEnabled(false);
    for (QAction* a : traspaso->menu()->actions()) a->setEnabled(false);
    // The submenu widget is disabled first, then its items, then its entry in Archivo.
    traspaso->setEnabled(false);
}

QAction* Principal::menu(const QString& control) const {
    auto it = menus_.find(control);
    return it == menus_.end() ? nullptr : it->second;
}

QAction* Principal::boton(int indice) const {
    // Positions start at 1. For example, boton(3) gives Veterinarios; 0 or anything past the last
    // entry gives nullptr.
    return indice >= 1 && indice <= static_cast<int>(botones_.size()) ? botones_[static_cast<size_t>(indice - 1)] : nullptr;
}

// 1 is the mode panel and 2 the date panel; any other number gives nullptr.
QLabel* Principal::panel(int indice) const { return indice == 1 ? panel1_ : indice == 2 ? panel2_ : nullptr; }

int Principal::mostrarCausaPrincipal(const QPoint& global) {
    // Reset to 0 first, so closing the pop-up without choosing returns 0. exec blocks until the
    // menu closes.
    modulo().enlace.CausaPrincipalElegida = 0;
    MnuCausaPrincipal->exec(global);
    return modulo().enlace.CausaPrincipalElegida;
}

void Principal::Mnu_ControlCli_Click() {
    ui::atrapar([] {
        AreaTrabajo& area = modulo().area;
        // Closed before it is reopened on the new statement.
        area.RsSelector.close();
        area.CadenaSQL = QStringLiteral(
            "SELECT T_Veterinarios.NombreVet, T_Ganaderos.Nombre, T_Ganaderos.Apellidos"
            " FROM T_Ganaderos LEFT JOIN T_Veterinarios ON T_Ganaderos.Id_Veterinario = T_Veterinarios.Id_Veterinario"
            " ORDER BY T_Veterinarios.NombreVet COLLATE ESP, T_Ganaderos.Nombre COLLATE ESP,"
            " T_Ganaderos.Apellidos COLLATE ESP");
        // The statement is kept in the shared CadenaSQL before the selector reader runs it.
        area.RsSelector.open(Conexion(), area.CadenaSQL);
        ControlEquipos& ventana = ui::formulario<ControlEquipos>();
        ventana.enlazar(*area.RsSelector);
        // The grid keeps its own copy of the rows: the reader can go.
        area.RsSelector.close();
        QTableWidget* grid = ventana.GridSelector;
        // The widths are in twips and become pixels through ui::twips.
        const std::pair<const char*, int> columnas[] = {{"Veterinario", 2600}, {"Nombre", 2025}, {"Apellidos", 3000}};
        for (int c = 0; c < 3; ++c) {
            grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(columnas[c].first)));
            grid->setColumnWidth(c, ui::twips(columnas[c].second));
        }
        ui::mostrarModal<ControlEquipos>();
    });
}

void Principal::Mnu_Compactar_Click() {
    ui::informar(QStringLiteral("Proceso de Compactación de Base de Datos\r\n\r\nEsta operación tardará un momento, "
                                "Espere a que finalice"),
                 QStringLiteral("Compactar..."), ui::Icono::Exclamacion);
    // Every shared reader is closed before the compaction starts.
    modulo().area.cerrarTodos();
    try {
        {
            CursorEspera espera;
            mantenimiento::compactar(Conexion(), rutaAplicacion(QStringLiteral("Temp")));
        }
        ui::informar(QStringLiteral("Compactación Finalizada "), QStringLiteral("Información..."), ui::Icono::Informacion);
    } catch (const std::exception& e) {
        // An ErrorApp shows its own number and description; any other std::exception shows
        // kErrorInterno with what(). The user is then asked to leave and try again.
        const auto* app = dynamic_cast<const ErrorApp*>(&e);
        ui::informar(QString::number(app ? app->numero() : errores::kErrorInterno) + QStringLiteral(" ... ") +
                         (app ? app->descripcion() : QString::fromUtf8(e.what())) +
                         QStringLiteral("\r\n\r\nNo es posible Realizar la Compactación, salga del Programa y vuelva a "
                                        "intentarlo"),
                     QStringLiteral("Atención..."), ui::Icono::Exclamacion);
    }
}

void Principal::Mnu_Manual_Click() {
    // False both for a missing file and for a viewer that would not start; the message names the
    // path in native form.
    if (!mantenimiento::abrirManual())
        ui::informar(QStringLiteral("No es posible abrir el documento: ") + QDir::toNativeSeparators(mantenimiento::ficheroManual()) +
                         QStringLiteral("\r\n\r\nCompruebe el funcionamiento de su visor de ficheros PDF"),
                     QStringLiteral("Atención"), ui::Icono::Exclamacion);
}

void Principal::Mnu_Acercade_Click() { ui::mostrarNoModal<Acerca>(); }

void Principal::Mnu_Salir_Click() { programa::terminar(); }

void Principal::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The date is refreshed on every resize, so it stays current if the day changes while the
    // window is open.
    ponerFecha();
}

void Principal::closeEvent(QCloseEvent* e) {
    e->accept();
    // The close is accepted first, then every window is unloaded through programa::terminar.
    programa::terminar();
}

// Every drag is accepted, whatever it carries.
void Principal::dragEnterEvent(QDragEnterEvent* e) { e->acceptProposedAction(); }

void Principal::dropEvent(QDropEvent* e) {
    e->acceptProposedAction();
    // The result of ejecutar is ignored here, so an unavailable command shows no message, unlike
    // in ejecutarComando.
    ui::atrapar([] { comandos::ejecutar(comandos::kColocarCubriciones); });
}
