/*
 * Tests the herd-control sheet: the rows written into X_Temp for one farmer by
 * corridaControlRebaño, and the LstControlRebaño dialog that writes them and opens the report.
 * Each test starts from the Rebano fixture with pedroSanz added as farmer 20, builds cows, cycles
 * and services, then either calls llenar and reads the rows back through filas and columnas, or
 * drives the dialog's buttons and keys. The checks cover which cycle a cow's calving comes from,
 * which cows appear and in what order, the header text, the dialog's year filter, and what is left
 * behind when a run fails.
 */
#include "Rebano.h"
#include "reports/ComandosInformes.h"
#include "reports/ControlRebano.h"
#include "reports/LstControlRebano.h"
#include "shell/Ciclo.h"
#include "PinturasProgreso.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"
#include "shell/Modulo.h"
#include "report/VisorInforme.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

const QStringList kColumnas{"C3", "C4", "C5", "F1", "C6", "F2", "C7", "C8", "C9"};

class ControlRebano : public Rebano {
protected:
    // Rebano::SetUp runs first so that pedroSanz has a base to write into; every test below relies
    // on farmer 20 existing.
    void SetUp() override {
        Rebano::SetUp();
        pedroSanz();
    }
};

}  // namespace

// Each cow's latest cycle decides the calving shown, its number and year.
TEST_F(ControlRebano, PartoNumeroYAnioDelUltimoCiclo) {
    struct Caso {
        const char* que;
        db::Fields ciclo;  // Año_Ref, N_Parto and dates; empty: no cycle
        QStringList esperado;
    };
    // Each expected list is C5, F1, C6, F2, C7, C8. With no cycle the row falls back to 2026, the
    // birth date and calving 0. A heifer with an expected date gives Año_Ref, that date and
    // N_Parto+1. A real calving on 1 December moves the year to Año_Ref+1, while 30 November keeps
    // it, and either one hides the services. An unreadable expected date falls back to Fecha_Parto
    // with N_Parto unchanged.
    const Caso casos[] = {
        {"sin ciclo", {}, {"2026", "2019-04-02", "0", "-", "-", "0"}},
        {"novilla con fecha esperada",
         {{"Año_Ref", 2025}, {"N_Parto", 0}, {"FechaEspParto", "2026-05-20"}},
         {"2025", "2026-05-20", "1", "2025-08-10", "Toro B", "2"}},
        {"novilla ya parida en diciembre",
         {{"Año_Ref", 2025}, {"N_Parto", 0}, {"FechaEspParto", "2026-05-20"}, {"FechaRealParto", "2025-12-01"}},
         {"2026", "2025-12-01", "1", "-", "-", "0"}},
        {"novilla parida el 30 de noviembre",
         {{"Año_Ref", 2025}, {"N_Parto", 0}, {"FechaEspParto", "2026-05-20"}, {"FechaRealParto", "2025-11-30"}},
         {"2025", "2025-11-30", "1", "-", "-", "0"}},
        {"novilla sin fecha esperada", {{"Año_Ref", 2025}, {"N_Parto", 0}}, {"2025", "2019-04-02", "0", "2025-08-10", "Toro B", "2"}},
        {"tercer parto con fecha esperada",
         {{"Año_Ref", 2025}, {"N_Parto", 3}, {"Fecha_Parto", "2025-01-10"}, {"FechaEspParto", "2026-02-01"}},
         {"2025", "2026-02-01", "4", "2025-08-10", "Toro B", "2"}},
        {"tercer parto sin fecha esperada",
         {{"Año_Ref", 2025}, {"N_Parto", 3}, {"Fecha_Parto", "2025-01-10"}, {"FechaEspParto", "31/02/2026"}},
         {"2025", "2025-01-10", "3", "2025-08-10", "Toro B", "2"}},
        {"ciclo sin año", {{"Año_Ref", 0}, {"N_Parto", 2}, {"Fecha_Parto", "2024-03-01"}},
         {"2026", "2024-03-01", "2", "2025-08-10", "Toro B", "2"}},
        {"ciclo sin número de parto", {{"Año_Ref", 2025}, {"N_Parto", ""}, {"Fecha_Parto", "2025-01-10"}},
         {"2025", "2019-04-02", "0", "2025-08-10", "Toro B", "2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The tables are emptied on each pass, so every case sees only cow 1 and its own cycle and
        // services.
        base->execScript("DELETE FROM T_Vacas; DELETE FROM T_Cubriciones; DELETE FROM T_Servicios;");
        vaca(1, 20, "ES01", "Pinta", {{"FechaNac", "2019-04-02"}});
        if (!c.ciclo.empty()) {
            db::Fields f{{"Id_Cubricion", 1}, {"Id_Vaca", 1}};
            f.insert(f.end(), c.ciclo.begin(), c.ciclo.end());
            base->insert("T_Cubriciones", f);
            // The services take their year and calving number from the first two fields of the
            // case's cycle, so every non-empty ciclo must list Año_Ref and then N_Parto first.
            const db::Value anio = c.ciclo[0].second, parto = c.ciclo[1].second;
            servicio(1, anio.toInt(), parto, 1, "2025-07-01", "Toro A");
            // In the expected rows, F2 and C7 come from this later service and C8 is 2.
            servicio(1, anio.toInt(), parto, 2, "2025-08-10", "Toro B");
        }
        // This service belongs to the 2020 cycle 1, and no case expects its bull, so a service
        // from another cycle must never reach the row.
        servicio(1, 2020, 1, 5, "2020-06-01", "Toro de otro ciclo");
        EXPECT_EQ(llenar(corridaControlRebaño(20)), 1);
        const db::Row f = filas().at(0);
        EXPECT_EQ(columnas(f, {"C5", "F1", "C6", "F2", "C7", "C8"}), c.esperado);
    }
}

TEST_F(ControlRebano, MarcadasPrimeroSoloPresentesYCabecera) {
    ganadero(21, "Ana", "Ruiz");  // no address
    ganadero(22, "Luis", "Gil", 6);
    direccion(6, 22, "Tineo", db::null, "600222222");
    vaca(1, 20, "ES01", "Pinta");
    // Without an ear tag C3 is expected as " ", and NombreC replaces the name in C4.
    vaca(2, 20, db::null, "Mora", {{"Chekeo", "Parto + 40d"}, {"NombreC", "Mora de Casa"}});
    vaca(3, 20, "ES03", "Rubia", {{"Chekeo", "X"}, {"ObsControlRebaño", "Revisar cojera"}});
    // A cow with FechaBaja is left out, which is why farmer 20's four cows give three rows.
    vaca(4, 20, "ES04", "Vendida", {{"FechaBaja", "2025-06-01"}});
    vaca(5, 21, "ES05", "Linda");
    vaca(6, 22, "ES06", "Perla");
    ciclo(3, 2027, 1, {{"FechaEspParto", "2026-12-20"}});

    EXPECT_EQ(llenar(corridaControlRebaño(20)), 3);
    const auto r = filas();
    ASSERT_EQ(r.size(), 3u);
    // The two cows with Chekeo set come before Pinta, which has none and shows "-" in C9 and M1.
    // C5 takes 2027 from Rubia's cycle year.
    EXPECT_EQ(columnas(r[0], {"C1", "C2", "C3", "C4", "C5", "C9", "M1"}),
              (QStringList{"Pedro Sanz - Grado", "985000001 / 600000001", "ES03", "Rubia", "2027", "X", "Revisar cojera"}));
    EXPECT_EQ(columnas(r[1], {"C3", "C4", "C9"}), (QStringList{" ", "Mora de Casa", "Parto + 40d"}));
    EXPECT_EQ(columnas(r[2], {"C3", "C9", "M1"}), (QStringList{"ES01", "-", "-"}));

    // The header varies with the address. Without one, C1 is the bare name and C2 is "-". With
    // one, the town is appended after " - " and C2 keeps the " / " even though the first phone is
    // empty.
    llenar(corridaControlRebaño(21));
    EXPECT_EQ(columnas(filas().at(0), {"C1", "C2"}), (QStringList{"Ana Ruiz", "-"}));
    llenar(corridaControlRebaño(22));
    EXPECT_EQ(columnas(filas().at(0), {"C1", "C2"}), (QStringList{"Luis Gil - Tineo", " / 600222222"}));
}

TEST_F(ControlRebano, ElDialogoMuestraLaHojaYSoloLasVacasEnControl) {
    vaca(1, 20, "ES01", "Pinta");
    ciclo(1, 2027, 1, {{"FechaEspParto", "2026-12-20"}});
    vaca(2, 20, "ES02", "Mora");
    ciclo(2, 2026, 2, {{"FechaEspParto", "2026-04-20"}});
    informes::registrarComandos();
    // Running the registered command opens the dialog and disables Principal until the dialog
    // closes.
    comandos::ejecutar(comandos::kLstControlRebano);
    ASSERT_TRUE(ui::cargado<LstControlRebaño>());
    auto& d = ui::formulario<LstControlRebaño>();
    EXPECT_FALSE(ui::formulario<Principal>().isEnabled());
    EXPECT_EQ(d.windowTitle(), " Controles de Rebaño");
    // This sheet has no year box: the filter holds no Ct_E.
    EXPECT_EQ(d.Filtro->Ct_E, nullptr);
    EXPECT_FALSE(d.Check1->isChecked());

    // A run with no farmer ticked only warns, so this row written earlier must still be in X_Temp.
    base->insert("X_Temp", {{"C1", "de antes"}});
    d.B_Aceptar->click();
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "Debe seleccionar algún Ganadero");
    EXPECT_EQ(base->count("SELECT * FROM X_Temp WHERE C1 = 'de antes'"), 1);

    // lst_Id_Ganadero and lstGanadero run in parallel, so the code's index is the list row to
    // tick.
    const int fila = static_cast<int>(d.Filtro->lst_Id_Ganadero.indexOf("20"));
    d.Filtro->lstGanadero->item(fila)->setCheckState(Qt::Checked);
    // Check1 adds the selection formula {X_Temp.C5} <= '2026', which drops Pinta's 2027 row.
    d.Check1->setChecked(true);
    PinturasProgreso pinturas;
    QTest::keyClick(d.Filtro->lstGanadero, Qt::Key_Return);  // Enter runs the report
    EXPECT_FALSE(ui::cargado<Ciclo>());
    // The progress window was drawn while the rows were written: its text and
    // the bar of the first of two cows.
    EXPECT_TRUE(pinturas.textos.contains("Generando informe"));
    // With two cows, the bar stands at 50 after the first one is written.
    EXPECT_TRUE(pinturas.barras.contains(50));
    EXPECT_FALSE(pinturas.sinEspera);
    ASSERT_NE(d.Inf_Control.visor(), nullptr);
    EXPECT_EQ(d.Inf_Control.visor()->windowTitle(), " Controles de Rebaño");
    EXPECT_EQ(d.Inf_Control.formulaSeleccion(), "{X_Temp.C5} <= '2026'");
    const QStringList lineas = d.Inf_Control.ultimoInforme()->textoPagina(0).split('\n');
    EXPECT_TRUE(lineas.contains("Pedro Sanz - Grado    Tfno.: 985000001 / 600000001")) << lineas.join('\n').toStdString();
    EXPECT_TRUE(lineas.contains("ES02 | Mora | 2026 | 20/04/2026 | 3 | 0")) << lineas.join('\n').toStdString();
    EXPECT_EQ(d.Inf_Control.ultimoInforme()->filas().size(), 1u);  // the cow of 2027 is left out

    // Unticking Check1 clears the formula, and both cows are printed.
    d.Check1->setChecked(false);
    d.B_Aceptar->click();
    EXPECT_EQ(d.Inf_Control.formulaSeleccion(), "");
    EXPECT_EQ(d.Inf_Control.ultimoInforme()->filas().size(), 2u);
    EXPECT_TRUE(ui::cargado<LstControlRebaño>());  // the dialog stays open

    d.B_Cancelar->click();
    EXPECT_FALSE(ui::cargado<LstControlRebaño>());
    EXPECT_TRUE(ui::formulario<Principal>().isEnabled());
    // This undoes registrarComandos so later tests start without the commands.
    comandos::olvidarTodos();
}

// An error stops the run: the progress window goes, the error is shown, no
// report opens and the rows already written stay whole.
TEST_F(ControlRebano, UnErrorCierraLaVentanaDeProgreso) {
    vaca(1, 20, "ES01", "Pinta");
    vaca(2, 20, "ES02", "Mora");
    auto& d = ui::mostrarNoModal<LstControlRebaño>();
    d.Filtro->lstGanadero->item(static_cast<int>(d.Filtro->lst_Id_Ganadero.indexOf("20")))->setCheckState(Qt::Checked);
    // Removing the report file makes the run fail after the rows are written. Both rows stay in
    // X_Temp, the message starts with 60100, and no transaction is left open.
    QFile::remove(carpeta.ruta("Informes/ControlRebaño.rpt"));
    d.B_Aceptar->click();
    EXPECT_FALSE(ui::cargado<Ciclo>());
    EXPECT_EQ(d.Inf_Control.visor(), nullptr);
    EXPECT_EQ(carpeta.mensajes.ultimo().titulo, "Atención...");
    EXPECT_TRUE(carpeta.mensajes.ultimo().texto.startsWith("60100 ... "));
    EXPECT_EQ(base->count("SELECT * FROM X_Temp"), 2);
    EXPECT_FALSE(base->inTransaction());

    // With T_Servicios dropped, the failure comes while the rows are gathered. The message names
    // the table and the dialog stays visible.
    base->exec("DROP TABLE T_Servicios");
    d.B_Aceptar->click();
    EXPECT_FALSE(ui::cargado<Ciclo>());
    EXPECT_TRUE(carpeta.mensajes.ultimo().texto.contains("T_Servicios"));
    EXPECT_TRUE(d.isVisible());
}
