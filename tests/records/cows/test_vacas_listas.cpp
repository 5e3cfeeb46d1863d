/*
 * Tests the calving and breeding-cycle lists of the cow window, their delete and add buttons, and
 * the AnadirCubricion, AnadirParto and ObsControlRebano dialogs. ListasPrueba adds, on top of the
 * VacasPrueba fixture, twins, a calving numbered 0, fattening rows, services and test rows for cow
 * 2500001. Registros replaces the Cubriciones and Partos commands with recorders that write down
 * the ids found in modulo().enlace, so a test checks which record would open without opening it.
 * Dialogs run through ui::usarEjecutorModal with a lambda that fills them in, presses a button and
 * returns 0.
 */
#include "VacasPrueba.h"
#include "records/cows/AnadirCiclo.h"
#include "records/cows/CamposVaca.h"
#include "records/cows/ListasVaca.h"
#include "records/cows/ObsControlRebano.h"
#include "records/cows/VacaActual.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/familias/Ficha.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The lines of a list's grid, cells joined by "|".
QStringList lineas(const QTableWidget* g) {
    QStringList l;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList celdas;
        // A missing item counts as an empty cell, so a row of four empty cells reads "|||" and
        // keeps its column count.
        for (int c = 0; c < g->columnCount(); ++c) celdas << (g->item(r, c) ? g->item(r, c)->text() : QString());
        l << celdas.join(QLatin1Char('|'));
    }
    return l;
}

// Picking column 1 makes that row current, which is what enables or disables the list's delete
// button in the tests below.
void elegirLinea(QTableWidget* g, int fila) { g->setCurrentCell(fila, 1); }

// Records the record windows the lists and dialogs open, with what they are handed.
struct Registros {
    Registros() {
        comandos::registrar(comandos::kCubriciones, [this] {
            const EnlaceFormularios& e = modulo().enlace;
            // A number formatted with 'f' and no decimals prints whole, so 2500001 is written in
            // full and not in exponent form. N_PartoActual is added exactly as stored, which is
            // why "03" is expected later.
            abiertos << QStringLiteral("Cubriciones %1 %2 %3")
                            .arg(e.Id_VacaCubricion, 0, 'f', 0)
                            .arg(e.AnioRefCubricion, 0, 'f', 0)
                            .arg(e.N_PartoActual);
        });
        comandos::registrar(comandos::kPartos, [this] {
            const EnlaceFormularios& e = modulo().enlace;
            abiertos << QStringLiteral("Partos %1 %2 %3")
                            .arg(e.Id_VacaParto, 0, 'f', 0)
                            .arg(e.AnioRefParto, 0, 'f', 0)
                            .arg(e.N_PartoActual);
        });
    }
    // Forgetting every command and clearing the modal runner keeps these recorders out of later
    // tests.
    ~Registros() {
        comandos::olvidarTodos();
        ui::usarEjecutorModal({});
    }
    QStringList abiertos;
};

class ListasPrueba : public VacasPrueba {
protected:
    void SetUp() override {
        VacasPrueba::SetUp();
        // Rows 2 and 3 share year 2023 and number 2, so they are twins. Row 4 is numbered 0 with
        // null date and completeness. Row 5 repeats number 2 in 2024. Fattening 11 exists for
        // farms 25 and 6, so the deletes can show that only this cow's rows go.
        Conexion().execScript(R"(
INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto, Fecha_Parto, DatosCompletos, Id_Cebo) VALUES
  (2, 2500001, 2023, 2, '2023-02-10', 0, 11), (3, 2500001, 2023, 2, '2023-02-11', 1, 12),
  (4, 2500001, 2021, 0, NULL, NULL, NULL), (5, 2500001, 2024, 2, '2024-01-20', 1, NULL);
INSERT INTO T_Cebo (Id_Cebo, Id_Ganadero, Id_Vaca, AñoRef) VALUES
  (11, 25, 2500001, 2023), (12, 25, 2500001, 2023), (11, 6, 600001, 2023), (13, 25, 2500001, 2024);
INSERT INTO T_Servicios (Id_Vaca, Año_Ref, N_Parto, N_Servicio) VALUES
  (2500001, 2023, 2, 1), (2500001, 2023, 2, 2), (2500001, 2022, 1, 1);
INSERT INTO T_CCVacas (Id_Vaca, AñoRef, NumParto) VALUES (2500001, 2023, 2), (2500001, 2022, 1);
INSERT INTO T_R_IBRBVD (Id_Vaca, AñoRef, NumParto) VALUES (2500001, 2023, 2);
INSERT INTO T_R_NEOSPIROSIS (Id_Vaca, AñoRef, NumParto) VALUES (2500001, 2023, 2);
)");
    }
};

}  // namespace

TEST_F(ListasPrueba, PartosYCubricionesDeLaVaca) {
    Vacas& w = abrirVaca(2500001);
    // A calving numbered 0 and one number in two years each have their line; twins show once.
    EXPECT_EQ(lineas(w.listaPartos->Grid),
              (QStringList{"2024|2|20/01/2024|2024|Sí", "2023|2|10/02/2023|2023|No", "2022|1|01/03/2022|2022|Sí",
                           "2021|0||2021|"}));
    // Lines come newest year first. The 2023 twins give one line showing "No".
    EXPECT_EQ(lineas(w.listaCubriciones->Grid), (QStringList{"2|2023|2|No", "1|2022|1|Sí"}));
    // Delete stays disabled until a line is picked.
    EXPECT_FALSE(w.listaPartos->B_Eliminar->isEnabled());
    elegirLinea(w.listaPartos->Grid, 1);
    EXPECT_TRUE(w.listaPartos->B_Eliminar->isEnabled());

    // A cow without cycles: the empty line, which enables nothing.
    w.CargarVaca(300001);
    // A cow without cycles shows one line of four empty cells, and picking it keeps delete
    // disabled.
    EXPECT_EQ(lineas(w.listaCubriciones->Grid), (QStringList{"|||"}));
    elegirLinea(w.listaCubriciones->Grid, 0);
    EXPECT_FALSE(w.listaCubriciones->B_Eliminar->isEnabled());
}

TEST_F(ListasPrueba, BorrarUnaCubricion) {
    Vacas& w = abrirVaca(2500001);
    pulsarPestana(w, Vacas::PestanaCubriciones);
    elegirLinea(w.listaCubriciones->Grid, 0);
    c.mensajes.responder(ui::Respuesta::No);
    w.listaCubriciones->B_Eliminar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Confirme eliminar la Cubrición del Año de Referencia : 2023 y Nº de Parto: 2");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Eliminar");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    // Answering No leaves both of the cow's cycles.
    EXPECT_EQ(filas("SELECT * FROM T_Cubriciones WHERE Id_Vaca = 2500001"), 2);

    c.mensajes.responder(ui::Respuesta::Si);
    w.listaCubriciones->B_Eliminar->click();
    EXPECT_EQ(lineas(w.listaCubriciones->Grid), (QStringList{"1|2022|1|Sí"}));
    // The 2023 services go, while the 2022 service and the 2023 calvings stay, as checked below.
    EXPECT_EQ(filas("SELECT * FROM T_Servicios WHERE Id_Vaca = 2500001 AND Año_Ref = 2023"), 0);
    for (const char* t : {"T_CCVacas", "T_R_IBRBVD", "T_R_NEOSPIROSIS"})
        EXPECT_EQ(filas(QStringLiteral("SELECT * FROM %1 WHERE AñoRef = 2023").arg(t)), 0) << t;
    // The other cycle and the calvings of the same number stay.
    EXPECT_EQ(filas("SELECT * FROM T_Servicios WHERE Año_Ref = 2022"), 1);
    EXPECT_EQ(filas("SELECT * FROM T_CCVacas WHERE AñoRef = 2022"), 1);
    EXPECT_EQ(filas("SELECT * FROM T_Partos WHERE Año_Ref = 2023 AND N_Parto = 2"), 2);
}

TEST_F(ListasPrueba, BorrarUnParto) {
    Vacas& w = abrirVaca(2500001);
    // Deleting this one line removes both twin rows and their fattening rows 11 and 12 of farm 25.
    elegirLinea(w.listaPartos->Grid, 1);  // the twins of 2023
    c.mensajes.responder(ui::Respuesta::Si);
    w.listaPartos->B_Eliminar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Confirme eliminar el Parto Nº : 2");
    EXPECT_EQ(filas("SELECT * FROM T_Partos WHERE Id_Vaca = 2500001 AND Año_Ref = 2023"), 0);
    EXPECT_EQ(filas("SELECT * FROM T_Partos WHERE Id_Vaca = 2500001 AND Año_Ref = 2024 AND N_Parto = 2"), 1);
    // Each calf's fattening animal goes; another cow's and another year's stay.
    EXPECT_EQ(filas("SELECT * FROM T_Cebo WHERE Id_Vaca = 2500001 AND AñoRef = 2023"), 0);
    // Farm 6's fattening 11 stays despite sharing the id, and the 2024 fattening 13 stays as well.
    EXPECT_EQ(filas("SELECT * FROM T_Cebo WHERE Id_Ganadero = 6"), 1);
    EXPECT_EQ(filas("SELECT * FROM T_Cebo WHERE Id_Cebo = 13"), 1);
    EXPECT_EQ(lineas(w.listaPartos->Grid).size(), 3);
}

TEST_F(ListasPrueba, DobleClicAbreElRegistro) {
    Registros r;
    Vacas& w = abrirVaca(2500001);
    w.listaCubriciones->Grid->setCurrentCell(1, 1);
    emit w.listaCubriciones->Grid->cellDoubleClicked(1, 1);
    w.listaPartos->Grid->setCurrentCell(3, 1);
    emit w.listaPartos->Grid->cellDoubleClicked(3, 1);
    EXPECT_EQ(r.abiertos, (QStringList{"Cubriciones 2500001 2022 1", "Partos 2500001 2021 0"}));

    // Not while the cow is being edited; the add buttons do open.
    w.ficha->pulsarModificar();
    emit w.listaPartos->Grid->cellDoubleClicked(3, 1);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Debe Guardar los cambios antes de efectuar esta operación");
    EXPECT_EQ(r.abiertos.size(), 2);
    QStringList dialogos;
    // This runner records each dialog's title instead of showing it, so the two add buttons can be
    // checked while editing.
    ui::usarEjecutorModal([&](QWidget& d) {
        dialogos << d.windowTitle();
        return 0;
    });
    w.listaPartos->B_Anadir->click();
    w.listaCubriciones->B_Anadir->click();
    EXPECT_EQ(dialogos, (QStringList{" Añadir Parto", " Añadir Cubrición"}));
}

TEST_F(ListasPrueba, AnadirCubricion) {
    Registros r;
    Vacas& w = abrirVaca(2500001);
    // Another cow's cycle 40 is the table's highest id, so the new cycle is expected to get 41.
    Conexion().exec("INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto) VALUES (40, 300001, 2020, 0)");
    struct Paso { const char* anio; const char* numero; const char* mensaje; };
    // An empty year and a three-digit year each give the year message, and an empty number gives
    // the number message. "2024" with "03" is accepted, and the loop stops there.
    const Paso pasos[] = {
        {"", "1", "Indique el Año de Referencia para la Cubrición"},
        {"202", "1", "Indique el Año de Referencia para la Cubrición"},
        {"2024", "", "Indique el el Nº de Parto para el año 2024"},
        {"2024", "03", nullptr},
    };
    QStringList lista;
    ui::usarEjecutorModal([&](QWidget& v) {
        auto& d = dynamic_cast<AnadirCubricion&>(v);
        // The dialog lists the cow's cycles as year and number.
        lista = lineas(d.Grid);
        // A line clicked fills both boxes; typing another year empties the number.
        d.Grid->setCurrentCell(0, 0);
        EXPECT_EQ(d.CT_Estandar[1]->text(), "2");
        QTest::keyClicks(d.CT_Estandar[0], "1");
        EXPECT_EQ(d.CT_Estandar[1]->text(), "");
        for (const Paso& p : pasos) {
            d.CT_Estandar[0]->setText(p.anio);
            d.CT_Estandar[1]->setText(p.numero);
            const auto vistos = c.mensajes.vistos.size();
            d.B_Aceptar->click();
            if (!p.mensaje) break;
            EXPECT_EQ(c.mensajes.vistos.size(), vistos + 1);
            EXPECT_EQ(c.mensajes.ultimo().texto, p.mensaje);
            EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención");
        }
        return 0;
    });
    // An impossible date leaves Fecha_Parto null in the new row.
    modulo().enlace.FechaPartoCubricion = "31/02/2024";  // no date: not written
    w.listaCubriciones->B_Anadir->click();
    EXPECT_EQ(lista, (QStringList{"2023|2", "2022|1"}));
    // The recorded number is "03" as typed, while the row stores N_Parto 3.
    EXPECT_EQ(r.abiertos, (QStringList{"Cubriciones 2500001 2024 03"}));
    const auto nuevo = Conexion().queryRow("SELECT Id_Cubricion, Fecha_Parto FROM T_Cubriciones"
                                           " WHERE Id_Vaca = 2500001 AND Año_Ref = 2024 AND N_Parto = 3");
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(nuevo->integer(0), 41);  // over the whole table
    EXPECT_TRUE(nuevo->isNull(1));
    EXPECT_EQ(lineas(w.listaCubriciones->Grid).front(), "41|2024|3|No");
    // After Aceptar the dialog is no longer loaded.
    EXPECT_FALSE(ui::cargado<AnadirCubricion>());

    // A cycle that exists opens as it is: no second row; a heifer's cycle is number 0.
    for (const char* numero : {"3", "0"}) {
        ui::usarEjecutorModal([&](QWidget& v) {
            auto& d = dynamic_cast<AnadirCubricion&>(v);
            d.CT_Estandar[0]->setText("2024");
            d.CT_Estandar[1]->setText(numero);
            d.B_Aceptar->click();
            return 0;
        });
        w.listaCubriciones->B_Anadir->click();
    }
    // "3" reopens the cycle just made and "0" creates the one new row, so 2024 ends with two rows,
    // while each pass opens the record, making three openings.
    EXPECT_EQ(filas("SELECT * FROM T_Cubriciones WHERE Id_Vaca = 2500001 AND Año_Ref = 2024"), 2);
    EXPECT_EQ(r.abiertos.size(), 3);
}

TEST_F(ListasPrueba, AnadirParto) {
    Registros r;
    Vacas& w = abrirVaca(300001);
    // A cow without calvings: the number is to be asked.
    ui::usarEjecutorModal([&](QWidget&) { return 0; });
    modulo().enlace.N_PartoActual = "0";
    w.listaPartos->B_Anadir->click();
    EXPECT_EQ(modulo().enlace.N_PartoActual, "-1");

    // From the cycle record: caption, year and the proposals given.
    auto aceptar = [&](const char* numero) {
        // The runner is set before each AbrirAnadirParto call, checks the caption and year it was
        // opened with, types the number and accepts.
        ui::usarEjecutorModal([&, numero](QWidget& v) {
            auto& d = dynamic_cast<AnadirParto&>(v);
            EXPECT_EQ(d.windowTitle(), "Ir a Partos");
            EXPECT_EQ(d.CT_Estandar[0]->text(), "2024");
            d.CT_Estandar[1]->setText(numero);
            d.B_Aceptar->click();
            return 0;
        });
    };
    w.CargarVaca(2500001);
    EnlaceFormularios& e = modulo().enlace;
    e.Id_VacaParto = 2500001;
    e.FechaPartoPropuesta = "05/03/2024";
    e.SementalPropuesto = "Rubio";
    aceptar("02");  // "02" is calving 2
    AbrirAnadirParto("Ir a Partos", "2024");
    // "02" matches the fixture's 2024 calving number 2, so no second row is made.
    EXPECT_EQ(filas("SELECT * FROM T_Partos WHERE Id_Vaca = 2500001 AND Año_Ref = 2024 AND N_Parto = 2"), 1);
    aceptar("3");
    AbrirAnadirParto("Ir a Partos", "2024");
    e.SementalPropuesto.clear();
    aceptar("4");
    AbrirAnadirParto("Ir a Partos", "2024");
    e.FechaPartoPropuesta = "";
    e.SementalPropuesto = "Moro";
    aceptar("5");
    AbrirAnadirParto("Ir a Partos", "2024");
    EXPECT_EQ(r.abiertos, (QStringList{"Partos 2500001 2024 02", "Partos 2500001 2024 3", "Partos 2500001 2024 4",
                                       "Partos 2500001 2024 5"}));
    QStringList nuevos;
    for (const auto& f : Conexion().query("SELECT Id_Parto, N_Parto, Fecha_Parto, Semental FROM T_Partos"
                                          " WHERE Id_Vaca = 2500001 AND N_Parto > 2 ORDER BY N_Parto"))
        nuevos << QStringList{f.text(0), f.text(1), f.isNull(2) ? "null" : f.text(2), f.isNull(3) ? "null" : f.text(3)}
                      .join(QLatin1Char('|'));
    // New rows get ids 6, 7 and 8. The proposed 05/03/2024 is stored as 2024-03-05, with Rubio
    // while a bull was proposed. With no date, Moro is not stored either.
    EXPECT_EQ(nuevos, (QStringList{"6|3|2024-03-05|Rubio", "7|4|2024-03-05|null", "8|5|null|null"}));
}

TEST_F(ListasPrueba, CancelarNoCreaNiAbreNada) {
    Registros r;
    Vacas& w = abrirVaca(2500001);
    ui::usarEjecutorModal([&](QWidget& v) {
        auto& d = dynamic_cast<AnadirParto&>(v);
        d.CT_Estandar[0]->setText("2025");
        d.CT_Estandar[1]->setText("9");
        // The year and number are filled in before Cancel, so nothing must be created from them.
        d.B_Cancelar->click();
        return 0;
    });
    w.listaPartos->B_Anadir->click();
    EXPECT_TRUE(r.abiertos.isEmpty());
    EXPECT_EQ(filas("SELECT * FROM T_Partos WHERE Año_Ref = 2025"), 0);
    EXPECT_FALSE(ui::cargado<AnadirParto>());
}

TEST_F(VacasPrueba, NotaDeControlDeRebano) {
    // The cow starts with a stored note and a stored check value.
    Conexion().exec("UPDATE T_Vacas SET ObsControlRebaño = 'Revisar', Chekeo = 'x' WHERE Id_Vaca = 2500001");
    Vacas& w = abrir();
    int abiertas = 0;
    std::function<void(ObsControlRebano&)> hacer;
    ui::usarEjecutorModal([&](QWidget& v) {
        ++abiertas;
        hacer(dynamic_cast<ObsControlRebano&>(v));
        return 0;
    });
    auto ctrlE = [&](Qt::KeyboardModifiers m = Qt::ControlModifier) { QTest::keyClick(w.CT_Estandar[kNombre], Qt::Key_E, m); };
    // With the code box empty, Ctrl+E opens no dialog.
    ctrlE();  // empty code box: nothing
    EXPECT_EQ(abiertas, 0);

    w.CargarVaca(2500001);
    hacer = [&](ObsControlRebano& d) {
        EXPECT_EQ(d.windowTitle(), " Observaciones para los controles de rebaño");
        EXPECT_EQ(d.Ct_E->toPlainText(), "Revisar");
        // The stored "x" is shown as "X".
        EXPECT_EQ(d.Cd_1->currentText(), "X");
        d.Ct_E->setPlainText("El 'lunes'");
        // Delete empties the list, so Chekeo is stored as null. The quotes in the note are stored
        // as typed.
        QTest::keyClick(d.Cd_1, Qt::Key_Delete);
        d.B_Aceptar->click();
    };
    // Ctrl+E still opens the dialog when Shift is also held.
    ctrlE(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(w.texto(kNombre), "Estrella");  // the key went to the note, not to the box
    auto r = Conexion().queryRow("SELECT ObsControlRebaño, Chekeo FROM T_Vacas WHERE Id_Vaca = 2500001");
    EXPECT_EQ(r->text(0), "El 'lunes'");
    EXPECT_TRUE(r->isNull(1));

    // An empty note is stored as one blank; Cancel writes nothing.
    hacer = [&](ObsControlRebano& d) {
        d.Ct_E->clear();
        // Accepting an empty note with list index 0 stores one blank, and "Parto + 40d" as the
        // check, as read after the next Cancel.
        d.Cd_1->setCurrentIndex(0);
        d.B_Aceptar->click();
    };
    ctrlE();
    hacer = [&](ObsControlRebano& d) {
        EXPECT_EQ(d.Ct_E->toPlainText(), " ");
        d.Ct_E->setPlainText("otra");
        d.B_Cancelar->click();
    };
    ctrlE();
    r = Conexion().queryRow("SELECT ObsControlRebaño, Chekeo FROM T_Vacas WHERE Id_Vaca = 2500001");
    EXPECT_EQ(r->text(0), " ");
    EXPECT_EQ(r->text(1), "Parto + 40d");

    // A code with no cow: the error at the opening, and Aceptar saves nothing.
    w.CT_Estandar[kCodigo]->setText("123");
    hacer = [&](ObsControlRebano& d) {
        EXPECT_EQ(c.mensajes.ultimo().texto, "Se ha producido un Error");
        EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
        d.Ct_E->setPlainText("nota");
        d.B_Aceptar->click();
        EXPECT_TRUE(c.mensajes.ultimo().texto.startsWith("60101 ... "));
        EXPECT_TRUE(ui::cargado<ObsControlRebano>());  // it stays open
    };
    ctrlE();
    // The runner is cleared because this fixture has no Registros to do it.
    ui::usarEjecutorModal({});
    EXPECT_EQ(filas("SELECT * FROM T_Vacas WHERE ObsControlRebaño = 'nota'"), 0);
}
