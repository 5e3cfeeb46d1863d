#include "DobleClic.h"
#include "GanaderosPrueba.h"

#include "records/farms/FichaIPRDatos.h"
#include "records/farms/PaginaAnual.h"
#include "shell/Modulo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Where a grid lies: tab 3 (the breeding periods) or a page of " Manejo ".
struct Lugar {
    int pestana;
    int pagina;  // 0 on tab 3
    int rejilla;
};
constexpr Lugar kIPR{3, 0, 0};
constexpr Lugar kPastos{4, 1, 0};
constexpr Lugar kAbonado{4, 2, 0};
constexpr Lugar kInvernal{4, 3, 0};
constexpr Lugar kVacunas{4, 4, 0};
constexpr Lugar kFechasVacu{4, 4, 1};

// A line typed into the open row: texts by input column from 1 (a list's
// item by its text), Enter in the first box.
void escribir(EditorAnual& e, const QStringList& textos) {
    for (int i = 0; i < textos.size(); ++i) {
        if (QLineEdit* c = e.caja(i + 1)) {
            c->clear();
            QTest::keyClicks(c, textos[i]);
        } else {
            e.lista(i + 1)->setCurrentIndex(e.lista(i + 1)->findText(textos[i]));
        }
    }
    QTest::keyClick(e.caja(1), Qt::Key_Return);
}

void nuevaLinea(EditorAnual& e, const QStringList& textos) {
    QTest::keyClick(e.Rejilla, Qt::Key_Insert);
    escribir(e, textos);
}

QStringList lineas(const EditorAnual& e) {
    QStringList l;
    for (int f = 1; f < e.Rows(); ++f) {
        QStringList celdas;
        for (int c = 1; c < e.Rejilla->columnCount(); ++c) celdas << e.celda(f, c);
        l << celdas.join('|');
    }
    return l;
}

QStringList filasDe(const QString& sql) {
    QStringList l;
    for (const auto& f : Conexion().query(sql)) {
        QStringList celdas;
        for (int i = 0; i < f.columnCount(); ++i) celdas << (f.isNull(i) ? QStringLiteral("∅") : f.text(i));
        l << celdas.join('|');
    }
    return l;
}

QString notaGuardada(const char* columna) {
    return Conexion().scalar(QStringLiteral("SELECT %1 FROM T_Ganaderos WHERE Id_Ganadero = 12").arg(columna)).toText();
}

class Manejo : public GanaderosPrueba {
protected:
    // The window on farmer 12, showing the place of the grid.
    PaginaAnual& ir(const Lugar& l) {
        Ganaderos& w = ventana();
        elegirPestana(w, l.pestana);
        if (l.pagina > 1) w.MostrarPagina(l.pagina);
        return *static_cast<PaginaAnual*>(l.pagina ? w.pagina(l.pagina) : w.pestana(l.pestana));
    }
    Ganaderos& ventana() {
        if (!w_) {
            w_ = &abrir();
            cargar(*w_, "12");
        }
        return *w_;
    }
    Ganaderos* w_ = nullptr;
};

}  // namespace

TEST_F(Manejo, CadaRejillaRechazaAnioVacioNoValidoYRepetido) {
    struct Caso {
        const char* nombre;
        Lugar lugar;
        const char* tabla;
    };
    const Caso casos[] = {
        {"periodo reproductivo", kIPR, "T_IPR"},         {"pastos comunales", kPastos, "T_PastosComunales"},
        {"abonado", kAbonado, "T_AbonadoSuperficie"},     {"alimentación invernal", kInvernal, "T_AlimentacionInvernal"},
        {"vacunaciones", kVacunas, "T_Vacunaciones"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EditorAnual& e = *ir(caso.lugar).rejilla(caso.lugar.rejilla);
        const QString cuenta = QStringLiteral("SELECT 1 FROM %1 WHERE Id_Ganadero = 12").arg(caso.tabla);
        EXPECT_EQ(lineas(e).size(), 1);  // the blank line of an empty grid
        nuevaLinea(e, {"2004"});
        nuevaLinea(e, {"2003"});
        EXPECT_EQ(filas(cuenta), 2);
        EXPECT_EQ(e.celda(1, 1), "2003");  // back in year order

        const std::pair<const char*, const char*> refusals[] = {
            {"2004", "Ya existe una línea para el año natural 2004"},
            {"", "Debe indicar el año natual"},
            {"204", "Indique un año natural válido"},
        };
        for (const auto& [anio, mensaje] : refusals) {
            nuevaLinea(e, {anio});
            EXPECT_EQ(c.mensajes.ultimo().texto, QString::fromUtf8(mensaje));
            EXPECT_EQ(c.mensajes.ultimo().titulo, QString::fromUtf8("Atención"));
            EXPECT_TRUE(e.filaAbierta());  // the row stays open with its text
            EXPECT_EQ(e.caja(1)->text(), anio);
            QTest::keyClick(e.caja(1), Qt::Key_Escape);
        }
        // An edited line cannot take the year of another line either.
        ASSERT_TRUE(e.AbrirLinea(2));
        escribir(e, {"2003"});
        EXPECT_EQ(c.mensajes.ultimo().texto, "Ya existe una línea para el año natural 2003");
        QTest::keyClick(e.caja(1), Qt::Key_Escape);
        EXPECT_EQ(filas(cuenta), 2);
    }
}

TEST_F(Manejo, CantidadesConComaYFechasConSuSiglo) {
    EditorAnual& abonado = *ir(kAbonado).rejilla();
    nuevaLinea(abonado, {"2004", "12,5", "3", "", "0,25", "", "-1,5", "Aceptable"});
    EXPECT_EQ(filasDe("SELECT AñoNatural, HasNoCom, HasPropias, HasAbonadas, AbonadoP, AbonadoN, Abonado, typeof(HasNoCom) "
                      "FROM T_AbonadoSuperficie"),
              QStringList{"2004|12,5|3|∅|0,25|-1,5|Aceptable|real"});
    EXPECT_EQ(lineas(abonado), QStringList{"2004|12,5|3||0,25||-1,5|Aceptable"});
    // A text that is no number is refused, not stored as nothing; so is a
    // number too large for a double, which once went in as 0.
    for (const QString& malo : {QStringLiteral("-"), "1" + QString(400, QLatin1Char('0'))}) {
        SCOPED_TRACE(malo.left(10).toStdString());
        ASSERT_TRUE(abonado.AbrirLinea(1));
        escribir(abonado, {"2004", malo});
        EXPECT_EQ(c.mensajes.ultimo().texto, QString::fromUtf8("El valor de Has. No Com. no es un número"));
        EXPECT_EQ(abonado.caja(2)->text(), malo);  // the row stays open with what was typed
        QTest::keyClick(abonado.caja(1), Qt::Key_Escape);
        EXPECT_EQ(filasDe("SELECT HasNoCom FROM T_AbonadoSuperficie"), QStringList{"12,5"});
    }

    EditorAnual& pastos = *ir(kPastos).rejilla();
    nuevaLinea(pastos, {"2031", QString::fromUtf8("Sí"), "Con Toros", "Buena", "1/6/31", "30/09/2031", "12,5"});
    EXPECT_EQ(filasDe("SELECT PastosCom, AprovPC, InicioPC, FinPC, NovVacasPC FROM T_PastosComunales"),
              QStringList{QString::fromUtf8("Sí|Con Toros|2031-06-01|2031-09-30|12,5")});
    EXPECT_EQ(lineas(pastos).front(), QString::fromUtf8("2031|Sí|Con Toros|Buena|01/06/2031|30/09/2031|12,5|||"));
    // Saved again as shown, the dates keep their century.
    ASSERT_TRUE(pastos.AbrirLinea(1));
    QTest::keyClick(pastos.caja(1), Qt::Key_Return);
    EXPECT_EQ(filasDe("SELECT InicioPC, FinPC FROM T_PastosComunales"), QStringList{"2031-06-01|2031-09-30"});
    // A date that is none is refused, the row open on its box.
    ASSERT_TRUE(pastos.AbrirLinea(1));
    escribir(pastos, {"2031", QString::fromUtf8("Sí"), "Con Toros", "Buena", "31/02/2031"});
    EXPECT_EQ(c.mensajes.ultimo().texto, QString::fromUtf8("La fecha no es correcta, dd/mm/aa"));
    EXPECT_EQ(c.mensajes.ultimo().titulo, QString::fromUtf8("Atención!"));
    EXPECT_TRUE(pastos.filaAbierta());
    EXPECT_EQ(pastos.window()->focusWidget(), pastos.caja(5));
    EXPECT_EQ(pastos.caja(5)->selectedText(), "31/02/2031");
    QTest::keyClick(pastos.caja(1), Qt::Key_Escape);
    EXPECT_EQ(filasDe("SELECT InicioPC FROM T_PastosComunales"), QStringList{"2031-06-01"});
}

TEST_F(Manejo, FechasDeVacunacionSeNumeranPorLinea) {
    PaginaAnual& p = ir(kFechasVacu);
    EditorAnual& fechas = *p.rejilla(1);
    // Four empty boxes: nothing happens, and no message.
    QTest::keyClick(fechas.Rejilla, Qt::Key_Insert);
    QTest::keyClick(fechas.caja(1), Qt::Key_Return);
    EXPECT_TRUE(c.mensajes.vistos.empty());
    QTest::keyClick(fechas.caja(1), Qt::Key_Escape);

    nuevaLinea(fechas, {"5/3/2005"});
    nuevaLinea(fechas, {"", "6/3/05"});
    nuevaLinea(fechas, {"7/3/2005", "", "8/3/2005"});
    EXPECT_EQ(filasDe("SELECT Ln, IBR, BVD, MAMITIS FROM T_FechasVacu WHERE Id_Ganadero = 12 ORDER BY Ln"),
              (QStringList{"1|2005-03-05|∅|∅", "2|∅|2005-03-06|∅", "3|2005-03-07|∅|2005-03-08"}));

    // Deleting the middle line renumbers the last one; the question names its IBR date.
    fechas.ponerFilaActual(2);
    c.mensajes.responder(ui::Respuesta::Si);
    QTest::keyClick(fechas.Rejilla, Qt::Key_Delete);
    EXPECT_EQ(c.mensajes.ultimo().texto, QString::fromUtf8("Eliminar la línea para "));
    EXPECT_EQ(filasDe("SELECT Ln, IBR FROM T_FechasVacu WHERE Id_Ganadero = 12 ORDER BY Ln"),
              (QStringList{"1|2005-03-05", "2|2005-03-07"}));
    EXPECT_EQ(lineas(fechas), (QStringList{"05/03/2005|||", "07/03/2005||08/03/2005|"}));
    // The programme grid of the same page and the note were not touched.
    EXPECT_EQ(filas("SELECT 1 FROM T_Vacunaciones"), 0);
    EXPECT_FALSE(p.nota->B_Guardar->isEnabled());
}

namespace {

// What the user types goes to the box that has the focus.
void teclear(const QString& texto) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClicks(foco, texto);
}

}  // namespace

TEST_F(Manejo, FechasDeVacunacionTomanLoTecleadoTrasInsertYDobleClic) {
    PaginaAnual& p = ir(kFechasVacu);
    Ganaderos& w = ventana();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EditorAnual& fechas = *p.rejilla(1);
    // Insert: the IBR box takes the keys (the farm's hidden column has no box).
    QTest::keyClick(fechas.Rejilla, Qt::Key_Insert);
    EXPECT_EQ(QApplication::focusWidget(), fechas.caja(1));
    teclear("5/3/2005");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(filasDe("SELECT Ln, IBR FROM T_FechasVacu WHERE Id_Ganadero = 12"), QStringList{"1|2005-03-05"});

    // A double click on the line opens it with the focus in the IBR box again.
    dobleClic(fechas.Rejilla->viewport(), fechas.Rejilla->visualRect(fechas.Rejilla->model()->index(0, 1)).center());
    ASSERT_TRUE(fechas.filaAbierta());
    EXPECT_EQ(QApplication::focusWidget(), fechas.caja(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    for (int i = 0; i < 10; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    teclear("9/4/2006");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(filasDe("SELECT Ln, IBR FROM T_FechasVacu WHERE Id_Ganadero = 12"), QStringList{"1|2006-04-09"});

    // The window closed with a line open and its box focused goes quietly; the line is dropped.
    QTest::keyClick(fechas.Rejilla, Qt::Key_Insert);
    teclear("1/1/2007");
    w.B_CerrarGeneral->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w_ = nullptr;
    EXPECT_EQ(filasDe("SELECT Ln, IBR FROM T_FechasVacu WHERE Id_Ganadero = 12"), QStringList{"1|2006-04-09"});
    EXPECT_TRUE(c.mensajes.vistos.empty());
}

TEST_F(Manejo, LaNotaSeGuardaConLasLineasYSeRestaura) {
    Conexion().exec("UPDATE T_Ganaderos SET ObsAI = 'guardada' WHERE Id_Ganadero = 12");
    PaginaAnual& p = ir(kInvernal);
    EditorAnual& e = *p.rejilla();
    EXPECT_EQ(p.nota->Nota->toPlainText(), "guardada");
    EXPECT_FALSE(p.nota->B_Guardar->isEnabled());

    // Typing in the note enables the buttons; Cancelar puts the stored note back.
    QTest::keyClicks(p.nota->Nota, " y otra");
    EXPECT_TRUE(p.nota->B_Guardar->isEnabled());
    p.nota->B_Cancelar->click();
    EXPECT_EQ(p.nota->Nota->toPlainText(), "guardada");
    EXPECT_FALSE(p.nota->B_Cancelar->isEnabled());

    // A note typed for a farm with no line yet is stored by Guardar.
    p.nota->Nota->setPlainText("nueva");
    QTest::keyClick(p.nota->Nota, Qt::Key_Shift);
    p.nota->B_Guardar->click();
    EXPECT_EQ(notaGuardada("ObsAI"), "nueva");
    EXPECT_FALSE(p.nota->B_Guardar->isEnabled());

    // A commit stores the note typed before it.
    p.nota->Nota->setPlainText("con la línea");
    nuevaLinea(e, {"2004", "1/11/03", "31/03/04", "Bueno"});
    EXPECT_EQ(filasDe("SELECT AñoNatural, InicioPI, FinPI, AlimVacas, AlimNov FROM T_AlimentacionInvernal"),
              QStringList{QString::fromUtf8("2004|2003-11-01|2004-03-31|Bueno|∅")});
    EXPECT_EQ(notaGuardada("ObsAI"), QString::fromUtf8("con la línea"));

    // A key released in the note while a line is open drops the line and the key.
    ASSERT_TRUE(e.AbrirLinea(1));
    QTest::keyClicks(e.caja(2), "5");
    QTest::keyClick(p.nota->Nota, Qt::Key_X);
    EXPECT_FALSE(e.filaAbierta());
    EXPECT_EQ(p.nota->Nota->toPlainText(), QString::fromUtf8("con la línea"));
    EXPECT_EQ(e.celda(1, 2), "01/11/2003");
}

TEST_F(Manejo, UnGuardadoQueFallaDejaLasFilasComoEstaban) {
    EditorAnual& e = *ir(kVacunas).rejilla();
    nuevaLinea(e, {"2003", "Gripe"});
    nuevaLinea(e, {"2004", "Gripe", "Rota"});
    Conexion().exec("CREATE TRIGGER falla BEFORE INSERT ON T_Vacunaciones WHEN NEW.AñoNatural = 2005 "
                    "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    const QStringList antes = filasDe("SELECT * FROM T_Vacunaciones ORDER BY AñoNatural");

    nuevaLinea(e, {"2005", "Nada"});
    EXPECT_EQ(c.mensajes.ultimo().titulo, QString::fromUtf8("Atención..."));
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("disco lleno"));
    EXPECT_EQ(filasDe("SELECT * FROM T_Vacunaciones ORDER BY AñoNatural"), antes);
    EXPECT_EQ(lineas(e), (QStringList{"2003|Gripe|||", "2004|Gripe|Rota||"}));
    EXPECT_TRUE(e.filaAbierta());  // the entry is kept for another try

    // A deletion that fails leaves them too.
    QTest::keyClick(e.caja(1), Qt::Key_Escape);
    Conexion().exec("DROP TRIGGER falla");
    Conexion().exec("CREATE TRIGGER falla BEFORE DELETE ON T_Vacunaciones BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    e.ponerFilaActual(1);
    c.mensajes.responder(ui::Respuesta::Si);
    QTest::keyClick(e.Rejilla, Qt::Key_Delete);
    EXPECT_EQ(c.mensajes.vistos[c.mensajes.vistos.size() - 2].texto, QString::fromUtf8("Eliminar la línea para 2003"));
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("bloqueada"));
    EXPECT_EQ(filasDe("SELECT * FROM T_Vacunaciones ORDER BY AñoNatural"), antes);
    EXPECT_EQ(lineas(e).size(), 2);
}

TEST_F(Manejo, LaPestanaYLaFichaIPRNoSeBorranLoSuyo) {
    // An older file: the sheet's values in the farm's first year row.
    Conexion().execScript(
        "INSERT INTO T_IPR (Id_Ganadero, AñoNatural, IPRPrimNov, PartosAgrup, PrimVac, Blanco) VALUES"
        "  (12, 2004, '2004-03-01', 'No', NULL, NULL), (12, 2003, '2003-03-01', 'Inv.', '01/02/03', 'libre'),"
        "  (25, 2003, NULL, NULL, 'otro', NULL);");
    EXPECT_EQ(ficha_ipr::leer(12), (QStringList{"01/02/03", "", "", "", "libre"}));
    PaginaAnual& p = ir(kIPR);
    EditorAnual& e = *p.rejilla();
    EXPECT_EQ(lineas(e), (QStringList{"2003|01/03/2003||Inv.", "2004|01/03/2004||No"}));

    // The tab's save keeps the sheet's values, in a row of the sheet's own.
    nuevaLinea(e, {"2005", "15/03/05", "", QString::fromUtf8("InvOtoño")});
    const QString ipr = QString::fromUtf8(
        "SELECT AñoNatural, IPRPrimNov, PartosAgrup, PrimVac, Blanco FROM T_IPR WHERE Id_Ganadero = 12 ORDER BY AñoNatural");
    EXPECT_EQ(filasDe(ipr), (QStringList{"∅|∅|∅|01/02/03|libre", "2003|2003-03-01|Inv.|∅|∅", "2004|2004-03-01|No|∅|∅",
                                         QString::fromUtf8("2005|2005-03-15|InvOtoño|∅|∅")}));
    EXPECT_EQ(lineas(e).size(), 3);  // the sheet's row is no line of the tab

    // The sheet's save keeps the tab's lines.
    ficha_ipr::guardar(12, {"1/3/2024", "", "2/3/2024", "", ""});
    EXPECT_EQ(filasDe(ipr).front(), "∅|∅|∅|1/3/2024|∅");
    EXPECT_EQ(filasDe(ipr).size(), 4);

    // Deleting every line of the tab leaves the sheet's row; farmer 25's rows stay whole.
    for (int i = 0; i < 3; ++i) {
        c.mensajes.responder(ui::Respuesta::Si);
        QTest::keyClick(e.Rejilla, Qt::Key_Delete);
    }
    EXPECT_EQ(filasDe(ipr), QStringList{"∅|∅|∅|1/3/2024|∅"});
    EXPECT_EQ(ficha_ipr::leer(12), (QStringList{"1/3/2024", "", "2/3/2024", "", ""}));
    EXPECT_EQ(filasDe("SELECT AñoNatural, PrimVac FROM T_IPR WHERE Id_Ganadero = 25"), QStringList{"2003|otro"});

    // The tab loads with every farmer and keeps its note.
    p.nota->Nota->setPlainText("primavera");
    QTest::keyClick(p.nota->Nota, Qt::Key_Shift);
    p.nota->B_Guardar->click();
    EXPECT_EQ(notaGuardada("ObsIPR"), "primavera");
    cargar(ventana(), "25");
    EXPECT_EQ(p.nota->Nota->toPlainText(), "");
    EXPECT_EQ(lineas(e), QStringList{"2003|||"});
}
