#include "RespuestaSelector.h"
#include "SementalesPrueba.h"
#include "shell/Modulo.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/IconoBusDato.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

void pulsar(Sementales& w, int imagen) { QTest::mouseClick(w.IconoBusDato[imagen], Qt::LeftButton); }

}  // namespace

TEST_F(SementalesPrueba, BusquedaDeToros) {
    toro(57005, 57, "Zar");
    Sementales& w = abrir();
    EXPECT_EQ(w.IconoBusDato[4]->toolTip(), " Selección...");
    {
        RespuestaSelector r(4, "");  // no farm shown: the bulls of every farm
        pulsar(w, 0);
        EXPECT_EQ(r.titulo, " Selector de Sementales");
        EXPECT_EQ(r.valores.size(), 3);
    }
    EXPECT_EQ(w.CT_Estandar[0]->text(), "");  // Esc: nothing changes
    {
        RespuestaSelector r(4, "57005");
        pulsar(w, 0);
    }
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Zar");
    EXPECT_EQ(w.Et_Ganadero[1]->text(), "Casa Pedro");  // the header rewritten from the farm
    EXPECT_EQ(botones(w), kMostrado);
    {
        RespuestaSelector r(4, "57001");  // a farm shown: its bulls only
        pulsar(w, 0);
        r.valores.sort();
        EXPECT_EQ(r.valores, (QStringList{"57001", "57005"}));
    }
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Rubio");

    // The catalogue lists every bull; a bull of another farm comes with its own farm.
    {
        RespuestaSelector r(15, "6001");
        pulsar(w, 4);
        EXPECT_EQ(r.titulo, " Selección de Sementales...");
        EXPECT_EQ(r.valores.size(), 3);
    }
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Moro");
    EXPECT_EQ(w.Et_Ganadero[0]->text(), "6");
    EXPECT_EQ(w.Et_Ganadero[1]->text(), "El Molín");
}

TEST_F(SementalesPrueba, BusquedaDeGanadero) {
    Sementales& w = abrirToro("57001");
    const QString nombreC = w.CT_Estandar[2]->text();
    {
        RespuestaSelector r(5, "5");
        pulsar(w, 1);
        EXPECT_EQ(r.titulo, " Selector de Ganaderos");
    }
    EXPECT_EQ(w.Et_Ganadero[0]->text(), "5");
    EXPECT_EQ(w.Et_Ganadero[1]->text(), "Ana Ruiz");
    EXPECT_EQ(w.Et_Ganadero[2]->text(), "");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.CT_Estandar[2]->text(), nombreC);  // another farm does not recompose the name
    w.B_Guardar->click();
    EXPECT_EQ(Conexion().scalar("SELECT Id_Ganadero FROM T_Sementales WHERE Id_Semental = 57001").toText(), "5");
}

TEST_F(SementalesPrueba, BusquedasDePadreYMadre) {
    toro(58, 1, "Ia", "Ia(IA)-C");
    Conexion().execScript(R"(
UPDATE T_Sementales SET RegGenealogico = 'RG-58', RegSaneam = 'RS-58' WHERE Id_Semental = 58;
INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre, NombreC, RegGenealogico, RegSaneam) VALUES
  (571, 57, 'Paloma', 'Paloma-C', 'G571', 'S571'), (572, 57, 'Linda', NULL, 'G572', 'S572'), (61, 6, 'Otra', NULL, NULL, NULL);
)");
    Sementales& w = abrir();
    {
        RespuestaSelector r(1, "58");
        pulsar(w, 2);  // no farm shown: the sire search does nothing
        EXPECT_EQ(r.veces, 0);
    }
    teclearCodigo(w, "57001");
    {
        RespuestaSelector r(1, "58");
        pulsar(w, 2);
        EXPECT_EQ(r.titulo, " Selector de Sementales - Padres");
    }
    EXPECT_EQ(w.CT_Estandar[7]->text(), "Ia(IA)-C");
    EXPECT_EQ(w.CT_Estandar[8]->text(), "RG-58");
    EXPECT_EQ(w.CT_Estandar[9]->text(), "RS-58");
    EXPECT_EQ(botones(w), kEditando);
    w.B_Cancelar->click();

    // The dam: her composed name in place of her name, when she has one.
    modulo().enlace.ValorDialogo = "99";
    {
        RespuestaSelector r(4, "571");
        pulsar(w, 3);
        r.valores.sort();
        EXPECT_EQ(r.valores, (QStringList{"571", "572"}));  // the cows of the bull's farm
    }
    EXPECT_EQ(modulo().enlace.ValorDialogo, "571");
    EXPECT_EQ(w.CT_Estandar[10]->text(), "Paloma-C");
    EXPECT_EQ(w.CT_Estandar[11]->text(), "G571");
    EXPECT_EQ(w.CT_Estandar[12]->text(), "S571");
    EXPECT_EQ(botones(w), kEditando);
    {
        RespuestaSelector r(4, "572");
        pulsar(w, 3);
    }
    EXPECT_EQ(w.CT_Estandar[10]->text(), "Linda");
    {
        RespuestaSelector r(4, "");  // Esc: ValorDialogo stays emptied, the boxes as they were
        pulsar(w, 3);
    }
    EXPECT_EQ(modulo().enlace.ValorDialogo, "");
    EXPECT_EQ(w.CT_Estandar[10]->text(), "Linda");
}
