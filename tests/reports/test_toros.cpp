/*
 * Tests the bulls list window Lst_Toros. Its farmer combo lists every farmer, de-registered ones
 * included, plus an "Inseminación Artificial" entry, all sorted by name, and its model combo
 * starts on "Índices Genéticos". Accepting prints through the main window's Inf. With no farmer
 * chosen it prints Sementales.rpt over all bulls with no formula; with a farmer and the second
 * model it prints Toros.rpt filtered by that farmer's Id_Ganadero.
 */
#include "Rebano.h"
#include "report/VisorInforme.h"
#include "reports/ComandosInformes.h"
#include "reports/LstToros.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

TEST_F(Rebano, ListaDeSementalesPorGanaderoYModelo) {
    ganadero(20, "Pedro", "Sanz");
    ganadero(21, "Carla", "Baja", db::null, {{"FechaBaja", "2020-01-01"}});
    // MG_PN 1.256 prints with two decimals and a decimal comma, as "1,26".
    base->insert("T_Sementales", {{"Id_Semental", 1}, {"Id_Ganadero", 20}, {"NombreC", "Rayo"}, {"MG_PN", 1.256},
                                  {"FechaAlta", "2020-05-01"}, {"FechaBaja", "2024-02-03"}, {"CBaja", "Vendido"}});
    base->insert("T_Sementales", {{"Id_Semental", 2}, {"Id_Ganadero", 21}, {"NombreC", "Trueno"}});
    informes::registrarComandos();
    ui::usarEjecutorModal([](QWidget&) { return 0; });
    comandos::ejecutar(comandos::kLstToros);
    ui::usarEjecutorModal({});
    auto& w = ui::formulario<Lst_Toros>();
    QStringList nombres;
    for (int i = 0; i < w.Combo1->count(); ++i) nombres << w.Combo1->itemText(i);
    EXPECT_EQ(nombres, (QStringList{"Carla Baja", "Inseminación Artificial", "Pedro Sanz"}));  // every farmer
    EXPECT_EQ(w.Combo1->currentIndex(), -1);
    EXPECT_EQ(w.Combo2->currentText(), "Índices Genéticos");

    informe::ControlInforme& inf = ui::formulario<Principal>().Inf;
    inf.setFormulaSeleccion("{X_Temp.C5} <= '2026'");  // left by an earlier report
    w.B_Aceptar->click();
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowTitle(), " Sementales");
    EXPECT_EQ(inf.formulaSeleccion(), "");
    EXPECT_EQ(inf.archivoInforme(), carpeta.ruta("Informes/Sementales.rpt"));
    EXPECT_EQ(inf.ultimoInforme()->filas().size(), 2u);
    QStringList lineas = inf.ultimoInforme()->textoPagina(0).split('\n');
    EXPECT_TRUE(lineas.contains("Rayo | 1,26")) << lineas.join('\n').toStdString();

    // Index 2 is Pedro Sanz, id 20, which gives the formula on Id_Ganadero = 20.
    w.Combo1->setCurrentIndex(2);
    w.Combo2->setCurrentIndex(1);
    w.B_Aceptar->click();
    EXPECT_EQ(inf.visor()->windowTitle(), " Sementales: Pedro Sanz");
    EXPECT_EQ(inf.formulaSeleccion(), "{T_Sementales.Id_Ganadero}=20");
    EXPECT_EQ(inf.archivoInforme(), carpeta.ruta("Informes/Toros.rpt"));
    lineas = inf.ultimoInforme()->textoPagina(0).split('\n');
    EXPECT_TRUE(lineas.contains("Rayo | 01/05/2020 | 03/02/2024 | Vendido")) << lineas.join('\n').toStdString();
    EXPECT_FALSE(lineas.join('\n').contains("Trueno"));

    // Clearing the farmer drops the formula again and brings back both bulls.
    QTest::keyClick(w.Combo1, Qt::Key_Delete);
    w.B_Aceptar->click();
    EXPECT_EQ(inf.formulaSeleccion(), "");
    EXPECT_EQ(inf.ultimoInforme()->filas().size(), 2u);

    QFile::remove(carpeta.ruta("Informes/Toros.rpt"));  // an error is shown, the window stays
    w.B_Aceptar->click();
    EXPECT_EQ(carpeta.mensajes.ultimo().titulo, "Atención...");
    EXPECT_TRUE(ui::cargado<Lst_Toros>());
    comandos::olvidarTodos();
}
