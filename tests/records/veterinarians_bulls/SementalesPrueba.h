#pragma once
#include "BotonesFicha.h"
#include "CarpetaPrueba.h"
#include "Foco.h"
#include "ImpresionQt.h"
#include "records/veterinarians_bulls/Sementales.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A collective database with farms 1 (common insemination bulls), 5, 6 and
// 57, some bulls, and the bull window opened on it.
class SementalesPrueba : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Sementales& abrir();
    // The bull window showing bull `codigo`, loaded through the code box.
    Sementales& abrirToro(const QString& codigo);
    static void teclearCodigo(Sementales& w, const QString& codigo);
    static EstadoBotones botones(const Sementales& w);
    static void toro(std::int64_t codigo, std::int64_t ganadero, const QString& nombre, const QString& nombreC = {});
    static int filas(const QString& sql);

    CarpetaPrueba c;
};
