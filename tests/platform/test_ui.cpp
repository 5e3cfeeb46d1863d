/*
 * Tests the shared UI helpers one at a time: form instances that load once and load again after an
 * unload, the error trap that turns an exception into a shown message, scripted answers to
 * questions, and the text filters on line edits. MensajesDePrueba captures each message instead of
 * showing it, so a test reads the text, title and icon that would have appeared, and it scripts
 * the next answer. The form test resets its static counters first because they outlive any one
 * test.
 */
#include "ui/Formularios.h"
#include "ui/HandlerTrap.h"
#include "ui/KeyFilters.h"
#include "ui/MessageService.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Counts loads and unloads in statics that every instance shares, so the test can tell a fresh
// load from reuse; alCargar sets valor to 42 as the mark of a load.
struct VentanaContada : public QWidget, public ui::Ventana {
    static inline int cargas = 0;
    static inline int descargas = 0;
    int valor = 0;
    void alCargar() override {
        ++cargas;
        valor = 42;
    }
    void alDescargar() override { ++descargas; }
};

}  // namespace

TEST(Formularios, UnaInstanciaCargadaAlUsarlaYDeNuevoTrasDescargarla) {
    // Static inline counters keep their values between tests in the same program, so they start
    // from zero here.
    VentanaContada::cargas = VentanaContada::descargas = 0;
    EXPECT_FALSE(ui::cargado<VentanaContada>());
    VentanaContada& a = ui::formulario<VentanaContada>();
    EXPECT_EQ(VentanaContada::cargas, 1);
    EXPECT_EQ(a.valor, 42);
    a.valor = 7;
    EXPECT_EQ(&ui::formulario<VentanaContada>(), &a);  // the same instance, no second load
    EXPECT_EQ(ui::formulario<VentanaContada>().valor, 7);
    EXPECT_EQ(VentanaContada::cargas, 1);
    ui::descargar<VentanaContada>();
    EXPECT_EQ(VentanaContada::descargas, 1);
    EXPECT_FALSE(ui::cargado<VentanaContada>());
    // valor was 7 before the unload, so reading 42 shows a new instance whose alCargar ran, and
    // cargas going to 2 confirms it.
    EXPECT_EQ(ui::formulario<VentanaContada>().valor, 42);  // reading it loads it again
    EXPECT_EQ(VentanaContada::cargas, 2);
    // The instance loaded again above is unloaded through alDescargar, taking descargas from 1 to
    // 2.
    ui::descargarTodos();
    EXPECT_EQ(VentanaContada::descargas, 2);
}

TEST(Mensajes, UnErrorEnUnManejadorSeMuestraYNoSale) {
    ui::MensajesDePrueba mensajes;
    // atrapar returns false when the callable throws; an ErrorApp is shown as "code ... text"
    // under the default title with the exclamation icon.
    bool ok = ui::atrapar([] { throw ErrorApp(3021, "No hay registro actual"); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(mensajes.vistos.size(), 1u);
    EXPECT_EQ(mensajes.ultimo().texto, "3021 ... No hay registro actual");
    EXPECT_EQ(mensajes.ultimo().titulo, "Atención...");
    EXPECT_EQ(mensajes.ultimo().icono, ui::Icono::Exclamacion);

    // A standard exception is trapped as well, and the second argument replaces the title.
    ui::atrapar([] { throw std::runtime_error("fallo"); }, "Exportación Fallida");
    EXPECT_EQ(mensajes.ultimo().titulo, "Exportación Fallida");
    EXPECT_TRUE(ui::atrapar([] {}));
}

// The last resort for a handler that does not trap its own error. (A timer's
// signal: an error thrown through the widgets' event code would leave that
// code's temporaries behind, as it is built without exceptions; the record
// windows' handlers all trap their own.)
TEST(Mensajes, ElErrorDeUnaSenalLoRecogeLaAplicacion) {
    ui::MensajesDePrueba mensajes;
    QTimer reloj;
    reloj.setSingleShot(true);
    QObject::connect(&reloj, &QTimer::timeout, [] { throw ErrorApp(5, "ocupada"); });
    reloj.start(0);
    // The throw happens inside the event loop, so the test waits up to 2000 ms for the application
    // to record the message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mensajes.vistos.empty(); }, 2000));
    ASSERT_EQ(mensajes.vistos.size(), 1u);
    EXPECT_EQ(mensajes.ultimo().texto, "5 ... ocupada");
}

TEST(Mensajes, RespuestasGuionadasYPorDefecto) {
    ui::MensajesDePrueba mensajes;
    // With no answer scripted, preguntar gives back No for these arguments.
    EXPECT_EQ(ui::preguntar("¿Seguro?", " Confirme", ui::Botones::SiNo, 1), ui::Respuesta::No);
    // responder scripts the next answer; both questions are still recorded as seen.
    mensajes.responder(ui::Respuesta::Si);
    EXPECT_EQ(ui::preguntar("¿Seguro?", " Confirme", ui::Botones::SiNo, 1), ui::Respuesta::Si);
    EXPECT_EQ(mensajes.vistos.size(), 2u);
}

TEST(FiltrosDeTeclas, TextoEscritoOPegado) {
    using ui::FiltroTexto;
    struct Caso { FiltroTexto filtro; const char* texto; bool admitido; };
    // Digitos takes empty text but no sign and no non-ASCII digit; Decimal takes one comma and no
    // sign, DecimalConSigno only a leading minus; Comparacion refuses a quoted value and a decimal
    // after >=.
    const Caso casos[] = {
        {FiltroTexto::Digitos, "2500001", true},  {FiltroTexto::Digitos, "25a", false},
        {FiltroTexto::Digitos, "-1", false},      {FiltroTexto::Digitos, "", true},
        {FiltroTexto::Fecha, "05/06/2024", true}, {FiltroTexto::Fecha, "05-06-2024", false},
        {FiltroTexto::Decimal, "12,5", true},     {FiltroTexto::Decimal, "12,5,1", false},
        {FiltroTexto::Decimal, "-12,5", false},   {FiltroTexto::DecimalConSigno, "-12,5", true},
        {FiltroTexto::DecimalConSigno, "1-2", false}, {FiltroTexto::Digitos, "٣", false},
        {FiltroTexto::Comparacion, "<>25", true},  {FiltroTexto::Comparacion, "<'1'", false},
        {FiltroTexto::Comparacion, ">=1,5", false},
        {FiltroTexto::DigitosGuionComa, "-1,2-,,3", true}, {FiltroTexto::DigitosGuionComa, "1.5", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(ui::textoAdmitido(c.filtro, QString::fromUtf8(c.texto)), c.admitido);
    }
    QLineEdit caja;
    ui::aplicarFiltro(&caja, FiltroTexto::Decimal);
    caja.show();
    // Each typed key goes through the filter, so "12.5x,3" ends as 12,53.
    QTest::keyClicks(&caja, "12.5x,3");  // the point becomes the comma; x and a second comma are dropped
    EXPECT_EQ(caja.text(), "12,53");
    caja.clear();
    // The whole inserted text fails the check, so nothing of it goes in and the box stays empty.
    caja.insert("1,2,3");  // pasted text passes the same check
    EXPECT_EQ(caja.text(), "");
}
