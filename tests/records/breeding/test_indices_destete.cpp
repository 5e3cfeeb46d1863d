/*
 * Checks the weaning indices against tables of cases. PonGDestete turns two weights and a day
 * count into a daily gain in grams, as text. PonIndicesTernero takes a calf's dated records and
 * returns the weaning age, the estimated weaning weight, the gain and a warning. Each case runs on
 * its own, and its inputs or name are attached to any failure.
 */
#include "records/breeding/IndicesDestete.h"

#include <gtest/gtest.h>

using namespace reproduccion;

TEST(IndicesDestete, GananciaDiaria) {
    // Gain is (peso2 − peso1) × 1000 / dias, rounded half to even: 208 kg over 211 days is 985.8,
    // shown as "986". Zero or negative days give an empty text.
    struct Caso { std::int32_t peso1, peso2, dias; const char* ganancia; };
    const Caso casos[] = {
        {40, 248, 211, "986"}, {248, 40, 211, "-986"}, {40, 40, 10, "0"}, {40, 248, 0, ""}, {40, 248, -3, ""},
        {0, 1, 2000, "0"}, {0, 3, 2000, "2"}, {0, 5, 2000, "2"},  // 0.5, 1.5, 2.5: halves to even
        {40, 41, 16, "62"}, {40, 43, 16, "188"},                  // 62.5, 187.5
        {INT32_MIN, INT32_MAX, 1, "4294967295000"},               // no overflow
    };
    for (const auto& c : casos)
        EXPECT_EQ(PonGDestete(c.peso1, c.peso2, c.dias), c.ganancia) << c.peso1 << " " << c.peso2 << " " << c.dias;
}

// Age is weaning minus calving in days: 01/03 to 28/09/2004 is 211. The weaning weight is
// projected along the line from birth weight through the weighing. Here 40 kg rises 120 kg over
// 122 days, which gives about 247.5 and rounds to 248, for a gain of 986.
TEST(IndicesDestete, IndicesDeUnTernero) {
    struct Caso {
        const char* nombre;
        DatosTernero datos;  // calving, birth weight, weaning, weighing date, weight
        const char* edad; const char* peso; const char* ganancia; QString aviso;
    };
    // A weighing on or before calving, or a missing or non-numeric weight, leaves only the age. A
    // weaning before calving blanks everything and sets kAvisoDesteteAnterior. A calving that is
    // no valid date yields nothing and no warning.
    const Caso casos[] = {
        {"completo", {"01/03/2004", "40", "28/09/2004", "01/07/2004", "160"}, "211", "248", "986", ""},
        {"fechas con dos cifras", {"1/3/04", "40", "28/9/04", "1/7/04", "160"}, "211", "248", "986", ""},
        {"destete el día del parto", {"01/03/2004", "40", "01/03/2004", "01/07/2004", "160"}, "0", "40", "", ""},
        {"destete antes del parto", {"01/03/2004", "40", "28/02/2004", "01/07/2004", "160"}, "", "", "",
         kAvisoDesteteAnterior},
        {"pesada el día del parto", {"01/03/2004", "40", "28/09/2004", "01/03/2004", "160"}, "211", "", "", ""},
        {"pesada antes del parto", {"01/03/2004", "40", "28/09/2004", "01/02/2004", "160"}, "211", "", "", ""},
        {"sin pesada", {"01/03/2004", "40", "28/09/2004", "", "160"}, "211", "", "", ""},
        {"sin peso en la pesada", {"01/03/2004", "40", "28/09/2004", "01/07/2004", ""}, "211", "", "", ""},
        {"peso al nacer no numérico", {"01/03/2004", "cuarenta", "28/09/2004", "01/07/2004", "160"}, "211", "", "", ""},
        {"parto que no es fecha", {"31/02/2004", "40", "28/09/2004", "01/07/2004", "160"}, "", "", "", ""},
        {"sin destete", {"01/03/2004", "40", "", "01/07/2004", "160"}, "", "", "", ""},
        {"recta que cae bajo cero", {"01/01/2024", "40", "10/02/2024", "11/01/2024", "30"}, "40", "", "", ""},
        // weights are whole kilograms, halves to even, whichever separator is typed
        {"4,5 kg al nacer", {"01/01/2024", "4,5", "21/01/2024", "11/01/2024", "14"}, "20", "24", "1000", ""},
        {"5,5 kg al nacer", {"01/01/2024", "5,5", "21/01/2024", "11/01/2024", "14"}, "20", "22", "800", ""},
        {"5.5 kg al nacer", {"01/01/2024", "5.5", "21/01/2024", "11/01/2024", "14"}, "20", "22", "800", ""},
        {"182,7 kg en la pesada", {"01/01/2024", "40", "11/01/2024", "11/01/2024", "182,7"}, "10", "183", "14300", ""},
        // a half in the estimate: 40.5 -> 40, 41.5 -> 42
        {"estimación 40,5", {"01/01/2024", "40", "02/01/2024", "03/01/2024", "41"}, "1", "40", "0", ""},
        {"estimación 41,5", {"01/01/2024", "40", "02/01/2024", "03/01/2024", "43"}, "1", "42", "2000", ""},
        {"peso demasiado grande", {"01/03/2004", "40", "28/09/2004", "01/07/2004", "99999999999"}, "211", "", "",
         kAvisoPesoFueraDeRango},
    };
    // Worked halves: 4.5 kg rounds to 4, then 1 kg/day for 20 days gives 24 kg and 1000 g/day. 5.5
    // kg rounds to 6, and a slope of 0.8 gives 22 kg and 800 g/day.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = PonIndicesTernero(c.datos);
        EXPECT_EQ(r.edadDestete, c.edad);
        EXPECT_EQ(r.pesoDestete, c.peso);
        EXPECT_EQ(r.gananciaDestete, c.ganancia);
        EXPECT_EQ(r.aviso, c.aviso);
    }
}
