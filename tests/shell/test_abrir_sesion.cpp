#include "CarpetaPrueba.h"
#include "PinturasProgreso.h"
#include "programa/ComandosPrograma.h"
#include "records/farms/Ganaderos.h"
#include "shell/AbrirSesion.h"
#include "shell/Arranque.h"
#include "shell/Ciclo.h"
#include "shell/ClavesOficina.h"
#include "shell/Comandos.h"
#include "shell/FinPrograma.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/ValidacionUsuario.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A started program on a fresh folder: the personal database holds the
// veterinarian "pepe" and the office user "ana" with password "s3cr'eta".
class InicioSesion : public ::testing::Test {
protected:
    void SetUp() override {
        db::Database personal = db::Database::open(c.ruta("Base de Datos/BD_VacunoP.mdb"));
        personal.insert("T_Veterinarios", {{"Id_Veterinario", 2}, {"NombreVet", "Pepe"}, {"Usuario", "pepe"}});
        claves::guardarUsuarioOficina(personal, "ana", "s3cr'eta");
        personal.insert("T_Vacas", {{"Id_Vaca", 10}, {"Id_Ganadero", 3}});
        ASSERT_TRUE(arranque::Main());
        programa::usarSalida([this] { terminado = true; });
    }
    void TearDown() override {
        programa::usarSalida({});
        comandos::olvidarTodos();
    }

    AbrirSesion& intentar(const QString& usuario, const QString& clave) {
        AbrirSesion& w = ui::formulario<AbrirSesion>();
        w.Text1[0]->setText(usuario);
        w.Text1[1]->setText(clave);
        w.AbrirBaseDatos(1);
        return w;
    }
    Principal& principal() { return ui::formulario<Principal>(); }

    CarpetaPrueba c;
    bool terminado = false;
};

}  // namespace

TEST_F(InicioSesion, CasosDeUsuarioYClave) {
    struct Caso {
        const char* usuario; const char* clave; bool aceptado; const char* modo; const char* usuarioSesion;
        const char* panel; bool veterinarios; bool boton4; bool distribucion;
    };
    const Caso casos[] = {
        {"", "", true, "VETERINARIO", "", " Modo: VETERINARIO", true, false, false},
        {"veterinario", "", true, "VETERINARIO", "veterinario", " Modo: veterinario", false, false, false},
        {"PEPE", "", true, "VETERINARIO", "PEPE", " Modo: PEPE", false, false, false},
        {"ana", "s3cr'eta", true, "CENTRAL", "CENTRAL", " Modo: BASE DE DATOS CENTRAL", true, true, true},
        {"ANA", "s3cr'eta", true, "CENTRAL", "CENTRAL", " Modo: BASE DE DATOS CENTRAL", true, true, true},
        {"ana", "", false, "", "", "", true, true, false},          // an office user without password is no vet
        {"pepe", "x", false, "", "", "", true, true, false},        // a vet with a password is looked up in Claves only
        {"", "s3cr'eta", false, "", "", "", true, true, false},
        {"ana", "S3CR'ETA", false, "", "", "", true, true, false},  // passwords are exact
        {"o'brien", "", false, "", "", "", true, true, false},      // a quote is looked up as typed
        {"ana' OR '1'='1", "' OR '1'='1", false, "", "", "", true, true, false},
        {"ana", "' OR '1'='1", false, "", "", "", true, true, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.usuario) + " / " + caso.clave);
        db::Database base = db::Database::open(c.ruta("Base de Datos/BD_VacunoP.mdb"));
        auto e = validacion::ValidarUsuario(base, QString::fromUtf8(caso.usuario), QString::fromUtf8(caso.clave));
        ASSERT_EQ(e.has_value(), caso.aceptado);
        if (!e) continue;
        EXPECT_EQ(e->ModoSesion, QString::fromUtf8(caso.modo));
        EXPECT_EQ(e->UsuarioSesion, QString::fromUtf8(caso.usuarioSesion));
        EXPECT_EQ(e->panelModo, QString::fromUtf8(caso.panel));
        EXPECT_EQ(e->veterinarios, caso.veterinarios);
        EXPECT_EQ(e->boton4, caso.boton4);
        EXPECT_EQ(e->relacionDistribucion, caso.distribucion);
        EXPECT_EQ(e->exportarToros, caso.distribucion);
    }
}

TEST_F(InicioSesion, VeterinarioConNombreAbreLaBasePersonal) {
    c.mensajes.responder(ui::Respuesta::No);
    intentar("pepe", "");
    EXPECT_FALSE(ui::cargado<AbrirSesion>());
    Principal& p = principal();
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(p.isEnabled());
    EXPECT_EQ(p.windowTitle(), "VALDORA.    (3.09)");
    EXPECT_EQ(modulo().sesion.TituloVersion, "VALDORA.    (3.09)");
    EXPECT_EQ(Conexion().path(), c.ruta("Base de Datos/BD_VacunoP.mdb"));
    EXPECT_EQ(db::origenes().fichero("OD_VACUNOC"), c.ruta("Base de Datos/BD_VacunoP.mdb"));
    EXPECT_EQ(modulo().sesion.BaseDatosElegida, 1);
    EXPECT_EQ(modulo().sesion.ModoSesion, "VETERINARIO");
    EXPECT_EQ(modulo().sesion.UsuarioSesion, "pepe");
    EXPECT_EQ(p.panel(1)->text(), " Modo: pepe");
    EXPECT_FALSE(p.menu("Mnu_Veterinarios")->isEnabled());
    EXPECT_FALSE(p.boton(3)->isEnabled());
    EXPECT_FALSE(p.boton(4)->isEnabled());
    EXPECT_FALSE(p.menu("Mnu_ControlCli")->isVisible());
    EXPECT_FALSE(p.menu("Mnu_ExpTD")->isVisible());
    EXPECT_TRUE(p.menu("Mnu_ImpTD")->isVisible());
    for (const char* oculto : {"Mnu_Importar", "Mnu_Exportar", "Mnu_BorrarBackup", "Sep4"})
        EXPECT_FALSE(p.menu(oculto)->isVisible()) << oculto;
    EXPECT_FALSE(p.menu("MnuT2")->isEnabled());
    // The clean-up ran; the question was asked with No as default; No adds nothing.
    EXPECT_TRUE(QDir(c.ruta("Temp")).exists());
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Desea inicializar los Años Naturales ? ");
    EXPECT_EQ(c.mensajes.ultimo().titulo, " Confirme");
    EXPECT_EQ(c.mensajes.ultimo().botonPorDefecto, 1);
    EXPECT_EQ(Conexion().count("SELECT * FROM T_IBRBVD"), 0);
}

// Yes at the question: the progress window says what is done and its bar
// moves on the screen while the rows are added (the test runs no event loop
// of its own), under the hourglass.
TEST_F(InicioSesion, OficinaEInicializacionDeAnios) {
    c.mensajes.responder(ui::Respuesta::Si);
    PinturasProgreso pinturas;
    intentar("ana", "s3cr'eta");
    EXPECT_EQ(modulo().sesion.ModoSesion, "CENTRAL");
    EXPECT_EQ(modulo().sesion.UsuarioSesion, "CENTRAL");
    EXPECT_TRUE(principal().menu("Mnu_ControlCli")->isVisible());
    EXPECT_EQ(Conexion().count("SELECT * FROM T_MAMIVACU WHERE Id_Vaca = 10"), 1);
    EXPECT_FALSE(ui::cargado<Ciclo>());
    EXPECT_TRUE(pinturas.textos.contains("Inicializando Aplicación..."));
    EXPECT_TRUE(pinturas.textos.contains("1 %"));  // the one cow: 0 done shows as 1 %
    EXPECT_TRUE(pinturas.barras.contains(1));
    EXPECT_FALSE(pinturas.sinEspera);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Queued before the year initialisation: the session's end (what the window
// system sends when the desktop session ends), a close request for the login
// window and Esc in its box. None reaches anything while the rows are added
// (nothing closed, hidden or deleted); then they arrive and the program ends
// as a quit ends it.
TEST_F(InicioSesion, LoQueLlegaDuranteLaInicializacionEsperaAQueAcabe) {
    c.mensajes.responder(ui::Respuesta::Si);
    AbrirSesion& w = ui::formulario<AbrirSesion>();
    w.show();
    w.Text1[0]->setText("ana");
    w.Text1[1]->setText("s3cr'eta");
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    QCoreApplication::postEvent(w.windowHandle(), new QCloseEvent);
    QCoreApplication::postEvent(w.Text1[0], new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));

    // What reaches a receiver while the progress window is loaded.
    struct DuranteElTrabajo : QObject {
        QList<QEvent::Type> vistos;
        bool eventFilter(QObject*, QEvent* e) override {
            static const QList<QEvent::Type> tipos = {QEvent::Quit, QEvent::Close, QEvent::KeyPress,
                                                      QEvent::DeferredDelete, QEvent::Hide};
            if (ui::cargado<Ciclo>() && tipos.contains(e->type())) vistos << e->type();
            return false;
        }
    } durante;
    qApp->installEventFilter(&durante);
    w.AbrirBaseDatos(1);
    qApp->removeEventFilter(&durante);

    EXPECT_TRUE(durante.vistos.isEmpty());
    EXPECT_EQ(Conexion().count("SELECT * FROM T_MAMIVACU WHERE Id_Vaca = 10"), 1);
    EXPECT_FALSE(terminado);
    EXPECT_TRUE(principal().isVisible());  // the login went on to the main window
    QCoreApplication::processEvents();
    EXPECT_TRUE(terminado);
    EXPECT_FALSE(ui::cargado<Principal>());
}

// "Traspaso de Ganaderos a" stays greyed whatever enables the main window
// again: the end of the login, a modeless window closing, any later change.
// Neither of its items reaches the transfer, even triggered directly.
TEST_F(InicioSesion, TraspasoDeGanaderosSiempreDesactivado) {
    comandos::olvidarTodos();
    programa::registrarComandos();
    int traspasos = 0;
    for (const QString& n : {comandos::kPasoControlTecnico, comandos::kPasoControlTecnicoPersonal})
        comandos::registrar(n, [&] { ++traspasos; });
    c.mensajes.responder(ui::Respuesta::No);
    intentar("", "");
    Principal& p = principal();
    const auto comprobar = [&](const char* cuando) {
        SCOPED_TRACE(cuando);
        ASSERT_TRUE(p.isEnabled());
        QAction* traspaso = p.menu("MnuT");
        EXPECT_FALSE(traspaso->isEnabled());
        EXPECT_FALSE(traspaso->menu()->isEnabled());
        for (const char* elemento : {"MnuT1", "MnuT2"}) p.menu(elemento)->trigger();
        EXPECT_EQ(traspasos, 0);
    };
    comprobar("tras el inicio de sesión");

    p.menu("Mnu_Ganaderos")->trigger();
    ASSERT_TRUE(ui::cargado<Ganaderos>());
    EXPECT_FALSE(p.isEnabled());
    ui::formulario<Ganaderos>().B_CerrarGeneral->click();
    ASSERT_FALSE(ui::cargado<Ganaderos>());
    comprobar("tras la ventana de ganaderos");

    p.setEnabled(false);
    p.setEnabled(true);
    comprobar("tras otro cambio");
    EXPECT_EQ(c.mensajes.vistos.size(), 1u);  // the login's question only
}

TEST_F(InicioSesion, UnIntentoRechazadoYLuegoUnoBueno) {
    AbrirSesion& w = intentar("nadie", "mala");
    EXPECT_TRUE(ui::cargado<AbrirSesion>());
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Usuario No Autorizado");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Adios");
    EXPECT_EQ(w.Text1[1]->text(), "");
    EXPECT_EQ(w.Text1[0]->text(), "nadie");
    EXPECT_EQ(modulo().sesion.ModoSesion, "");
    EXPECT_FALSE(principal().isVisible());
    EXPECT_FALSE(principal().isEnabled());
    EXPECT_EQ(Conexion().path(), c.ruta("Base de Datos/BD_VacunoP.mdb"));

    c.mensajes.responder(ui::Respuesta::No);
    intentar("", "");
    EXPECT_FALSE(ui::cargado<AbrirSesion>());
    EXPECT_EQ(modulo().sesion.ModoSesion, "VETERINARIO");
    EXPECT_EQ(modulo().sesion.UsuarioSesion, "");
    EXPECT_TRUE(principal().menu("Mnu_Veterinarios")->isEnabled());
}

TEST_F(InicioSesion, SinBasePersonalNoSigueEnOtraBase) {
    QFile::remove(c.ruta("Base de Datos/BD_VacunoP.mdb"));
    AbrirSesion& w = intentar("", "");
    EXPECT_TRUE(ui::cargado<AbrirSesion>());
    EXPECT_EQ(modulo().sesion.ModoSesion, "");
    EXPECT_FALSE(Conexion().isOpen());
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    EXPECT_TRUE(c.mensajes.ultimo().texto.startsWith("No se puede abrir la base de datos personal:"));
    EXPECT_FALSE(QFile::exists(c.ruta("Base de Datos/BD_VacunoP.mdb")));
    EXPECT_EQ(w.Text1[1]->text(), "");
}

// Bad personal databases. One that is not the program's is refused before
// anything runs on it: the window stays open and the file is left as it was.
// One the login accepts but whose year initialisation fails shows the error,
// adds nothing, and the login goes on to the main window.
TEST_F(InicioSesion, BasesPersonalesDefectuosas) {
    const QString personal = c.ruta("Base de Datos/BD_VacunoP.mdb");
    const QByteArray buena = leerFichero(personal);
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        bool aceptada;
        const char* mensaje;
        bool intacta;  // the file is left byte for byte as it was
    };
    const Caso casos[] = {
        {"cero bytes", [&] { escribirFichero(personal, {}); }, false,
         "está vacío: no es una base de datos del programa", true},
        {"texto", [&] { escribirFichero(personal, "usuario;clave\n"); }, false,
         "no es una base de datos del programa", true},
        {"sin tabla", [&] { db::Database::open(personal).exec("DROP TABLE T_Veterinarios"); }, false,
         "no es una base de datos del programa: le falta la tabla T_Veterinarios", true},
        {"solo lectura", [&] { hacerSoloLectura(personal); }, true,
         "8 ... La base de datos es de solo lectura: no se puede modificar", true},
        {"tabla rota", [&] {
             db::Database::open(personal).execScript(
                 "DROP TABLE T_NEOSPIROSIS; CREATE TABLE T_NEOSPIROSIS (Id_Vaca INTEGER, Id_Ganadero INTEGER);");
         }, true, "1 ... La tabla T_NEOSPIROSIS no tiene la columna AñoNat", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ui::descargarTodos();
        QDir(c.ruta("Temp")).removeRecursively();
        escribirFichero(personal, buena);
        caso.preparar();
        ASSERT_TRUE(arranque::Main());
        const QByteArray antes = leerFichero(personal);
        c.mensajes.vistos.clear();
        c.mensajes.responder(ui::Respuesta::Si);
        intentar("", "");
        const QString visto = c.mensajes.vistos.empty() ? QString() : c.mensajes.ultimo().texto;
        EXPECT_TRUE(visto.contains(QString::fromUtf8(caso.mensaje))) << visto.toStdString();
        EXPECT_EQ(ui::cargado<AbrirSesion>(), !caso.aceptada);
        EXPECT_EQ(principal().isVisible(), caso.aceptada);
        EXPECT_FALSE(ui::cargado<Ciclo>());
        if (caso.aceptada) {
            ASSERT_EQ(c.mensajes.vistos.size(), 2u);  // the question, then the error
            EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
            EXPECT_EQ(modulo().sesion.ModoSesion, "VETERINARIO");
            EXPECT_EQ(Conexion().count("SELECT * FROM T_CCNATVACAS"), 0);
        } else {
            ASSERT_EQ(c.mensajes.vistos.size(), 1u);
            EXPECT_TRUE(visto.startsWith("No se puede abrir la base de datos personal:"));
            EXPECT_EQ(ui::formulario<AbrirSesion>().Text1[1]->text(), "");
            EXPECT_EQ(modulo().sesion.ModoSesion, "");
            EXPECT_FALSE(Conexion().isOpen());
            EXPECT_FALSE(QDir(c.ruta()).exists("Temp"));  // the clean-up did not run
        }
        if (caso.intacta) {
            EXPECT_EQ(leerFichero(personal), antes);
        }
    }
}

TEST_F(InicioSesion, EnterEntraYEscTermina) {
    AbrirSesion& w = ui::mostrarNoModal<AbrirSesion>();
    EXPECT_TRUE(w.B_Aceptar[0]->isHidden());
    EXPECT_EQ(w.B_Aceptar[1]->toolTip(), " No es necesario que indique contraseña, déjelo en blanco ");
    EXPECT_EQ(w.Text1[1]->echoMode(), QLineEdit::Password);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(terminado);

    terminado = false;
    AbrirSesion& otra = ui::mostrarNoModal<AbrirSesion>();
    c.mensajes.responder(ui::Respuesta::No);
    QTest::keyClick(otra.Text1[0], Qt::Key_Return);
    EXPECT_FALSE(ui::cargado<AbrirSesion>());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&principal()));  // its F keys work at once
    EXPECT_EQ(modulo().sesion.ModoSesion, "VETERINARIO");
    EXPECT_FALSE(terminado);
}
