/*
 * Tests LlenarIndicesTecnicos, which fills the X_ report tables with one block of rows per farm
 * for a reference year and reports its progress through an AvanceAnotado. Also tests the
 * Lst_IndicesTecnicos dialog, which checks its input, runs that fill and shows the report. The
 * Finca fixture builds one farm whose cows, calves and fattening animals sit just inside or just
 * outside the year's limits, and each expected row is traced from it. Other tests cover ordering
 * by farmer name, farms without data, a failing section and an invalid year.
 */
#include "ImpresionQt.h"
#include "AvanceAnotado.h"
#include "CarpetaPrueba.h"
#include "ErrorApp.h"
#include "Granja.h"
#include "Plantillas.h"
#include "indices/ComandosIndices.h"
#include "indices/IndicesTecnicos.h"
#include "indices/Lst_IndicesTecnicos.h"
#include "report/VisorInforme.h"
#include "shell/Ciclo.h"
#include "shell/Comandos.h"
#include "shell/Principal.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace IndicesTec;

namespace {

// One farm in reference year 2031 (1/12/2030 to 30/11/2031), a year that a
// two-digit-year window would have read as 1931.
struct Finca : BasePrueba {
    Granja g{db, 10};
    Granja comunes{db, 1, 0, false};
    // Its vistos list is the progress sequence that the tests compare.
    AvanceAnotado avance;

    Finca() {
        // Address 5 names farm 10 in Id_GV, which is why the header reads "Ana Sanz - Llanes" with
        // the landline.
        db.update("T_Ganaderos", {{"Nombre", "Ana"}, {"Apellidos", "Sanz"}, {"Id_Direccion", 5}}, {{"Id_Ganadero", 10}});
        db.insert("T_Direcciones", {{"Id_Direccion", 5}, {"Id_GV", 10}, {"Localidad", "Llanes"}, {"TelefonoP", "985111111"}});
        // The one calf whose Semental is "IA TORO" is the one counted as born of insemination: 1
        // of the 5 calves of 2031, which is 20 %.
        comunes.toro({{"NombreC", "IA TORO"}});

        // Census and conformation.
        const int novilla = g.vaca({{"Cularidad", "G-Aculonado"}});
        g.ciclo(novilla, 2031, 0);
        const int novillaBaja = g.vaca({{"FechaDesecho", "2030-12-01"}, {"Cularidad", "Normal"}});
        g.ciclo(novillaBaja, 2031, 0);
        const int primeriza = g.vaca({{"Cularidad", "G-Culón"}});
        g.ciclo(primeriza, 2030, 0);
        g.ciclo(primeriza, 2031, 1, {{"IEPc", 366}, {"DatosCompletos", 1}});
        const int vaca3 = g.vaca({{"FechaDesecho", "2031-11-30"}, {"Cularidad", "G-Culón"}});  // culled on the last day
        g.ciclo(vaca3, 2031, 3, {{"IEPc", 401}});
        const int sinNumero = g.vaca({{"Cularidad", "Normal"}});  // more than 6 calvings
        g.ciclo(sinNumero, 2031, 7, {{"IEPc", 0}, {"DatosCompletos", 1}});
        const int desechada = g.vaca({{"Cularidad", "G-Normal"}, {"FechaDesecho", "2030-11-30"}});  // before the year
        g.ciclo(desechada, 2030, 2);
        const int comprada = g.vaca({{"FechaCompra", "2031-12-15"}, {"Cularidad", "G-Culón"}});  // bought after
        g.ciclo(comprada, 2031, 2, {{"IEPc", 400}});
        const int sinCiclos = g.vaca();

        // Calves of 2031.
        g.ternero(primeriza, 2031, 1,
                  {{"Fecha_Parto", "2030-12-10"}, {"Muere", "No"}, {"GDestete", 900}, {"EdadDestete", 150},
                   {"PesoDestete", 200}, {"Cularidad", "Culón"}, {"Semental", "IA TORO"}});
        g.ternero(vaca3, 2031, 3,
                  {{"Fecha_Parto", "2031-03-05"}, {"Muere", "No"}, {"GDestete", 1000}, {"EdadDestete", 180},
                   {"PesoDestete", 250}, {"Cularidad", "G-Culón"}});
        // The twin shares its mother's calving date, so March shows a single calving. Its
        // perinatal death is the only dead calf of the year.
        g.ternero(vaca3, 2031, 3, {{"Fecha_Parto", "2031-03-05"}, {"Muere", "Perinatal"}});  // the twin
        g.ternero(sinNumero, 2031, 8,
                  {{"Fecha_Parto", "2031-11-30"}, {"Muere", "No"}, {"GDestete", 500}, {"EdadDestete", 200},
                   {"Cularidad", "Normal"}});  // not weaned: 500 g/day
        // This calf belongs to reference year 2031, so it counts among the weaned later-calving
        // calves (121 days, 180 kg, 800 g). Its birth date keeps it out of the monthly calving
        // counts.
        g.ternero(sinCiclos, 2031, 2,
                  {{"Fecha_Parto", "2031-12-02"}, {"Muere", "No"}, {"GDestete", 800}, {"EdadDestete", 121},
                   {"PesoDestete", 180}, {"Cularidad", "Aculonado"}});  // outside the year's dates
        // Its cycle is of 2030, so January stays at zero even though the birth date falls in the
        // period.
        g.ternero(sinCiclos, 2030, 1, {{"Fecha_Parto", "2031-01-10"}});  // another reference year

        // Fattening animals.
        g.cebo(2031, {{"Sexo", "Macho"}, {"Origen", "Propio"}});
        g.cebo(2031, {{"Sexo", "Macho"}, {"Origen", "Propio"}, {"CausaMuerte", "Neumonía"}});
        g.cebo(2031, {{"Sexo", "Hembra"}, {"Origen", "Propio"}});
        g.cebo(2031, {{"Sexo", "Hembra"}, {"Origen", "Comprado PostD"}});
        g.cebo(2031, {{"Sexo", "Hembra"}, {"Origen", "Comprado"}, {"CausaMuerte", "Diarrea"}});  // other origin
        g.cebo(2030, {{"Sexo", "Macho"}, {"Origen", "Propio"}});
    }
};

}  // namespace

TEST(IndicesTecnicos, FilasDeCadaTablaDeUnaGranja) {
    Finca f;
    // The fill must empty X_Tmp5, even of rows that belong to other farms.
    f.db.insert("X_Tmp5", {{"Id_Ganadero", 3}});  // a row of an earlier run
    LlenarIndicesTecnicos(f.db, 2031, {10}, f.avance);

    // The progress window is shown, advances in eight steps and is then unloaded. The error test
    // relies on 89/100 being the last step before mortality.
    EXPECT_EQ(f.avance.vistos, QStringList({"mostrar", "7/100", "15/100", "23/100", "47/100", "59/100", "78/100",
                                            "89/100", "100/100", "descargar"}));
    EXPECT_EQ(f.db.count("SELECT 1 FROM X_Tmp5"), 0);
    EXPECT_EQ(filas(f.db, "X_Temp", "C1, C2, C3, C4, C5, N1"),
              QStringList({"10 | Ana Sanz - Llanes | 985111111 | 2031 | - | -"}));
    // One census row per calving class, each with the same cut-off date and period text for 2031.
    EXPECT_EQ(filas(f.db, "X_Temp1", "Id_Ganadero, C1, C2, T1, NCC, NCD, N1, N2"),
              QStringList({"10 | Censo a: 30/11/31 | (1/12/30 - 30/11/31) | Novillas de 1º parto | 1 | 1 | 1 | 0",
                           "10 | Censo a: 30/11/31 | (1/12/30 - 30/11/31) | Vacas de 2 a 6 partos | 1 | 1 | 1 | 1",
                           "10 | Censo a: 30/11/31 | (1/12/30 - 30/11/31) | Vacas de más de 6 partos | 1 | 1 | 1 | 0"}));
    // G-Normal: none counted (culled before the year); G-Aculonado 1, G-Culón 3.
    EXPECT_EQ(filas(f.db, "X_Tmp3", "Id_Ganadero, N1, N2, N3"), QStringList({"10 | - | 25 | 75"}));

    QStringList meses;
    // N1 holds later calvings and N2 first calvings. December has the first calving of primeriza,
    // March has the twins as one calving, and November has the eighth calving on the last day.
    for (const char* m : {"Dic | 0 | 1", "Ene | 0 | 0", "Feb | 0 | 0", "Mar | 1 | 0", "Abr | 0 | 0", "May | 0 | 0",
                          "Jun | 0 | 0", "Jul | 0 | 0", "Ago | 0 | 0", "Sep | 0 | 0", "Oct | 0 | 0", "Nov | 1 | 0"})
        meses << QString("10 | %1 | (1/12/30 - 30/11/31)").arg(m);
    EXPECT_EQ(filas(f.db, "X_Temp2", "Id_Ganadero, Mes, N1, N2, C1"), meses);
    // Each figure is a share of the year's three calving events, 1 / 3 = 33: N1 counts first
    // calvings and N2 all calvings of the season.
    EXPECT_EQ(filas(f.db, "X_TempGraph", "Id_Ganadero, Periodo, N1, N2"),
              QStringList({"10 | Dic-Feb | 33 | 33", "10 | Mar-May | 0 | 33", "10 | Jun-Ago | 0 | 0",
                           "10 | Sep-Nov | 0 | 33"}));

    // Later calvings: ages 180 and 121 average 150.5, to the even 150. Dead
    // fattening animals: two; only the one of a counted origin is taken off.
    EXPECT_EQ(filas(f.db, "X_Tmp4",
                    "Id_Ganadero, NTN, NTV, EdadN, EdadV, PesoN, PesoV, GDN, GDV, NacidosIns, Normales, Aculonados,"
                    " Culones, TotalCC, PN, PA, PC, CEBOSMP, CEBOSHP, CEBOSMC, P_CEBOSMP, CEBOSTOTAL, P_CEBOSHP"),
              QStringList({"10 | 1 | 2 | 150 | 150 | 200 | 215 | 900 | 900 | 20 | 0 | 1 | 2 | 3 | 0 | 33 | 67"
                           " | 2 | 1 | 1 | 2 | 3 | 60"}));

    // An interval of 400 falls in the first pair of columns and 401 in the second. Vacas average
    // 400.5, which goes to the even 400. Todas give (366 + 400 + 401) / 3 = 389, and up to 400
    // gives (366 + 400) / 2 = 383. The zero interval is not counted.
    EXPECT_EQ(filas(f.db, "X_Tmp6", "Id_Ganadero, Texto, N, N1, N2, N3, N4, N5, N6"),
              QStringList({"10 | Novillas de 1 Parto | 1 | 366 | 1 | 366 | - | 0 | 0",
                           "10 | Vacas | 2 | 400 | 1 | 400 | - | 1 | 401",
                           "10 | Todas | 3 | 389 | 2 | 383 | - | 1 | 401",
                           "10 | Preñez no confirmada | ( 4 ) | - | - | - | - | - | -"}));
    // One perinatal death among five calves gives 20 %. In X_Tmp8, the loss percentage is 1.2 ×
    // 100 / 5 = 24.
    EXPECT_EQ(filas(f.db, "X_Tmp7", "Id_Ganadero, Texto, N, N1"),
              QStringList({"10 | Perinatal | 1 | 20", "10 | Antes de los 30 días | 0 | 0",
                           "10 | Antes del Destete | 0 | 0", "10 | Total | 1 | 20"}));
    // Late pregnancy: (1 + 36 + 35) / 365 = 0.197 -> 0.2 calves.
    EXPECT_EQ(filas(f.db, "X_Tmp8", "Id_Ganadero, Texto, N"),
              QStringList({"10 | Por Preñez Tardía | 0,2  Terneros", "10 | Por Mortalidad Terneros | 1  Terneros",
                           "10 | Pérdida Total | 1,2  Terneros", "10 | % Pérdida | 24"}));
}

TEST(IndicesTecnicos, CadaGanaderoConSusFilasEnOrdenDeNombre) {
    BasePrueba b;
    auto ganadero = [&](int id, db::Value nombre, const char* apellidos, db::Value direccion) {
        b.db.insert("T_Ganaderos", {{"Id_Ganadero", id}, {"Nombre", nombre}, {"Apellidos", apellidos}, {"Id_Direccion", direccion}});
    };
    // Farmers 20 to 23 cover: no address, no name, both phones and the landline alone.
    ganadero(20, "Zoe", "Alba", db::null);  // no address
    ganadero(21, db::null, "Gil", 7);       // no name, the mobile alone
    ganadero(22, "Ángel", "Mora", 8);        // both phones
    ganadero(23, "Luis", "Paz", 9);          // the landline alone
    b.db.insert("T_Direcciones", {{"Id_Direccion", 7}, {"Id_GV", 21}, {"Localidad", "Oviedo"}, {"TelefonoM", "600000001"}});
    b.db.insert("T_Direcciones", {{"Id_Direccion", 8}, {"Id_GV", 22}, {"Localidad", "Gijón"}, {"TelefonoP", "985000002"},
                                  {"TelefonoM", "600000002"}});
    b.db.insert("T_Direcciones", {{"Id_Direccion", 9}, {"Id_GV", 23}, {"TelefonoP", "985000003"}});
    // A second address 9 row belongs to farmer 99. Only the row whose Id_GV is 23 feeds farmer
    // 23's header.
    b.db.insert("T_Direcciones", {{"Id_Direccion", 9}, {"Id_GV", 99}, {"TelefonoP", "another owner's"}});
    Granja g(b.db, 22, 0, false);
    const int v = g.vaca();
    g.ternero(v, 2005, 1, {{"Fecha_Parto", "2005-02-01"}, {"Muere", "No"}});

    AvanceAnotado avance;
    // Farmer 77 has no T_Ganaderos row, so it yields no rows.
    LlenarIndicesTecnicos(b.db, 2005, {20, 21, 22, 23, 77}, avance);  // 77 does not exist

    // Rows are ordered by Nombre, with the null name first and "Ángel" before "Luis". Phones show
    // as landline / mobile, as " / mobile" when only the mobile exists, as the landline alone, or
    // as "-" when there is neither. A missing name or locality leaves an empty gap.
    EXPECT_EQ(filas(b.db, "X_Temp", "C1, C2, C3, C4"),
              QStringList({"21 |  Gil - Oviedo |  / 600000001 | 2005", "22 | Ángel Mora - Gijón | 985000002 / 600000002 | 2005",
                           "23 | Luis Paz -  | 985000003 | 2005", "20 | Zoe Alba -  | - | 2005"}));
    const QString orden = "21,21,21,22,22,22,23,23,23,20,20,20";
    EXPECT_EQ(filas(b.db, "X_Temp1", "Id_Ganadero").join(','), orden);
    EXPECT_EQ(filas(b.db, "X_Temp1", "DISTINCT C1, C2"), QStringList({"Censo a: 30/11/05 | (1/12/04 - 30/11/05)"}));
    // Four IEPc rows are written for every farm, even for a farm without cycles.
    EXPECT_EQ(filas(b.db, "X_Tmp6", "Id_Ganadero").join(','), "21,21,21,21,22,22,22,22,23,23,23,23,20,20,20,20");
    for (const char* tabla : {"X_Tmp3", "X_Tmp4"}) EXPECT_EQ(filas(b.db, tabla, "Id_Ganadero").join(','), "21,22,23,20");
    // Four rows per farm in each of these tables, whether or not the farm has data.
    for (const char* tabla : {"X_TempGraph", "X_Tmp7", "X_Tmp8"}) EXPECT_EQ(b.db.count(QString("SELECT 1 FROM ") + tabla), 16);
    EXPECT_EQ(b.db.count("SELECT 1 FROM X_Temp2"), 48);
    // Farm 22 is second in the order, so its months are rows 12 to 23, and February is the third
    // of them.
    EXPECT_EQ(filas(b.db, "X_Temp2", "Mes, N2").at(12 + 2), "Feb | 1");  // 22's first calving

    // A farm without calves: zeros, and no loss percentage.
    EXPECT_EQ(filas(b.db, "X_Tmp7", "Texto, N, N1").mid(12), QStringList({"Perinatal | 0 | 0", "Antes de los 30 días | 0 | 0",
                                                                          "Antes del Destete | 0 | 0", "Total | 0 | 0"}));
    // With no calvings, the loss percentage is "-" rather than a division by zero.
    EXPECT_EQ(filas(b.db, "X_Tmp8 WHERE Id_Ganadero = 20", "N"),
              QStringList({"0,0  Terneros", "0  Terneros", "0,0  Terneros", "-"}));
    // Farm 22 has one calving and no losses, so its percentage is "0", not "-".
    EXPECT_EQ(filas(b.db, "X_Tmp8 WHERE Id_Ganadero = 22", "N").last(), "0");
    // With no weaned calves, the counts show 0 and the conformation percentages show "-".
    EXPECT_EQ(filas(b.db, "X_Tmp4 WHERE Id_Ganadero = 20", "NTN, EdadN, NacidosIns, TotalCC, PN, PA, PC, CEBOSTOTAL, P_CEBOSHP"),
              QStringList({"0 | 0 | 0 | 0 | - | - | - | 0 | 0"}));
    EXPECT_EQ(filas(b.db, "X_Tmp3 WHERE Id_Ganadero = 20", "N1, N2, N3"), QStringList({"- | - | -"}));
}

TEST(IndicesTecnicos, UnErrorDiceQueSeccionFallaYDejaLoEscrito) {
    Finca f;
    // Renaming N1 makes the write to the mortality table fail, while the earlier sections still
    // succeed.
    f.db.exec("ALTER TABLE X_Tmp7 RENAME COLUMN N1 TO Porcentaje");
    try {
        LlenarIndicesTecnicos(f.db, 2031, {10}, f.avance);
        FAIL() << "sin error";
    } catch (const ErrorApp& e) {
        // The error text ends with the name of the section that failed.
        EXPECT_TRUE(e.descripcion().endsWith("(Índices Técnicos: mortalidad)")) << e.descripcion().toStdString();
    }
    EXPECT_EQ(f.avance.vistos.last(), "89/100");
    // The failure leaves no transaction open. Rows written before it remain, while the mortality
    // and loss tables stay empty.
    EXPECT_FALSE(f.db.inTransaction());
    EXPECT_EQ(f.db.count("SELECT 1 FROM X_Tmp6"), 4);  // the sections before stay
    EXPECT_EQ(f.db.count("SELECT 1 FROM X_Tmp7"), 0);
    EXPECT_EQ(f.db.count("SELECT 1 FROM X_Tmp8"), 0);
}

TEST(IndicesTecnicos, UnAnioSinFechasValidasEsUnError) {
    Finca f;
    try {
        // Year 0 has no valid reference dates. The error comes after the header row is already in
        // X_Temp.
        LlenarIndicesTecnicos(f.db, 0, {10}, f.avance);
        FAIL() << "sin error";
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), 13);
    }
    EXPECT_EQ(f.db.count("SELECT 1 FROM X_Temp"), 1);  // the header was written
}

TEST(IndicesTecnicos, ElDialogoCompruebaAnioYGanaderoYMuestraElInforme) {
    // The fixed clock is what puts 2031 in the year field when the dialog opens.
    const RelojFijo reloj(QDate(2031, 3, 15));
    Finca f;
    copiarPlantilla("IndTecnicos.rpt", f.carpeta.ruta("Informes"));
    indices::registrarComandos();
    comandos::ejecutar(comandos::kLstIndicesTecnicos);
    ASSERT_TRUE(ui::cargado<Lst_IndicesTecnicos>());
    auto& d = ui::formulario<Lst_IndicesTecnicos>();
    // The main window stays disabled while the dialog is open; Cancel enables it again at the end.
    EXPECT_FALSE(ui::formulario<Principal>().isEnabled());
    EXPECT_EQ(d.windowTitle(), " Índices Técnicos");
    EXPECT_EQ(d.Filtro->Ct_E->text(), "2031");

    f.db.insert("X_Temp", {{"C1", "de antes"}});
    auto mensaje = [&] { return f.carpeta.mensajes.ultimo().texto; };
    // A three-digit year is refused before anything else is checked.
    d.Filtro->Ct_E->setText("203");
    d.B_Aceptar->click();
    EXPECT_EQ(mensaje(), "Indique el Año de Referencia");
    d.Filtro->Ct_E->setText("2031");
    d.B_Aceptar->click();
    EXPECT_EQ(mensaje(), "Debe seleccionar algún Ganadero");
    EXPECT_EQ(f.carpeta.mensajes.ultimo().titulo, "Información");
    // Both refused runs left the older X_Temp row in place, so input is checked before any table
    // is touched.
    EXPECT_EQ(f.db.count("SELECT 1 FROM X_Temp WHERE C1 = 'de antes'"), 1);

    d.Filtro->lstGanadero->item(static_cast<int>(d.Filtro->lst_Id_Ganadero.indexOf("10")))->setCheckState(Qt::Checked);
    // Return in the year field runs the report just as Aceptar does.
    QTest::keyClick(d.Filtro->Ct_E, Qt::Key_Return);  // Enter runs the report
    EXPECT_FALSE(ui::cargado<Ciclo>());
    const auto& inf = ui::formulario<Principal>().Inf;
    ASSERT_NE(inf.visor(), nullptr);
    EXPECT_EQ(inf.visor()->windowTitle(), " Índices Técnicos");
    QString texto;
    // The pages are joined line by line so that each expected line can be found whole. Their
    // values are the ones traced in the fill test.
    for (int i = 0; i < inf.ultimoInforme()->paginas(); ++i) texto += inf.ultimoInforme()->textoPagina(i) + "\n";
    for (const char* linea : {"Ganadero 10:  Ana Sanz - Llanes", "Censo a: 30/11/31   (1/12/30 - 30/11/31)",
                              "Vacas de 2 a 6 partos | 1 | 1", "Mar-May: 0 / 33", "Nacidos de inseminación artificial: 20 %",
                              "Vacas | 2 | 400 | 1 | 400 | 1 | 401", "Total | 1 | 20", "% Pérdida | 24"})
        EXPECT_TRUE(texto.split('\n').contains(linea)) << linea << "\n" << texto.toStdString();

    // An error closes the progress window and says which section failed.
    f.db.exec("ALTER TABLE X_Tmp7 RENAME COLUMN N1 TO Porcentaje");
    // After the error the dialog stays open, so the user can change the input and try again.
    d.B_Aceptar->click();
    EXPECT_FALSE(ui::cargado<Ciclo>());
    EXPECT_EQ(f.carpeta.mensajes.ultimo().titulo, "Atención...");
    EXPECT_TRUE(mensaje().startsWith("1 ... ") && mensaje().endsWith("(Índices Técnicos: mortalidad)")) << mensaje().toStdString();
    EXPECT_TRUE(d.isVisible());

    d.B_Cancelar->click();
    EXPECT_FALSE(ui::cargado<Lst_IndicesTecnicos>());
    EXPECT_TRUE(ui::formulario<Principal>().isEnabled());
}
