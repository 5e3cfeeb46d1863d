/*
 * Checks the conv conversions between values and the text the screens use, which writes decimals
 * with a comma. The cases cover keys as plain digits, numbers with a comma or point as decimal
 * mark, ints that must fit, rounding halves to even or away from zero, number masks, and
 * day/month/year dates to ISO and back. The date cases fix Clock so that two-digit years resolve
 * against a known today, and release it at the end.
 */
#include "Clock.h"
#include "Convert.h"

#include <gtest/gtest.h>

using namespace conv;

TEST(Conversiones, ClavesComoDigitos) {
    // Whole doubles and int64 keys print with no decimals and no group marks.
    EXPECT_EQ(textoClave(2500001.0), "2500001");
    EXPECT_EQ(textoClave(std::int64_t{31001}), "31001");
    EXPECT_EQ(textoClave(0.0), "0");
    EXPECT_EQ(textoClave(-7.0), "-7");
}

TEST(Conversiones, NumerosConComaDecimal) {
    struct Caso { const char* texto; std::optional<double> valor; };
    // aNumero accepts a single decimal mark, either "," or ".", one sign and blanks around the
    // number. Group marks, exponents, doubled signs or trailing letters give no value, and
    // esNumerico must agree in every case.
    const Caso casos[] = {
        {"12,5", 12.5}, {"12.5", 12.5}, {"-3", -3.0}, {"+4", 4.0}, {",5", 0.5}, {" 7 ", 7.0},
        {"", std::nullopt}, {",", std::nullopt}, {"1,2,3", std::nullopt}, {"1.234,5", std::nullopt},
        {"abc", std::nullopt}, {"12a", std::nullopt}, {"--1", std::nullopt}, {"1e5", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(aNumero(QString::fromUtf8(c.texto)), c.valor);
        EXPECT_EQ(esNumerico(QString::fromUtf8(c.texto)), c.valor.has_value());
    }
    // What a double cannot hold is no number, never 0; the largest it holds still reads.
    const QString ceros400(400, QLatin1Char('0'));
    // Each text has more than 400 digits: beyond a double's range, or, for the 0,0…1 case, below
    // its smallest value.
    for (const QString& fuera : {"1" + ceros400, "-1" + ceros400, "0," + ceros400 + "1", "1" + ceros400 + ",5"}) {
        SCOPED_TRACE(fuera.size());
        EXPECT_EQ(aNumero(fuera), std::nullopt);
        EXPECT_FALSE(esNumerico(fuera));
    }
    EXPECT_EQ(aNumero("1" + QString(308, QLatin1Char('0'))), 1e308);
    // Thirty digits still read, rounded to the nearest double.
    EXPECT_EQ(aNumero("123456789012345678901234567890"), 123456789012345678901234567890.0);
    EXPECT_EQ(textoNumero(12.5), "12,5");
    EXPECT_EQ(textoNumero(3.0), "3");
    // Prints as many digits as the double needs, so 0.1 + 0.2 shows its binary error instead of
    // 0,3.
    EXPECT_EQ(textoNumero(0.1 + 0.2), "0,30000000000000004");
}

TEST(Conversiones, EnterosQueCabenEnUnInt) {
    struct Caso { const char* texto; std::optional<int> valor; };
    const Caso casos[] = {
        {"7", 7},         {"-3", -3},       {"2,9", 2},          {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},       {"123456789012345678901234567890", std::nullopt},
        {"", std::nullopt}, {"x", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(aEntero(QString::fromUtf8(c.texto)), c.valor);
    }
}

TEST(Conversiones, Redondeos) {
    struct Caso { double valor; int dec; double par; double lejos; };
    // Halves go to the even neighbour in redondeoBancario (12.5 → 12, 13.5 → 14) and away from
    // zero in redondeoComercial (12.5 → 13, -12.5 → -13). 2.675 and 1.005 must round as their
    // decimal text reads, not as their nearest double: 1.005 gives 1.0 with halves to even and
    // 1.01 away from zero.
    const Caso casos[] = {
        {12.5, 0, 12, 13},     {13.5, 0, 14, 14},     {-12.5, 0, -12, -13}, {0.5, 0, 0, 1},
        {2.675, 2, 2.68, 2.68}, {1.005, 2, 1.0, 1.01}, {172.2, 0, 172, 172}, {9.95, 1, 10.0, 10.0},
        {99.5, 0, 100, 100},   {7.0, 0, 7, 7},        {0.25, 1, 0.2, 0.3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_DOUBLE_EQ(redondeoBancario(c.valor, c.dec), c.par);
        EXPECT_DOUBLE_EQ(redondeoComercial(c.valor, c.dec), c.lejos);
    }
}

TEST(Conversiones, Mascaras) {
    struct Caso { double valor; const char* mascara; const char* texto; };
    // In a mask, 0 forces a digit, # allows one, "." marks the decimals and "," the groups. The
    // output swaps these to "," for decimals and "." for groups and rounds halves away from zero.
    // A value wider than the mask keeps all its digits (1235), -0.04 prints 0,0 with no sign, and
    // a lone # before the point prints nothing for 0.5.
    const Caso casos[] = {
        {12.5, "##0", "13"},      {0.0, "##0", "0"},         {12.44, "###0.0", "12,4"}, {12.45, "###0.0", "12,5"},
        {7, "000", "007"},        {1234.5, "000", "1235"},   {3, "0.00", "3,00"},       {-2.5, "##0", "-3"},
        {1234567, "#,##0", "1.234.567"}, {-0.04, "0.0", "0,0"}, {0.5, "#.0", ",5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mascara);
        EXPECT_EQ(formato(c.valor, QString::fromUtf8(c.mascara)), QString::fromUtf8(c.texto));
    }
}

TEST(Conversiones, FechasDiaMesAnio) {
    // Today is 2026-12-12; in these cases two-digit years up to 46 read as 20xx and from 47 as
    // 19xx.
    Clock::fix(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    struct Caso { const char* texto; const char* iso; };
    const Caso casos[] = {
        {"31/12/2024", "2024-12-31"}, {"29/02/2024", "2024-02-29"}, {"29/02/2023", ""}, {"31/04/2024", ""},
        {"5/6/24", "2024-06-05"},     {"32/01/2024", ""},           {"01/13/2024", ""}, {"01/01/202", ""},
        {"01-01-2024", ""},           {"", ""},                     {"1/1/2024/1", ""}, {"1/1/30", "2030-01-01"},
        {"1/1/46", "2046-01-01"},     {"1/1/47", "1947-01-01"},     {"1/1/99", "1999-01-01"},
        {"a/1/2024", ""},             {"01/01/2031", "2031-01-01"},
        // Blanks around the date are no part of it; inside it they are.
        {" 1/1/2024", "2024-01-01"},  {"06/11/2023 ", "2023-11-06"}, {"\t5/6/24\r\n", "2024-06-05"},
        {"  ", ""},                   {"1 /1/2024", ""},             {"1/ 1/2024", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(fechaAIso(QString::fromUtf8(c.texto)), QString::fromUtf8(c.iso));
    }
    // Nothing typed: empty, or blanks only.
    for (const char* vacia : {"", " ", "\t \n"}) EXPECT_TRUE(fechaVacia(QString::fromUtf8(vacia))) << vacia;
    for (const char* llena : {"x", " 1/1/2024", "/"}) EXPECT_FALSE(fechaVacia(QString::fromUtf8(llena))) << llena;
    // Dates after 2029 keep their century on a round trip through the screen.
    for (const char* iso : {"2030-01-01", "2045-11-30", "2099-12-31", "1931-05-05"})
        EXPECT_EQ(fechaAIso(isoAFecha(QString::fromUtf8(iso))), QString::fromUtf8(iso));
    // A time after the date is dropped; text that is no ISO date gives "".
    EXPECT_EQ(isoAFecha("2024-06-05 10:30:00"), "05/06/2024");
    EXPECT_EQ(isoAFecha("no es fecha"), "");
    // Releasing the fixed clock lets later tests see the real time.
    Clock::release();
}
