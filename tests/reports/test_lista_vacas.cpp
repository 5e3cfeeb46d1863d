/*
 * Tests the cow list for one farmer and one reference year. corridaListaVacas builds the run that
 * fills X_Temp, and the Lst_Vacas window asks for the year and the farmer, checks them and prints
 * with one of two templates. The fixture adds farmer 20 with veterinarian 5 and farmer 21 with a
 * FechaBaja. listadas fills the run's rows and returns them in row order as ear-tag and N1 pairs.
 */
#include "Clock.h"
#include "Rebano.h"
#include "report/VisorInforme.h"
#include "reports/ComandosInformes.h"
#include "reports/ListaVacas.h"
#include "reports/LstVacas.h"
#include "shell/Comandos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ListaVacas : public Rebano {
protected:
    void SetUp() override {
        Rebano::SetUp();
        ganadero(20, "Pedro", "Sanz", 5);
        ganadero(21, "Carla", "Baja", db::null, {{"FechaBaja", "2020-01-01"}});
    }
    // Ear tags of the cows listed for the year.
    QStringList listadas(int anio, bool conNovillas = false) {
        llenar(corridaListaVacas(20, anio, conNovillas));
        QStringList r;
        for (const auto& f : filas()) r << f.text("C3") + ":" + f.text("N1");
        return r;
    }
};

}  // namespace

TEST_F(ListaVacas, VacasDelAnioConSuUltimoCiclo) {
    // Culling and purchase around the window of 2005 (1/12/2004 to 30/11/2005).
    vaca(1, 20, "D1", "Desecho 1 dic", {{"FechaDesecho", "2004-12-01"}});
    // Culled the day before the 2005 window opens, so it is out of 2005 and in 2004.
    vaca(2, 20, "D30", "Desecho 30 nov", {{"FechaDesecho", "2004-11-30"}});
    vaca(3, 20, "C30", "Compra 30 nov", {{"FechaCompra", "2005-11-30"}});
    // Bought the day after the 2005 window closes, so none of the years tested lists it.
    vaca(4, 20, "C1", "Compra 1 dic", {{"FechaCompra", "2005-12-01"}});
    for (int v : {1, 2, 3, 4}) ciclo(v, 2004, 1);
    vaca(5, 20, "SIN", "Sin ciclos");
    vaca(6, 20, "NOV", "Novilla");
    // A cow whose only cycle is numbered 0 is listed only when conNovillas is set.
    ciclo(6, 2005, 0);
    vaca(7, 20, "TRES", "Tres ciclos");
    // Cycles are added out of order; N1 takes the cycle of the year asked for: 2 for 2005, 1 for
    // 2004 and 0 for 2003.
    ciclo(7, 2005, 2, {{"Fecha_Parto", "2004-12-15"}});
    ciclo(7, 2003, 0);
    ciclo(7, 2004, 1, {{"Fecha_Parto", "2003-12-20"}});

    // SIN has no cycle and appears in none of the lists.
    EXPECT_EQ(listadas(2005), (QStringList{"D1:1", "C30:1", "TRES:2"}));
    EXPECT_EQ(listadas(2005, true), (QStringList{"D1:1", "C30:1", "NOV:0", "TRES:2"}));
    EXPECT_EQ(listadas(2004), (QStringList{"D1:1", "D30:1", "TRES:1"}));  // bought later
    EXPECT_EQ(listadas(2003), QStringList{});
    EXPECT_EQ(listadas(2003, true), QStringList{"TRES:0"});

    llenar(corridaListaVacas(20, 2005, false));
    const auto r = filas();
    // C1 joins the farmer code and name with three spaces, blank text columns hold a single space,
    // and F2 keeps the ISO birth date; C7 holds the culling date and C12 the purchase date, each
    // "-" when the cow has none.
    EXPECT_EQ(columnas(r[2], {"C1", "C2", "N10", "C4", "F2", "C7", "C12"}),
              (QStringList{"20   Pedro Sanz", " ", "20", " ", "2004-12-15", "-", "-"}));
    EXPECT_EQ(columnas(r[0], {"C5", "C6", "C7", "C8", "C9", "C10", "C11"}), (QStringList{" ", " ", "1/12/04", " ", " ", " ", "-"}));
    EXPECT_EQ(columnas(r[1], {"C12"}), QStringList{"30/11/05"});
}

TEST_F(ListaVacas, LaVentanaPideAnioYGanaderoYEligeLaPlantilla) {
    Clock::fix(QDateTime(QDate(2005, 12, 15), QTime(9, 0)));  // reference year 2006
    vaca(1, 20, "", "Pinta");
    ciclo(1, 2005, 2, {{"Fecha_Parto", "2004-12-15"}});
    base->insert("T_Sementales", {{"Id_Semental", 1}, {"Id_Ganadero", 20}, {"NombreC", "Rayo"}});
    base->insert("T_Sementales", {{"Id_Semental", 2}, {"Id_Ganadero", 21}, {"NombreC", "Trueno"}});
    informes::registrarComandos();
    // The modal runner is swapped for one that returns 0 at once, so the command opens the window
    // without blocking the test; the empty runner passed next clears it again.
    ui::usarEjecutorModal([](QWidget&) { return 0; });
    comandos::ejecutar(comandos::kLstVacas);
    ui::usarEjecutorModal({});
    auto& w = ui::formulario<Lst_Vacas>();
    // The year box is filled from the fixed clock before the user types anything.
    EXPECT_EQ(w.Ct_AnoRef->text(), "2005");
    QStringList nombres;
    for (int i = 0; i < w.Combo1->count(); ++i) nombres << w.Combo1->itemText(i);
    EXPECT_EQ(nombres, (QStringList{"Carla Baja", "Pedro Sanz"}));  // not farmer 1; the de-registered one too
    EXPECT_EQ(w.Combo1->currentIndex(), -1);

    // A three-digit year and the year 0000 are refused with the same message.
    w.Ct_AnoRef->setText("205");
    w.B_Aceptar->click();
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "Debe Indicar el Año de Referencia");
    EXPECT_EQ(carpeta.mensajes.ultimo().icono, ui::Icono::Exclamacion);
    w.Ct_AnoRef->setText("0000");
    w.B_Aceptar->click();
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "Debe Indicar el Año de Referencia");
    w.Ct_AnoRef->setText("2005");
    w.Combo1->setCurrentIndex(1);
    // Delete clears the chosen farmer, so accepting asks for one.
    QTest::keyClick(w.Combo1, Qt::Key_Delete);
    w.B_Aceptar->click();
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "Debe Indicar el Ganadero");
    EXPECT_EQ(carpeta.mensajes.ultimo().titulo, "Atención");

    w.Combo1->setCurrentIndex(1);
    w.B_Aceptar->click();
    // The window prints through its own Inf_Vavas control, and parameter field 0 is back to empty
    // after printing.
    ASSERT_NE(w.Inf_Vavas.visor(), nullptr);
    EXPECT_EQ(w.Inf_Vavas.visor()->windowTitle(), " Vacas ");
    EXPECT_EQ(w.Inf_Vavas.archivoInforme(), carpeta.ruta("Informes/rVacas.rpt"));
    EXPECT_EQ(w.Inf_Vavas.campoParametro(0), "");
    QStringList lineas = w.Inf_Vavas.ultimoInforme()->textoPagina(0).split('\n');
    EXPECT_EQ(lineas.first(), "Relación de Vacas (2005)");
    EXPECT_TRUE(lineas.contains("20   Pedro Sanz")) << lineas.join('\n').toStdString();

    // Check2 switches to rTVacas.rpt, which adds the total and the farmer's bulls; only Rayo
    // belongs to farmer 20.
    w.Check2->setChecked(true);
    w.B_Aceptar->click();
    EXPECT_EQ(w.Inf_Vavas.archivoInforme(), carpeta.ruta("Informes/rTVacas.rpt"));
    lineas = w.Inf_Vavas.ultimoInforme()->textoPagina(0).split('\n');
    EXPECT_TRUE(lineas.contains("Total de vacas: 1")) << lineas.join('\n').toStdString();
    EXPECT_TRUE(lineas.contains("Rayo")) << lineas.join('\n').toStdString();
    EXPECT_FALSE(lineas.contains("Trueno"));
    EXPECT_EQ(base->count("SELECT * FROM X_Temp"), 1);  // the same rows: no bull rows

    // An error is shown and the window stays.
    base->exec("DROP TABLE T_Cubriciones");
    // The run needs T_Cubriciones, so this click fails, and the message carries a different title
    // from the validation ones.
    w.B_Aceptar->click();
    EXPECT_EQ(carpeta.mensajes.ultimo().titulo, "Atención...");
    EXPECT_TRUE(ui::cargado<Lst_Vacas>());
    comandos::olvidarTodos();
}
