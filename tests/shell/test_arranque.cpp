/*
 * Tests how arranque::Main starts the program. On a first run it moves the loose database files
 * into "Base de Datos" and the .rpt reports into "Informes". It points the data sources
 * OD_VACUNOC, OD_TAVR and OD_TOROS at their files and opens the collective base. On each failure
 * it shows one message, opens nothing and returns false. OrigenesEnMemoria takes the place of the
 * source registry, so a test can read what Main registered or make one registration fail.
 * CarpetaPrueba supplies the folder and records every message shown.
 */
#include "CarpetaPrueba.h"
#include "EscritorBases.h"
#include "shell/AbrirSesion.h"
#include "shell/Arranque.h"
#include "shell/Modulo.h"
#include "shell/Presentacion.h"
#include "AppSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Data sources kept in memory; one name can be made to fail.
struct OrigenesEnMemoria : db::RegistroOrigenes {
    // Maps each source name to its file. fallar names the one source whose creation is refused.
    std::map<QString, QString> ficheros;
    QString fallar;
    bool crearOrigenDatos(const QString& nombre, const QString& fichero) override {
        // A refused name is not recorded and returns false, which is how a test makes Main stop at
        // that source.
        if (nombre == fallar) return false;
        ficheros[nombre] = fichero;
        return true;
    }
    QString fichero(const QString& nombre) const override {
        auto it = ficheros.find(nombre);
        // An unknown name gives an empty QString.
        return it == ficheros.end() ? QString() : it->second;
    }
};

// Creates or truncates an empty file. A failed ASSERT here returns only from this helper, not from
// the calling test.
void tocar(const QString& ruta) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// The three database files lying beside the program, as on a first run.
void basesSueltas(CarpetaPrueba& c, QStringList cuales = {"BD_VacunoC.mdb", "BD_VacunoP.mdb", "Toros.mdb"}) {
    // Builds just the named files from the schema folder at the root of the test folder, not
    // inside "Base de Datos", the way they lie before the first run.
    for (const auto& f : escritor::ficherosAplicacion(carpetaEsquema()))
        if (cuales.contains(f.nombre)) escritor::crearBase(c.ruta(f.nombre), f);
}

}  // namespace

TEST(Arranque, PrimeraEjecucionOrdenaLaCarpetaYAbreLaColectiva) {
    CarpetaPrueba c(CarpetaPrueba::Contenido::Vacia);
    basesSueltas(c);
    tocar(c.ruta("Veterinarios.rpt"));
    tocar(c.ruta("Ganaderos.rpt"));
    tocar(c.ruta("notas.txt"));
    OrigenesEnMemoria origenes;

    ASSERT_TRUE(arranque::Main(origenes));
    EXPECT_TRUE(c.mensajes.vistos.empty());
    for (const char* f : {"Base de Datos/BD_VacunoC.mdb", "Base de Datos/BD_VacunoP.mdb", "Base de Datos/Toros.mdb",
                          "Informes/Veterinarios.rpt", "Informes/Ganaderos.rpt", "notas.txt"})
        EXPECT_TRUE(QFileInfo::exists(c.ruta(f))) << f;
    // The databases are moved rather than copied, so none is left at the root; notas.txt, not
    // being a report, stays there.
    EXPECT_FALSE(QFileInfo::exists(c.ruta("BD_VacunoC.mdb")));
    EXPECT_EQ(origenes.fichero("OD_VACUNOC"), c.ruta("Base de Datos/BD_VacunoC.mdb"));
    // OD_TAVR shares the collective file with OD_VACUNOC.
    EXPECT_EQ(origenes.fichero("OD_TAVR"), c.ruta("Base de Datos/BD_VacunoC.mdb"));
    EXPECT_EQ(origenes.fichero("OD_TOROS"), c.ruta("Base de Datos/Toros.mdb"));
    EXPECT_TRUE(Conexion().isOpen());
    EXPECT_EQ(Conexion().path(), c.ruta("Base de Datos/BD_VacunoC.mdb"));
    EXPECT_EQ(modulo().sesion.TituloVersion, "Valdora (3.09)");
    EXPECT_EQ(modulo().sesion.ModoSesion, "");
    EXPECT_EQ(modulo().sesion.UsuarioSesion, "");
}

TEST(Arranque, PrimeraEjecucionSinLaBasePersonalNoHaceNada) {
    CarpetaPrueba c(CarpetaPrueba::Contenido::Vacia);
    basesSueltas(c, {"BD_VacunoC.mdb", "Toros.mdb"});
    OrigenesEnMemoria origenes;

    // Main checks for the personal base before changing anything: no folder is made, the
    // collective file stays at the root and no source is registered.
    EXPECT_FALSE(arranque::Main(origenes));
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    EXPECT_EQ(c.mensajes.ultimo().texto, "No es posible continuar no se encuentra el fichero: " + c.ruta("BD_VacunoP.mdb"));
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    EXPECT_FALSE(QFileInfo::exists(c.ruta("Base de Datos")));
    EXPECT_TRUE(QFileInfo::exists(c.ruta("BD_VacunoC.mdb")));
    EXPECT_TRUE(origenes.ficheros.empty());
}

TEST(Arranque, InformesYaPresenteNoSeToca) {
    CarpetaPrueba c;
    // With the folders already laid out, a report at the root is not moved into Informes.
    tocar(c.ruta("Vacas.rpt"));
    OrigenesEnMemoria origenes;
    ASSERT_TRUE(arranque::Main(origenes));
    EXPECT_TRUE(QFileInfo::exists(c.ruta("Vacas.rpt")));
    EXPECT_FALSE(QFileInfo::exists(c.ruta("Informes/Vacas.rpt")));
}

TEST(Arranque, CadaInicioDevuelveLosOrigenesASusFicheros) {
    CarpetaPrueba c;
    OrigenesEnMemoria origenes;
    // Main must point OD_VACUNOC back at the collective base whatever file it was left pointing
    // at.
    origenes.ficheros["OD_VACUNOC"] = c.ruta("Base de Datos/BD_VacunoP.mdb");  // left by an earlier login
    ASSERT_TRUE(arranque::Main(origenes));
    EXPECT_EQ(Conexion().path(), c.ruta("Base de Datos/BD_VacunoC.mdb"));
}

TEST(Arranque, OrigenNoCreadoMuestraElErrorInesperado) {
    CarpetaPrueba c;
    OrigenesEnMemoria origenes;
    // Failing the second source gives the unexpected-error message, error code 60010 naming the
    // source, with nothing opened.
    origenes.fallar = "OD_TAVR";
    EXPECT_FALSE(arranque::Main(origenes));
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    const auto& m = c.mensajes.ultimo();
    EXPECT_EQ(m.titulo, " Error inesperado");
    EXPECT_EQ(m.icono, ui::Icono::Exclamacion);
    EXPECT_EQ(m.texto, "Se ha producido un error inesperado. Consulte al administrador de la aplicación\r" + QString(124, '-') +
                           "\rCódigo de error: 60010\rDescripción: Origen de datos No Creado: OD_TAVR");
    EXPECT_FALSE(Conexion().isOpen());
}

TEST(Arranque, SinBaseColectivaEsUnErrorDeAcceso) {
    CarpetaPrueba c;
    // A missing collective base shows as an access error, and the failed open must not leave a new
    // empty file behind.
    QFile::remove(c.ruta("Base de Datos/BD_VacunoC.mdb"));
    OrigenesEnMemoria origenes;
    EXPECT_FALSE(arranque::Main(origenes));
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    EXPECT_EQ(c.mensajes.ultimo().texto, "El origen ODBC o la clave de acceso a la Base de datos es incorrecta");
    EXPECT_EQ(c.mensajes.ultimo().titulo, " Error de acceso");
    EXPECT_FALSE(QFileInfo::exists(c.ruta("Base de Datos/BD_VacunoC.mdb")));  // nothing created
}

TEST(Arranque, LosOrigenesSeGuardanEnLosAjustesSinClave) {
    CarpetaPrueba c;
    ASSERT_TRUE(arranque::Main());
    EXPECT_EQ(db::origenes().fichero("OD_TOROS"), c.ruta("Base de Datos/Toros.mdb"));
    auto s = ajustes::abrir();
    QFile f(s->fileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // With the default registry the sources are kept in the application settings; the raw file is
    // searched for the access key text to prove it is not saved there.
    EXPECT_FALSE(f.readAll().contains("rw7kpa"));
}

TEST(Arranque, LaPresentacionAbreElInicioDeSesion) {
    CarpetaPrueba c;
    ASSERT_TRUE(arranque::Main());
    Presentacion& p = ui::mostrarNoModal<Presentacion>();
    EXPECT_EQ(p.EtVersion->text(), "Valdora (3.09)");
    EXPECT_TRUE(p.Reloj.isActive());
    EXPECT_EQ(p.Reloj.interval(), 5000);
    // Calling the timer slot directly runs what the 5000 ms timeout does without waiting for it.
    p.Reloj_Timer();
    EXPECT_FALSE(ui::cargado<Presentacion>());
    ASSERT_TRUE(ui::cargado<AbrirSesion>());
    EXPECT_TRUE(ui::formulario<AbrirSesion>().isVisible());
    EXPECT_EQ(ui::formulario<AbrirSesion>().windowTitle(), " Inicio de Sesión");
}
