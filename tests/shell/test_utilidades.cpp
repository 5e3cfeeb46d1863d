/*
 * Checks the date, number and key-filter helpers of Utilidades against tables of cases, each named
 * by SCOPED_TRACE so that a failure shows its input. The reference-year test sets the shared Clock
 * and releases it afterwards, because DameAnioRef takes today from it. The other tests pass their
 * dates as text. Bad input must raise ErrorApp, and EsFecha must refuse bad text without showing
 * any message.
 */
#include "Clock.h"
#include "ErrorApp.h"
#include "shell/Utilidades.h"
#include "ui/MessageService.h"

#include <gtest/gtest.h>

TEST(Utilidades, AnioDeReferenciaDeHoy) {
    // A date from 1 December on belongs to the next reference year: 30/11/2024 gives 2024, but
    // 1/12/2024 gives 2025.
    struct Caso { QDate hoy; const char* anio; };
    const Caso casos[] = {
        {QDate(2024, 11, 30), "2024"}, {QDate(2024, 12, 1), "2025"}, {QDate(2025, 1, 1), "2025"},
        {QDate(2024, 12, 31), "2025"},  // the 366th day of a leap year
        {QDate(2031, 6, 15), "2031"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hoy.toString(Qt::ISODate).toStdString());
        // Each case sets the clock to the last minute of its day, so the expected year must come
        // from the date alone.
        Clock::fix(QDateTime(c.hoy, QTime(23, 59)));
        EXPECT_EQ(DameAnioRef(), c.anio);
    }
    Clock::release();
}

TEST(Utilidades, AnioDeReferenciaDeUnaFecha) {
    Clock::fix(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));  // the result does not depend on today
    struct Caso { const char* fecha; const char* anio; };
    // Trace: 1/12/45 reads as 2045, and December moves it on to 2046, while 30/11/30 stays in
    // 2030. 31/12/2099 crosses into 2100.
    const Caso casos[] = {
        {"15/12/2023", "2024"}, {"30/11/2023", "2023"}, {"1/12/2023", "2024"}, {"31/12/2099", "2100"},
        {"1/12/45", "2046"},    {"30/11/30", "2030"},   // two-digit years take a four-digit century
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fecha);
        EXPECT_EQ(DameAnioRefFecha(QString::fromUtf8(c.fecha)), c.anio);
    }
    // November has 30 days, so 31/11/2023 is no date and raises ErrorApp.
    EXPECT_THROW(DameAnioRefFecha("31/11/2023"), ErrorApp);
    Clock::release();
}

TEST(Utilidades, DiasEntreFechas) {
    struct Caso { const char* desde; const char* hasta; const char* dias; };
    // Leap years count: 1 January to 1 March is 31 + 29 = 60 days in 2024 and 59 in 2023. Swapping
    // the two dates negates the count, and equal dates give 0.
    const Caso casos[] = {
        {"01/01/2024", "01/03/2024", "60"}, {"01/03/2024", "01/01/2024", "-60"},
        {"01/01/2023", "01/03/2023", "59"}, {"10/01/2024", "10/01/2025", "366"},
        {"5/6/2024", "5/6/2024", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desde);
        EXPECT_EQ(DameDias(QString::fromUtf8(c.desde), QString::fromUtf8(c.hasta)), c.dias);
    }
    // An empty date raises ErrorApp instead of giving a count, and so does 29/02/2023, which does
    // not exist.
    EXPECT_THROW(DameDias("", "01/01/2024"), ErrorApp);
    EXPECT_THROW(DameDias("01/01/2024", "29/02/2023"), ErrorApp);
}

TEST(Utilidades, PesoInterpolado) {
    struct Caso { int peso2, peso1; const char* fecha2; const char* fecha1; int numDias; const char* peso; };
    // The weight lies on the line from (fecha1, peso1) to (fecha2, peso2), numDias days after
    // fecha1. In the second case, 1 March to 1 July 2004 is 122 days, so 40 + 120 / 122 * 211 =
    // 247.5, which rounds to 248.
    const Caso casos[] = {
        {200, 40, "01/05/2024", "01/01/2024", 100, "172"},  // 40 + 160 / 121 * 100 = 172.2
        {160, 40, "01/07/2004", "01/03/2004", 211, "248"},
        {200, 40, "01/01/2024", "01/01/2024", 100, ""},     // no days between the points
        {200, 40, "01/01/2024", "01/05/2024", 100, ""},     // second point before the first
        {10, 40, "31/01/2024", "01/01/2024", 40, ""},       // falling line below zero
        {10, 40, "31/01/2024", "01/01/2024", 30, "10"},
        {40, 40, "11/01/2024", "01/01/2024", 0, "40"},
        // halves go to the even neighbour: 40.5 -> 40, 41.5 -> 42, 0.5 -> 0
        {41, 40, "03/01/2024", "01/01/2024", 1, "40"},
        {43, 40, "03/01/2024", "01/01/2024", 1, "42"},
        {1, 0, "03/01/2024", "01/01/2024", 1, "0"},
        // no overflow of the weight difference
        {2147483647, -2147483647, "02/01/2024", "01/01/2024", 1, "2147483647"},
    };
    // In the last case the weight difference is 4294967294, which is past the 32-bit range, yet
    // one day along a one-day line must land exactly on 2147483647.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.peso2) + " " + c.fecha2 + " " + std::to_string(c.numDias));
        EXPECT_EQ(DamePesoInterpolado(c.peso2, c.peso1, QString::fromUtf8(c.fecha2), QString::fromUtf8(c.fecha1),
                                      c.numDias),
                  c.peso);
    }
    EXPECT_THROW(DamePesoInterpolado(200, 40, "no", "01/01/2024", 10), ErrorApp);
}

TEST(Utilidades, CocienteRedondeadoAlPar) {
    struct Caso { std::int64_t num, den, q; };
    // Rounds num/den to the nearest integer, taking the even one on a tie, alike for either sign:
    // 5/2 = 2.5 gives 2, 7/2 = 3.5 gives 4, 11/3 = 3.67 gives 4 and -11/3 gives -4.
    const Caso casos[] = {{5, 2, 2}, {7, 2, 4}, {-5, 2, -2}, {-7, 2, -4}, {5, -2, -2}, {10, 3, 3}, {11, 3, 4}, {-11, 3, -4}};
    for (const auto& c : casos) EXPECT_EQ(cocienteRedondeadoPar(c.num, c.den), c.q) << c.num << "/" << c.den;
}

TEST(Utilidades, FiltroDeUnaSolaComa) {
    // The key code comes back unchanged in every case but one: when the text already holds a comma
    // and the key is 44, the result is 0. An empty text or a text without a comma lets 44 through.
    struct Caso { const char* texto; int tecla; int resultado; };
    const Caso casos[] = {
        {"12,5", 44, 0}, {"125", 44, 44}, {"", 44, 44}, {"12,5", 53, 53}, {"12,5", 46, 46}, {",", 8, 8},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " " + std::to_string(c.tecla));
        EXPECT_EQ(FiltrarComa(QString::fromUtf8(c.texto), c.tecla), c.resultado);
    }
}

TEST(Utilidades, EsFechaAceptaDiaMesAnio) {
    // Collects any message the helper would show, so that the end of the test can check that none
    // was shown.
    ui::MensajesDePrueba mensajes;
    struct Caso { const char* texto; bool fecha; };
    // The day and month take one or two digits and the year takes two or four. The day must exist
    // in its month and year, so 29/02 is accepted only for 2024.
    const Caso casos[] = {
        {"31/12/2024", true}, {"29/02/2023", false}, {"29/02/2024", true}, {"31/04/2024", false},
        {"5/6/24", true},     {"32/01/2024", false}, {"01/13/2024", false}, {"05/13/2024", false},
        {"01/01/202", false}, {"01-01-2024", false}, {"", false},          {"1/1/2024/1", false},
        {"00/01/2024", false}, {"1/1/02024", false}, {"a/1/2024", false},
        // Only what it shows: no line break, blank or other digit inside any part;
        // blanks around the date are ignored.
        {"3\n/3/2024", false}, {"01/6/901\n", false}, {"3/3\n/2024", false}, {"1/1/2024\r\n", true},
        {"1/1/24\n", true},    {"1 /1/2024", false},   {"\u0663/1/2024", false}, {" 1/1/2024 ", true},
        {"  ", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(EsFecha(QString::fromUtf8(c.texto)), c.fecha);
    }
    EXPECT_TRUE(mensajes.vistos.empty());  // a refused text shows nothing
}
