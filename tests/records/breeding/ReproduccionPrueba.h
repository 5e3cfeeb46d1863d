#pragma once
#include "CarpetaPrueba.h"
#include "Foco.h"
#include "ImpresionQt.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class QWidget;

// Farm 25 (Casa Pedro, Pola de Siero) with its IPR dates of 2024 and the
// cow Estrella (2500001), loaded in the cow window. Her cycles: 2023 / 0,
// 2024 / 1 (calved 10/01/2024, pregnant, IPR date 19/01/2024, a natural
// service on 10/02/2024 and an insemination on 01/03/2024, two abortions,
// health results, the calving's drying off on 10/02/2024) and 2025 / 2
// with five services. Today is 01/06/2024.
class ReproduccionPrueba : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static QString valor(const QString& sql);
    static QStringList fila(const QString& sql);
    static std::int64_t filas(const QString& sql);

    CarpetaPrueba c;
};
