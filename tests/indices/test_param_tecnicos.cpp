/*
 * Checks the inventory of technical parameters for a reference year. LlenarParamTecnicos writes
 * three tables: a header row per farmer into X_Temp, per-farm ratios into X_Tmp5, and into X_Tmp6
 * the head count of each animal class on the start and end days, each with its livestock-unit
 * coefficient and a U.G.M. total. parametrosParamTecnicos supplies the two date labels the report
 * prints. The Inventario farm puts animals on both boundary days so that the inclusion rules show
 * in the counts. The last test drives the LstParamTec dialog from its input checks through to the
 * opened report.
 */
#include "ImpresionQt.h"
#include "AvanceAnotado.h"
#include "CarpetaPrueba.h"
#include "Granja.h"
#include "Plantillas.h"
#include "indices/ComandosIndices.h"
#include "indices/LstParamTec.h"
#include "indices/ParamTecnicos.h"
#include "report/VisorInforme.h"
#include "shell/Ciclo.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace IndicesTec;

namespace {

// A farm without an address in reference year 2031: counted on 1 December
// 2030 and on 1 December 2031.
struct Inventario : BasePrueba {
    // Every builder call below writes rows for farmer 20 into the shared test database.
    Granja g{db, 20};

    Inventario() {
        // Gives the farmer the name that the X_Temp header row and the printed report expect.
        db.update("T_Ganaderos", {{"Nombre", "Luis"}, {"Apellidos", "Paz"}}, {{"Id_Ganadero", 20}});
        // An animal removed on a counting day is not counted that day, so the start counts this
        // bull and the next one, and the end counts only this one.
        g.toro();
        g.toro({{"FechaBaja", "2031-12-01"}});  // removed on the end day
        g.toro({{"FechaBaja", "2030-12-01"}});  // removed on the start day

        const int c1 = g.vaca();
        g.ciclo(c1, 2030, 2, {{"Fecha_Parto", "2029-12-10"}});
        g.ciclo(c1, 2031, 3, {{"Fecha_Parto", "2031-01-15"}});
        const int c2 = g.vaca();  // a heifer that calves on the end day
        g.ciclo(c2, 2031, 0);
        g.ciclo(c2, 2032, 1, {{"Fecha_Parto", "2031-12-01"}});
        const int c3 = g.vaca({{"FechaCompra", "2031-05-01"}});  // bought in the year
        g.ciclo(c3, 2031, 1, {{"Fecha_Parto", "2031-05-02"}});
        const int c4 = g.vaca({{"FechaBaja", "2031-06-01"}});  // left in the year
        g.ciclo(c4, 2030, 4, {{"Fecha_Parto", "2029-12-20"}});

        // Replacement heifer calves: 14 months old at the start; 15 and 14 at the end.
        g.ternero(c1, 2030, 2, {{"Fecha_Parto", "2029-10-01"}, {"DestinoTernero", "Recría"}, {"FechaDestete", "2030-05-01"}});
        g.ternero(c1, 2031, 2, {{"Fecha_Parto", "2030-09-01"}, {"DestinoTernero", "Recría"}, {"FechaDestete", "2031-04-01"}});
        g.ternero(c1, 2031, 2, {{"Fecha_Parto", "2030-10-01"}, {"DestinoTernero", "Recría"}, {"FechaDestete", "2031-05-01"}});
        // Suckling calves: one weaned after the start, one not weaned.
        g.ternero(c1, 2030, 2, {{"Fecha_Parto", "2030-03-01"}, {"FechaDestete", "2030-12-15"}});
        g.ternero(c1, 2031, 3, {{"Fecha_Parto", "2031-01-15"}, {"DestinoTernero", "Cebo"}});
        g.ternero(c3, 2031, 1, {{"Fecha_Parto", "2031-02-01"}, {"Muere", "Antes30d"}, {"FechaMuerte", "2031-02-20"}});

        // Fattening: in at the start, in at the end, entered on the end day,
        // dead on the start day; and the animals of the year without dates.
        g.cebo(2030, {{"Sexo", "Macho"}, {"Origen", "Propio"}, {"FechaCebo", "2030-11-30"}, {"FechaSacrif", "2031-08-01"}});
        g.cebo(2031, {{"Sexo", "Macho"}, {"Origen", "Propio"}, {"FechaCebo", "2031-11-30"}});
        g.cebo(2031, {{"Sexo", "Hembra"}, {"Origen", "Propio"}, {"FechaCebo", "2031-12-01"}});
        g.cebo(2030, {{"Sexo", "Macho"}, {"Origen", "Propio"}, {"FechaCebo", "2030-06-01"}, {"FechaMuerte", "2030-12-01"}});
        // A bought-after-weaning animal still counts as an origin, so it joins the two live
        // "Propio" animals of 2031 to make the three live fattening animals behind the ratios.
        g.cebo(2031, {{"Sexo", "Hembra"}, {"Origen", "Comprado PostD"}});
        g.cebo(2031, {{"Sexo", "Macho"}, {"Origen", "Propio"}, {"CausaMuerte", "Neumonía"}});
        g.cebo(2031, {{"Sexo", "Macho"}, {"Origen", "Comprado"}, {"CausaMuerte", "Diarrea"}});  // not counted
    }
};

}  // namespace

TEST(ParamTecnicos, InventarioAlPrincipioYAlFinalConSusUnidades) {
    Inventario f;
    AvanceAnotado avance;
    // Farmer 77 has no rows at all and adds nothing to any of the three tables.
    LlenarParamTecnicos(f.db, 2031, {20, 77}, avance);

    // The progress display is opened, advanced twice and released, in that order.
    EXPECT_EQ(avance.vistos, QStringList({"mostrar", "7/100", "100/100", "descargar"}));
    EXPECT_EQ(filas(f.db, "X_Temp", "C1, C2, C3, C4"), QStringList({"20 | Luis Paz -  | - | 2031"}));
    // 3 live fattening animals of the counted origins, 3 of 4 calves born
    // alive; calved cows 1 + (213 + 182) / 365.
    EXPECT_EQ(filas(f.db, "X_Tmp5", "Id_Ganadero, N, N1, N2"), QStringList({"20 | 100 | 75 | 2"}));
    // Units: 2 x 1.5 + 2 + 0.8 + 0.4 + 0.6 = 6.8 -> 7 at the start;
    // 1.5 + 2 + 0.8 + 0.4 + 0.6 = 5.3 -> 5 at the end.
    EXPECT_EQ(filas(f.db, "X_Tmp6", "Id_Ganadero, Texto, N, N1, N2"),
              QStringList({"20 | Toros | 2 | 1 | 1,5", "20 | Vacas (Nº parto > 0) | 2 | 2 | 1",
                           "20 | Novillas (Nº parto = 0) | 1 | 1 | 0,8", "20 | Terneras (recría) | 1 | 1 | 0,4",
                           "20 | Terneros mamones | 1 | 1 |  ", "20 | Terneros en cebo | 1 | 1 | 0,6",
                           "20 | U.G.M. | 7 | 5 |  "}));
    // The counts in X_Tmp6 are stored as text, not as numbers.
    EXPECT_EQ(f.db.scalar("SELECT typeof(N) FROM X_Tmp6 LIMIT 1").toText(), "text");
    // The year before the reference year gives the start date and the reference year gives the end
    // date, both on 1 December; each label is followed by a CR LF line break and its tag.
    EXPECT_EQ(parametrosParamTecnicos(2031),
              (std::vector<std::pair<QString, QString>>{{"Inicio", "1/12/30\r\n(Inicio)"}, {"Fin", "1/12/31\r\n(Fin)"}}));
}

// With no calves, every ratio in X_Tmp5 is written as 0, as are both counts of each class.
TEST(ParamTecnicos, SinTernerosLosParametrosSonCero) {
    BasePrueba b;
    Granja g(b.db, 30);
    g.cebo(2031, {{"Sexo", "Macho"}, {"Origen", "Propio"}});
    AvanceAnotado avance;
    // A farm with one fattening animal but no calves or cows.
    LlenarParamTecnicos(b.db, 2031, {30}, avance);
    EXPECT_EQ(filas(b.db, "X_Tmp5", "N, N1, N2"), QStringList({"0 | 0 | 0"}));
    // Seven rows, the six classes plus the U.G.M. total, all 0 at both dates.
    EXPECT_EQ(filas(b.db, "X_Tmp6", "N || '/' || N1").join(','), "0/0,0/0,0/0,0/0,0/0,0/0,0/0");
}

TEST(ParamTecnicos, ElDialogoMuestraElInventarioConSusDosFechas) {
    // With the clock on 1 December 2031, the dialog proposes 2032 as its reference year, as the
    // field check below shows.
    const RelojFijo reloj(QDate(2031, 12, 1));  // December: the next reference year
    Inventario f;
    copiarPlantilla("ParamTecnicos.rpt", f.carpeta.ruta("Informes"));
    // Commands have to be registered before ejecutar can find kLstParamTec.
    indices::registrarComandos();
    comandos::ejecutar(comandos::kLstParamTec);
    ASSERT_TRUE(ui::cargado<LstParamTec>());
    auto& d = ui::formulario<LstParamTec>();
    // The main window stays disabled while the dialog is open and is enabled again when the dialog
    // is cancelled.
    EXPECT_FALSE(ui::formulario<Principal>().isEnabled());
    EXPECT_EQ(d.windowTitle(), " Inventario");
    EXPECT_EQ(d.Filtro->Ct_E->text(), "2032");

    // A two-digit year is rejected with its own message before the farmer list is looked at.
    d.Filtro->Ct_E->setText("31");
    d.B_Aceptar->click();
    EXPECT_EQ(f.carpeta.mensajes.ultimo().texto, "Indique el Año de Referencia");
    d.Filtro->Ct_E->setText("2031");
    d.B_Aceptar->click();
    EXPECT_EQ(f.carpeta.mensajes.ultimo().texto, "Debe seleccionar algún Ganadero");

    // Ticks the list row whose farmer id is 20, found through the parallel id list rather than by
    // a fixed position.
    d.Filtro->lstGanadero->item(static_cast<int>(d.Filtro->lst_Id_Ganadero.indexOf("20")))->setCheckState(Qt::Checked);
    d.B_Aceptar->click();
    // Running the report leaves no Ciclo form loaded.
    EXPECT_FALSE(ui::cargado<Ciclo>());
    const auto& inf = ui::formulario<Principal>().Inf;
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowTitle(), " Inventario");
    // Parameter slot 1 carries the end date in the form name;value;TRUE.
    EXPECT_EQ(inf.campoParametro(1), "Fin;1/12/31\r\n(Fin);TRUE");  // left set
    const QStringList lineas = inf.ultimoInforme()->textoPagina(0).split('\n');
    // The printed page joins a table row's cells with " | ", so the class table and the per-farm
    // ratio can be matched as whole lines.
    for (const char* linea : {"Ganadero 20:  Luis Paz -", "Terneros a cebo por cada 100 terneros nacidos: 75",
                              "Clase | 1/12/30 (Inicio) | 1/12/31 (Fin) | Coeficiente U.G.M.", "U.G.M. | 7 | 5"})
        EXPECT_TRUE(lineas.contains(linea)) << linea << "\n" << lineas.join('\n').toStdString();

    // Cancel closes the dialog and gives control back to the main window.
    d.B_Cancelar->click();
    EXPECT_TRUE(ui::formulario<Principal>().isEnabled());
}
