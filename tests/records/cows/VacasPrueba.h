#pragma once
#include "BotonesFicha.h"
#include "CarpetaPrueba.h"
#include "ImpresionQt.h"
#include "records/cows/Vacas.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A collective database with farms 25 (Casa Pedro, Pola de Siero), 3 (no
// nickname) and 6, the cows Estrella (2500001, with quarters, cycles and a
// calving) and Luna (2500002, culled) of farm 25 and Rosa (300001) of farm
// 3, and the farm's vaccination dates.
class VacasPrueba : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The cow window as the main menu opens it.
    Vacas& abrir();
    Vacas& abrirVaca(double codigo);
    // A code typed into the code box and Enter.
    static void teclearCodigo(Vacas& w, const QString& codigo);
    static EstadoBotones botones(const Vacas& w);
    // A click on tab `pestana` (1 to 9), as the user makes it.
    static void pulsarPestana(Vacas& w, int pestana);
    static std::int64_t filas(const QString& sql);

    CarpetaPrueba c;
};
