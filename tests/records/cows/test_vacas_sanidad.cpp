#include "VacasPrueba.h"
#include "records/cows/CamposVaca.h"
#include "records/cows/PestanaSanidad.h"
#include "records/cows/RejillasMamitis.h"
#include "records/cows/SanidadVaca.h"
#include "shell/Modulo.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Estrella (2500001) with three cycles (2023/2 with two services, 2022/1, and
// 0/3 with a stored result), four calves (twins in 2023/2, a calving 2 in 2024
// too), rows of every yearly table and a note on each tab; Luna's rows, and
// results of a cycle Estrella no longer has.
class SanidadPrueba : public VacasPrueba {
protected:
    void SetUp() override {
        VacasPrueba::SetUp();
        Conexion().execScript(R"(
UPDATE T_Cubriciones SET Fecha_Parto = '2023-02-10' WHERE Id_Cubricion = 2;
INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto) VALUES (5, 2500001, 0, 3);
INSERT INTO T_Servicios (Id_Vaca, Año_Ref, N_Parto, N_Servicio, Fecha_Servicio) VALUES
  (2500001, 2023, 2, 1, '2022-05-01'), (2500001, 2023, 2, 2, '2022-06-10'), (2500001, 0, 3, 1, '2020-01-01');
UPDATE T_Partos SET FechaDestete = '2022-10-01', TratSecado = 'Antiguo', CuartosPerdidos = 2 WHERE Id_Parto = 1;
INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto, Fecha_Parto, FechaDestete, TratSecado, CuartosPerdidos) VALUES
  (2, 2500001, 2023, 2, '2023-02-10', '2023-09-01', 'Cloxacilina', 1),
  (3, 2500001, 2023, 2, '2023-02-10', '2023-09-15', 'Otro', 3),
  (4, 2500001, 2024, 2, '2024-01-20', NULL, NULL, NULL);
UPDATE T_FechasVacu SET MAMITIS = CASE Ln WHEN 1 THEN '2023-11-05' WHEN 2 THEN '2023-03-01' ELSE 'pendiente' END;
INSERT INTO T_MAMIVACU VALUES (25, 2500001, 2023, 'Vacuna A', '2023-03-01'), (25, 2500002, 2023, 'Otra', NULL);
INSERT INTO T_CCNATVACAS VALUES (25, 2500001, 2023, '3', '3,5'), (25, 2500002, 2023, '2', NULL);
INSERT INTO T_IBRBVD (Id_Ganadero, Id_Vaca, AñoNat, VIBR, IBRsp) VALUES
  (25, 2500001, 2023, '01/04/2023', 'Negativa'), (25, 2500001, 2022, NULL, NULL), (25, 2500002, 2023, NULL, NULL);
INSERT INTO T_NEOSPIROSIS (Id_Ganadero, Id_Vaca, AñoNat, VNEOSP, NeospSp) VALUES
  (25, 2500001, 2023, '2023-04-01', 'Dudosa'), (25, 2500001, 2022, NULL, NULL), (25, 2500002, 2023, NULL, NULL);
INSERT INTO T_CCVacas (Id_Ganadero, Id_Vaca, AñoRef, NumParto, CCParto, MobReservas) VALUES
  (25, 2500001, 0, 3, '3', 'Fuerte'), (25, 2500001, 2019, 1, '2', NULL), (25, 2500002, 2021, 0, '4', NULL);
INSERT INTO T_R_IBRBVD (Id_Ganadero, Id_Vaca, AñoRef, NumParto, IBR, BVD) VALUES
  (25, 2500001, 0, 3, 'Positiva', 'ConvSp'), (25, 2500001, 2023, 2, 'Negativa', NULL),
  (25, 2500001, 2019, 1, 'Dudosa', NULL), (25, 2500002, 2021, 0, 'Positiva', NULL);
INSERT INTO T_R_NEOSPIROSIS (Id_Ganadero, Id_Vaca, AñoRef, NumParto, Neospirosis) VALUES
  (25, 2500001, 0, 3, 'Positiva'), (25, 2500001, 2019, 1, 'ConvBp'), (25, 2500002, 2021, 0, 'Negativa');
UPDATE T_Vacas SET ObsCC = 'nota cc', ObsIBRBVD = 'nota ibr', OBSNEOSPIROSIS = 'nota neospora' WHERE Id_Vaca = 2500001;
)");
    }

    Vacas& abrirEn(int pestana) {
        Vacas& w = abrirVaca(2500001);
        pulsarPestana(w, pestana);
        return w;
    }
};

// The three tabs of a year grid, a cycle grid and a note.
struct Tab {
    const char* nombre;
    int pestana;
    PestanaSanidad* Vacas::*tab;
    const char* tablaAnual;
    const char* tablaCiclos;
    const char* resultado;  // the first result column of the cycle table
    const char* nota;       // its column of T_Vacas
};
const Tab kTabs[] = {
    {"C.C.", Vacas::PestanaCC, &Vacas::pestanaCC, "T_CCNATVACAS", "T_CCVacas", "CCParto", "ObsCC"},
    {"IBR/BVD", Vacas::PestanaIBR, &Vacas::pestanaIBR, "T_IBRBVD", "T_R_IBRBVD", "IBR", "ObsIBRBVD"},
    {"Neospora", Vacas::PestanaNeospora, &Vacas::pestanaNeospora, "T_NEOSPIROSIS", "T_R_NEOSPIROSIS", "Neospirosis",
     "OBSNEOSPIROSIS"},
};

QStringList lineas(const EditorAnual& e) {
    QStringList l;
    for (int fila = 1; fila < e.Rows(); ++fila) {
        QStringList celdas;
        for (int c = 0; c < e.Rejilla->columnCount(); ++c) celdas << e.celda(fila, c);
        l << celdas.join(QLatin1Char('|'));
    }
    return l;
}

// A table's rows, columns joined by "|", in a fixed order.
QStringList volcado(const QString& tabla) {
    QStringList filas;
    for (const auto& f : Conexion().query(QStringLiteral("SELECT * FROM %1").arg(tabla))) {
        QStringList celdas;
        for (int i = 0; i < f.columnCount(); ++i) celdas << f.text(i);
        filas << celdas.join(QLatin1Char('|'));
    }
    filas.sort();
    return filas;
}

QString nota(const char* columna) {
    return Conexion().scalar(QStringLiteral("SELECT %1 FROM T_Vacas WHERE Id_Vaca = 2500001").arg(columna)).toText();
}

void enfocar(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(w, &e);
}

// A key typed at the end of the note.
void soltarTecla(QPlainTextEdit* nota, char tecla) {
    nota->moveCursor(QTextCursor::End);
    QTest::keyClicks(nota, QString(QLatin1Char(tecla)));
}

}  // namespace

TEST_F(SanidadPrueba, LineasDePartosYDestetesDeGemelos) {
    // One line per calving, by year and number: calving 2 of 2024 is not taken for a calf of 2023's.
    EXPECT_EQ(sanidad::lineasPartos(2500001),
              (std::vector<QStringList>{{"2024", "20/01/2024", "2", "", "", ""},
                                        {"2023", "10/02/2023", "2", "01/09/2023 - 15/09/2023", "Cloxacilina", "1"},
                                        {"2022", "01/03/2022", "1", "01/10/2022", "Antiguo", "2"}}));

    struct Caso { const char* primero; const char* segundo; const char* columna; };
    const Caso casos[] = {
        {"2023-09-01", "2023-09-15", "01/09/2023 - 15/09/2023"},
        {"2023-09-01", nullptr, "01/09/2023 - "},
        {nullptr, "2023-09-15", "<?> - 15/09/2023"},
        {nullptr, nullptr, "<?> - "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.columna);
        Conexion().exec("DELETE FROM T_Partos WHERE Id_Vaca = 300001");
        for (int i : {0, 1})
            Conexion().insert("T_Partos", {{"Id_Parto", 10 + i}, {"Id_Vaca", 300001}, {"Año_Ref", 2023}, {"N_Parto", 1},
                                           {"FechaDestete", i == 0 ? db::Value(caso.primero) : db::Value(caso.segundo)}});
        const auto l = sanidad::lineasPartos(300001);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0][3], caso.columna);
    }
}

TEST_F(SanidadPrueba, SecadoEscritoEnLaRejillaYGuardadoConLaVaca) {
    Vacas& w = abrirEn(Vacas::PestanaMamitis);
    EditorAnual& g = *w.mamitis->GridMamitis;
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_FALSE(g.caja(sanidad::kPartoTratamiento)->isVisible());
    // Letters do not enter the lost-quarters box.
    emit g.Rejilla->cellDoubleClicked(1, 0);
    ASSERT_TRUE(g.filaAbierta());
    EXPECT_EQ(g.caja(sanidad::kPartoTratamiento)->text(), "Cloxacilina");
    g.caja(sanidad::kPartoTratamiento)->setText("Sin tratar");
    g.caja(sanidad::kPartoCuartos)->clear();
    QTest::keyClicks(g.caja(sanidad::kPartoCuartos), "a2/");
    EXPECT_EQ(g.caja(sanidad::kPartoCuartos)->text(), "2");
    // Enter puts the cow shown into modification and writes the grid only.
    EXPECT_EQ(botones(w), kMostrado);
    QTest::keyClick(g.caja(sanidad::kPartoCuartos), Qt::Key_Return);
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_FALSE(g.filaAbierta());
    EXPECT_EQ(lineas(g)[1], "2023|10/02/2023|2|01/09/2023 - 15/09/2023|Sin tratar|2");
    EXPECT_EQ(filas("SELECT 1 FROM T_Partos WHERE TratSecado = 'Sin tratar'"), 0);

    // The cow's save gives both twins the line's values and leaves the other calvings as they were.
    w.B_Guardar->click();
    EXPECT_EQ(volcado("(SELECT Id_Parto, TratSecado, CuartosPerdidos FROM T_Partos)"),
              (QStringList{"1|Antiguo|2", "2|Sin tratar|2", "3|Sin tratar|2", "4||"}));

    // Esc drops the open line and every unsaved edit of the grid.
    emit g.Rejilla->cellDoubleClicked(2, 0);
    g.caja(sanidad::kPartoTratamiento)->setText("Nuevo");
    QTest::keyClick(g.caja(sanidad::kPartoTratamiento), Qt::Key_Return);
    emit g.Rejilla->cellDoubleClicked(0, 0);
    QTest::keyClick(g.caja(sanidad::kPartoTratamiento), Qt::Key_Escape);
    EXPECT_EQ(lineas(g)[2], "2022|01/03/2022|1|01/10/2022|Antiguo|2");
    EXPECT_TRUE(c.mensajes.vistos.empty());
}

// A quarter's date that is none, saved from the General tab: refused before
// anything is written, its tab shown again as it was left (the calving
// grid's line not yet saved stays), the focus in the box.
TEST_F(SanidadPrueba, FechaDeCuartoMalEscritaVuelveASuPestana) {
    Vacas& w = abrirEn(Vacas::PestanaMamitis);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EditorAnual& g = *w.mamitis->GridMamitis;
    emit g.Rejilla->cellDoubleClicked(1, 0);
    g.caja(sanidad::kPartoTratamiento)->setText("Sin tratar");
    QTest::keyClick(g.caja(sanidad::kPartoTratamiento), Qt::Key_Return);
    QLineEdit* cuarto = w.CT_Estandar[kFechaCuarto + 2];
    cuarto->setText("31/04/2021");
    pulsarPestana(w, Vacas::PestanaGeneral);
    ASSERT_EQ(w.PestanaActual(), Vacas::PestanaGeneral);
    const auto guardado = [] {
        return volcado("(SELECT Id_Teto, Fecha FROM T_Mamitis)") + volcado("(SELECT TratSecado FROM T_Partos)");
    };
    const QStringList antes = guardado();

    w.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "La fecha no es correcta, dd/mm/aa");
    EXPECT_EQ(w.PestanaActual(), Vacas::PestanaMamitis);
    EXPECT_FALSE(w.FrameGeneral[Vacas::PestanaGeneral]->isVisible());
    EXPECT_FALSE(w.B_Anadir->isVisible());  // the General tab's own buttons go with it
    EXPECT_EQ(QApplication::focusWidget(), cuarto);
    EXPECT_EQ(cuarto->selectedText(), "31/04/2021");
    EXPECT_EQ(lineas(g)[1].section('|', 4, 4), "Sin tratar");
    EXPECT_EQ(botones(w), kEditando);
    EXPECT_EQ(guardado(), antes);

    cuarto->setText("30/04/2021");
    w.B_Guardar->click();
    EXPECT_EQ(Conexion().scalar("SELECT Fecha FROM T_Mamitis WHERE Id_Vaca = 2500001 AND Id_Teto = 2").toText(),
              "2021-04-30");
    EXPECT_EQ(Conexion().scalar("SELECT TratSecado FROM T_Partos WHERE Id_Parto = 2").toText(), "Sin tratar");
}

TEST_F(SanidadPrueba, VacunasDeMamitis) {
    Vacas& w = abrirEn(Vacas::PestanaMamitis);
    EditorAnual& g = *w.mamitis->Grid_MVacu;
    // The farm's mastitis dates, in date order; a text that is no date is not offered.
    QStringList fechas;
    for (int i = 0; i < g.lista(2)->count(); ++i) fechas << g.lista(2)->itemText(i);
    EXPECT_EQ(fechas, (QStringList{"01/03/2023", "05/11/2023"}));
    EXPECT_EQ(lineas(g), (QStringList{"2023|Vacuna A|01/03/2023"}));

    struct Alta { const char* anio; const char* fecha; };
    for (const Alta& a : {Alta{"2021", "05/11/2023"}, Alta{"2024", "31/02/2024"}}) {
        QTest::keyClick(g.Rejilla, Qt::Key_Insert);
        QTest::keyClicks(g.caja(0), a.anio);
        g.caja(1)->setText("Dosis 'única'");
        g.lista(2)->setEditText(a.fecha);
        QTest::keyClick(g.lista(2), Qt::Key_Return);
    }
    // A date that is none is refused, the line open on it; emptied, it is stored as Null.
    EXPECT_EQ(c.mensajes.ultimo().texto, "La fecha no es correcta, dd/mm/aa");
    EXPECT_TRUE(g.filaAbierta());
    EXPECT_EQ(g.lista(2)->lineEdit()->selectedText(), "31/02/2024");
    EXPECT_EQ(volcado("T_MAMIVACU").size(), 3);
    g.lista(2)->setEditText("");
    QTest::keyClick(g.lista(2), Qt::Key_Return);
    // Latest year first; the cow in modification is not started.
    EXPECT_EQ(lineas(g), (QStringList{"2024|Dosis 'única'|", "2023|Vacuna A|01/03/2023", "2021|Dosis 'única'|05/11/2023"}));
    EXPECT_EQ(volcado("T_MAMIVACU"), (QStringList{"25|2500001|2021|Dosis 'única'|2023-11-05", "25|2500001|2023|Vacuna A|2023-03-01",
                                                  "25|2500001|2024|Dosis 'única'|", "25|2500002|2023|Otra|"}));
    EXPECT_EQ(botones(w), kMostrado);

    // The year of a stored line stays; Delete asks, and removes the line from the table.
    ASSERT_TRUE(g.AbrirLinea(2));
    EXPECT_TRUE(g.caja(0)->isReadOnly());
    g.ponerFilaActual(1);
    c.mensajes.responder(ui::Respuesta::Si);
    QTest::keyClick(g.Rejilla, Qt::Key_Delete);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Eliminar el Año Natural: 2024");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Confirme");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    EXPECT_EQ(filas("SELECT 1 FROM T_MAMIVACU WHERE Id_Vaca = 2500001"), 2);
}

TEST_F(SanidadPrueba, AnioVacioYRepetidoEnLasCuatroPestanas) {
    struct Caso { const char* nombre; int pestana; std::function<EditorAnual*(Vacas&)> rejilla; const char* tabla; };
    const Caso casos[] = {
        {"mamitis", Vacas::PestanaMamitis, [](Vacas& w) { return w.mamitis->Grid_MVacu; }, "T_MAMIVACU"},
        {"C.C.", Vacas::PestanaCC, [](Vacas& w) { return w.pestanaCC->anual; }, "T_CCNATVACAS"},
        {"IBR/BVD", Vacas::PestanaIBR, [](Vacas& w) { return w.pestanaIBR->anual; }, "T_IBRBVD"},
        {"Neospora", Vacas::PestanaNeospora, [](Vacas& w) { return w.pestanaNeospora->anual; }, "T_NEOSPIROSIS"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Vacas& w = abrirEn(caso.pestana);
        EditorAnual& e = *caso.rejilla(w);
        const QStringList antes = volcado(caso.tabla);
        const int lineasAntes = e.Rows();
        QTest::keyClick(e.Rejilla, Qt::Key_Insert);
        ASSERT_TRUE(e.filaAbierta());
        QTest::keyClicks(e.caja(0), "x");  // the year box takes digits only
        QTest::keyClick(e.caja(0), Qt::Key_Return);
        EXPECT_EQ(c.mensajes.ultimo().texto, "Debe incluir un año natural");
        EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención!!!");
        QTest::keyClicks(e.caja(0), "2023");
        QTest::keyClick(e.caja(0), Qt::Key_Return);
        EXPECT_EQ(c.mensajes.ultimo().texto, "El año: 2023 ya está incluido en la lista");
        EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención!!!");
        EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Exclamacion);
        EXPECT_TRUE(e.filaAbierta());
        EXPECT_EQ(e.Rows(), lineasAntes);
        EXPECT_EQ(volcado(caso.tabla), antes);
        ui::descargar<Vacas>();
    }
}

TEST_F(SanidadPrueba, ResultadosDeCadaCicloListado) {
    for (const Tab& t : kTabs) {
        SCOPED_TRACE(t.nombre);
        Vacas& w = abrirEn(t.pestana);
        EditorAnual& e = *(w.*t.tab)->ciclos;
        const int resultado = e.miembro().columnaFoco;
        // Latest cycle first; the last service (or the weaning) only for a year above 0; the
        // stored results of the cycle of year 0 shown too.
        ASSERT_EQ(e.Rows(), 4);
        EXPECT_EQ(e.celda(1, 2), "10/02/2023");
        EXPECT_EQ(e.celda(1, 3), t.pestana == Vacas::PestanaCC ? "" : "10/06/2022");
        if (t.pestana == Vacas::PestanaCC) {
            EXPECT_EQ(e.celda(1, 6), "15/09/2023");  // the later twin's weaning
        }
        EXPECT_EQ(e.celda(3, 0), "0");
        if (t.pestana != Vacas::PestanaCC) {
            EXPECT_EQ(e.celda(3, 3), "");  // a service of 2020 not looked up
        }
        EXPECT_EQ(e.celda(3, resultado), t.pestana == Vacas::PestanaCC ? "3" : "Positiva");

        ASSERT_TRUE(e.AbrirLinea(2));  // 2022/1, which has no row yet
        EXPECT_TRUE(e.entrada(resultado)->isVisible());
        QComboBox* lista = e.lista(resultado);
        if (lista) lista->setEditText("Negativa");
        else e.caja(resultado)->setText("2,5");
        QTest::keyClick(e.entrada(resultado), Qt::Key_Return);
        EXPECT_FALSE(e.filaAbierta());
        const QString escrito = lista ? "Negativa" : "2,5";
        EXPECT_EQ(e.celda(2, resultado), escrito);
        // One row per cycle listed, year 0 included with its result; none for the cycle she no longer has.
        EXPECT_EQ(volcado(QStringLiteral("(SELECT AñoRef, NumParto, %1 FROM %2 WHERE Id_Vaca = 2500001)")
                              .arg(t.resultado, t.tablaCiclos)),
                  (QStringList{t.pestana == Vacas::PestanaCC ? "0|3|3" : "0|3|Positiva", "2022|1|" + escrito,
                               t.pestana == Vacas::PestanaIBR ? "2023|2|Negativa" : "2023|2|"}));
        EXPECT_EQ(filas(QStringLiteral("SELECT 1 FROM %1 WHERE Id_Vaca = 2500002").arg(t.tablaCiclos)), 1);
        EXPECT_EQ(filas(QStringLiteral("SELECT 1 FROM %1 WHERE Id_Ganadero = 25 AND Id_Vaca = 2500001")
                            .arg(t.tablaCiclos)),
                  3);
        EXPECT_TRUE(c.mensajes.vistos.empty());
        ui::descargar<Vacas>();
    }
}

TEST_F(SanidadPrueba, ObservacionGuardadaTalCual) {
    const QString texto = "Revisar \"ganglios\"; dijo O'Brien: 'bien'";
    for (const Tab& t : kTabs) {
        SCOPED_TRACE(t.nombre);
        Vacas& w = abrirEn(t.pestana);
        PestanaSanidad& p = *(w.*t.tab);
        EXPECT_EQ(p.Nota->toPlainText(), nota(t.nota));
        EXPECT_FALSE(p.B_Guardar->isEnabled());
        // Cancelar brings the stored note back.
        soltarTecla(p.Nota, 'x');
        EXPECT_TRUE(p.B_Cancelar->isEnabled());
        p.B_Cancelar->click();
        EXPECT_EQ(p.Nota->toPlainText(), nota(t.nota));
        EXPECT_FALSE(p.B_Guardar->isEnabled());

        const QStringList anuales = volcado(t.tablaAnual);
        p.Nota->setPlainText(texto);
        soltarTecla(p.Nota, '.');
        p.B_Guardar->click();
        EXPECT_EQ(nota(t.nota), texto + ".");
        EXPECT_FALSE(p.B_Guardar->isEnabled());
        EXPECT_EQ(volcado(t.tablaAnual), anuales);
        // An empty note is stored as Null.
        p.Nota->setPlainText("x");
        p.Nota->moveCursor(QTextCursor::End);
        QTest::keyClick(p.Nota, Qt::Key_Backspace);
        p.B_Guardar->click();
        EXPECT_TRUE(Conexion()
                        .scalar(QStringLiteral("SELECT %1 FROM T_Vacas WHERE Id_Vaca = 2500001").arg(t.nota))
                        .isNull());
        EXPECT_TRUE(c.mensajes.vistos.empty());
        ui::descargar<Vacas>();
    }
}

TEST_F(SanidadPrueba, GuardarTrasUnaCargaFallidaNoCambiaNada) {
    for (const Tab& t : kTabs) {
        SCOPED_TRACE(t.nombre);
        Vacas& w = abrirEn(t.pestana);
        PestanaSanidad& p = *(w.*t.tab);
        const QStringList antes = volcado(t.tablaAnual) + volcado(t.tablaCiclos) + QStringList{nota(t.nota)};
        // The cycle lines cannot be read (their look-ups' table is gone): the tab says so.
        const char* tabla = t.pestana == Vacas::PestanaCC ? "T_Partos" : "T_Servicios";
        Conexion().exec(QStringLiteral("ALTER TABLE %1 RENAME TO Apartada").arg(tabla));
        c.mensajes.vistos.clear();
        p.Cargar();
        ASSERT_FALSE(c.mensajes.vistos.empty());
        EXPECT_TRUE(p.ciclos->lineaVacia(1));

        // Neither the save button nor a committed year line writes anything.
        p.Nota->setPlainText("otra");
        soltarTecla(p.Nota, 'x');
        p.B_Guardar->click();
        EditorAnual& anual = *p.anual;
        ASSERT_TRUE(anual.AbrirLinea(1));
        QTest::keyClick(anual.caja(0), Qt::Key_Return);
        EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
        EXPECT_EQ(volcado(t.tablaAnual) + volcado(t.tablaCiclos) + QStringList{nota(t.nota)}, antes);
        Conexion().exec(QStringLiteral("ALTER TABLE Apartada RENAME TO %1").arg(tabla));
        ui::descargar<Vacas>();
    }
}

TEST_F(SanidadPrueba, LoQueHaceBorrarUnAnio) {
    // IBR/BVD and Neospora delete the stored year at once and load the tab again, dropping an
    // unsaved note; a blank line asks nothing. C.C. removes the line and saves the tab, note included.
    struct Caso { const Tab& tab; const char* pregunta; bool notaGuardada; };
    const Caso casos[] = {
        {kTabs[0], "Eliminar el Año Natural: 2023", true},
        {kTabs[1], "Eliminar Año Natural: 2023", false},
        {kTabs[2], "Eliminar el Año Natural: 2023", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tab.nombre);
        Vacas& w = abrirEn(caso.tab.pestana);
        PestanaSanidad& p = *(w.*caso.tab.tab);
        EditorAnual& e = *p.anual;
        const QString notaAntes = nota(caso.tab.nota);
        p.Nota->setPlainText("sin guardar");
        soltarTecla(p.Nota, 'x');
        e.ponerFilaActual(1);
        c.mensajes.responder(ui::Respuesta::No);
        QTest::keyClick(e.Rejilla, Qt::Key_Delete);
        EXPECT_EQ(c.mensajes.ultimo().texto, caso.pregunta);
        EXPECT_EQ(filas(QStringLiteral("SELECT 1 FROM %1 WHERE AñoNat = 2023").arg(caso.tab.tablaAnual)), 2);
        c.mensajes.responder(ui::Respuesta::Si);
        QTest::keyClick(e.Rejilla, Qt::Key_Delete);
        EXPECT_EQ(volcado(QStringLiteral("(SELECT Id_Vaca, AñoNat FROM %1)").arg(caso.tab.tablaAnual)),
                  caso.tab.pestana == Vacas::PestanaCC ? QStringList{"2500002|2023"}
                                                       : (QStringList{"2500001|2022", "2500002|2023"}));
        EXPECT_EQ(nota(caso.tab.nota), caso.notaGuardada ? "sin guardarx" : notaAntes);
        EXPECT_EQ(p.Nota->toPlainText(), nota(caso.tab.nota));
        EXPECT_FALSE(p.B_Guardar->isEnabled());

        // With no year left the grid shows a blank line; C.C. still asks about it, the others do not.
        const bool cc = caso.tab.pestana == Vacas::PestanaCC;
        if (!cc) {
            c.mensajes.responder(ui::Respuesta::Si);
            QTest::keyClick(e.Rejilla, Qt::Key_Delete);
        }
        ASSERT_TRUE(e.lineaVacia(1));
        const auto vistos = c.mensajes.vistos.size();
        c.mensajes.responder(ui::Respuesta::Si);
        QTest::keyClick(e.Rejilla, Qt::Key_Delete);
        EXPECT_EQ(c.mensajes.vistos.size(), vistos + (cc ? 1 : 0));
        if (cc) {
            EXPECT_EQ(c.mensajes.ultimo().texto, "Eliminar el Año Natural: ");
        }
        EXPECT_EQ(filas(QStringLiteral("SELECT 1 FROM %1 WHERE Id_Vaca = 2500001").arg(caso.tab.tablaAnual)), 0);
        c.mensajes.respuestas.clear();
        ui::descargar<Vacas>();
    }
}

TEST_F(SanidadPrueba, FocoYTeclasEnLaObservacion) {
    // Where the focus goes when a year line opens: the first box after the year, or (Neospora) nowhere.
    {
        Vacas& w = abrirEn(Vacas::PestanaNeospora);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EditorAnual& e = *w.pestanaNeospora->anual;
        e.Rejilla->setFocus();
        ASSERT_TRUE(e.AbrirLinea(1));
        EXPECT_TRUE(e.Rejilla->hasFocus());
        EXPECT_EQ(e.lista(1)->currentText(), "01/04/2023");
        EXPECT_TRUE(e.caja(0)->isReadOnly());
        ui::descargar<Vacas>();
    }
    for (const Tab& t : {kTabs[0], kTabs[1]}) {
        SCOPED_TRACE(t.nombre);
        Vacas& w = abrirEn(t.pestana);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        PestanaSanidad& p = *(w.*t.tab);
        ASSERT_TRUE(p.anual->AbrirLinea(1));
        EXPECT_TRUE(p.anual->entrada(1)->hasFocus());
        if (t.pestana == Vacas::PestanaIBR) {
            // Delete empties a list of the IBR/BVD row.
            ASSERT_EQ(p.anual->lista(1)->currentText(), "01/04/2023");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            EXPECT_EQ(p.anual->lista(1)->currentText(), "");
        }
        // A key in the note drops the year line on IBR/BVD; on C.C. only an open cycle line.
        soltarTecla(p.Nota, 'x');
        const bool ibr = t.pestana == Vacas::PestanaIBR;
        EXPECT_EQ(p.anual->filaAbierta(), !ibr);
        EXPECT_EQ(p.B_Guardar->isEnabled(), !ibr);
        EXPECT_EQ(p.Nota->toPlainText(), ibr ? nota(t.nota) : nota(t.nota) + "x");
        p.B_Cancelar->click();
        ASSERT_TRUE(p.ciclos->AbrirLinea(1));
        soltarTecla(p.Nota, 'x');
        EXPECT_EQ(p.ciclos->filaAbierta(), ibr);
        // Either grid taking the focus drops the line open in the other.
        p.anual->ponerFilaActual(1);
        ASSERT_TRUE(p.ciclos->AbrirLinea(1));
        if (ibr) p.ciclos->lista(4)->setEditText("Dudosa");
        else p.ciclos->caja(4)->setText("9");
        enfocar(p.anual->Rejilla);
        EXPECT_FALSE(p.ciclos->filaAbierta());
        EXPECT_EQ(p.ciclos->celda(1, 4), ibr ? "Negativa" : "");
        EXPECT_TRUE(p.ciclos->entrada(4)->isHidden());  // the closed row is hidden
        ui::descargar<Vacas>();
    }
}

TEST_F(SanidadPrueba, SinGanaderoNoSeGuardaNada) {
    Conexion().exec("UPDATE T_Vacas SET Id_Ganadero = NULL WHERE Id_Vaca = 2500001");
    Vacas& w = abrirEn(Vacas::PestanaIBR);
    PestanaSanidad& p = *w.pestanaIBR;
    const QStringList antes = volcado("T_IBRBVD") + volcado("T_R_IBRBVD") + QStringList{nota("ObsIBRBVD")};
    soltarTecla(p.Nota, 'x');
    p.B_Guardar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto.left(31), "60102 ... La vaca no tiene gana");
    EXPECT_TRUE(p.B_Guardar->isEnabled());
    EXPECT_EQ(volcado("T_IBRBVD") + volcado("T_R_IBRBVD") + QStringList{nota("ObsIBRBVD")}, antes);
}
