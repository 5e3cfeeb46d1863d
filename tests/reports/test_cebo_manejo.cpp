/*
 * Tests the fattening (Cebo) and management (Manejo) reports, both their fill step and their
 * dialogs. The fixture builds on `Rebano`, adding farmer 20 with address and phones and farmer 21
 * with neither. The fill tests call `llenar` with a run for one farmer and year and compare
 * `X_Temp` columns as text. The dialog tests tick farmers in the filter list and press Accept,
 * then read the shown report's first page from the main window's report control.
 */
#include "Clock.h"
#include "Rebano.h"
#include "report/VisorInforme.h"
#include "reports/Cebo.h"
#include "reports/ComandosInformes.h"
#include "reports/InfAnuales.h"
#include "reports/Manejo.h"
#include "shell/Ciclo.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class CeboManejo : public Rebano {
protected:
    void SetUp() override {
        Rebano::SetUp();
        pedroSanz();
        ganadero(21, "Ana", "Ruiz");
    }
    // Inserts one fattening animal for a farmer and reference year, with any other columns passed
    // in `mas`.
    void cebo(int id, int gan, int anio, db::Fields mas) {
        db::Fields f{{"Id_Cebo", id}, {"Id_Ganadero", gan}, {"AñoRef", anio}};
        f.insert(f.end(), mas.begin(), mas.end());
        base->insert("T_Cebo", f);
    }
    // `lst_Id_Ganadero` runs parallel to the items of `lstGanadero`, so the id's index there is
    // the row of that farmer's check box.
    void tickar(DialogoInforme& d, const QString& id) {
        d.Filtro->lstGanadero->item(static_cast<int>(d.Filtro->lst_Id_Ganadero.indexOf(id)))->setCheckState(Qt::Checked);
    }
};

}  // namespace

TEST_F(CeboManejo, CeboUnaFilaPorAnimalConLaMadreDeLosPropios) {
    vaca(7, 20, "ES07", "Madre", {{"NombreC", "Madre de Casa"}});
    cebo(1, 20, 2026, {{"Origen", "Propio"}, {"Id_Vaca", 7}, {"Saneamiento", "T-1"}, {"Sexo", "Macho"},
                       {"FechaNac", "2025-12-20"}, {"FechaCebo", "2026-06-01"}, {"FechaSacrif", "2026-11-30"},
                       {"Categoria", "Añojo"}, {"KgCanal", 310.5}, {"PrecioKg", 1234.5}});
    // `FechaMuerte` 2026-02-30 is not a real date, and the test expects it to come out as "-" in
    // F4.
    cebo(2, 20, 2026, {{"Origen", "Comprado PostD"}, {"Id_Vaca", 7}, {"PrecioKg", 0}, {"FechaMuerte", "2026-02-30"}});
    cebo(3, 20, 2026, {{"Origen", "propio"}, {"Id_Vaca", 7}, {"PrecioKg", "x"}});  // not "Propio" as written
    cebo(4, 20, 2026, {{"Origen", "Propio"}, {"Id_Vaca", 99}, {"FechaMuerte", "2026-03-01"}});  // mother gone
    cebo(5, 20, 2025, {{"Origen", "Propio"}});
    cebo(1, 21, 2026, {{"Origen", "Propio"}});

    // Four rows: the 2025 animal and farmer 21's animal belong to another run.
    EXPECT_EQ(llenar(corridaCebo(20, 2026)), 4);
    const auto r = filas();
    const QStringList cols{"C1", "C2", "C3", "C4", "F1", "C5", "C6", "C7", "F2", "F3", "C8", "C9", "N1", "C10", "F4"};
    // The header joins the farmer with the locality and the phones with " / ". Numbers come out
    // with decimal comma and thousands dot: 310.5 becomes "310,5" and 1234.5 becomes "1.234,50".
    EXPECT_EQ(columnas(r[0], cols),
              (QStringList{"Pedro Sanz - Grado", "985000001 / 600000001", "ES07", "Madre de Casa", "2025-12-20", "T-1",
                           "Propio", "Macho", "2026-06-01", "2026-11-30", "Añojo", "-", "310,5", "1.234,50", "-"}));
    // Only an origin written exactly "Propio" brings in the mother's ear tag and name, and a zero
    // price shows as "-".
    EXPECT_EQ(columnas(r[1], {"C3", "C4", "C10", "F4"}), (QStringList{"-", "-", "-", "-"}));
    EXPECT_EQ(columnas(r[2], {"C3", "C10"}), (QStringList{"-", "-"}));
    // A mother id with no cow behind it leaves C3 and C4 empty, while the animal's own death date
    // still shows.
    EXPECT_EQ(columnas(r[3], {"C3", "C4", "F4"}), (QStringList{"-", "-", "2026-03-01"}));

    EXPECT_EQ(llenar(corridaCebo(21, 2026)), 1);
    // A farmer without an address gets a header ending in a space and a phone column of a single
    // space.
    EXPECT_EQ(columnas(filas().at(0), {"C1", "C2"}), (QStringList{"Ana Ruiz ", " "}));
}

// The report is the ticked farmer's, wherever the list's current row is;
// without animals there is a message and no report.
TEST_F(CeboManejo, ElDialogoDeCeboEsDelGanaderoMarcado) {
    cebo(1, 20, 2026, {{"Origen", "Comprado PostD"}, {"Saneamiento", "T-9"}});
    informes::registrarComandos();
    comandos::ejecutar(comandos::kInfCebo);
    auto& d = ui::formulario<InfCebo>();
    EXPECT_EQ(d.windowTitle(), " Cebo");
    EXPECT_EQ(d.Filtro->Et_CR.back()->text(), "Año Referencia");
    // Farmer 21 has no fattening animals, so Accept shows the information message and neither a
    // viewer nor the `Ciclo` form is opened.
    tickar(d, "21");
    d.B_Aceptar->click();
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "No hay Cebos en el periodo indicado");
    EXPECT_EQ(carpeta.mensajes.ultimo().titulo, "Información");
    EXPECT_FALSE(ui::cargado<Ciclo>());
    informe::ControlInforme& inf = ui::formulario<Principal>().Inf;
    EXPECT_EQ(inf.visor(), nullptr);

    tickar(d, "20");
    // Farmer 21 stays ticked and becomes the list's current row, yet the report shows farmer 20's
    // header and animal.
    d.Filtro->lstGanadero->setCurrentRow(static_cast<int>(d.Filtro->lst_Id_Ganadero.indexOf("21")));
    d.B_Aceptar->click();
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowTitle(), " Cebo");
    // The report's first parameter is empty once the report is shown.
    EXPECT_EQ(inf.campoParametro(0), "");
    const QStringList lineas = inf.ultimoInforme()->textoPagina(0).split('\n');
    EXPECT_TRUE(lineas.contains("Pedro Sanz - Grado    Tfno.: 985000001 / 600000001")) << lineas.join('\n').toStdString();
    EXPECT_TRUE(lineas.contains("T-9 | Comprado PostD")) << lineas.join('\n').toStdString();
    comandos::olvidarTodos();
}

TEST_F(CeboManejo, ManejoUnaFilaConElCensoMedioYLasProporciones) {
    // Four bulls all year (6 U.G.M.), two calves in fattening at its end (7.2): 6.5 on average, shown as 7.
    for (int t = 1; t <= 4; ++t) base->insert("T_Sementales", {{"Id_Semental", t}, {"Id_Ganadero", 20}});
    cebo(1, 20, 2026, {{"FechaCebo", "2026-05-01"}});
    cebo(2, 20, 2026, {{"FechaCebo", "2026-06-01"}});
    // Only the rows for the natural year 2026 are read, as the second `T_SistemaProduccion` row
    // for 2025 shows by not appearing in C13.
    base->insert("T_IPR", {{"Id_Ganadero", 20}, {"AñoNatural", 2026}, {"PartosAgrup", "Inv."}});
    base->insert("T_AbonadoSuperficie", {{"Id_Ganadero", 20}, {"AñoNatural", 2026}, {"Abonado", "Sí"}, {"HasNoCom", 40}});
    base->insert("T_PastosComunales", {{"Id_Ganadero", 20}, {"AñoNatural", 2026}, {"InicioPC", "2026-06-01"},
                                       {"FinPC", "2026-05-20"}, {"NovVacasPC", 3}});
    base->insert("T_AlimentacionInvernal", {{"Id_Ganadero", 20}, {"AñoNatural", 2026}, {"InicioPI", "2025-12-01"},
                                            {"FinPI", "2026-03-31"}});
    base->insert("T_SistemaProduccion", {{"Id_Ganadero", 20}, {"AñoNatural", 2026}, {"TipoSP", "Cría"}});
    base->insert("T_SistemaProduccion", {{"Id_Ganadero", 20}, {"AñoNatural", 2025}, {"TipoSP", "Otro año"}});

    EXPECT_EQ(llenar(corridaManejo(20, 2026)), 1);
    // Days are counted as end minus start: common pastures from 1 June to 20 May give -12, and
    // winter feeding from 1 December 2025 to 31 March 2026 gives 31+31+28+30 = 120.
    EXPECT_EQ(columnas(filas().at(0), {"C1", "C2", "N1", "N2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11",
                                       "C12", "C13"}),
              (QStringList{"Pedro Sanz - Grado", "985000001 - 600000001", "2026", "20", "7", "Inv.", "Sí", "0", "0,2",
                           "-12", "-", "43", "120", " ", "Cría"}));

    // The fertilised share rounds halves to even; without a usable area there is none.
    struct Caso { db::Value abonadas, noComunales; QString c6, c7; };
    // C6 is the fertilised area as a percentage of the non-common area: 1/8 = 12.5 rounds to 12
    // and 3/8 = 37.5 to 38. A Null fertilised area counts as 0, and an area that is zero, Null or
    // not a number empties both C6 and C7.
    const Caso casos[] = {{1, 8, "12", "0,9"}, {3, 8, "38", "0,9"}, {db::null, 40, "0", "0,2"},
                          {5, 0, "-", "-"},    {5, db::null, "-", "-"}, {5, "mucho", "-", "-"}};
    for (const Caso& c : casos) {
        // The same table row is rewritten before each run, so every case is read from a fresh fill
        // of `X_Temp`.
        base->exec("UPDATE T_AbonadoSuperficie SET HasAbonadas = ?, HasNoCom = ?", {c.abonadas, c.noComunales});
        llenar(corridaManejo(20, 2026));
        EXPECT_EQ(columnas(filas().at(0), {"C6", "C7"}), (QStringList{c.c6, c.c7})) << c.c6.toStdString();
    }

    // A farmer without address, yearly rows or animals: the header, the year and a census of 0.
    EXPECT_EQ(llenar(corridaManejo(21, 2026)), 1);
    EXPECT_EQ(columnas(filas().at(0), {"C1", "C2", "N1", "N2", "C3", "C4", "C6", "C7", "C10", "C13"}),
              (QStringList{"Ana Ruiz -  ", "-", "2026", "21", "0", "-", "-", "-", "-", "-"}));
    // A farmer id with no farmer row writes nothing.
    EXPECT_EQ(llenar(corridaManejo(99, 2026)), 0);
}

TEST_F(CeboManejo, ElDialogoDeManejoPideElAnioNatural) {
    // The clock is moved to December 2025 so that the year proposed in the dialog can be checked
    // against it.
    Clock::fix(QDateTime(QDate(2025, 12, 10), QTime(9, 0)));
    auto& d = ui::mostrarNoModal<InfManejo>();
    EXPECT_EQ(d.windowTitle(), " Manejo");
    EXPECT_EQ(d.Filtro->Et_CR.back()->text(), "Año Natural");
    EXPECT_EQ(d.Filtro->Ct_E->text(), "2026");  // December: the next reference year
    // Farmer 21 has no data at all, yet the management sheet is still shown, with census 0.
    tickar(d, "21");
    d.B_Aceptar->click();
    informe::ControlInforme& inf = ui::formulario<Principal>().Inf;
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowTitle(), " Manejo");
    const QStringList lineas = inf.ultimoInforme()->textoPagina(0).split('\n');
    EXPECT_TRUE(lineas.contains("Año 2026")) << lineas.join('\n').toStdString();
    EXPECT_TRUE(lineas.contains("Censo medio: 0 U.G.M.")) << lineas.join('\n').toStdString();
    EXPECT_TRUE(lineas.contains("Días en pastos comunales:"));  // the sheet keeps its blank fields
    EXPECT_FALSE(ui::cargado<Ciclo>());
}
