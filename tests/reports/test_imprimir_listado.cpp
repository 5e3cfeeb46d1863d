/*
 * Tests ImprimirListado, which prints a fixed list, chosen by number, on the ControlInforme it is
 * given. List 1 is the veterinarians list and list 2 the farmers grouped by veterinarian; 0, 3 and
 * 255 only reset the common settings and show nothing. Each test fixes the clock so the printed
 * date is known, empties both owner tables and copies both templates into the test folder's
 * Informes directory. The helpers insert rows, and lineas splits the first page of the last report
 * into lines so they can be compared whole. A failure comes back as one entry in the folder's
 * message log, which the tests read instead of catching an exception.
 */
#include "reports/ComandosInformes.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"
#include "ImpresionQt.h"
#include "CarpetaPrueba.h"
#include "Clock.h"
#include "report/VisorInforme.h"
#include "reports/ImprimirListado.h"
#include "shell/Modulo.h"

#include "Plantillas.h"
#include <gtest/gtest.h>

namespace {

class Listados : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixed so the footer reads 15/03/2026; TearDown releases it so the fixed time does not
        // carry into other tests.
        Clock::fix(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
        base = &carpeta.abrirConexion();
        base->execScript("DELETE FROM T_Veterinarios; DELETE FROM T_Ganaderos;");  // only the rows of each test
        copiarPlantilla("Veterinarios.rpt", carpeta.ruta("Informes"));
        copiarPlantilla("Ganaderos.rpt", carpeta.ruta("Informes"));
    }
    void TearDown() override { Clock::release(); }

    // An empty alta stores NULL rather than an empty string, so the Alta column is filled only
    // when a date is given.
    void veterinario(int id, const QString& nombre, const QString& apellidos, db::Value direccion,
                     const QString& usuario = {}, const QString& alta = {}) {
        base->insert("T_Veterinarios", {{"Id_Veterinario", id}, {"NombreVet", nombre}, {"ApellidosVet", apellidos},
                                        {"Id_Direccion", direccion}, {"Usuario", usuario},
                                        {"FechaAlta", alta.isEmpty() ? db::Value() : db::Value(alta)}});
    }
    void ganadero(int id, const QString& nombre, const QString& apellidos, db::Value veterinario,
                  db::Value direccion = {}, db::Value baja = {}) {
        base->insert("T_Ganaderos", {{"Id_Ganadero", id}, {"Nombre", nombre}, {"Apellidos", apellidos},
                                     {"Id_Veterinario", veterinario}, {"Id_Direccion", direccion}, {"FechaBaja", baja}});
    }
    // Id_GV holds the owner's id: an address shows on a list only when it matches the row that
    // points at it, as address 12 in the first test shows.
    void direccion(int id, int gv, const QString& localidad, db::Value fijo, db::Value movil) {
        base->insert("T_Direcciones", {{"Id_Direccion", id}, {"Id_GV", gv}, {"Localidad", localidad},
                                       {"TelefonoP", fijo}, {"TelefonoM", movil}});
    }
    // Only page 0 is read; each test's data fits on one page, which the footer "Página 1 de 1"
    // checks.
    QStringList lineas() const { return inf.ultimoInforme()->textoPagina(0).split('\n'); }

    CarpetaPrueba carpeta;
    db::Database* base = nullptr;
    informe::ControlInforme inf;
};

}  // namespace

TEST_F(Listados, VeterinariosEnOrdenEspanolConSuDireccion) {
    // Rows sort in Spanish order, with Á together with A and Ñ after N, so they print as Álvaro,
    // Nacho, Ñuño, Zoe and not by id.
    veterinario(1, "Zoe", "Alba", 10, "zalba", "2020-05-01");
    veterinario(2, "Álvaro", "Pérez", 11);
    veterinario(3, "Ñuño", "Gil", db::null);
    veterinario(4, "Nacho", "Ruiz", 12);
    direccion(10, 1, "Oviedo", "985111111", db::null);
    direccion(11, 2, "Gijón", db::null, "600222222");
    direccion(12, 99, "Avilés", "985999999", db::null);  // another owner's address

    ImprimirListado(inf, 1);
    ASSERT_NE(inf.visor(), nullptr);
    // The window title keeps its leading space.
    EXPECT_EQ(inf.visor()->windowTitle(), " Veterinarios");
    EXPECT_EQ(inf.archivoInforme(), carpeta.ruta("Informes/Veterinarios.rpt"));
    // Empty fields are left out of a line, so Nacho's row is only code and name; FechaAlta prints
    // as dd/MM/yyyy.
    EXPECT_EQ(lineas(), QStringList({"Relación de Veterinarios",
                                     "Código | Nombre | D.N.I. | Dirección | C. Postal | Localidad | Teléfono | Móvil | Usuario | Alta",
                                     "2 | Álvaro Pérez | Gijón | 600222222", "4 | Nacho Ruiz", "3 | Ñuño Gil",
                                     "1 | Zoe Alba | Oviedo | 985111111 | zalba | 01/05/2020", "Total de veterinarios: 4",
                                     "Impreso el 15/03/2026  ·  Página 1 de 1"}));
    EXPECT_TRUE(carpeta.mensajes.vistos.empty());
}

TEST_F(Listados, GanaderosAgrupadosPorVeterinario) {
    veterinario(1, "Zoe", "Alba", db::null);
    veterinario(2, "Álvaro", "Pérez", db::null);
    ganadero(5, "Pedro", "Sanz", 1, 20);
    ganadero(6, "Ana", "López", 1, db::null, "2023-12-31");
    ganadero(7, "Luis", "Díaz", 2);
    // A farmer with no veterinarian goes in a group whose header is "Veterinario:" with nothing
    // after it, printed before the named groups.
    ganadero(8, "Eva", "Mora", db::null);
    direccion(20, 5, "Grado", "985000005", "600000005");

    ImprimirListado(inf, 2);
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowTitle(), " Ganaderos");
    // Groups follow the veterinarian's name (Álvaro before Zoe), and rows inside a group follow
    // the farmer's name rather than the id (Ana 6 before Pedro 5); Ana's FechaBaja fills the Baja
    // column.
    EXPECT_EQ(lineas(), QStringList({"Relación de Ganaderos",
                                     "Código | Nombre | Apodo | D.N.I. | Localidad | Teléfono | Móvil | Alta | Baja",
                                     "Veterinario:", "8 | Eva Mora", "Ganaderos de este veterinario: 1",
                                     "Veterinario: Álvaro Pérez", "7 | Luis Díaz", "Ganaderos de este veterinario: 1",
                                     "Veterinario: Zoe Alba", "6 | Ana López | 31/12/2023",
                                     "5 | Pedro Sanz | Grado | 985000005 | 600000005", "Ganaderos de este veterinario: 2",
                                     "Total de ganaderos: 4", "Impreso el 15/03/2026  ·  Página 1 de 1"}));
}

// The columns are wide enough for the values a real row holds: nothing of
// a code, a D.N.I., a telephone, a user name or a date is cut.
TEST_F(Listados, LasColumnasCabenSusValores) {
    // Each value is as long as a real one can be: a five-digit veterinarian code, a six-digit
    // farmer code, a full D.N.I. and nine-digit phones.
    veterinario(88888, "Leopoldo", "Fernández", 30, "veterinario", "2024-12-31");
    base->exec("UPDATE T_Veterinarios SET DNI = '88888888W'");
    base->insert("T_Direcciones", {{"Id_Direccion", 30}, {"Id_GV", 88888}, {"Direccion", "Soto, 52"},
                                   {"Codigo_Postal", "33550"}, {"Localidad", "Cangas de Onís"},
                                   {"TelefonoP", "985888888"}, {"TelefonoM", "688888888"}});
    ganadero(888888, "Francisco", "Cuervo Vallina", 88888, 31, "2024-12-31");
    direccion(31, 888888, "Cangas de Onís", "985888888", "688888888");
    base->exec("UPDATE T_Ganaderos SET DNI = '88888888W', Apodo = 'Casa Manolón', FechaAlta = '2020-02-28'");
    // Both lists print from the same rows; SCOPED_TRACE names the list in a failure message.
    for (int listado : {1, 2}) {
        SCOPED_TRACE(listado);
        ImprimirListado(inf, listado);
        const QString pagina = inf.ultimoInforme()->textoPagina(0);
        // An ellipsis on the page is the mark of a value cut to fit its column.
        EXPECT_FALSE(pagina.contains(QString::fromUtf8("…"))) << pagina.toStdString();
        for (const char* valor : {"88888888W", "985888888", "688888888", "31/12/2024"})
            EXPECT_TRUE(pagina.contains(valor)) << valor;
    }
}

TEST_F(Listados, UnListadoTrasUnInformeConFormulaLaBorraElMismo) {
    veterinario(1, "Zoe", "Alba", db::null);
    // State left by an earlier report: a selection formula on X_Temp, parameter field 0 and
    // setting 115.
    inf.setFormulaSeleccion("{X_Temp.C5} <= '2026'");
    inf.setCampoParametro(0, "Inicio;1/12/23;TRUE");  // left set by the inventory report
    inf.setAjuste(115, true);

    // The list clears the formula and setting 115 and sets 24 to 0, but leaves parameter field 0
    // as it found it.
    ImprimirListado(inf, 1);
    EXPECT_EQ(inf.formulaSeleccion(), "");
    EXPECT_FALSE(inf.ajuste(115).toBool());
    EXPECT_EQ(inf.ajuste(24).toInt(), 0);
    EXPECT_EQ(inf.campoParametro(0), "Inicio;1/12/23;TRUE");
    ASSERT_NE(inf.ultimoInforme(), nullptr);
    // With the formula gone, the one veterinarian row is printed instead of being filtered out.
    EXPECT_EQ(inf.ultimoInforme()->filas().size(), 1u);
    EXPECT_TRUE(carpeta.mensajes.vistos.empty());
}

TEST_F(Listados, OtroNumeroSoloDejaLosAjustesComunes) {
    inf.setFormulaSeleccion("{X_Temp.C5} <= '2026'");
    inf.setAjuste(115, true);
    // Numbers with no list still run the common resets: 125 and 67 come back as true and 2, while
    // 24 is not set at all.
    for (int n : {0, 3, 255}) ImprimirListado(inf, n);
    EXPECT_EQ(inf.visor(), nullptr);
    EXPECT_EQ(inf.ultimoInforme(), nullptr);
    EXPECT_EQ(inf.formulaSeleccion(), "");
    EXPECT_FALSE(inf.ajuste(115).toBool());
    EXPECT_TRUE(inf.ajuste(125).toBool());
    EXPECT_EQ(inf.ajuste(67).toInt(), 2);
    EXPECT_FALSE(inf.ajuste(24).isValid());
    EXPECT_TRUE(carpeta.mensajes.vistos.empty());
}

TEST_F(Listados, UnFalloSeAvisaConIconoCriticoYSinTitulo) {
    // Without its template, the farmer list fails when it loads the report.
    QFile::remove(carpeta.ruta("Informes/Ganaderos.rpt"));
    ImprimirListado(inf, 2);
    EXPECT_EQ(inf.visor(), nullptr);
    ASSERT_EQ(carpeta.mensajes.vistos.size(), 1u);
    const ui::Mensaje& m = carpeta.mensajes.ultimo();
    // The message text starts with the number and is followed by the full path of the missing
    // template.
    EXPECT_EQ(m.texto, "60100 ... No se encuentra el informe: " + carpeta.ruta("Informes/Ganaderos.rpt"));
    EXPECT_EQ(m.titulo, "");
    EXPECT_EQ(m.icono, ui::Icono::Critico);
}

TEST_F(Listados, ElMenuDeInformesImprimeConElControlDeLaVentanaPrincipal) {
    veterinario(5, "Marta", "Iglesias", db::null);
    // Registers the menu commands so that ejecutarComando can find the veterinarians list.
    informes::registrarComandos();
    ejecutarComando(comandos::kListadoVeterinarios);
    Principal& p = ui::formulario<Principal>();
    // The command prints through the main window's own Inf control, not the fixture's.
    EXPECT_EQ(p.Inf.tituloVentana(), " Veterinarios");
    ASSERT_NE(p.Inf.visor(), nullptr);
    // Undoes the registration so it does not carry into later tests.
    comandos::olvidarTodos();
}
