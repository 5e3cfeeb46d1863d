/*
 * Checks the technical-indices summary of one farmer. DameAniosGanadero lists the years in which
 * the farmer has cycles. LlenarResumenIT writes one X_Temp row per chosen year that has data, in
 * ascending year order, carrying the farmer's name, contact and the year's figures. The
 * Lst_ResumenIT dialog ties the ticked farmer to a list of his years and opens the report for the
 * ticked ones. The Resumen farm spreads calvings over seasons, boundary dates and a leap day so
 * that each figure of each year can be traced by hand.
 */
#include "ImpresionQt.h"
#include "AvanceAnotado.h"
#include "CarpetaPrueba.h"
#include "Granja.h"
#include "Plantillas.h"
#include "indices/ComandosIndices.h"
#include "indices/Lst_ResumenIT.h"
#include "indices/ResumenIT.h"
#include "report/VisorInforme.h"
#include "shell/Ciclo.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace IndicesTec;

namespace {

// A farm over reference years 2030 (calvings in winter, spring and autumn),
// 2031 (cycles, a calf of the year calved after it, no calvings within it)
// and the leap year 2032 (a calving on 29 February).
struct Resumen : BasePrueba {
    // Farm 10 is the farmer under study; farm 1, built without a farmer row, only carries the
    // insemination bull.
    Granja g{db, 10};
    Granja comunes{db, 1, 0, false};

    Resumen() {
        // The address supplies the locality shown after the name and the mobile number shown in
        // the second column.
        db.update("T_Ganaderos", {{"Nombre", "Ana"}, {"Apellidos", "Sanz"}, {"Id_Direccion", 5}}, {{"Id_Ganadero", 10}});
        db.insert("T_Direcciones", {{"Id_Direccion", 5}, {"Id_GV", 10}, {"Localidad", "Llanes"}, {"TelefonoM", "600000001"}});
        // Its name matches the sire of v1's calf of 2030, giving that year one insemination
        // calving.
        comunes.toro({{"NombreC", "IA TORO"}});
        const int v1 = g.vaca(), v2 = g.vaca(), v3 = g.vaca();
        const int v4 = g.vaca({{"FechaBaja", "2030-06-02"}});  // left 183 days into 2030

        g.ciclo(v1, 2029, 1, {{"DatosCompletos", 1}});
        g.ciclo(v4, 2029, 2, {{"Fecha_Parto", "2028-12-15"}, {"DatosCompletos", 1}});
        g.ciclo(v1, 2030, 2, {{"Fecha_Parto", "2029-12-01"}, {"IEPc", 400}, {"DatosCompletos", 1}});
        g.ciclo(v2, 2030, 1, {{"Fecha_Parto", "2030-09-01"}, {"IEPc", 380}});
        g.ciclo(v3, 2030, 3, {{"Fecha_Parto", "2030-04-10"}, {"IEPc", 0}, {"Aborto", 1}});
        g.ternero(v1, 2030, 2, {{"Fecha_Parto", "2029-12-01"}, {"Muere", "No"}, {"GDestete", 1000}, {"EdadDestete", 200},
                                {"Semental", "IA TORO"}});
        g.ternero(v2, 2030, 1, {{"Fecha_Parto", "2030-09-01"}, {"Muere", "Perinatal"}});
        g.ternero(v3, 2030, 3, {{"Fecha_Parto", "2030-04-10"}, {"Muere", "No"}, {"GDestete", 900}, {"EdadDestete", 181}});
        g.ternero(v3, 2030, 3, {{"Fecha_Parto", "2030-04-10"}, {"Muere", "No"}, {"GDestete", 400}});  // twin, not weaned
        g.cebo(2030, {{"Sexo", "Macho"}, {"Origen", "Propio"}});
        g.cebo(2030, {{"Sexo", "Macho"}, {"Origen", "Propio"}});
        g.cebo(2030, {{"Sexo", "Hembra"}, {"Origen", "Propio"}, {"CausaMuerte", "Neumonía"}});
        g.cebo(2030, {{"Sexo", "Hembra"}, {"Origen", "Comprado"}, {"CausaMuerte", "Diarrea"}});  // not counted

        g.ciclo(v2, 2031, 1, {{"DatosCompletos", 1}});
        g.ternero(v2, 2031, 2, {{"Fecha_Parto", "2032-11-30"}, {"Muere", "No"}});  // dated in 2032

        g.ciclo(v1, 2032, 3, {{"Fecha_Parto", "2032-02-29"}, {"IEPc", 455}});
        // Calved on 1 December 2031, the day that opens the 2032 reference year, just as 1
        // December 2030 opens 2031 in the inventory.
        g.ciclo(v3, 2032, 4, {{"Fecha_Parto", "2031-12-01"}});
        g.ternero(v1, 2032, 3, {{"Fecha_Parto", "2032-02-29"}, {"Muere", "No"}});
        g.ternero(v3, 2032, 4, {{"Fecha_Parto", "2031-12-01"}, {"Muere", "DespuésD"}});
        g.cebo(2032, {{"Sexo", "Hembra"}, {"Origen", "Comprado PostD"}});
    }
};

// The fifteen columns compared; C16 and N1 are checked separately.
const QString kColumnas = "C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15";

}  // namespace

TEST(ResumenIT, UnaFilaPorAnioElegidoConSusCifras) {
    Resumen r;
    // 2029 is listed because it has cycles, even though it has no calves.
    EXPECT_EQ(DameAniosGanadero(r.db, 10), std::vector<int>({2029, 2030, 2031, 2032}));
    AvanceAnotado avance;
    // Years are passed unsorted and include one with no cycles; the rows come out sorted and
    // without 2028.
    LlenarResumenIT(r.db, 10, {2032, 2028, 2030, 2031}, avance);  // 2028: no cycles

    // 2030: 3 calvings (twins once), 1 in winter, 1 in autumn; 4 calves, 1
    // dead; weaning of later calvings (200 + 181) / 2 = 190.5 -> 190; 2 live
    // fattening animals of 4 calves; 1 abortion in 3 cycles; IEPc 390; losses
    // (0.1 + 1) / 4 = 27.5 % -> 28; calved cows 3 + 183/365.
    // 2031: a calf of the year but no calving within it: no seasonal shares.
    // 2032: winter up to 29 February, 2 of 3 calvings.
    EXPECT_EQ(filas(r.db, "X_Temp", kColumnas),
              QStringList({"Ana Sanz - Llanes |  / 600000001 | 2030 | 4 | 4 | 33 | 25 | 25 | 190 | 950 | 50 | 33 | 390 | 28 | 33",
                           "Ana Sanz - Llanes |  / 600000001 | 2031 | 3 | 1 | - | 0 | 0 | 0 | 0 | 0 | 33 | 0 | 0 | -",
                           "Ana Sanz - Llanes |  / 600000001 | 2032 | 3 | 2 | 67 | 0 | 0 | 0 | 0 | 50 | 0 | 455 | 10 | 33"}));
    // Only C1 to C15 are written; the other columns of each row stay null.
    EXPECT_EQ(r.db.count("SELECT 1 FROM X_Temp WHERE C16 IS NOT NULL OR N1 IS NOT NULL"), 0);
    // Each year with data adds its own run of steps, each run ending at 95/100, and the whole run
    // ends at 100/100 before the display is released.
    EXPECT_EQ(avance.vistos, QStringList({"mostrar", "5/100", "25/100", "44/100", "78/100", "95/100", "50/100", "78/100",
                                          "95/100", "56/100", "78/100", "95/100", "100/100", "descargar"}));
}

// Neither a year without cycles nor a farmer without rows writes anything to X_Temp.
TEST(ResumenIT, SinAniosOSinGanaderoNoHayFilas) {
    Resumen r;
    AvanceAnotado avance;
    LlenarResumenIT(r.db, 10, {2028}, avance);
    EXPECT_EQ(r.db.count("SELECT 1 FROM X_Temp"), 0);
    LlenarResumenIT(r.db, 77, {2030}, avance);  // no such farmer
    EXPECT_EQ(r.db.count("SELECT 1 FROM X_Temp"), 0);
}

TEST(ResumenIT, ElDialogoListaLosAniosDelGanaderoMarcadoYMuestraSuResumen) {
    const RelojFijo reloj(QDate(2032, 3, 15));
    Resumen r;
    // A second farmer whose only year is 2025, so switching the tick visibly changes the year
    // list.
    Granja otra(r.db, 11);
    otra.ciclo(otra.vaca(), 2025, 1);
    copiarPlantilla("ResumenIT.rpt", r.carpeta.ruta("Informes"));
    indices::registrarComandos();
    comandos::ejecutar(comandos::kLstResumenIT);
    ASSERT_TRUE(ui::cargado<Lst_ResumenIT>());
    auto& d = ui::formulario<Lst_ResumenIT>();
    EXPECT_FALSE(ui::formulario<Principal>().isEnabled());
    EXPECT_EQ(d.windowTitle(), " Índices Técnicos (Resumen)");
    // The dialog has no year field; years come only from the list, which stays empty until a
    // farmer is ticked.
    EXPECT_EQ(d.Filtro->Ct_E, nullptr);
    // "..." stands for no farmer chosen.
    EXPECT_EQ(d.Et_CR4->text(), "...");
    EXPECT_EQ(d.ListaAños->count(), 0);

    auto fila = [&](const char* id) { return static_cast<int>(d.Filtro->lst_Id_Ganadero.indexOf(id)); };
    auto anios = [&] {
        QStringList a;
        for (int i = 0; i < d.ListaAños->count(); ++i)
            a << d.ListaAños->item(i)->text() + (d.ListaAños->item(i)->checkState() == Qt::Checked ? "+" : "");
        return a;
    };
    auto mensaje = [&] { return r.carpeta.mensajes.ultimo().texto; };

    // With nothing ticked, the check for years comes first.
    d.B_Aceptar->click();
    EXPECT_EQ(mensaje(), "Indique al menos un Año de Referencia");

    d.Filtro->lstGanadero->item(fila("11"))->setCheckState(Qt::Checked);
    EXPECT_EQ(anios(), QStringList({"2025"}));
    // "All years" ticks every year shown.
    d.Check1->setChecked(true);
    EXPECT_EQ(anios(), QStringList({"2025+"}));
    // Ticking another farmer moves the tick, unticks "all years" and lists his years.
    d.Filtro->lstGanadero->item(fila("10"))->setCheckState(Qt::Checked);
    EXPECT_EQ(d.Et_CR4->text(), "Ana Sanz");
    EXPECT_FALSE(d.Check1->isChecked());
    EXPECT_EQ(anios(), QStringList({"2029", "2030", "2031", "2032"}));
    // Ticks 2030 and 2032.
    d.ListaAños->item(1)->setCheckState(Qt::Checked);
    d.ListaAños->item(3)->setCheckState(Qt::Checked);

    // The run covers the ticked farmer, whichever line was clicked last.
    d.Filtro->lstGanadero->setCurrentRow(fila("11"));
    // Return in the year list starts the run, as Accept does.
    QTest::keyClick(d.ListaAños, Qt::Key_Return);
    EXPECT_FALSE(ui::cargado<Ciclo>());
    ASSERT_NE(d.Inf_RIT.visor(), nullptr);
    EXPECT_EQ(d.Inf_RIT.visor()->windowTitle(), " Resumen de Índices Ténicos");
    // X_Temp holds only the two ticked years.
    EXPECT_EQ(filas(r.db, "X_Temp", "C3"), QStringList({"2030", "2032"}));
    const QStringList lineas = d.Inf_RIT.ultimoInforme()->textoPagina(0).split('\n');
    // The printed row leaves out the farmer columns and shows C15 right after C6, so its order
    // differs from that of X_Temp.
    EXPECT_TRUE(lineas.contains("2032 | 3 | 2 | 67 | 33 | 0 | 0 | 0 | 0 | 50 | 0 | 455 | 10")) << lineas.join('\n').toStdString();

    // Unticking the farmer empties the years; choosing a veterinarian keeps them.
    d.Filtro->lstGanadero->item(fila("10"))->setCheckState(Qt::Unchecked);
    EXPECT_EQ(d.ListaAños->count(), 0);
    EXPECT_EQ(d.Et_CR4->text(), "Ana Sanz");
    d.Filtro->lstGanadero->item(fila("10"))->setCheckState(Qt::Checked);
    d.ListaAños->item(0)->setCheckState(Qt::Checked);
    ASSERT_GT(d.Filtro->Cd_Veterinario->count(), 0);
    // Choosing a veterinarian resets the label without touching the year list, and Accept then
    // asks for a farmer.
    d.Filtro->Cd_Veterinario->activated(0);
    EXPECT_EQ(d.Et_CR4->text(), "...");
    EXPECT_EQ(d.ListaAños->count(), 4);
    d.B_Aceptar->click();
    EXPECT_EQ(mensaje(), "Debe seleccionar un Ganadero");
    // The message is shown with the "Información" title.
    EXPECT_EQ(r.carpeta.mensajes.ultimo().titulo, "Información");

    d.B_Cancelar->click();
    EXPECT_TRUE(ui::formulario<Principal>().isEnabled());
}
