/*
 * Tests the bull record window and three helper functions: the code proposed for a farm, the
 * composed name built from name, conformation and farm, and a bull's age in a given year. The
 * window tests go through the SementalesPrueba fixture, which opens the window, types codes and
 * seeds bulls. They type into widgets and click buttons, then check the button state
 * (kSinRegistro, kMostrado, kEditando), the last message in c.mensajes, whose answers are scripted
 * beforehand with responder, and the rows read back from the database. The tests expect bull 57001
 * "Rubio" of farm 57 and bull 6001 "Moro" of farm 6 to be present at the start.
 */
#include "SementalesPrueba.h"
#include "records/veterinarians_bulls/Semental.h"
#include "shell/Modulo.h"
#include "shell/familias/EditorAnual.h"
#include "shell/familias/Ficha.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST_F(SementalesPrueba, CodigoPropuesto) {
    // Each case gives a farm as text, the codes of that farm's bulls, and the expected proposal.
    // For example, farm 57 with 57001 and 57002 gives 57003, and farm 57 with only 57999 gives
    // 58000.
    struct Caso { const char* ganadero; std::vector<std::int64_t> toros; const char* propuesto; };
    const Caso casos[] = {
        {"57", {}, "57001"},             {"57", {57001, 57002}, "57003"},  {"1", {}, "1"},
        {"1", {1, 2}, "3"},              {"57", {12}, "57013"},            {"5", {5001, 5999}, "6000"},
        {"57", {57999}, "58000"},        {"1234", {}, "1234001"},          {"1234", {1233}, "1234"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.propuesto);
        // The table is emptied for each case so that bulls added by earlier cases never affect the
        // next proposal.
        Conexion().exec("DELETE FROM T_Sementales");
        // Each listed bull is stored under the case's farm, with the farm number parsed from the
        // text, so "1234" stores farm 1234.
        for (std::int64_t t : caso.toros) toro(t, QString(caso.ganadero).toLongLong(), "T");
        // Bull 999999 belongs to farm 6, which is never one of the tested farms, so any proposal
        // that counted it would come out wrong.
        toro(999999, 6, "Otro");  // bulls of other farms do not count
        EXPECT_EQ(semental::codigoPropuesto(caso.ganadero), caso.propuesto);
    }
}

TEST(Semental, NombreCompuesto) {
    struct Caso { const char* nombre; const char* cularidad; const char* ganadero; const char* nombreC; };
    // The suffix comes only from a conformation starting with "G-" in either letter case: a dash,
    // then the letter after the prefix with its case kept. "(IA)" goes before the suffix only for
    // farm text exactly "1", so "01" does not get it. With no "G-" prefix the name stays plain,
    // even on farm 1.
    const Caso casos[] = {
        {"Rubio", "G-Normal", "57", "Rubio-N"},     {"Rubio", "G-Aculonado", "57", "Rubio-A"},
        {"Rubio", "G-Culón", "57", "Rubio-C"},      {"Rubio", "G-Culón", "1", "Rubio(IA)-C"},
        {"Rubio", "G-Aculonado", "1", "Rubio(IA)-A"}, {"Rubio", "G-Aculonado", "01", "Rubio-A"},
        {"Rubio", "Culón", "1", "Rubio"},           {"Rubio", "Aculonado", "57", "Rubio"},
        {"Rubio", "", "57", "Rubio"},               {"Rubio", "g-culón", "57", "Rubio-c"},
        {"", "G-Culón", "57", "-C"},                {"Rubio", "G", "57", "Rubio-"},
    };
    // The conformation and farm are streamed after the check so a failure shows which case broke.
    for (const Caso& c : casos)
        EXPECT_EQ(semental::componerNombreC(QString::fromUtf8(c.nombre), QString::fromUtf8(c.cularidad),
                                            QString::fromUtf8(c.ganadero)),
                  QString::fromUtf8(c.nombreC))
            << c.cularidad << " " << c.ganadero;
}

TEST(Semental, EdadEnUnAnio) {
    struct Caso { const char* anio; const char* nacimiento; std::optional<int> edad; };
    // The age is the year minus the birth year, whatever the day: 2005 with 31/12/2001 gives 4,
    // and 2000 with 2003 gives -3. A two-digit birth year such as 01 counts as 2001. The year must
    // be exactly four digits and the birth a real full date, otherwise the result is empty.
    const Caso casos[] = {
        {"2005", "31/12/2001", 4}, {"2005", "01/01/2001", 4}, {"2000", "15/06/2003", -3},
        {"2005", "01/01/01", 4},   {"205", "01/01/2001", {}}, {"-205", "01/01/2001", {}},
        {"2,05", "01/01/2001", {}}, {"20055", "01/01/2001", {}}, {"2005", "", {}},
        {"2005", "31/02/2001", {}}, {"2005", "2001", {}}, {"2005\n", "01/01/2001", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(semental::edadEnAnio(c.anio, c.nacimiento), c.edad) << c.anio << " " << c.nacimiento;
}

TEST_F(SementalesPrueba, AnadirConCodigoPropuestoYGuardar) {
    Sementales& w = abrir();
    // A freshly opened window shows no record and has the leading space in its title.
    EXPECT_EQ(w.windowTitle(), " Toros");
    EXPECT_EQ(botones(w), kSinRegistro);

    // No farm shown: the message after the window went to phase 1 with empty fields.
    w.B_Anadir->click();
    // Even after the message, the window is in modification with an empty code, so the user can
    // still type a code and a name.
    EXPECT_EQ(c.mensajes.ultimo().texto, "Seleccione el Ganadero al que le va añadir un Toro");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.CT_Estandar[0]->text(), "");
    w.CT_Estandar[0]->setText("77");
    w.CT_Estandar[1]->setText("Sin granja");
    // Saving without a farm is refused, and the Cancel on the next line brings the window back to
    // no record.
    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Debe indicar el ganadero al que pertenece");
    w.B_Cancelar->click();
    EXPECT_EQ(botones(w), kSinRegistro);

    // With the farm of a bull shown, the next code of that farm.
    teclearCodigo(w, "57001");
    w.B_Anadir->click();
    // With bull 57001 of farm 57 shown, the proposal is the next code of that farm.
    EXPECT_EQ(w.CT_Estandar[0]->text(), "57002");
    EXPECT_EQ(w.Et_Ganadero[0]->text(), "57");  // the farm header stays
    EXPECT_EQ(w.CT_Estandar[1]->text(), "");
    // The composed name is built from all 25 typed characters, while the stored Nombre is cut to
    // 15. This is why the NombreC and Nombre checks below differ.
    QTest::keyClicks(w.CT_Estandar[1], "Valiente del Monte Grande");  // 25 characters
    w.CD_Cularidad->setCurrentIndex(2);  // G-Culón
    w.CD_Raza->setEditText("Asturiana");
    w.CT_Estandar[6]->setText("15/04/2020");
    // A comma decimal in a merit box is stored as a real number, -1,25 becoming -1.25.
    w.CT_Estandar[13]->setText("-1,25");
    w.CT_Estandar[14]->setText("3");
    w.CT_Estandar[15]->setText("-");  // not a number: Null
    w.CT_Estandar[19]->setText("31/02/2023");  // no date: refused, nothing written
    // One invalid date refuses the whole save: the message appears, the window stays in
    // modification and no row exists for 57002.
    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "La fecha no es correcta, dd/mm/aa");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(filas("SELECT 1 FROM T_Sementales WHERE Id_Semental = 57002"), 0);
    w.CT_Estandar[19]->clear();  // empty: Null
    // With the bad date emptied, the save goes through, the window returns to showing the record
    // and the current key becomes the new code.
    w.B_Guardar->click();
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_EQ(w.ficha->ModoEdicion, 0);
    EXPECT_EQ(w.ficha->ClaveActual, 57002);

    const auto r = Conexion().queryRow("SELECT * FROM T_Sementales WHERE Id_Semental = 57002");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text("Nombre"), "Valiente del Mo");  // 15 characters
    EXPECT_EQ(r->text("NombreC"), "Valiente del Monte Grande-C");
    EXPECT_EQ(r->text("Id_Ganadero"), "57");
    EXPECT_EQ(r->text("Raza"), "Asturiana");
    EXPECT_EQ(r->text("Cularidad"), "G-Culón");
    // Dates are stored as year-month-day and shown again as day/month/year.
    EXPECT_EQ(r->text("FechaNac"), "2020-04-15");
    EXPECT_EQ(r->real("Calificacion"), -1.25);
    EXPECT_EQ(r->real("MG_PN"), 3.0);
    EXPECT_TRUE(r->isNull("MG_PD"));
    EXPECT_TRUE(r->isNull("FechaBaja"));
    // The entry date and the ToroP choice were left empty, so both are stored as Null.
    EXPECT_TRUE(r->isNull("FechaAlta"));
    EXPECT_TRUE(r->isNull("ToroP"));
    // Shown again as stored.
    EXPECT_EQ(w.CT_Estandar[13]->text(), "-1,25");
    EXPECT_EQ(w.CT_Estandar[6]->text(), "15/04/2020");
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Valiente del Monte Grande-C");
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Valiente del Mo");
}

TEST_F(SementalesPrueba, CodigoDeOtraGranjaYComprobaciones) {
    toro(5999, 5, "Pinto");
    Sementales& w = abrirToro("5999");
    w.B_Anadir->click();
    // Farm 5's latest bull is 5999, so the proposal rolls over to 6000, as in the CodigoPropuesto
    // cases.
    EXPECT_EQ(w.CT_Estandar[0]->text(), "6000");
    w.CT_Estandar[0]->setText("6001");  // farm 6's bull
    w.CT_Estandar[1]->setText("Nuevo");
    // Code 6001 belongs to farm 6's bull. The save is refused with a critical message and no
    // title, focus returns to the code box, and the other bull's stored name stays "Moro".
    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Codigo no Valido, Cambielo por Otro");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    EXPECT_EQ(c.mensajes.ultimo().titulo, "");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.focusWidget(), w.CT_Estandar[0]);
    EXPECT_EQ(Conexion().scalar("SELECT Nombre FROM T_Sementales WHERE Id_Semental = 6001").toText(), "Moro");

    // Either an empty code or an empty name gives the same refusal, and neither attempt stores a
    // row under 6000.
    for (auto [codigo, nombre] : {std::pair{"", "Nuevo"}, {"6000", ""}}) {
        w.CT_Estandar[0]->setText(codigo);
        w.CT_Estandar[1]->setText(nombre);
        w.B_Guardar->click();
        EXPECT_EQ(c.mensajes.ultimo().texto, "Debe incluir como mínimo el Código y el Nombre");
    }
    EXPECT_EQ(filas("SELECT 1 FROM T_Sementales WHERE Id_Semental = 6000"), 0);
}

TEST_F(SementalesPrueba, ModificarYCopiasDelNombre) {
    toro(6002, 6, "Rubio", "Rubio-N");
    db::Database& b = Conexion();
    // Cows 1 and 2 have a service and a calving by 57001, and cow 3 has them by 6002. Every row
    // carries the copied name "Rubio-N", so the test can show that only 57001's copies are
    // renamed.
    for (auto [id, toro] : {std::pair{1, 57001}, {2, 57001}, {3, 6002}}) {
        b.insert("T_Servicios", {{"Id_Vaca", id}, {"Año_Ref", 2024}, {"N_Parto", 1}, {"N_Servicio", 1},
                                 {"Id_Semental", toro}, {"Semental", "Rubio-N"}});
        b.insert("T_Partos", {{"Id_Parto", id}, {"Id_Vaca", id}, {"Id_Semental", toro}, {"Semental", "Rubio-N"}});
    }
    b.exec("UPDATE T_Sementales SET FechaNac = '2019-01-02', FechaAlta = '2020-02-03', FechaBaja = '2023-01-01'"
           " WHERE Id_Semental = 57001");
    Sementales& w = abrirToro("57001");
    // The entry date stored as 2020-02-03 is shown as 03/02/2020.
    EXPECT_EQ(w.CT_Estandar[18]->text(), "03/02/2020");

    // Choosing the conformation starts the modification and composes the name.
    w.CD_Cularidad->showPopup();
    w.CD_Cularidad->hidePopup();
    EXPECT_EQ(botones(w), kEditando);
    w.CD_Cularidad->setCurrentIndex(1);  // G-Aculonado
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rubio-A");
    w.CT_Estandar[6]->clear();   // an emptied birth date keeps the stored one
    w.CT_Estandar[18]->clear();  // so does the entry date
    w.CT_Estandar[19]->clear();  // an emptied removal date is Null
    w.CT_Estandar[0]->setText("6002");  // another code typed in: refused, the bull shown is saved
    // The code change is refused with a message, but the shown bull is still saved and its code is
    // put back in the box.
    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "El Código no se puede cambiar");
    EXPECT_EQ(w.CT_Estandar[0]->text(), "57001");
    // After the save, the two emptied dates show their stored values again, while the removal date
    // is now Null in the table.
    EXPECT_EQ(w.CT_Estandar[6]->text(), "02/01/2019");
    EXPECT_EQ(w.CT_Estandar[18]->text(), "03/02/2020");
    EXPECT_TRUE(b.scalar("SELECT FechaBaja FROM T_Sementales WHERE Id_Semental = 57001").isNull());

    // Every service and calf of this bull carries the new name; the other bull's keep theirs.
    auto copias = [&](const char* tabla) {
        QStringList s;
        for (const auto& f : b.query(QStringLiteral("SELECT Id_Semental, Semental FROM %1 ORDER BY Id_Vaca").arg(tabla)))
            s << f.text(0) + ":" + f.text(1);
        return s;
    };
    const QStringList esperadas{"57001:Rubio-A", "57001:Rubio-A", "6002:Rubio-N"};
    EXPECT_EQ(copias("T_Servicios"), esperadas);
    EXPECT_EQ(copias("T_Partos"), esperadas);
    EXPECT_EQ(b.scalar("SELECT NombreC FROM T_Sementales WHERE Id_Semental = 6002").toText(), "Rubio-N");

    // A name with a quote is copied as it is; an empty composed name is copied as "".
    QTest::keyClicks(w.CT_Estandar[2], "x");
    w.CT_Estandar[2]->setText("D'Artagnan");
    w.B_Guardar->click();
    EXPECT_EQ(copias("T_Partos").first(), "57001:D'Artagnan");
    QTest::keyClicks(w.CT_Estandar[2], "x");
    w.CT_Estandar[2]->clear();
    w.B_Guardar->click();
    // The emptied composed name is stored as Null in the bull's own row, but its copies in
    // T_Servicios become an empty string.
    EXPECT_TRUE(b.scalar("SELECT NombreC FROM T_Sementales WHERE Id_Semental = 57001").isNull());
    EXPECT_EQ(b.count("SELECT 1 FROM T_Servicios WHERE Id_Semental = 57001 AND Semental = ''"), 2);
}

TEST_F(SementalesPrueba, GuardadoFallidoNoDejaNada) {
    // The trigger aborts any update of T_Partos, so copying the name into the calving row fails.
    // That calving belongs to 57002, the code the next add will propose.
    Conexion().exec("CREATE TRIGGER falla BEFORE UPDATE ON T_Partos BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    Conexion().insert("T_Partos", {{"Id_Parto", 1}, {"Id_Vaca", 1}, {"Id_Semental", 57002}, {"Semental", "x"}});
    Sementales& w = abrirToro("57001");
    w.B_Anadir->click();
    w.CT_Estandar[1]->setText("Nuevo");
    salir(w.CT_Estandar[1]);  // leaving the name box composes the name
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Nuevo");
    w.B_Guardar->click();  // the bull's row is written, then copying its name fails
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("disco lleno"));
    // The bull's row, written before the copy failed, is gone too, so both writes stand or fall
    // together.
    EXPECT_EQ(filas("SELECT 1 FROM T_Sementales WHERE Id_Semental = 57002"), 0);
    // The window keeps its modification and the typed name, so the save can be retried.
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Nuevo");

    // The retry is not refused as an existing code.
    Conexion().exec("DROP TRIGGER falla");
    // Once the trigger is dropped, the same save succeeds, and the calving row gets the composed
    // name "Nuevo".
    w.B_Guardar->click();
    EXPECT_EQ(w.ficha->ClaveActual, 57002);
    EXPECT_EQ(Conexion().scalar("SELECT Semental FROM T_Partos WHERE Id_Parto = 1").toText(), "Nuevo");
}

TEST_F(SementalesPrueba, BorrarYAnadirOtroConElMismoCodigo) {
    db::Database& b = Conexion();
    // Both bulls get a line in each health table, so the delete can be shown to remove only
    // 57001's lines.
    for (const char* tabla : {"T_PatologiaSem", "T_PatologiaSemR"}) {
        b.insert(tabla, {{"Id_Animal", 57001}, {"ANatural", 2023}});
        b.insert(tabla, {{"Id_Animal", 6001}, {"ANatural", 2023}});
    }
    b.insert("T_Servicios", {{"Id_Vaca", 1}, {"Año_Ref", 2024}, {"N_Parto", 1}, {"N_Servicio", 1},
                             {"Id_Semental", 57001}, {"Semental", "Rubio-N"}});
    Sementales& w = abrirToro("57001");
    w.CT_Estandar[0]->setText("6001");  // typed but not loaded: the bull shown is the one deleted

    // Answering No keeps both bulls. The question shows the bull's composed name and uses a
    // critical icon.
    c.mensajes.responder(ui::Respuesta::No);
    w.B_Borrar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Eliminar Semental: Rubio-N");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Confirme Eliminar");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    EXPECT_EQ(filas("SELECT 1 FROM T_Sementales"), 2);

    // Answering Yes removes the bull and its lines in both health tables. The other bull's lines
    // and 57001's service row stay.
    c.mensajes.responder(ui::Respuesta::Si);
    w.B_Borrar->click();
    EXPECT_EQ(filas("SELECT 1 FROM T_Sementales WHERE Id_Semental = 57001"), 0);
    EXPECT_EQ(filas("SELECT 1 FROM T_PatologiaSem WHERE Id_Animal = 57001"), 0);
    EXPECT_EQ(filas("SELECT 1 FROM T_PatologiaSemR WHERE Id_Animal = 57001"), 0);
    EXPECT_EQ(filas("SELECT 1 FROM T_PatologiaSem WHERE Id_Animal = 6001"), 1);
    EXPECT_EQ(filas("SELECT 1 FROM T_PatologiaSemR WHERE Id_Animal = 6001"), 1);
    EXPECT_EQ(filas("SELECT 1 FROM T_Servicios WHERE Id_Semental = 57001"), 1);  // services keep their rows
    // After deletion the window shows no record and an empty code with key 0, but the farm header
    // still reads 57, so Add can propose within that farm.
    EXPECT_EQ(botones(w), kSinRegistro);
    EXPECT_EQ(w.CT_Estandar[0]->text(), "");
    EXPECT_EQ(w.Et_Ganadero[0]->text(), "57");
    EXPECT_EQ(w.ficha->ClaveActual, 0);

    // The farm's next code is the deleted one again; the new bull starts with no health lines.
    w.B_Anadir->click();
    // Farm 57 has no bulls left, so the proposal is 57001 again, the same as for a farm with no
    // bulls.
    EXPECT_EQ(w.CT_Estandar[0]->text(), "57001");
    w.CT_Estandar[1]->setText("Nuevo");
    w.B_Guardar->click();
    EXPECT_EQ(w.ficha->ClaveActual, 57001);
    // The grid holds only its header row and one blank line, so none of the deleted bull's lines
    // reappear.
    EXPECT_EQ(w.GridPatologia->Rows(), 2);
    EXPECT_TRUE(w.GridPatologia->lineaVacia(1));
    EXPECT_TRUE(w.GridPatologiaR->lineaVacia(1));

    // A bull with code 0 is never deleted.
    toro(0, 57, "Cero");
    teclearCodigo(w, "0");
    c.mensajes.responder(ui::Respuesta::Si);
    w.B_Borrar->click();
    EXPECT_EQ(filas("SELECT 1 FROM T_Sementales WHERE Id_Semental = 0"), 1);
}

TEST_F(SementalesPrueba, CargarYCancelar) {
    // Bull 57001 gets a lowercase conformation, the cause "Otra" with its text, and a stored
    // composed name. These check how loading maps stored text onto the lists.
    Conexion().exec("UPDATE T_Sementales SET Cularidad = 'g-culón', CBaja = 'Otra', OtraCausa = 'Cojera', ToroP = 'Sí',"
                    " Origen = 'Cría', Raza = 'Asturiana', NombreC = 'Rubio guardado', FechaBaja = '2023-05-06'"
                    " WHERE Id_Semental = 57001");
    // Bull 6001 gets a conformation and a cause that are not items of their lists, with a leftover
    // free-text cause.
    Conexion().exec("UPDATE T_Sementales SET Cularidad = 'Otra cosa', CBaja = 'Venta Oportunidad', OtraCausa = 'vieja'"
                    " WHERE Id_Semental = 6001");
    Sementales& w = abrir();
    teclearCodigo(w, "99");  // no bull shown: the message, then an empty code box
    EXPECT_EQ(c.mensajes.ultimo().texto, "No Encuentro el Codigo: 99");
    EXPECT_EQ(w.CT_Estandar[0]->text(), "");

    teclearCodigo(w, "57001");
    EXPECT_EQ(w.CD_Cularidad->currentText(), "G-Culón");  // chosen letter case aside
    EXPECT_EQ(w.CT_Estandar[2]->text(), "Rubio guardado");  // the stored name, not a composed one
    // A stored "Otra" cause enables the free-text box and fills it with the stored text.
    EXPECT_TRUE(w.CtextoBaja->isEnabled());
    EXPECT_EQ(w.CtextoBaja->text(), "Cojera");
    EXPECT_EQ(w.ToroP->currentText(), "Sí");
    EXPECT_EQ(w.CB_Origen->currentText(), "Cría");
    EXPECT_EQ(w.CD_Raza->currentText(), "Asturiana");
    // The removal date stored as 2023-05-06 shows as 06/05/2023.
    EXPECT_EQ(w.CT_Estandar[19]->text(), "06/05/2023");
    EXPECT_EQ(w.Et_Ganadero[0]->text(), "57");
    EXPECT_EQ(w.ficha->ModoEdicion, 6);

    teclearCodigo(w, "99");  // a bull shown: it stays, with its code back in the box
    EXPECT_EQ(w.CT_Estandar[0]->text(), "57001");
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Rubio");
    EXPECT_EQ(botones(w), kMostrado);

    // A stored value that is no item of its list shows no choice, and is saved as Null.
    teclearCodigo(w, "6001");
    EXPECT_EQ(w.CD_Cularidad->currentIndex(), -1);
    EXPECT_FALSE(w.CtextoBaja->isEnabled());
    EXPECT_EQ(w.CtextoBaja->text(), "vieja");
    EXPECT_EQ(w.ToroP->currentIndex(), -1);  // not the choice of the bull shown before
    // A keystroke in box 20 starts the modification, so the save below writes 6001's row.
    QTest::keyClicks(w.CT_Estandar[20], "x");
    w.B_Guardar->click();
    // The unmatched conformation is saved as Null, while the free-text cause keeps its stored text
    // even though its box is disabled.
    EXPECT_TRUE(Conexion().scalar("SELECT Cularidad FROM T_Sementales WHERE Id_Semental = 6001").isNull());
    EXPECT_EQ(Conexion().scalar("SELECT OtraCausa FROM T_Sementales WHERE Id_Semental = 6001").toText(), "vieja");

    // Cancelling a modification drops every edit.
    QTest::keyClicks(w.CT_Estandar[1], "Z");
    EXPECT_EQ(botones(w), kEditando);
    w.B_Cancelar->click();
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Moro");
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_EQ(w.ficha->ModoEdicion, 6);
}

TEST_F(SementalesPrueba, CancelarUnAltaSinToroAnterior) {
    Sementales& w = abrir();
    // The farm is typed straight into the header, so Add has a farm without any bull being loaded.
    w.Et_Ganadero[0]->setText("57");
    w.B_Anadir->click();
    w.CT_Estandar[1]->setText("Nuevo");
    w.CT_Estandar[18]->setText("01/01/2024");
    // Cancelling an add with no earlier bull clears only the code and the entry date, and the
    // window goes back to no record.
    w.B_Cancelar->click();
    EXPECT_EQ(botones(w), kSinRegistro);
    EXPECT_EQ(w.CT_Estandar[0]->text(), "");
    EXPECT_EQ(w.CT_Estandar[18]->text(), "");
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Nuevo");  // the other typed values stay
    EXPECT_EQ(w.ficha->ModoEdicion, 1);

    // Leaving the code box then loads nothing; Enter loads.
    w.CT_Estandar[0]->setText("6001");
    salir(w.CT_Estandar[0]);
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Nuevo");
    // Only Enter in the code box loads bull 6001. No row was added, since the table still holds
    // just the two starting bulls.
    QTest::keyClick(w.CT_Estandar[0], Qt::Key_Return);
    EXPECT_EQ(w.CT_Estandar[1]->text(), "Moro");
    EXPECT_EQ(filas("SELECT 1 FROM T_Sementales"), 2);
}
