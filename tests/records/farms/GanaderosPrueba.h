#pragma once
#include "BotonesFicha.h"
#include "CarpetaPrueba.h"
#include "ImpresionQt.h"
#include "records/farms/Ganaderos.h"

#include <gtest/gtest.h>

class PestanaCebo;

// A collective database with two veterinarians (the highest address number,
// 7, is Lucía's), farmer 12 with his address and fattening animals, farmer
// 25 de-registered, without address and with a veterinarian no longer
// listed, and the farmer window open on it, on 5 March 2024.
class GanaderosPrueba : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Ganaderos& abrir();
    static PestanaCebo& cebo(Ganaderos& w);
    static EstadoBotones botones(const Ganaderos& w);
    // The code typed and Enter pressed in the code box.
    static void cargar(Ganaderos& w, const QString& codigo);
    static std::int64_t filas(const QString& sql);
    // The tab the strip shows after a click on tab `indice` (1 to 4).
    static int elegirPestana(Ganaderos& w, int indice);

    CarpetaPrueba c;
};

inline const EstadoBotones kMostradoDeBaja{true, true, false, false, false, true};
