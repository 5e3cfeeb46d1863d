#include "CarpetaPrueba.h"
#include "GranjasPrueba.h"
#include "shell/selector/ListaPadres.h"

#include <gtest/gtest.h>

namespace {

// "id:Id_Semental:Baja" of every row, in list order.
QStringList lista(db::Database& b) {
    QStringList filas;
    for (const auto& r : b.query("SELECT id, Id_Semental, Baja FROM X_Selector ORDER BY id"))
        filas << QStringLiteral("%1:%2:%3").arg(r.text(0), r.text(1), r.text(2));
    return filas;
}

class ListaPadres : public ::testing::Test {
protected:
    void SetUp() override { poblarGranjas(base); }
    CarpetaPrueba carpeta;
    db::Database& base = carpeta.abrirConexion();
};

}  // namespace

// The farm's own bulls, the bulls of both 'Otros Toros' farms (any case),
// then farmer 1's; removed bulls marked, bulls of other farms left out.
TEST_F(ListaPadres, PropiosOtrosTorosYLosDeInseminacion) {
    EXPECT_EQ(rellenarListaPadres(base, 100), 7);
    EXPECT_EQ(lista(base), (QStringList{"1:502:1", "2:501:0",              // own: '' before 'Tajo-C'
                                        "3:602:0", "4:651:0", "5:601:0",   // Astur, Bravo, Zar
                                        "6:702:1", "7:701:0"}));           // Dólar, Ícaro
    const auto fila = base.queryRow("SELECT Apodo, RegGen, RegSan, Semental, Crotal, SementalC FROM X_Selector WHERE id = 2");
    EXPECT_EQ(QStringList({fila->text(0), fila->text(1), fila->text(2), fila->text(3), fila->text(4), fila->text(5)}),
              (QStringList{"Casa Juan", "RGT", "RST", "Tajo", "T1", "Tajo-C"}));
}

// A bull that two of the lists hold comes once, in the first.
TEST_F(ListaPadres, CadaToroUnaVez) {
    rellenarListaPadres(base, 1);
    EXPECT_EQ(lista(base), (QStringList{"1:702:1", "2:701:0", "3:602:0", "4:651:0", "5:601:0"}));
    rellenarListaPadres(base, 200);
    EXPECT_EQ(lista(base), (QStringList{"1:602:0", "2:601:0", "3:651:0", "4:702:1", "5:701:0"}));
}

// A farm without bulls starts with the 'Otros Toros' bulls; each search
// replaces the list; with nothing to offer the list is empty.
TEST_F(ListaPadres, SinTorosPropiosYVacia) {
    rellenarListaPadres(base, 999);
    EXPECT_EQ(lista(base).first(), "1:602:0");
    base.exec("DELETE FROM T_Sementales WHERE Id_Ganadero <> 300");
    EXPECT_EQ(rellenarListaPadres(base, 100), 0);
    EXPECT_TRUE(lista(base).isEmpty());
}

// The numbering does not stop at 32,767 rows.
TEST_F(ListaPadres, NumeracionSinDesbordamiento) {
    base.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 33000)"
              " INSERT INTO T_Sementales (Id_Semental, Id_Ganadero, Nombre, NombreC) SELECT 100000 + i, 100, 'T' || i,"
              " printf('T%05d', i) FROM n");
    EXPECT_EQ(rellenarListaPadres(base, 100), 33007);
    EXPECT_EQ(base.scalar("SELECT max(id) FROM X_Selector").toInt(), 33007);
    EXPECT_EQ(base.scalar("SELECT count(DISTINCT id) FROM X_Selector").toInt(), 33007);
}
