/*
 * Tests the veterinarian record window and its helpers through the widgets a user would touch.
 * Every fixture test starts from the same conditions: a fixed clock, a fresh connection to the
 * personal database, and a session user name. Each test opens the shared `Veterinarios` form,
 * types into its `CT_Estandar` boxes and clicks its buttons. It then checks the messages the test
 * folder recorded, the button state and the rows written to `T_Veterinarios` and `T_Direcciones`.
 * The free test checks the user-name rule, and the last tests check the menu commands and the
 * selector reached from the search icon.
 */
#include "BotonesFicha.h"
#include "CarpetaPrueba.h"
#include "RespuestaSelector.h"
#include "Clock.h"
#include "ImpresionQt.h"
#include "records/veterinarians_bulls/ComandosVeterinariosToros.h"
#include "records/veterinarians_bulls/Veterinario.h"
#include "records/veterinarians_bulls/Veterinarios.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/UsuarioFichero.h"
#include "shell/familias/EstadoFicha.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/IconoBusDato.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A personal database (the association's row, code 1) and the veterinarian
// window open on it on 5 March 2024, after a login with a user name.
class VeterinariosPrueba : public ::testing::Test {
protected:
    // The fixed clock is what makes the new record's registration date come out as 05/03/2024 in
    // the add tests.
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        // Each test gets its own connection from the test folder, so rows a test writes do not
        // reach the next one.
        c.abrirConexion(QStringLiteral("Base de Datos/BD_VacunoP.mdb"));
        // A non-empty session user keeps the anonymous-mode limit out of the way. Only an empty
        // name is limited, as the limit test shows by clearing it before opening the window.
        modulo().sesion.UsuarioSesion = QStringLiteral("CENTRAL");
    }
    void TearDown() override { Clock::release(); }

    // `ui::formulario` hands back the one form of this type, so a second call returns the same
    // window until `ui::descargar` unloads it.
    Veterinarios& abrir() {
        Veterinarios& w = ui::formulario<Veterinarios>();
        w.show();
        return w;
    }
    // Reads which buttons from `B_Eliminar` to `B_Cerrar` are enabled, for comparison with
    // `kSinRegistro`, `kEditando` and `kMostrado`.
    static EstadoBotones botones(const Veterinarios& w) {
        return botonesActivos(w, w.B_Eliminar, w.B_Cerrar);
    }
    // Box 0 holds the code; pressing Return in it is what loads the veterinarian with that code.
    static void cargar(Veterinarios& w, const QString& codigo) {
        w.CT_Estandar[0]->setText(codigo);
        QTest::keyClick(w.CT_Estandar[0], Qt::Key_Return);
    }
    // A new veterinarian typed in and saved.
    void anadir(Veterinarios& w, const QString& nombre, const QString& usuario, const QString& localidad = {}) {
        // Box 2 is the name, box 14 the login user and box 7 the locality. Leaving the locality
        // empty saves the veterinarian without an address row.
        w.B_Anadir->click();
        w.CT_Estandar[2]->setText(nombre);
        w.CT_Estandar[14]->setText(usuario);
        w.CT_Estandar[7]->setText(localidad);
        w.B_Guardar->click();
    }
    // Counts the rows a query returns, so a test can check that a row exists (1) or is absent (0).
    static int filas(const char* sql) { return static_cast<int>(Conexion().count(QString::fromUtf8(sql))); }

    CarpetaPrueba c;
};

}  // namespace

// Accepted names may hold accents, spaces, a single dot, an underscore or a dash. An empty string
// from `problemaUsuario` means no problem.
TEST(Veterinario, UsuarioQueNombraUnFichero) {
    for (const char* bueno : {"lgarcia", "L.García", "vet 2", "ana_b-3", "Ñuño"})
        EXPECT_EQ(problemaUsuario(QString::fromUtf8(bueno)), "") << bueno;
    // Refused: path separators, any run of two dots even inside a name, a drive or stream colon,
    // wildcards, quotes, angle brackets, a pipe and a lone dot. Each refusal message starts with
    // "El Usuario: " followed by the name as given.
    for (const char* malo : {"a/b", "..", "../otro", "x..y", "c:\\vet", "vet:1", "a*", "¿qué?", "\"x\"", "<a>", "a|b",
                             "."}) {
        const QString m = problemaUsuario(QString::fromUtf8(malo));
        EXPECT_TRUE(m.startsWith(QStringLiteral("El Usuario: ") + QString::fromUtf8(malo))) << malo;
    }
    EXPECT_NE(problemaUsuario(QStringLiteral("a\tb")), "");  // control characters too
}

TEST_F(VeterinariosPrueba, LimiteDelModoVeterinarioAnonimo) {
    // Rows already there: the association's alone, then one, then two veterinarians besides it.
    struct Caso { int mas; bool limitado; };
    // With no extra rows the anonymous login is not limited; with one or two veterinarians besides
    // the association's row it already is. Each pass first deletes every row above code 1, so the
    // cases do not add up.
    for (const Caso caso : {Caso{0, false}, Caso{1, true}, Caso{2, true}}) {
        Conexion().exec("DELETE FROM T_Veterinarios WHERE Id_Veterinario > 1");
        for (int i = 0; i < caso.mas; ++i)
            Conexion().insert("T_Veterinarios", {{"Id_Veterinario", 10 + i}, {"NombreVet", "V"}, {"Usuario", "v"}});
        EXPECT_EQ(veterinario::limiteAlcanzado(""), caso.limitado) << caso.mas;
        EXPECT_FALSE(veterinario::limiteAlcanzado("lgarcia")) << caso.mas;  // a login with a name has no limit
    }

    // In the window: refused before anything changes.
    modulo().sesion.UsuarioSesion.clear();
    Veterinarios& w = abrir();
    w.B_Anadir->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Recuerde que en Modo: VETERINARIO, sólo puede disponer de 2 Veterinarios");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Exclamacion);
    // After the refusal the window stays without a record and no code is proposed.
    EXPECT_EQ(botones(w), kSinRegistro);
    EXPECT_EQ(w.CT_Estandar[0]->text(), "");
}

TEST_F(VeterinariosPrueba, AnadirGuardarYCargar) {
    Veterinarios& w = abrir();
    EXPECT_EQ(w.windowTitle(), " Veterinarios");
    EXPECT_EQ(botones(w), kSinRegistro);
    w.B_Anadir->click();
    EXPECT_EQ(botones(w), kEditando);
    // The code proposed for a new record is 2 here because only the association's row, code 1,
    // exists.
    EXPECT_EQ(w.CT_Estandar[0]->text(), "2");  // after the association's row
    EXPECT_EQ(w.CT_Estandar[12]->text(), "05/03/2024");  // the form it shows once saved
    w.CT_Estandar[1]->setText("12345678Z");
    w.CT_Estandar[2]->setText("Lucía");
    // The apostrophe in the surname must reach the database intact, as the check on `ApellidosVet`
    // below shows.
    w.CT_Estandar[17]->setText("O'Donnell García");
    w.CT_Estandar[4]->setText("C/ Mayor 1");
    w.CT_Estandar[7]->setText("Cangas");
    w.CT_Estandar[13]->setText("985000000");
    w.CT_Estandar[14]->setText("lucia");
    w.B_Guardar->click();
    // A clean save shows no message at all and leaves the window showing the saved record, with
    // code 2 as the current key.
    EXPECT_TRUE(c.mensajes.vistos.empty());
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_EQ(w.ficha->ModoEdicion, 0);
    EXPECT_EQ(w.ficha->ClaveActual, 2);

    const auto v = Conexion().queryRow("SELECT * FROM T_Veterinarios WHERE Id_Veterinario = 2");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->text("ApellidosVet"), "O'Donnell García");
    // The date is stored as ISO text although the box shows dd/mm/yyyy.
    EXPECT_EQ(v->text("FechaAlta"), "2024-03-05");
    // Box 18 (`Concejo`) was left empty, so the column stays Null rather than an empty string.
    EXPECT_TRUE(v->isNull("Concejo"));
    EXPECT_EQ(v->text("Id_Direccion"), "1");
    // The address row is keyed by its own id and by `Id_GV`, the veterinarian's code. Its id is
    // what `Id_Direccion` in the veterinarian's row points to.
    const auto d = Conexion().queryRow("SELECT * FROM T_Direcciones WHERE Id_Direccion = 1 AND Id_GV = 2");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->text("Localidad"), "Cangas");
    EXPECT_EQ(d->text("FAX"), "985000000");
    EXPECT_TRUE(d->isNull("Provincia"));

    // Loaded again by its code: every box as stored.
    w.CT_Estandar[0]->setText("");
    ui::descargar<Veterinarios>();
    Veterinarios& n = abrir();
    EXPECT_EQ(n.CT_Estandar[2]->text(), "");  // a new opening holds nothing
    cargar(n, "2");
    EXPECT_EQ(n.CT_Estandar[17]->text(), "O'Donnell García");
    EXPECT_EQ(n.CT_Estandar[12]->text(), "05/03/2024");
    EXPECT_EQ(n.CT_Estandar[7]->text(), "Cangas");
    EXPECT_EQ(n.CT_Estandar[13]->text(), "985000000");
    EXPECT_EQ(botones(n), kMostrado);

    // A code no veterinarian has: the message, and the code shown before comes back.
    cargar(n, "77");
    EXPECT_EQ(c.mensajes.ultimo().texto, "No Encuentro el Codigo: 77");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
    EXPECT_EQ(n.CT_Estandar[0]->text(), "2");
    EXPECT_EQ(n.CT_Estandar[2]->text(), "Lucía");
}

TEST_F(VeterinariosPrueba, ModificarFechaYDireccion) {
    Veterinarios& w = abrir();
    anadir(w, "Pablo", "pablo", "Tineo");
    ASSERT_EQ(w.ficha->ClaveActual, 2);

    // A date EsFecha refuses is refused before anything is written.
    QTest::keyClicks(w.CT_Estandar[12], "x");
    EXPECT_EQ(botones(w), kEditando);
    // 31 February is not a date, so the save stops with the date message. It stops before the
    // `Concejo` typed in box 18 is written, as the Null check that follows proves.
    w.CT_Estandar[12]->setText("31/02/04");
    w.CT_Estandar[7]->clear();
    w.CT_Estandar[18]->setText("Tineo");
    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "La fecha no es correcta, dd/mm/aa");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_TRUE(Conexion().scalar("SELECT Concejo FROM T_Veterinarios WHERE Id_Veterinario = 2").isNull());
    // An emptied date keeps the stored one, and so does an emptied address.
    w.CT_Estandar[12]->clear();
    w.B_Guardar->click();
    EXPECT_EQ(Conexion().scalar("SELECT FechaAlta FROM T_Veterinarios WHERE Id_Veterinario = 2").toText(), "2024-03-05");
    EXPECT_EQ(Conexion().scalar("SELECT Concejo FROM T_Veterinarios WHERE Id_Veterinario = 2").toText(), "Tineo");
    EXPECT_EQ(w.CT_Estandar[7]->text(), "Tineo");
    EXPECT_EQ(w.CT_Estandar[12]->text(), "05/03/2024");

    // A new veterinarian with a FAX alone has no address; without a date, no date.
    w.B_Anadir->click();
    w.CT_Estandar[2]->setText("Rosa");
    w.CT_Estandar[14]->setText("pablo");  // two veterinarians may share a login name
    w.CT_Estandar[13]->setText("985111111");
    // With an invalid date the new veterinarian is not created at all (no row 3). Clearing the
    // date and saving again creates it with a Null date.
    w.CT_Estandar[12]->setText("31/02/04");
    w.B_Guardar->click();
    EXPECT_EQ(filas("SELECT 1 FROM T_Veterinarios WHERE Id_Veterinario = 3"), 0);
    w.CT_Estandar[12]->clear();
    w.B_Guardar->click();
    const auto r = Conexion().queryRow("SELECT FechaAlta, Id_Direccion FROM T_Veterinarios WHERE Id_Veterinario = 3");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isNull(0));
    EXPECT_TRUE(r->isNull(1));
    EXPECT_EQ(filas("SELECT 1 FROM T_Direcciones WHERE Id_GV = 3"), 0);

    // Changing the code while modifying: refused, the kept code comes back and the save goes on.
    w.CT_Estandar[0]->setText("9");
    QTest::keyClicks(w.CT_Estandar[1], "1");
    EXPECT_EQ(c.mensajes.ultimo().texto, "El Código no se puede cambiar");
    EXPECT_EQ(w.CT_Estandar[0]->text(), "3");
    // Even with the code box altered again at the moment of saving, the save goes to the current
    // key 3, and no row 9 appears.
    w.CT_Estandar[0]->setText("9");
    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Informacion);
    EXPECT_EQ(Conexion().scalar("SELECT DNI FROM T_Veterinarios WHERE Id_Veterinario = 3").toText(), "1");
    EXPECT_EQ(filas("SELECT 1 FROM T_Veterinarios WHERE Id_Veterinario = 9"), 0);
}

TEST_F(VeterinariosPrueba, ComprobacionesDelGuardado) {
    // A `Claves` row at level CENTRAL with user "Oficina" is what makes the login "oficina" count
    // as taken. The case differs, so the check ignores case.
    Conexion().insert("Claves", {{"Nivel", "CENTRAL"}, {"Usuario", "Oficina"}, {"Clave", "x"}});
    Veterinarios& w = abrir();
    w.B_Anadir->click();
    struct Caso { const char* codigo; const char* nombre; const char* usuario; const char* texto; const char* titulo; int foco; };
    // Each case is the code, name and user typed, then the start of the message, its title and the
    // box expected to hold the focus (-1: not checked).
    const Caso casos[] = {
        {"0", "Ana", "ana", "El Código no puede ser '0'", "Atención", -1},
        {"", "Ana", "ana", "Debe incluir como mínimo el Código y el Nombre", "", 0},
        {"2", "", "ana", "Debe incluir como mínimo el Código y el Nombre", "", 0},
        {"2", "Ana", "", "Debe Indicar el Nombre Usuario para Iniciar la Sesión", "Atención", 14},
        {"2", "Ana", "oficina", "El Usuario: oficina y aestá siendo utilizado, cambielo por otro.", "Atención", 14},
        {"2", "Ana", "ana/../x", "El Usuario: ana/../x no es válido.", "Atención", 14},
        {"2", "Ana", "ORBENA\\", "El Usuario: ORBENA\\ no es válido.", "Atención", 14},
        {"1", "Ana", "ana", "Codigo no Valido, Cambielo por Otro", "", 0},  // the association's code
    };
    // The cases run one after another in the same add, so each one checks that a refused save
    // leaves the add open with what was typed.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        w.CT_Estandar[0]->setText(QString::fromUtf8(caso.codigo));
        w.CT_Estandar[2]->setText(QString::fromUtf8(caso.nombre));
        w.CT_Estandar[14]->setText(QString::fromUtf8(caso.usuario));
        const auto vistos = c.mensajes.vistos.size();
        w.B_Guardar->click();
        // Exactly one message per refused save, so no case shows two messages or none.
        ASSERT_EQ(c.mensajes.vistos.size(), vistos + 1);
        EXPECT_TRUE(c.mensajes.ultimo().texto.startsWith(QString::fromUtf8(caso.texto)));
        EXPECT_EQ(c.mensajes.ultimo().titulo, QString::fromUtf8(caso.titulo));
        if (caso.foco >= 0) {
            EXPECT_EQ(w.focusWidget(), w.CT_Estandar[caso.foco]);
        }
        EXPECT_EQ(botones(w), kEditando);  // still adding, with what was typed
        EXPECT_EQ(w.CT_Estandar[2]->text(), QString::fromUtf8(caso.nombre));
    }
    // The last case, the association's code 1, is refused with the critical icon.
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    // None of the refused saves wrote a row; only the association's row remains, with its name
    // unchanged.
    EXPECT_EQ(filas("SELECT 1 FROM T_Veterinarios"), 1);
    EXPECT_EQ(Conexion().scalar("SELECT NombreVet FROM T_Veterinarios WHERE Id_Veterinario = 1").toText(), "ORBENA");
}

TEST_F(VeterinariosPrueba, GuardadoFallidoNoDejaMedioRegistro) {
    // Writing the address fails after the veterinarian's row was written.
    Conexion().exec("CREATE TRIGGER falla BEFORE INSERT ON T_Direcciones BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    Veterinarios& w = abrir();
    w.B_Anadir->click();
    w.CT_Estandar[2]->setText("Marta");
    w.CT_Estandar[14]->setText("marta");
    w.CT_Estandar[7]->setText("Grado");
    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("disco lleno"));
    // The veterinarian's row written before the failure is gone too, and the window is still
    // editing with the typed data.
    EXPECT_EQ(filas("SELECT 1 FROM T_Veterinarios WHERE Id_Veterinario = 2"), 0);
    EXPECT_EQ(botones(w), kEditando);

    // Once the fault is gone the same save goes through, not refused as an existing code.
    Conexion().exec("DROP TRIGGER falla");
    // The same form is saved again unchanged. Code 2 is accepted because the failed attempt left
    // no row with that code.
    w.B_Guardar->click();
    EXPECT_EQ(w.ficha->ClaveActual, 2);
    EXPECT_EQ(filas("SELECT 1 FROM T_Direcciones WHERE Id_GV = 2"), 1);
}

TEST_F(VeterinariosPrueba, EliminarYCancelar) {
    Veterinarios& w = abrir();
    anadir(w, "Pablo", "pablo", "Tineo");
    anadir(w, "Rosa", "rosa");
    cargar(w, "2");

    // The next confirmation is answered No, so the delete must leave row 2 in place.
    c.mensajes.responder(ui::Respuesta::No);
    w.B_Eliminar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Desea Eliminar ? ");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Confirme Eliminar");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    EXPECT_EQ(c.mensajes.ultimo().botones, ui::Botones::SiNo);
    EXPECT_EQ(filas("SELECT 1 FROM T_Veterinarios WHERE Id_Veterinario = 2"), 1);

    // The veterinarian shown goes, not the code typed into the box since.
    w.CT_Estandar[0]->setText("3");
    c.mensajes.responder(ui::Respuesta::Si);
    w.B_Eliminar->click();
    EXPECT_EQ(filas("SELECT 1 FROM T_Veterinarios WHERE Id_Veterinario = 2"), 0);
    EXPECT_EQ(filas("SELECT 1 FROM T_Veterinarios WHERE Id_Veterinario = 3"), 1);
    // Deleting the veterinarian does not delete its address row.
    EXPECT_EQ(filas("SELECT 1 FROM T_Direcciones WHERE Id_GV = 2"), 1);  // the address row stays
    EXPECT_EQ(botones(w), kSinRegistro);
    EXPECT_EQ(w.CT_Estandar[2]->text(), "");

    // Cancelling an add after the delete asks for no veterinarian that is gone.
    const auto vistos = c.mensajes.vistos.size();
    w.B_Anadir->click();
    w.B_Cancelar->click();
    EXPECT_EQ(c.mensajes.vistos.size(), vistos);
    EXPECT_EQ(botones(w), kSinRegistro);
    EXPECT_EQ(w.CT_Estandar[0]->text(), "");

    // Cancelling a modification shows the stored veterinarian again.
    cargar(w, "3");
    QTest::keyClicks(w.CT_Estandar[2], "X");
    w.B_Cancelar->click();
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rosa");
    EXPECT_EQ(botones(w), kMostrado);
}

TEST_F(VeterinariosPrueba, MenuYBotonAbrenLasVentanas) {
    // All registered commands are dropped before and after, so only the commands of this module
    // take part and none leak into other tests.
    comandos::olvidarTodos();
    veterinarios_toros::registrarComandos();
    QStringList abiertas;
    // The modal executor is replaced by one that only records each window's title and returns 0,
    // so no window really runs modally. Passing an empty function afterwards restores the default.
    ui::usarEjecutorModal([&](QWidget& w) {
        abiertas << w.windowTitle();
        return 0;
    });
    Principal& p = ui::formulario<Principal>();
    // The menu entry and toolbar button 3 both open the veterinarians window; `Mnu_Sementales` and
    // button 8 both open the bulls window.
    p.menu("Mnu_Veterinarios")->trigger();
    p.boton(3)->trigger();
    p.menu("Mnu_Sementales")->trigger();
    p.boton(8)->trigger();
    ui::usarEjecutorModal({});
    comandos::olvidarTodos();
    EXPECT_EQ(abiertas, (QStringList{" Veterinarios", " Veterinarios", " Toros", " Toros"}));
    EXPECT_EQ(p.menu("Mnu_Sementales")->shortcut(), QKeySequence(Qt::Key_F8));
}

TEST_F(VeterinariosPrueba, BusquedaDeVeterinarios) {
    Veterinarios& w = abrir();
    anadir(w, "Pablo", "pablo", "Tineo");
    anadir(w, "Rosa", "rosa");
    {
        // The selector is answered with row 0 and code "2". `RespuestaSelector` records the title,
        // the listed values and how many times the selector was shown.
        RespuestaSelector r(0, "2");
        QTest::mouseClick(w.Icono, Qt::LeftButton);
        EXPECT_EQ(r.titulo, " Selector de Veterinarios");
        // Three values: the association's row and both new veterinarians, the second one saved
        // without an address.
        EXPECT_EQ(r.valores.size(), 3);  // every veterinarian, without address too
    }
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Pablo");
    EXPECT_EQ(w.ficha->ClaveActual, 2);

    // Esc leaves the window as it was.
    {
        // An empty answer stands for Esc: the selector is shown once and the window is left as it
        // was.
        RespuestaSelector r(0, "");
        QTest::mouseClick(w.Icono, Qt::LeftButton);
        EXPECT_EQ(r.veces, 1);
    }
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Pablo");
    EXPECT_EQ(botones(w), kMostrado);

    // A pick during an add shows the veterinarian chosen in place of what was typed.
    w.B_Anadir->click();
    w.CT_Estandar[2]->setText("A medias");
    {
        RespuestaSelector r(0, "3");
        QTest::mouseClick(w.Icono, Qt::LeftButton);
    }
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rosa");
    EXPECT_EQ(botones(w), kMostrado);
}
