/*
 * Runs the modal record selector end to end. A Guion replaces the modal runner: it shows the
 * Selector, lets pending events run, then plays a scripted lambda on it, while MostrarSelector
 * returns whatever choice that script made. Helpers read the grid back as text lines, with group
 * headings as "# title: key", find a data row by a cell value, double-click as the mouse does and
 * type into a filter box. Tests then check the returned values, the shared link fields, the
 * module's statement and recordset, and that no selector window stays loaded.
 */
#include "CarpetaPrueba.h"
#include "ColumnasEnteras.h"
#include "ImpresionQt.h"
#include "GranjasPrueba.h"
#include "shell/Modulo.h"
#include "shell/familias/AnchoColumnas.h"
#include "shell/selector/ModeloSelector.h"
#include "shell/selector/MostrarSelector.h"
#include "shell/selector/Selector.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Converts to std::string so gtest prints failed comparisons as readable text.
std::string s(const QString& q) { return q.toStdString(); }

// Drives the modal selector: shows it offscreen and runs the script on it.
class Guion {
public:
    // Each modal show increments veces and casts the widget to Selector; a dynamic_cast to a
    // reference throws if another widget is shown modally. processEvents lets the layout and the
    // first rows settle before the script runs.
    explicit Guion(std::function<void(Selector&)> guion) {
        ui::usarEjecutorModal([this, guion](QWidget& w) {
            ++veces;
            auto& selector = dynamic_cast<Selector&>(w);
            selector.show();
            QApplication::processEvents();
            guion(selector);
            return 0;
        });
    }
    // Clears the runner so a later test's selector is not driven by this script.
    ~Guion() { ui::usarEjecutorModal({}); }
    int veces = 0;
};

// The grid's lines: "# heading" or the row's values in the given columns.
QStringList lineas(Selector& sel, std::vector<int> columnas) {
    // Rows hidden by a folded group are skipped. A heading prints the title of the grouping column
    // at its level and its key. A data row joins the asked cells with spaces, so an empty cell
    // leaves a trailing space, as in "31003 O'Hara ".
    QStringList t;
    ModeloSelector* m = sel.modelo();
    for (int l = 0; l < m->rowCount(); ++l) {
        if (sel.GridSelector->isRowHidden(l)) continue;
        if (const auto* g = m->grupo(l)) {
            t << "# " + m->headerData(m->agrupacion()[static_cast<size_t>(g->nivel)], Qt::Horizontal).toString() + ": " +
                     g->clave;
            continue;
        }
        QStringList celdas;
        for (int c : columnas) celdas << m->data(m->index(l, c)).toString();
        t << celdas.join(' ');
    }
    return t;
}

// Only data rows match, so a heading with the same key is passed over. It gives -1 when no row
// matches; dobleClic then meets an invalid index and its ASSERT fails.
int lineaDe(Selector& sel, int columna, const QString& valor) {
    ModeloSelector* m = sel.modelo();
    for (int l = 0; l < m->rowCount(); ++l)
        if (m->fila(l) && m->data(m->index(l, columna)).toString() == valor) return l;
    return -1;
}

// A double click as the mouse gives it: press, release, then the double click.
void dobleClic(Selector& sel, int linea, int columna) {
    // ASSERT in a void helper returns from the helper only; the test goes on with the failure
    // recorded.
    const QRect r = sel.GridSelector->visualRect(sel.modelo()->index(linea, columna));
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(sel.GridSelector->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(sel.GridSelector->viewport(), Qt::LeftButton, {}, r.center());
}

// Clearing first makes the typed text replace the old one. keyClicks passes through the box's key
// filter as real typing does, and Return applies the filter.
void escribirYFiltrar(Selector& sel, int caja, const char* texto) {
    QLineEdit* c = sel.CTexto[static_cast<size_t>(caja)];
    c->clear();
    QTest::keyClicks(c, QString::fromUtf8(texto));
    QTest::keyClick(c, Qt::Key_Return);
}

// Each test gets a fresh folder with the herd, and a reference to the module's shared link fields
// that MostrarSelector sets.
class SelectorPrueba : public ::testing::Test {
protected:
    void SetUp() override { poblarGranjas(base); }
    CarpetaPrueba carpeta;
    db::Database& base = carpeta.abrirConexion();
    EnlaceFormularios& enlace = modulo().enlace;
};

}  // namespace

// The cows of the farm shown, grouped by nickname and code; a double click
// on a row hands back its farm and code.
TEST_F(SelectorPrueba, VacasDeUnaGranjaYDobleClic) {
    Guion guion([](Selector& sel) {
        EXPECT_EQ(s(sel.windowTitle()), " Selector de Vacas");
        // The window is 10390 over 15 pixels wide, or as wide as the whole grid when that is
        // larger.
        EXPECT_EQ(sel.width(), std::max(10390 / 15, anchoRejillaEntera(sel.GridSelector)));
        EXPECT_TRUE(sel.GridSelector->isColumnHidden(0));
        // Apodo's 1500 in the descriptor, divided by 15, gives 100.
        EXPECT_EQ(sel.GridSelector->columnWidth(3), 100);
        // The removed-records button is enabled only for the sire list here; the cow search keeps
        // it disabled.
        EXPECT_FALSE(sel.BotonFiltro->isEnabled());
        QStringList cajas;
        // Only the boxes over visible columns are shown, and their labels follow the grid's titles
        // in column order.
        for (int i = 0; i < Selector::kCajas; ++i)
            if (sel.CTexto[static_cast<size_t>(i)]->isVisible()) cajas << sel.ET_Estandar[static_cast<size_t>(i)]->text();
        EXPECT_EQ(s(cajas.join(',')), "Apodo,Cód.Vaca,Reg.Gen.,Reg.San.,Nombre Vaca,Crotal,CrotalANT,Nombre-C,F.Baja");
        // Each box stands over its column.
        const int x = sel.GridSelector->viewport()->mapTo(&sel, QPoint(sel.GridSelector->columnViewportPosition(7), 0)).x();
        EXPECT_EQ(sel.CTexto[7]->mapTo(&sel, QPoint(0, 0)).x(), x);
        // Only farm 100's cows are listed, grouped by Apodo and then by code. The culling date
        // shows as day/month/year.
        EXPECT_EQ(s(lineas(sel, {4, 7, 11}).join(" / ")),
                  "# Apodo: Casa Juan / # Cód.Vaca: 31003 / 31003 O'Hara  / # Cód.Vaca: 31001 / 31001 Pinta  / "
                  "# Cód.Vaca: 31002 / 31002 Ñata 01/02/2003");
        dobleClic(sel, lineaDe(sel, 4, "31001"), 7);
    });
    const auto e = MostrarSelector(SEL_VACAS, {}, 100);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(s(*e->valor("Et_Ganadero(0)")), "100");
    EXPECT_EQ(s(*e->valor("CT_Estandar(0)")), "31001");
    // The whole picked row is kept, so fields outside the hand-back stay readable by name.
    EXPECT_EQ(e->fila.text("Vaca"), "Pinta");
    EXPECT_EQ(enlace.ResultadoDialogo, 0);
    EXPECT_EQ(enlace.TipoSelectorActual, SEL_VACAS);
    // The farm goes into the saved statement as a parameter, not as typed text.
    EXPECT_TRUE(modulo().area.CadenaSQL.contains("T_Vacas.Id_Ganadero = ?"));
    EXPECT_FALSE(modulo().area.RsSelector.isOpen());
    EXPECT_FALSE(ui::cargado<Selector>());
}

// Esc from a box or from the grid: nothing chosen, 27. The close box:
// nothing chosen, 0.
TEST_F(SelectorPrueba, EscYCierre) {
    // Esc from a filter box and Esc from the grid must both end with nothing chosen and 27.
    for (bool desdeLaRejilla : {false, true}) {
        Guion guion([&](Selector& sel) {
            QTest::keyClick(desdeLaRejilla ? static_cast<QWidget*>(sel.GridSelector) : sel.CTexto[3], Qt::Key_Escape);
        });
        EXPECT_FALSE(MostrarSelector(SEL_VACAS, {}, 100).has_value());
        EXPECT_EQ(enlace.ResultadoDialogo, 27);
        EXPECT_FALSE(ui::cargado<Selector>());
    }
    // Closing the window also chooses nothing, but leaves 0. veces shows the script ran exactly
    // once.
    Guion cerrar([](Selector& sel) { sel.close(); });
    EXPECT_FALSE(MostrarSelector(SEL_GANADEROS).has_value());
    EXPECT_EQ(enlace.ResultadoDialogo, 0);
    EXPECT_EQ(cerrar.veces, 1);
}

// Enter on a heading folds and unfolds its group; on a row it picks it.
TEST_F(SelectorPrueba, IntroEnLaRejilla) {
    Guion guion([](Selector& sel) {
        const QStringList todo = lineas(sel, {2, 5});
        EXPECT_EQ(s(todo.join(" / ")),
                  "# Veterinario: Ánxela Núñez (Cangas) / otros toros 400 / Otros Toros 200 / "
                  "# Veterinario: Luis Pérez (Llanes) / El Ñandú 300 / Casa Juan 100 / "
                  "# Veterinario: ORBENA Asociación () / Toros IA 1");
        sel.GridSelector->setFocus();
        sel.GridSelector->setCurrentIndex(sel.modelo()->index(3, 0));
        // Return on a heading folds it: that heading's two farms are hidden, while the other
        // groups stay as they were.
        QTest::keyClick(sel.GridSelector, Qt::Key_Return);
        EXPECT_EQ(s(lineas(sel, {2}).join(" / ")),
                  "# Veterinario: Ánxela Núñez (Cangas) / otros toros / Otros Toros / "
                  "# Veterinario: Luis Pérez (Llanes) / # Veterinario: ORBENA Asociación () / Toros IA");
        // AplicarFiltro reads the rows again, and the new reading shows every group unfolded.
        sel.AplicarFiltro();  // a new reading starts unfolded
        EXPECT_EQ(lineas(sel, {2, 5}), todo);
        sel.GridSelector->setCurrentIndex(sel.modelo()->index(3, 0));
        // Two Returns on the same heading fold it and then unfold it again, leaving the same
        // lines.
        QTest::keyClick(sel.GridSelector, Qt::Key_Return);
        QTest::keyClick(sel.GridSelector, Qt::Key_Return);
        EXPECT_EQ(lineas(sel, {2, 5}), todo);
        sel.GridSelector->setCurrentIndex(sel.modelo()->index(lineaDe(sel, 5, "300"), 2));
        // Key_Enter, the keypad key, picks a data row just as Return does.
        QTest::keyClick(sel.GridSelector, Qt::Key_Enter);
    });
    const auto e = MostrarSelector(SEL_GANADERO_SEMENTALES, {});
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(s(*e->valor("Et_Ganadero(0)")), "300");
    EXPECT_EQ(s(*e->valor("Et_Ganadero(1)")), "Luis Pérez\r(Llanes)");
}

// A filter typed and entered runs the list's statement again: within the
// caller's farm for the cow search, over every farm for the dam search.
TEST_F(SelectorPrueba, FiltroConIntro) {
    // Keeps only data lines, which start with a digit, showing code and name.
    auto nombres = [](Selector& sel) { return s(lineas(sel, {4, 7}).filter(QRegularExpression("^\\d")).join(" / ")); };
    {
        Guion guion([&](Selector& sel) {
            escribirYFiltrar(sel, 7, "pin*");
            EXPECT_EQ(nombres(sel), "31001 Pinta");
            // The second box is added to the first: no farm 100 cow named Pinta has an ear tag
            // ending in 678, and the first box keeps its text.
            escribirYFiltrar(sel, 8, "678");  // both boxes now
            EXPECT_EQ(nombres(sel), "");
            EXPECT_TRUE(sel.CTexto[7]->text() == "pin*");
            QTest::keyClick(&sel, Qt::Key_Escape);
        });
        MostrarSelector(SEL_VACAS, {}, 100);
    }
    {
        Guion guion([&](Selector& sel) {
            // The dam search opens on farm 100's cows only, but a typed filter searches every farm
            // and finds farm 300's Pinta too.
            EXPECT_EQ(nombres(sel), "31003 O'Hara / 31001 Pinta / 31002 Ñata");
            escribirYFiltrar(sel, 7, "PINTA");
            EXPECT_EQ(nombres(sel), "31001 Pinta / 31004 Pinta");
        });
        MostrarSelector(SEL_MADRE_VACA, {}, 100);
    }
}

// The statement a caller hands over is shown as it stands.
TEST_F(SelectorPrueba, SentenciaDelLlamador) {
    Guion guion([&](Selector& sel) {
        // The caller's statement restricts Crotal to '50%', so only cow 31005 of farm 300 is read.
        EXPECT_EQ(sel.modelo()->filasLeidas(), 1);
        EXPECT_EQ(s(lineas(sel, {7}).join(" / ")), "# Apodo: El Ñandú / # Cód.Vaca: 31005 / Mora");
    });
    const QString sql = QStringLiteral(
        "SELECT T_Vacas.Id_Ganadero, T_Ganaderos.Apellidos, T_Ganaderos.Nombre, T_Ganaderos.Apodo, T_Vacas.Id_Vaca,"
        " T_Vacas.RegGenealogico, T_Vacas.RegSaneam, T_Vacas.Nombre AS Vaca, T_Vacas.Crotal, T_Vacas.CrotalANT,"
        " T_Vacas.NombreC, T_Vacas.FechaDesecho FROM T_Vacas, T_Ganaderos WHERE T_Vacas.Id_Ganadero = T_Ganaderos.Id_Ganadero"
        " AND T_Vacas.Crotal = '50%' ORDER BY T_Ganaderos.Apodo, T_Vacas.Nombre ");
    modulo().area.CadenaSQL = sql;
    // The statement is passed from the module's own field; afterwards that field still holds
    // exactly the same text.
    MostrarSelector(SEL_VACA_HISTPROD, modulo().area.CadenaSQL);
    EXPECT_EQ(guion.veces, 1);
    EXPECT_EQ(s(modulo().area.CadenaSQL), s(sql));
}

// A number box that holds no comparison is reported; the list stays.
// Typing keeps to digits and comparison signs.
TEST_F(SelectorPrueba, FiltroNoValido) {
    Guion guion([&](Selector& sel) {
        const QStringList antes = lineas(sel, {4});
        // A number too large for a double is no value either: it does not read as 0 and list every row.
        const std::string enorme = "> 1" + std::string(400, '0');
        for (const char* t : {"<", "1 OR 1=1", "'5'", enorme.c_str()}) {
            // setText bypasses the key filter that typing goes through, so only the check in
            // AplicarFiltro can reject these texts.
            sel.CTexto[4]->setText(QString::fromUtf8(t));  // as if pasted past the key filter
            sel.AplicarFiltro();
            // Each rejected text shows a message naming the column, and the grid keeps its earlier
            // lines.
            EXPECT_TRUE(carpeta.mensajes.ultimo().texto.startsWith("60030 ... El filtro")) << t;
            EXPECT_TRUE(carpeta.mensajes.ultimo().texto.contains("Cód.Vaca")) << t;
            EXPECT_EQ(lineas(sel, {4}), antes) << t;
        }
        sel.CTexto[4]->clear();
        // The key filter drops quotes and letters, so "'>x3'1" leaves ">31".
        QTest::keyClicks(sel.CTexto[4], "'>x3'1");
        EXPECT_EQ(s(sel.CTexto[4]->text()), ">31");
        sel.CTexto[11]->clear();
        // The date box drops letters too, and Return then filters on 2003-02-01, which only cow
        // 31002 matches.
        QTest::keyClicks(sel.CTexto[11], "1/2a/2003");
        EXPECT_EQ(s(sel.CTexto[11]->text()), "1/2/2003");
        QTest::keyClick(sel.CTexto[11], Qt::Key_Return);
        EXPECT_EQ(s(lineas(sel, {4}).join(" / ")), "# Apodo: Casa Juan / # Cód.Vaca: 31002 / 31002");
    });
    MostrarSelector(SEL_VACAS);
    // Four messages, one per rejected text; the date filter reports nothing.
    EXPECT_EQ(carpeta.mensajes.vistos.size(), 4u);
}

// The sire list opens without removed bulls, the toolbar button shows and
// hides them; a bull without a composed name hands back its plain name.
TEST_F(SelectorPrueba, ListaDePadresYBajas) {
    Guion guion([&](Selector& sel) {
        EXPECT_TRUE(sel.BotonFiltro->isEnabled());
        EXPECT_EQ(s(sel.windowTitle()), " Selector de Sementales - Padres");
        // The list opens without removed bulls 502 and 702. Farm 100's own bulls come first, then
        // the 'Otros Toros' bulls, then the insemination bulls.
        EXPECT_EQ(s(lineas(sel, {1}).join(" / ")),
                  "# Apodo: Casa Juan / 501 / # Apodo: Otros Toros / 602 / 651 / 601 / # Apodo: Toros IA / 701");
        // Triggering the button shows removed bulls and sets its caption; a second trigger hides
        // them again and clears the caption.
        sel.BotonFiltro->trigger();
        EXPECT_EQ(s(sel.BotonFiltro->text()), " Accionado ");
        EXPECT_EQ(s(lineas(sel, {1}).join(" / ")),
                  "# Apodo: Casa Juan / 502 / 501 / # Apodo: Otros Toros / 602 / 651 / 601 / # Apodo: Toros IA / 702 / 701");
        // "b*" on the Semental box matches Brío and Bravo; hiding removed bulls then leaves Bravo
        // alone.
        escribirYFiltrar(sel, 4, "b*");
        EXPECT_EQ(s(lineas(sel, {1}).join(" / ")), "# Apodo: Casa Juan / 502 / # Apodo: otros toros / 651");
        sel.BotonFiltro->trigger();
        EXPECT_EQ(s(sel.BotonFiltro->text()), "");
        EXPECT_EQ(s(lineas(sel, {1}).join(" / ")), "# Apodo: otros toros / 651");
        sel.BotonFiltro->trigger();
        dobleClic(sel, lineaDe(sel, 1, "502"), 4);
    });
    // For the sire list, the text is the farm's code.
    const auto e = MostrarSelector(SEL_PADRE_VACA, QStringLiteral("100"));
    ASSERT_TRUE(e.has_value());
    // Brío has no composed name, so the plain name is handed back.
    EXPECT_EQ(s(*e->valor("CT_Estandar(9)")), "Brío");
    EXPECT_EQ(s(*e->valor("CT_Estandar(10)")), "RGB");
    EXPECT_EQ(s(*e->valor("CT_Estandar(11)")), "RSB");
    // Showing and hiding removed bulls leaves the seven rows filled for farm 100 untouched in
    // X_Selector.
    EXPECT_EQ(base.count("SELECT * FROM X_Selector"), 7);
}

// The dam search leaves the dam's key in ValorDialogo.
TEST_F(SelectorPrueba, MadreEnValorDialogo) {
    // Cleared first, so the value checked afterwards can only come from this pick.
    enlace.ValorDialogo.clear();
    Guion guion([](Selector& sel) { dobleClic(sel, lineaDe(sel, 7, "Ñata"), 7); });
    // This kind hands the cow's code to ValorDialogo, and its name and Reg.San. to boxes 10 and
    // 12.
    const auto e = MostrarSelector(SEL_MADRE_SEMENTAL, {}, 100);
    EXPECT_EQ(s(enlace.ValorDialogo), "31002");
    EXPECT_EQ(s(*e->valor("CT_Estandar(10)")), "Ñata");
    EXPECT_EQ(s(*e->valor("CT_Estandar(12)")), "RS2");
}

// The veterinarian relation: plain view, whatever text comes; a pick only closes.
TEST_F(SelectorPrueba, RelacionDeVeterinarios) {
    Guion guion([](Selector& sel) {
        QStringList titulos;
        for (int c = 0; c < sel.modelo()->columnCount(); ++c)
            if (!sel.GridSelector->isColumnHidden(c)) titulos << sel.modelo()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(s(titulos.join(',')), "Código,Nombre,Apellidos,Localidad,Usuario");
        // The caller's text is ignored for this kind. Only vet 2 has an address, so the other two
        // rows have an empty Localidad.
        EXPECT_EQ(s(lineas(sel, {0, 3}).join(" / ")), "1  / 3  / 2 Posada");
        const auto* caption = sel.AreaAgrupacion->findChild<QLabel*>();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(s(caption->text()), "Seleccione una columna para realizar la agrupación");
        dobleClic(sel, 0, 1);
    });
    // A pick only closes the window: the choice exists but carries no values.
    const auto e = MostrarSelector(SEL_REL_VETERINARIOS, QStringLiteral("SELECT nada"));
    ASSERT_TRUE(e.has_value());
    EXPECT_TRUE(e->valores.empty());
}

// Every heading, over its column and over its filter box, shows whole.
TEST_F(SelectorPrueba, LosTitulosYLosTextosSeVenEnteros) {
    struct Caso { int tipo; const char* texto; };
    // The sire list is opened with farm 300's code as its text; the other kinds take farm 300 as
    // the farm argument.
    const Caso casos[] = {{SEL_SEMENTALES, ""}, {SEL_VACAS, ""}, {SEL_GANADEROS, ""}, {SEL_TORO_PARTO, "300"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        int vistas = 0;
        Guion guion([&](Selector& sel) {
            const QHeaderView* cabecera = sel.GridSelector->horizontalHeader();
            for (int c = 0; c < sel.modelo()->columnCount(); ++c) {
                if (sel.GridSelector->isColumnHidden(c)) continue;
                ++vistas;
                const QString titulo = sel.modelo()->headerData(c, Qt::Horizontal).toString();
                // Each shown column must be at least as wide as its heading wants, and wider than
                // every cell text read into it.
                EXPECT_GE(cabecera->sectionSize(c), cabecera->sectionSizeHint(c)) << s(titulo);
                for (int l = 0; l < sel.modelo()->rowCount(); ++l) {
                    if (!sel.modelo()->fila(l)) continue;
                    const QString texto = sel.modelo()->data(sel.modelo()->index(l, c)).toString();
                    EXPECT_GT(cabecera->sectionSize(c), sel.GridSelector->fontMetrics().horizontalAdvance(texto))
                        << s(titulo) << ": " << s(texto);
                }
                // Only columns that have a filter label are checked for the label's width.
                if (c < static_cast<int>(sel.ET_Estandar.size())) {
                    const QLabel* etiqueta = sel.ET_Estandar[static_cast<size_t>(c)];
                    EXPECT_GE(etiqueta->width(), etiqueta->fontMetrics().horizontalAdvance(etiqueta->text())) << s(titulo);
                }
            }
        });
        MostrarSelector(caso.tipo, QString::fromUtf8(caso.texto), 300);
        // Guards against a kind whose grid shows almost nothing, which would make the checks above
        // pass trivially.
        EXPECT_GT(vistas, 2);
    }
}

// Grouping by another column reads the rows again in that grouping;
// taking the column out of the grouping area returns to the plain grid.
TEST_F(SelectorPrueba, AgruparPorOtraColumna) {
    Guion guion([](Selector& sel) {
        // Grouping by Reg.San. reads the rows again. Within each group the list keeps its order by
        // nickname and then by name.
        sel.agruparPor({6});
        EXPECT_EQ(s(lineas(sel, {4}).join(" / ")),
                  "# Reg.San.: RS1 / 31003 / 31001 / 31005 / # Reg.San.: RS2 / 31002 / # Reg.San.: RS4 / 31004");
        const auto botones = sel.AreaAgrupacion->findChildren<QToolButton*>();
        // The grouping area holds one button per grouping column. Clicking it takes the column out
        // and returns to the plain list.
        ASSERT_EQ(botones.size(), 1);
        EXPECT_TRUE(botones[0]->text().startsWith("Reg.San."));
        botones[0]->click();
        EXPECT_TRUE(sel.agrupacion().empty());
        EXPECT_EQ(s(lineas(sel, {4}).join(" / ")), "31003 / 31001 / 31002 / 31005 / 31004");
    });
    MostrarSelector(SEL_VACAS);
}

// The grid reads rows as it scrolls, not all at once.
TEST_F(SelectorPrueba, LeeAlDesplazarse) {
    // Adds 600 cows to farm 300, which gives 602 in all.
    base.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)"
              " INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre) SELECT 40000 + i, 300, printf('V%04d', i) FROM n");
    Guion guion([](Selector& sel) {
        ModeloSelector* m = sel.modelo();
        // The first reading stops at one batch, leaving more rows to fetch.
        EXPECT_EQ(m->filasLeidas(), ModeloSelector::kLote);
        EXPECT_TRUE(m->canFetchMore({}));
        QScrollBar* barra = sel.GridSelector->verticalScrollBar();
        // Scrolling to the bottom fetches the next batch. The loop stops after ten scrolls or once
        // nothing is left.
        for (int i = 0; i < 10 && m->canFetchMore({}); ++i) {
            barra->setValue(barra->maximum());
            QApplication::processEvents();
        }
        EXPECT_EQ(m->filasLeidas(), 602);
        EXPECT_FALSE(m->canFetchMore({}));
    });
    MostrarSelector(SEL_VACAS, {}, 300);
}

// A search that cannot be made is reported and shows no window.
TEST_F(SelectorPrueba, ErroresSinVentana) {
    // An empty script still counts showings, so veces confirms that no window opened.
    Guion guion([](Selector&) {});
    struct Caso { int tipo; const char* texto; const char* mensaje; };
    // The cases are a statement naming an unknown table, an unknown kind, and sire lists whose
    // text is not a farm code.
    const Caso casos[] = {
        {SEL_VACAS, "SELECT nada FROM ningun_sitio", "1 ... La base de datos no tiene la tabla ningun_sitio"},
        {10, "", "60031 ... No hay búsqueda de registros del tipo 10"},
        {SEL_TORO_PARTO, "abc", "60031 ... El código de ganadero \"abc\""},
        {SEL_TORO_SERVICIO, "", "60031 ... El código de ganadero \"\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Reset before each case, so the 27 seen afterwards comes from that failure.
        enlace.ResultadoDialogo = 0;
        EXPECT_FALSE(MostrarSelector(c.tipo, QString::fromUtf8(c.texto)).has_value());
        EXPECT_EQ(enlace.ResultadoDialogo, 27);
        EXPECT_TRUE(carpeta.mensajes.ultimo().texto.startsWith(QString::fromUtf8(c.mensaje)))
            << s(carpeta.mensajes.ultimo().texto);
        EXPECT_FALSE(ui::cargado<Selector>());
    }
    EXPECT_EQ(guion.veces, 0);
}

// On the sample association every list opens as wide as its columns need,
// every column of its first lines whole and in sight, centred on the screen.
TEST(SelectorEjemplo, CadaListaSeVeEnteraYCentrada) {
    // The sample association's data, not the small herd.
    CarpetaPrueba carpeta(CarpetaPrueba::Contenido::Ejemplo);
    db::Database& base = carpeta.abrirConexion();
    // The first farm other than farmer 1 that has bulls, so the sire lists open with rows.
    const auto granja = base.scalar("SELECT min(Id_Ganadero) FROM T_Sementales WHERE Id_Ganadero > 1").toInt();
    const QRect pantalla = QApplication::primaryScreen()->availableGeometry();
    // The width and centring checks depend on this screen size.
    ASSERT_EQ(pantalla.size(), QSize(1280, 1024));
    for (int tipo : {SEL_GANADEROS, SEL_VACAS, SEL_SEMENTALES, SEL_PADRE_VACA, SEL_CATALOGO_SEMENTALES,
                     SEL_REL_VETERINARIOS, SEL_REL_GANADEROS}) {
        SCOPED_TRACE(tipo);
        Guion guion([&](Selector& sel) {
            EXPECT_GT(sel.modelo()->filasLeidas(), 0);
            // columnasCortadas lists the columns shown cut off; it must be empty.
            EXPECT_EQ(columnasCortadas(sel.GridSelector), QStringList());
            EXPECT_GE(sel.width(), ui::twips(descriptorSelector(tipo)->anchoVentana));
            EXPECT_TRUE(pantalla.contains(sel.frameGeometry()));
            // Centred before the window knows its frame: within the frame's width.
            EXPECT_LE(std::abs(sel.frameGeometry().center().x() - pantalla.center().x()), 4);
        });
        // Every kind gets the same farm; kinds that ignore the farm list every row.
        MostrarSelector(tipo, {}, granja);
        EXPECT_EQ(guion.veces, 1);
    }
}
