/*
 * Exercises the breeding-interval calculations on a cycle built by ciclo() and altered case by
 * case. The tests cover the IPR-to-service interval with its delay band, the expected and real
 * calving intervals, the derived display dates, the order of IPR candidates and the reference year
 * of the next calving. Dates come from d(), which reads dd/mm/yyyy text. Every test passes today's
 * date explicitly except one, which fixes Clock and releases it at the end.
 */
#include "Clock.h"
#include "Convert.h"
#include "records/breeding/IntervalosReproductivos.h"

#include <gtest/gtest.h>

using namespace reproduccion;

namespace {

// Dereferences the parsed date unchecked, so only real dates may be passed here; an invalid one
// goes through conv::leerFecha directly.
QDate d(const char* texto) { return *conv::leerFecha(QString::fromUtf8(texto)); }

// An empty date for the optional fields of the case tables.
std::optional<QDate> nada() { return std::nullopt; }

// A cycle of 2024 calved on 10/01/2024; each case changes what it needs.
DatosCiclo ciclo() {
    DatosCiclo c;
    c.fechaParto = d("10/01/2024");
    c.anioRef = 2024;
    return c;
}

}  // namespace

// Served on 01/03 after an IPR of 01/02 is 29 days, since February 2024 has 29. With no service an
// open cycle counts to today: 42 days on 14/03 stays Normal, and 43 on 15/03 turns Retraso. A
// culled empty cow counts to the cull date instead, so 01/05 to 20/06 gives 50. An IPR on or after
// the cull gives an empty text.
TEST(IntervalosReproductivos, IPRCPSegunCicloEstadoYFechas) {
    const auto vivo = ciclo();                                          // open: live cow
    auto ultimo = ciclo(); ultimo.anioUltimoCiclo = 2024;               // latest cycle of a de-registered cow
    auto desechada = ultimo; desechada.fechaDesecho = d("20/06/2024");  // ... that was culled
    auto antiguo = ciclo(); antiguo.fechaDesecho = d("20/06/2024"); antiguo.anioUltimoCiclo = 2026;

    struct Caso {
        const char* nombre; DatosCiclo base; EstadoCiclo estado; std::optional<QDate> S, F; const char* hoy;
        const char* texto; BandaIPRCP banda;
    };
    const auto P = EstadoCiclo::Prenada, V = EstadoCiclo::Vacia, N = EstadoCiclo::SinEleccion;
    const auto normal = BandaIPRCP::Normal, retraso = BandaIPRCP::Retraso;
    // A missing IPR gives "No F.IPR", except on a closed pregnant cycle, which gives an empty
    // text. An empty de-registered cow with no cull date also gives an empty text.
    const Caso casos[] = {
        {"abierto, servida", vivo, V, d("01/03/2024"), d("01/02/2024"), "01/06/2024", "29", normal},
        {"abierto, servida antes de la IPR", vivo, N, d("27/01/2024"), d("01/02/2024"), "01/06/2024", "-5", normal},
        {"abierto, sin IPR", vivo, P, d("01/03/2024"), nada(), "01/06/2024", "No F.IPR", normal},
        {"abierto, sin servicio: hasta hoy (42)", vivo, V, nada(), d("01/02/2024"), "14/03/2024", "42", normal},
        {"abierto, sin servicio: hasta hoy (43)", vivo, V, nada(), d("01/02/2024"), "15/03/2024", "43", retraso},
        {"abierto, nada", vivo, N, nada(), nada(), "01/06/2024", "No F.IPR", normal},
        {"cerrado, preñada servida", ultimo, P, d("01/05/2024"), d("01/02/2024"), "01/06/2024", "90", retraso},
        {"cerrado, preñada sin servicio", desechada, P, nada(), d("01/02/2024"), "14/03/2024", "42", normal},
        {"cerrado, preñada sin IPR", desechada, P, d("01/05/2024"), nada(), "01/06/2024", "", normal},
        {"desechada vacía: hasta el desecho", desechada, V, d("01/05/2024"), d("01/05/2024"), "01/09/2024", "50", retraso},
        {"desechada sin estado", desechada, N, nada(), d("19/06/2024"), "01/09/2024", "1", normal},
        {"desechada, IPR el día del desecho", desechada, V, nada(), d("20/06/2024"), "01/09/2024", "", normal},
        {"desechada, IPR tras el desecho", desechada, V, nada(), d("21/06/2024"), "01/09/2024", "", normal},
        {"desechada, sin IPR", desechada, V, d("01/05/2024"), nada(), "01/09/2024", "No F.IPR", normal},
        {"ciclo antiguo de una desechada", antiguo, V, nada(), d("01/05/2024"), "01/09/2024", "50", retraso},
        {"baja sin desecho, vacía: sin fin que medir", ultimo, V, d("01/05/2024"), d("01/02/2024"), "01/09/2024", "", normal},
        {"baja sin desecho, sin IPR", ultimo, N, nada(), nada(), "01/09/2024", "No F.IPR", normal},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        DatosCiclo datos = c.base;
        datos.estado = c.estado;
        datos.ultimoServicio = c.S;
        datos.fechaIPR = c.F;
        const auto r = DameIPRCP(datos, d(c.hoy));
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r.banda, c.banda);
        // The numeric days are present exactly when the text is a number, so "No F.IPR" and empty
        // texts carry no value.
        EXPECT_EQ(r.dias.has_value(), conv::esNumerico(r.texto));
    }
}

// Without a service the expected interval appears only from day 80 after calving (10/01 to 30/03).
// From then it grows one per day: 366 on day 80 and 486 on day 200. A culled cow gets a value only
// when it was also de-registered in this cycle and culled at least 80 days after calving. A
// de-registration without a cull counts as live.
TEST(IntervalosReproductivos, IEPcEsperado) {
    const auto vivo = ciclo();
    auto bajaSinDesecho = ciclo(); bajaSinDesecho.anioUltimoCiclo = 2024;
    auto desechoYBaja = ciclo(); desechoYBaja.anioUltimoCiclo = 2024;
    auto soloDesecho = ciclo(); soloDesecho.fechaDesecho = d("30/03/2024");  // culled, never de-registered
    auto cicloAnterior = ciclo(); cicloAnterior.fechaDesecho = d("30/03/2024"); cicloAnterior.anioUltimoCiclo = 2025;
    auto sinParto = ciclo(); sinParto.fechaParto.reset();

    struct Caso {
        const char* nombre; DatosCiclo base; std::optional<QDate> S, D; const char* hoy; std::optional<int> iepc;
    };
    const Caso casos[] = {
        {"viva servida", vivo, d("01/03/2024"), nada(), "01/04/2024", 337},
        {"viva sin servicio, día 79", vivo, nada(), nada(), "29/03/2024", std::nullopt},
        {"viva sin servicio, día 80", vivo, nada(), nada(), "30/03/2024", 366},
        {"viva sin servicio, día 200", vivo, nada(), nada(), "28/07/2024", 486},
        {"sin fecha de parto", sinParto, d("01/03/2024"), nada(), "01/04/2024", std::nullopt},
        {"baja sin desecho cuenta como viva", bajaSinDesecho, nada(), nada(), "30/03/2024", 366},
        {"desechada 70 días tras el parto", desechoYBaja, d("01/03/2024"), d("20/03/2024"), "01/09/2024", std::nullopt},
        {"desechada 80 días tras el parto", desechoYBaja, d("01/03/2024"), d("30/03/2024"), "01/09/2024", 337},
        {"desechada sin servicio, día 80", desechoYBaja, nada(), d("30/03/2024"), "01/09/2024", 366},
        {"desechada sin servicio, día 79", desechoYBaja, nada(), d("29/03/2024"), "01/09/2024", std::nullopt},
        {"desechada sin baja", soloDesecho, d("01/03/2024"), d("30/03/2024"), "01/09/2024", std::nullopt},
        {"ciclo que no es el último", cicloAnterior, d("01/03/2024"), d("30/03/2024"), "01/09/2024", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        DatosCiclo datos = c.base;
        datos.ultimoServicio = c.S;
        // An empty D leaves the base's cull date untouched rather than clearing it.
        if (c.D) datos.fechaDesecho = c.D;
        EXPECT_EQ(DameIEPC(datos, d(c.hoy)), c.iepc);
    }
}

// A recorded calving replaces the estimate. 10/01/2024 to 15/12/2024 is 340 days, and to
// 10/01/2025 is 366 because 2024 is a leap year. Without a calving date neither interval exists.
TEST(IntervalosReproductivos, ElPartoRealSustituyeAlIntervaloEsperado) {
    auto c = ciclo();
    c.ultimoServicio = d("01/03/2024");
    EXPECT_EQ(intervaloIEPc(c, d("01/04/2024")), 337);
    c.fechaRealParto = d("15/12/2024");
    EXPECT_EQ(intervaloEntrePartos(c), 340);
    EXPECT_EQ(intervaloIEPc(c, d("01/04/2024")), 340);
    c.fechaRealParto = d("10/01/2025");  // across 29 February
    EXPECT_EQ(intervaloIEPc(c, d("01/04/2024")), 366);
    c.fechaParto.reset();
    EXPECT_EQ(intervaloEntrePartos(c), std::nullopt);
    EXPECT_EQ(intervaloIEPc(c, d("01/04/2024")), std::nullopt);
}

TEST(IntervalosReproductivos, ValoresMostrados) {
    auto c = ciclo();
    c.ultimoServicio = d("01/03/2024");
    c.estado = EstadoCiclo::Prenada;
    c.fechaIPR = d("01/02/2024");
    // From the 10/01/2024 calving and the 01/03/2024 service: the diagnosis falls at service plus
    // 22 days (23/03), and the post-calving dates at 40 and 60 days (19/02, 10/03). The IEP is
    // empty because no real calving is recorded.
    auto v = derivarCiclo(c, d("01/04/2024"));
    EXPECT_EQ(v.fechaDG22, "23/03/2024");
    EXPECT_EQ(v.fechaEspParto, "12/12/2024");
    EXPECT_EQ(v.d40PostParto, "19/02/2024");
    EXPECT_EQ(v.iprCP.texto, "29");
    EXPECT_EQ(v.iep, "");
    EXPECT_EQ(v.iepc, "337");
    EXPECT_EQ(textoFecha(fecha60PostParto(c)), "10/03/2024");

    c.estado = EstadoCiclo::Vacia;  // only a pregnant cow has an expected calving
    EXPECT_EQ(derivarCiclo(c, d("01/04/2024")).fechaEspParto, "");

    c.estado = EstadoCiclo::Prenada;
    c.ultimoServicio.reset();  // no service: no diagnosis and no expected calving, whatever the state
    v = derivarCiclo(c, d("01/04/2024"));
    EXPECT_EQ(v.fechaDG22, "");
    EXPECT_EQ(v.fechaEspParto, "");

    // A calving date that is no date (31/02/2005) derives nothing from it.
    auto sinParto = ciclo();
    sinParto.fechaParto = conv::leerFecha("31/02/2005");
    // A real calving alone is not enough: IEP and IEPc stay empty without a valid start.
    sinParto.fechaRealParto = d("01/01/2006");
    v = derivarCiclo(sinParto, d("01/06/2006"));
    EXPECT_EQ(v.d40PostParto, "");
    EXPECT_EQ(v.iep, "");
    EXPECT_EQ(v.iepc, "");
    EXPECT_EQ(fecha60PostParto(sinParto), std::nullopt);
}

TEST(IntervalosReproductivos, FechasConCuatroCifras) {
    // Fixing the clock at 15/01/2029 makes the implicit today of derivarCiclo repeatable. The
    // expected dates show that the two-digit years must be read as 2030.
    Clock::fix(QDateTime(QDate(2029, 1, 15), QTime(9, 0)));
    auto c = ciclo();
    c.anioRef = 2030;
    c.fechaParto = conv::leerFecha("10/01/30");
    c.ultimoServicio = conv::leerFecha("20/04/30");
    c.estado = EstadoCiclo::Prenada;
    const auto v = derivarCiclo(c);  // today from the clock
    EXPECT_EQ(v.d40PostParto, "19/02/2030");
    EXPECT_EQ(v.fechaEspParto, "31/01/2031");
    EXPECT_EQ(v.fechaDG22, "12/05/2030");
    EXPECT_EQ(anioRefPartoSiguiente(fechaEsperadaParto(c), c.anioRef), 2031);
    // Undoes Clock::fix so later tests are not pinned to 2029.
    Clock::release();
}

// Candidates without a date come first, in the order Fecha Parto+60d, Prim.Nov, Inv.Nov. Dated
// ones follow in ascending order. The first argument is the calving, and the +60-day date comes
// from it (10/01 → 10/03/2024).
TEST(IntervalosReproductivos, CandidatosIPROrdenados) {
    auto textos = [](const std::vector<CandidatoIPR>& filas) {
        QStringList t;
        for (const auto& f : filas) t << f.etiqueta + "=" + f.textoFecha();
        return t.join(" | ");
    };
    EXPECT_EQ(textos(candidatosIPR(d("10/01/2024"), nada(), d("01/02/2024"))),
              "Prim.Nov= | Inv.Nov=01/02/2024 | Fecha Parto+60d=10/03/2024");
    EXPECT_EQ(textos(candidatosIPR(d("10/01/2024"), d("15/04/2024"), d("01/03/2024"))),
              "Inv.Nov=01/03/2024 | Fecha Parto+60d=10/03/2024 | Prim.Nov=15/04/2024");
    EXPECT_EQ(textos(candidatosIPR(nada(), nada(), nada())), "Fecha Parto+60d= | Prim.Nov= | Inv.Nov=");
}

// A real calving from 1 December on belongs to the next year: 01/12/2006 gives 2007, while
// 30/11/2006 gives 2006. With no real calving, the reference year passed in is kept.
TEST(IntervalosReproductivos, AnioDeReferenciaDelPartoSiguiente) {
    struct Caso { std::optional<QDate> real; int anio; };
    const Caso casos[] = {
        {d("30/11/2006"), 2006}, {d("01/12/2006"), 2007}, {d("31/12/2024"), 2025},
        {d("01/01/2007"), 2007}, {nada(), 2005},
    };
    for (const auto& c : casos) EXPECT_EQ(anioRefPartoSiguiente(c.real, 2005), c.anio) << textoFecha(c.real).toStdString();
}
