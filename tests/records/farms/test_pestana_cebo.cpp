#include "GanaderosPrueba.h"

#include "records/farms/PestanaCebo.h"
#include "shell/familias/IconoBusDato.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

TEST_F(GanaderosPrueba, ListaDeCebos) {
    Ganaderos& w = abrir();
    cargar(w, "12");
    PestanaCebo& t = cebo(w);
    // Every year, by year and birth date; the own-bred one with its calf's
    // calving date and mother, the bought one without them.
    ASSERT_EQ(t.GridCebo->rowCount(), 3);
    EXPECT_EQ(t.celda(1, 0), "2");
    EXPECT_EQ(t.celda(2, 0), "4");
    const QStringList propio{"1", "2023", "AS-1", "Propio", "Macho", "10/12/2022", "Paloma-GL", "500", "900"};
    for (int col = 0; col < 9; ++col) EXPECT_EQ(t.celda(3, col), propio[col]) << col;
    EXPECT_EQ(t.celda(1, 5), "");
    EXPECT_EQ(t.celda(1, 6), "");
    EXPECT_EQ(t.celda(1, 7), "");
    // The columns show their texts whole: the birth date with its year, the origin.
    for (const auto& [columna, texto] : {std::pair{5, "10/12/2022"}, std::pair{3, "Comprado PostD"}})
        EXPECT_GT(t.GridCebo->columnWidth(columna), t.GridCebo->fontMetrics().horizontalAdvance(texto)) << texto;

    // Enter in the year box: a year lists it; other texts are refused with their message.
    elegirPestana(w, 2);
    struct Caso { const char* anio; int lineas; const char* mensaje; };
    const Caso casos[] = {
        {"2023", 2, nullptr},
        {"2019", 1, nullptr},  // no animal: one blank line
        {"20a3", 1, "Indique un año de Referencia válido"},
        {"203", 1, "Indique el año de Referencia"},
        {"", 1, "Indique el año de Referencia"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.anio);
        const auto vistos = c.mensajes.vistos.size();
        t.Ct_Anio->setText(QString::fromUtf8(caso.anio));
        QTest::keyClick(t.Ct_Anio, Qt::Key_Return);
        EXPECT_EQ(t.GridCebo->rowCount(), caso.lineas);
        if (caso.mensaje) {
            ASSERT_EQ(c.mensajes.vistos.size(), vistos + 1);
            EXPECT_EQ(c.mensajes.ultimo().texto, QString::fromUtf8(caso.mensaje));
            EXPECT_EQ(c.mensajes.ultimo().titulo, QString::fromUtf8("Atención"));
        } else {
            EXPECT_EQ(c.mensajes.vistos.size(), vistos);
        }
    }
    EXPECT_EQ(t.celda(1, 0), "");  // the blank line of 2019 stays after the refusals

    // The image reloads without a check: three digits list every year.
    t.Ct_Anio->setText("203");
    QTest::mouseClick(t.IconoBusDato, Qt::LeftButton);
    EXPECT_EQ(t.GridCebo->rowCount(), 3);

    // The tab lists the farmer shown, whatever has been typed over his code.
    w.CT_Estandar[0]->setText("25");
    QTest::mouseClick(t.IconoBusDato, Qt::LeftButton);
    EXPECT_EQ(t.GridCebo->rowCount(), 3);
    EXPECT_EQ(t.celda(1, 2), "AS-2");
}
