/*
 * Login window. alCargar disables the main window, hides the collective button and focuses the
 * user box. Enter or the personal button runs AbrirBaseDatos(1), and Esc or Cancelar ends the
 * program. An attempt registers the data source, closes the open tables and the connection, checks
 * the personal file and reopens it. It then validates the user and stores the session mode and
 * user in the module. On success it cleans up the session, optionally fills the natural years,
 * unloads this window and shows the main one; any refusal clears the password and refocuses the
 * user box.
 */
#include "shell/AbrirSesion.h"

#include "Clock.h"
#include "ErrorApp.h"
#include "db/DataSources.h"
#include "AppSettings.h"
#include "shell/AniosNaturales.h"
#include "shell/Arranque.h"
#include "shell/Ciclo.h"
#include "shell/ComprobarBase.h"
#include "shell/FinPrograma.h"
#include "shell/familias/SeleccionarTexto.h"
#include "shell/LimpiezaSesion.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/ValidacionUsuario.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <cmath>

namespace {
const QString kTituloSesion = QStringLiteral("VALDORA.    (3.09)");
const QString kBasePersonal = arranque::kCarpetaBases + QLatin1Char('/') + arranque::kBasePersonal;
}  // namespace

AbrirSesion::AbrirSesion() {
    setWindowTitle(QStringLiteral(" Inicio de Sesión"));
    auto* rejilla = new QGridLayout(this);
    auto* icono = new QLabel(this);
    icono->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(48, 48));
    rejilla->addWidget(icono, 0, 0, 2, 1);
    const char* etiquetas[] = {"Usuario", "Contraseña"};
    for (int i = 0; i < 2; ++i) {
        rejilla->addWidget(new QLabel(QString::fromUtf8(etiquetas[i]), this), i, 1);
        Text1[static_cast<size_t>(i)] = new QLineEdit(this);
        rejilla->addWidget(Text1[static_cast<size_t>(i)], i, 2);
        auto* caja = Text1[static_cast<size_t>(i)];
        SeleccionarTexto(caja);
    }
    Text1[1]->setEchoMode(QLineEdit::Password);
    B_Aceptar[0] = new QPushButton(QStringLiteral("Control Técnico"), this);
    B_Aceptar[1] = new QPushButton(QStringLiteral("Control Técnico Personal"), this);
    IDF_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    // No button is auto-default, so Enter reaches keyPressEvent instead of clicking whichever
    // button has focus.
    for (QPushButton* b : {B_Aceptar[0], B_Aceptar[1], IDF_Cancelar}) b->setAutoDefault(false);
    rejilla->addWidget(B_Aceptar[0], 2, 1);
    rejilla->addWidget(B_Aceptar[1], 2, 2);
    rejilla->addWidget(IDF_Cancelar, 3, 2);
    // Only the personal button gets a handler. B_Aceptar[0] has none and is hidden on load.
    connect(B_Aceptar[1], &QPushButton::clicked, this, [this] { ui::atrapar([this] { AbrirBaseDatos(1); }); });
    connect(IDF_Cancelar, &QPushButton::clicked, this, [] { programa::terminar(); });
    setTabOrder(Text1[0], Text1[1]);
    resize(420, 200);
}

void AbrirSesion::alCargar() {
    // The main window stays disabled while this window is up. alDescargar re-enables it only if it
    // is still loaded.
    ui::formulario<Principal>().setEnabled(false);
    for (QPushButton* b : {B_Aceptar[0], B_Aceptar[1], IDF_Cancelar}) b->setCursor(Qt::PointingHandCursor);
    B_Aceptar[1]->setToolTip(QStringLiteral(" No es necesario que indique contraseña, déjelo en blanco "));
    B_Aceptar[0]->hide();
    Text1[0]->setFocus();
}

void AbrirSesion::alDescargar() {
    if (ui::cargado<Principal>()) ui::formulario<Principal>().setEnabled(true);
}

// A vertical gradient from white at the top to pure blue at the bottom.
void AbrirSesion::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int alto = height();
    // k spreads 255 steps over the height. At height 200 each row drops by 1.275, so row 0 is
    // (255,255,255) and row 200 is (0,0,255). A zero height gives k = 0 and draws a single white
    // line.
    const double k = alto > 0 ? 255.0 / alto : 0;
    for (int y = 0; y <= alto; ++y) {
        const int tono = 255 - static_cast<int>(std::nearbyint(y * k));
        p.setPen(QColor(tono, tono, 255));
        p.drawLine(0, y, width(), y);
    }
}

void AbrirSesion::keyPressEvent(QKeyEvent* e) {
    // Either Enter key starts a personal-database attempt from any box. All other keys go to
    // QDialog.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        ui::atrapar([this] { AbrirBaseDatos(1); });
        return;
    }
    QDialog::keyPressEvent(e);
}

// Overriding reject makes Esc end the whole program instead of just closing this dialog.
void AbrirSesion::reject() { programa::terminar(); }

void AbrirSesion::AbrirBaseDatos(int Indice) {
    if (Indice != 1) return;  // the collective database button is never shown
    Modulo& m = modulo();
    // The choice and the title are stored in the session before the database is opened.
    m.sesion.BaseDatosElegida = 1;
    Principal& principal = ui::formulario<Principal>();
    principal.setWindowTitle(kTituloSesion);
    m.sesion.TituloVersion = kTituloSesion;
    validacion::prepararParaBasePersonal(principal);

    // The personal database must really be the one opened, and be one of the
    // program's: a failed registration, a file of another kind or a failed
    // opening refuses the attempt, leaves the file as it is and does not go
    // on against the collective database or a closed connection.
    const QString personal = rutaAplicacion(kBasePersonal);
    try {
        // The data source is registered first, so a failure here throws into the catch below
        // before anything has been closed.
        if (!arranque::CrearOrigenDatos(db::origenes(), arranque::kOrigenVacuno, kBasePersonal))
            throw ErrorApp(errores::kOrigenNoCreado, QStringLiteral("Origen de datos No Creado: ") + arranque::kOrigenVacuno);
        // The open tables and the current connection are closed before the file check and the
        // reopening, so nothing still uses the old connection when it is replaced.
        m.area.cerrarTodos();
        m.sesion.Conexion.close();
        comprobar_base::comprobarFichero(personal);
        m.sesion.Conexion = db::abrirOrigen(arranque::kOrigenVacuno, ajustes::claveBaseDatos());
    } catch (const ErrorApp& e) {
        ui::informar(QStringLiteral("No se puede abrir la base de datos personal:\n%1\n\n%2").arg(personal, e.descripcion()),
                     QStringLiteral("Atención"), ui::Icono::Critico);
        Text1[1]->clear();
        Text1[0]->setFocus();
        return;
    }

    // The mode is cleared before validation, so a refused attempt keeps no mode from an earlier
    // try.
    m.sesion.ModoSesion.clear();
    std::optional<validacion::EstadoSesionPrincipal> estado;
    bool errorEnComprobacion = false;
    try {
        estado = validacion::ValidarUsuario(Conexion(), Text1[0]->text(), Text1[1]->text());
    } catch (...) {
        errorEnComprobacion = true;  // a failed check is a refusal without the message
    }
    // A null result means the user was refused. The message appears only when the check itself did
    // not fail.
    if (!estado) {
        if (!errorEnComprobacion)
            ui::informar(QStringLiteral("Usuario No Autorizado"), QStringLiteral("Adios"), ui::Icono::Informacion);
        Text1[1]->clear();
        Text1[0]->setFocus();
        return;
    }
    m.sesion.ModoSesion = estado->ModoSesion;
    m.sesion.UsuarioSesion = estado->UsuarioSesion;
    validacion::aplicarModo(principal, *estado);

    // The clean-up and the optional initialisation run on the new connection before the window
    // swap.
    limpieza::LimpiezaInicioSesion(Conexion(), Indice);
    if (ui::preguntar(QStringLiteral("Desea inicializar los Años Naturales ? "), QStringLiteral(" Confirme"),
                      ui::Botones::SiNo, 1) == ui::Respuesta::Si)
        InicializarAniosNaturales();

    // This window is unloaded before the main one is shown, and its alDescargar re-enables the
    // main window.
    ui::descargar<AbrirSesion>();
    ui::mostrarNoModal<Principal>();  // shown and given the keyboard: its F keys work at once
}

void AbrirSesion::InicializarAniosNaturales() {
    // On a failure nothing was added (one transaction): the progress window
    // goes, the error is shown and the login goes on.
    try {
        CicloMostrado avance(QStringLiteral("Inicializando Aplicación..."));
        // The callback forwards each step to the progress bar as done out of total. Only
        // std::exception is caught.
        anios_naturales::InicializarAniosNaturales(Conexion(), Clock::today().year(),
                                                   [&](int hecho, int total) { avance.ciclo.SetPBar(hecho, total); });
    } catch (const std::exception& e) {
        ui::MostrarError(e);
    }
}
