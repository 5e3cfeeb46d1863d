/*
 * Tests the saving, adding, checking and deleting of cows, both through the cow window and through
 * the vaca functions directly. Each test starts from the VacasPrueba fixture's database. It drives
 * the window with its buttons and boxes. It then reads the results back from T_Vacas, T_Mamitis
 * and the linked tables through Conexion(), and checks the messages recorded in c.mensajes. A cow
 * is opened with abrir or abrirVaca before anything is pressed, and B_Cancelar brings the window
 * back between cases.
 */
#include "RespuestaSelector.h"
#include "VacasPrueba.h"
#include "records/cows/CamposVaca.h"
#include "records/cows/Vaca.h"
#include "shell/Modulo.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/IconoBusDato.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A new cow of the farm shown, with her name and ear tag typed.
void anadir(Vacas& w, const QString& nombre, const QString& crotal = {}) {
    // Add is clicked first so that the name and tag go into the emptied new-cow form. The name is
    // typed key by key so the box reacts as to a user, while the tag is set directly; the default
    // empty tag leaves that box empty.
    w.B_Anadir->click();
    QTest::keyClicks(w.CT_Estandar[kNombre], nombre);
    w.ponerTexto(kCrotal, crotal);
}

// The column name is pasted into the SQL text because a column cannot be a bound parameter, so
// only fixed names from the tests are passed. The cow id is bound, and the value is read back as
// text.
QString columna(double vaca, const char* c) {
    return Conexion()
        .scalar(QStringLiteral("SELECT %1 FROM T_Vacas WHERE Id_Vaca = ?").arg(QLatin1String(c)), {vaca})
        .toText();
}

}  // namespace

// Expected proposals, case by case: farm 25 with no cows gets 2500001, and with 2500001 and
// 2500002 it gets 2500003. Its cow 17 does not shift the proposal, which stays 2500001. Farmer 2
// gets 2000001 and farmer 123456 gets 1234561. A seven-digit farmer, or farm 25 holding 9999999,
// gets no proposal.
TEST_F(VacasPrueba, CodigoPropuesto) {
    struct Caso { const char* ganadero; std::vector<std::int64_t> vacas; std::optional<QString> propuesto; };
    const Caso casos[] = {
        {"25", {}, "2500001"},           {"25", {2500001, 2500002}, "2500003"},
        {"25", {17}, "2500001"},         {"3", {1, 2}, "3"},
        {"1", {}, "1"},                  {"26", {25}, "26"},
        {"2", {}, "2000001"},            {"123456", {}, "1234561"},
        {"1234567", {}, std::nullopt},   {"25", {9999999}, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ganadero);
        // Every case starts from an empty table, so cows inserted for an earlier case cannot
        // change the proposal.
        Conexion().exec("DELETE FROM T_Vacas");
        for (std::int64_t v : caso.vacas)
            Conexion().exec("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero) VALUES (?, ?)", {v, QString(caso.ganadero)});
        // Farm 77's 8888888 is added in every case, and no expected value depends on it.
        Conexion().exec("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero) VALUES (8888888, 77)");  // another farm's
        EXPECT_EQ(vaca::codigoPropuesto(caso.ganadero), caso.propuesto);
    }
}

// Only a conformation beginning with "G-" adds a suffix: "-" and the letter after the prefix,
// keeping its case, so "g-culón" gives "Estrella-c". Every other value, including the empty one,
// leaves the name unchanged. fromUtf8 is needed for the accented "ó".
TEST(Vaca, NombreCompuesto) {
    struct Caso { const char* cularidad; const char* nombreC; };
    const Caso casos[] = {
        {"G-Normal", "Estrella-N"}, {"G-Aculonado", "Estrella-A"}, {"G-Culón", "Estrella-C"},
        {"Normal", "Estrella"},     {"Aculonado", "Estrella"},     {"Culón", "Estrella"},
        {"", "Estrella"},           {"g-culón", "Estrella-c"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(vaca::componerNombreC("Estrella", QString::fromUtf8(c.cularidad)), QString::fromUtf8(c.nombreC))
            << c.cularidad;
}

TEST_F(VacasPrueba, AnadirConCodigoPropuestoYGuardar) {
    Vacas& w = abrir();
    // No farmer shown: the message, then an empty new cow.
    w.B_Anadir->click();
    // Even without a farmer the window enters editing, with an empty code, and Cancel then leaves
    // it with no record.
    EXPECT_EQ(c.mensajes.ultimo().texto, "Seleccione el Ganadero al que pretende añadir una Vaca.");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.CT_Estandar[kCodigo]->text(), "");
    w.B_Cancelar->click();
    EXPECT_EQ(botones(w), kSinRegistro);

    // Loading 2500001 shows farmer 25, whose cows 2500001 and 2500002 make 2500003 the proposed
    // code.
    teclearCodigo(w, "2500001");
    anadir(w, "  Nube ", "ES5555");
    EXPECT_EQ(w.CT_Estandar[kCodigo]->text(), "2500003");
    EXPECT_EQ(w.CT_Estandar[kCodigo]->cursorPosition(), 4);
    EXPECT_EQ(w.Et_Ganadero[0]->text(), "25");  // the farmer stays
    EXPECT_EQ(w.texto(kNotaCuarto + 4), "");   // the cow shown before is emptied
    w.CD_Cularidad->setCurrentIndex(1);
    w.ponerTexto(kNombreC, "Nube-A");
    // The impossible date makes the first save fail with the date message and no row. Clearing it
    // lets the second save through.
    w.ponerTexto(kFechaNac, "31/02/2020");  // no date: refused until it is one or none
    // A two-digit year is stored in full: 05/06/21 becomes 2021-06-05.
    w.ponerTexto(kFechaCompra, "05/06/21");
    w.ponerTexto(kFechaBaja, "01/01/2024");  // the culling tab's date is the one stored
    w.ponerTexto(kFechaDesecho, "");
    w.ponerTexto(15, "80-85");
    w.ponerTexto(kFechaCuarto + 2, "03/03/2023");
    w.ponerTexto(kNotaCuarto + 2, "Leve");
    // Marking quarter 3 comes back below as marcado = 1 in its T_Mamitis row.
    w.marcar(3, true);
    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "La fecha no es correcta, dd/mm/aa");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(Conexion().count("SELECT 1 FROM T_Vacas WHERE Id_Vaca = 2500003"), 0);
    w.ponerTexto(kFechaNac, "");
    w.B_Guardar->click();
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_EQ(w.VacaCargada(), 2500003);

    const auto r = Conexion().queryRow("SELECT * FROM T_Vacas WHERE Id_Vaca = 2500003");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text("Nombre"), "  Nube ");  // as typed
    EXPECT_EQ(r->integer("Id_Ganadero"), 25);
    EXPECT_EQ(r->text("NombreC"), "Nube-A");
    EXPECT_EQ(r->text("Cularidad"), "G-Aculonado");
    EXPECT_EQ(r->text("Crotal"), "ES5555");
    EXPECT_EQ(r->text("Calificacion"), "80-85");
    EXPECT_TRUE(r->isNull("FechaNac"));
    EXPECT_EQ(r->text("FechaCompra"), "2021-06-05");
    EXPECT_TRUE(r->isNull("FechaBaja"));
    EXPECT_TRUE(r->isNull("FechaDesecho"));
    EXPECT_TRUE(r->isNull("Raza"));
    EXPECT_TRUE(r->isNull("CrotalANT"));
    // All four quarter rows are written, Id_Teto 1 to 4, even those left empty, which hold empty
    // strings.
    std::vector<std::tuple<std::int64_t, QString, QString, std::int64_t>> cuartos;
    for (const auto& f : Conexion().query(
             "SELECT Id_Teto, Fecha, DescMamitis, marcado FROM T_Mamitis WHERE Id_Vaca = 2500003 ORDER BY Id_Teto"))
        cuartos.emplace_back(f.integer(0), f.text(1), f.text(2), f.integer(3));
    EXPECT_EQ(cuartos, (decltype(cuartos){{1, "", "", 0}, {2, "2023-03-03", "Leve", 0}, {3, "", "", 1}, {4, "", "", 0}}));
    // The two messages are the one shown when adding with no farmer and the date error.
    EXPECT_TRUE(c.mensajes.vistos.size() == 2u);
}

// Each case starts a fresh add with a valid name and tag and spoils one field. The save must then
// show exactly one message with the given text, title and icon, stay in editing, and leave T_Vacas
// row for row as it was.
TEST_F(VacasPrueba, ComprobacionesDelGuardado) {
    // The other cow's tag is stored in lower case, so the duplicate case shows that the check
    // ignores case and that the message quotes the stored spelling.
    Conexion().exec("UPDATE T_Vacas SET Crotal = 'es0123' WHERE Id_Vaca = 300001");
    Vacas& w = abrirVaca(2500001);
    struct Caso {
        const char* que;
        std::function<void()> poner;
        const char* texto;
        const char* titulo;
        ui::Icono icono;
    };
    const char* faltan = "Debe incluir como mínimo el Ganadero, el Código y el Nombre del animal";
    const Caso casos[] = {
        {"sin ganadero", [&] { w.Et_Ganadero[0]->setText(" "); }, faltan, "", ui::Icono::Exclamacion},
        {"sin código", [&] { w.CT_Estandar[kCodigo]->clear(); }, faltan, "", ui::Icono::Exclamacion},
        {"nombre en blanco", [&] { w.ponerTexto(kNombre, "   "); }, faltan, "", ui::Icono::Exclamacion},
        {"código cero", [&] { w.CT_Estandar[kCodigo]->setText("00"); }, "El Código de la Vaca no puede ser '0'",
         "Atención", ui::Icono::Exclamacion},
        {"crotal de otra vaca", [&] { w.ponerTexto(kCrotal, "ES0123"); },
         "EL se han encontrado crotales coincidentes: \n\nes0123\n\nDebe cambiarlo por uno que no existe, puede "
         "incluir algún dígito más para diferenciarlo.",
         "Atención", ui::Icono::Exclamacion},
        {"código que existe", [&] { w.CT_Estandar[kCodigo]->setText("300001"); },
         "Codigo no Valido, Cambielo por Otro", "", ui::Icono::Critico},
    };
    // This snapshot of the whole table is compared after every refused save.
    const auto antes = filas("SELECT * FROM T_Vacas");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        anadir(w, "Nueva", "ES7777");
        caso.poner();
        const auto vistos = c.mensajes.vistos.size();
        w.B_Guardar->click();
        ASSERT_EQ(c.mensajes.vistos.size(), vistos + 1);
        EXPECT_EQ(c.mensajes.ultimo().texto, QString::fromUtf8(caso.texto));
        EXPECT_EQ(c.mensajes.ultimo().titulo, QString::fromUtf8(caso.titulo));
        EXPECT_EQ(c.mensajes.ultimo().icono, caso.icono);
        EXPECT_EQ(botones(w), kEditando);  // the user corrects and saves again
        EXPECT_EQ(filas("SELECT * FROM T_Vacas"), antes);
        w.B_Cancelar->click();
        // The first case blanks the farmer label, so it is set back to 25 for the next add.
        w.Et_Ganadero[0]->setText("25");
    }
    // Trying to reuse code 300001 did not overwrite that cow.
    EXPECT_EQ(columna(300001, "Nombre"), "Rosa");
}

TEST_F(VacasPrueba, CrotalesRepetidos) {
    Conexion().execScript(R"(
INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre, Crotal) VALUES
  (600001, 6, 'A', 'ES7777'), (600002, 6, 'B', 'es7777'), (600003, 6, 'C', 'ES7'), (600004, 6, 'D', 'ES7777X');
)");
    // Matching ignores case but takes the whole tag: "Es7777" finds ES7777 and es7777, not ES7 or
    // ES7777X.
    EXPECT_EQ(vaca::crotalesRepetidos("Es7777", 2500001), (QStringList{"ES7777", "es7777"}));
    EXPECT_EQ(vaca::crotalesRepetidos("ES7777", 600001), (QStringList{"es7777"}));  // her own tag never counts
    EXPECT_EQ(vaca::crotalesRepetidos("ES%", 2500001), QStringList{});  // no pattern

    Vacas& w = abrirVaca(2500001);
    w.ficha->pulsarModificar();
    // ES7 already belongs to cow 600003, yet the save passes with no message.
    w.ponerTexto(kCrotal, "ES7");  // shorter than four characters: may repeat
    w.B_Guardar->click();
    EXPECT_TRUE(c.mensajes.vistos.empty());
    EXPECT_EQ(columna(2500001, "Crotal"), "ES7");
    EXPECT_EQ(botones(w), kMostrado);
}

// The code box is changed while editing 2500001. The save still writes to 2500001, shows an
// information message and puts the loaded code back in the box.
TEST_F(VacasPrueba, ModificarGuardaSiempreLaVacaCargada) {
    Vacas& w = abrirVaca(2500001);
    QTest::keyClicks(w.CT_Estandar[kNombre], "X");
    EXPECT_EQ(botones(w), kEditando);
    w.CT_Estandar[kCodigo]->setText("2500002");
    w.B_Guardar->click();
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    EXPECT_EQ(c.mensajes.ultimo().texto, "El Código no se puede cambiar");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Informacion);
    EXPECT_EQ(columna(2500001, "Nombre"), "EstrellaX");
    EXPECT_EQ(columna(2500002, "Nombre"), "Luna");
    EXPECT_EQ(w.CT_Estandar[kCodigo]->text(), "2500001");
    EXPECT_EQ(botones(w), kMostrado);
    // A completed save leaves the cow with four quarter rows.
    EXPECT_EQ(filas("SELECT * FROM T_Mamitis WHERE Id_Vaca = 2500001"), 4);
}

// The cow is deleted from the table under the window, so the save must fail instead of writing.
TEST_F(VacasPrueba, GuardarUnaVacaQueYaNoEstaEsUnError) {
    Vacas& w = abrirVaca(2500001);
    w.ficha->pulsarModificar();
    Conexion().exec("DELETE FROM T_Vacas WHERE Id_Vaca = 2500001");
    w.B_Guardar->click();
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    EXPECT_TRUE(c.mensajes.ultimo().texto.startsWith("60101 ... "));
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    EXPECT_EQ(filas("SELECT * FROM T_Vacas WHERE Id_Vaca = 2500001"), 0);
    // The fixture's three quarter rows stay. The completed save in the previous test left four.
    EXPECT_EQ(filas("SELECT * FROM T_Mamitis WHERE Id_Vaca = 2500001"), 3);  // nothing rewritten
    EXPECT_EQ(botones(w), kEditando);
}

TEST_F(VacasPrueba, SecadoDeLosPartosEnLaMismaTransaccion) {
    Conexion().execScript(R"(
INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto) VALUES (2, 2500001, 2023, 2), (3, 2500001, 2023, 2),
  (4, 2500001, 2024, 3), (5, 2500002, 2023, 2);
)");
    // vaca::leer must find the cow before guardar is called on her directly.
    auto registro = vaca::leer(2500001);
    ASSERT_TRUE(registro);
    vaca::Datos d;
    d.campos = {{"Nombre", "Estrella"}, {"Id_Ganadero", "25"}};
    // Each entry holds year, calving number, treatment and quarters lost. The 2023 entry reaches
    // both twin rows 2 and 3. Cow 2500001's 2024 calving and cow 2500002's row keep null.
    d.secados = {{"2023", "2", "Cloxacilina", "1"},  // twins: both calves
                 {"2022", "1", "", "x"},             // empty treatment and no number: Null
                 {"", "3", "Otro", "2"}};            // no year: passed over
    EXPECT_EQ(vaca::guardar(2500001, d, false), vaca::Guardado::Hecho);
    QStringList partos;
    for (const auto& f : Conexion().query("SELECT Id_Parto, TratSecado, CuartosPerdidos FROM T_Partos ORDER BY Id_Parto"))
        partos << f.text(0) + ":" + (f.isNull(1) ? "null" : f.text(1)) + ":" + (f.isNull(2) ? "null" : f.text(2));
    EXPECT_EQ(partos, (QStringList{"1:null:null", "2:Cloxacilina:1", "3:Cloxacilina:1", "4:null:null", "5:null:null"}));

    // A failure on the way leaves the cow and her quarters as they were.
    Conexion().exec("ALTER TABLE T_Partos RENAME TO T_PartosFuera");
    d.campos["Nombre"] = "Cambiada";
    EXPECT_THROW(vaca::guardar(2500001, d, false), ErrorApp);
    EXPECT_EQ(columna(2500001, "Nombre"), "Estrella");
    EXPECT_EQ(filas("SELECT * FROM T_Mamitis WHERE Id_Vaca = 2500001"), 4);
}

// Enter in the tag box during an add searches for that tag. When nothing is found, the add must
// survive instead of loading or overwriting another cow.
TEST_F(VacasPrueba, AnadirYEnterEnElCrotalNoTocaLaVacaAnterior) {
    Vacas& w = abrirVaca(2500001);
    anadir(w, "Nueva");
    QTest::keyClicks(w.CT_Estandar[kCrotal], "NUEVO1234");
    QTest::keyClick(w.CT_Estandar[kCrotal], Qt::Key_Return);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Crotal no encontrado");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.ficha->ModoEdicion, 1);
    // Esc in the cow search keeps the new cow too.
    {
        RespuestaSelector r(4, "");
        QTest::mouseClick(w.IconoBusDato[0], Qt::LeftButton);
        EXPECT_EQ(r.veces, 1);
    }
    EXPECT_EQ(w.ficha->ModoEdicion, 1);
    w.B_Guardar->click();
    EXPECT_EQ(columna(2500003, "Nombre"), "Nueva");
    EXPECT_EQ(columna(2500003, "Crotal"), "NUEVO1234");
    EXPECT_EQ(columna(2500001, "Nombre"), "Estrella");
    // The previous cow keeps her tag from the fixture.
    EXPECT_EQ(columna(2500001, "Crotal"), "ES0123456");
    EXPECT_EQ(w.VacaCargada(), 2500003);
}

// Cancel during an add goes back to the cow shown before, not to an empty form.
TEST_F(VacasPrueba, CancelarUnaVacaNueva) {
    Vacas& w = abrirVaca(2500001);
    anadir(w, "Nueva");
    w.B_Cancelar->click();
    EXPECT_EQ(w.texto(kNombre), "Estrella");  // the cow shown before comes back
    EXPECT_EQ(botones(w), kMostrado);
}

// The script puts rows for cow 2500001 in every linked table. Fattening batch 7 is given to both
// farm 25 and farm 6, so deletion must not go by the batch number alone.
TEST_F(VacasPrueba, BorrarLaVaca) {
    Conexion().execScript(R"(
UPDATE T_Partos SET Id_Cebo = 7 WHERE Id_Parto = 1;
INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto) VALUES (9, 2500001, 2023, 2);
INSERT INTO T_Cebo (Id_Cebo, Id_Ganadero, Id_Vaca) VALUES (7, 25, 2500001), (7, 6, 600001);
INSERT INTO T_Servicios (Id_Vaca, Año_Ref, N_Parto, N_Servicio) VALUES (2500001, 2022, 1, 1);
INSERT INTO T_CCVacas (Id_Vaca, AñoRef, NumParto) VALUES (2500001, 2022, 1);
INSERT INTO T_CCNATVACAS (Id_Vaca, AñoNat) VALUES (2500001, 2023);
INSERT INTO T_IBRBVD (Id_Vaca, AñoNat) VALUES (2500001, 2023);
INSERT INTO T_R_IBRBVD (Id_Vaca, AñoRef, NumParto) VALUES (2500001, 2022, 1);
INSERT INTO T_NEOSPIROSIS (Id_Vaca, AñoNat) VALUES (2500001, 2023);
INSERT INTO T_R_NEOSPIROSIS (Id_Vaca, AñoRef, NumParto) VALUES (2500001, 2022, 1);
INSERT INTO T_MAMIVACU (Id_Vaca, AñoNat) VALUES (2500001, 2023);
)");
    Vacas& w = abrirVaca(2500001);
    // Answering No must leave the cow and the window as they were.
    c.mensajes.responder(ui::Respuesta::No);
    w.B_Borrar->click();
    // The confirmation quotes the composed name, not the plain name.
    EXPECT_EQ(c.mensajes.ultimo().texto, "Eliminar Vaca: Estrella-C");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Confirme Eliminar");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    EXPECT_EQ(filas("SELECT * FROM T_Vacas WHERE Id_Vaca = 2500001"), 1);
    EXPECT_EQ(botones(w), kMostrado);

    c.mensajes.responder(ui::Respuesta::Si);
    w.B_Borrar->click();
    for (const char* t : {"T_Vacas", "T_Mamitis", "T_Partos", "T_Cubriciones", "T_Servicios", "T_CCVacas",
                          "T_CCNATVACAS", "T_IBRBVD", "T_R_IBRBVD", "T_NEOSPIROSIS", "T_R_NEOSPIROSIS", "T_MAMIVACU",
                          "T_Cebo"})
        EXPECT_EQ(filas(QStringLiteral("SELECT * FROM %1 WHERE Id_Vaca = 2500001").arg(t)), 0) << t;
    // Farm 6's row with the same Id_Cebo 7 survives the delete.
    EXPECT_EQ(filas("SELECT * FROM T_Cebo WHERE Id_Cebo = 7 AND Id_Ganadero = 6"), 1);  // another farm's batch
    EXPECT_EQ(w.CT_Estandar[kCodigo]->text(), "");
    EXPECT_EQ(w.texto(kNombre), "");
    EXPECT_EQ(botones(w), kSinRegistro);
}
