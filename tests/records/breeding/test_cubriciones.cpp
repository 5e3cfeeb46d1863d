/*
 * Drives the cycle window Cubriciones over the fixture's farm and cow the way a user would, with
 * key clicks, mouse clicks, list picks and focus changes, and then checks both the widgets and the
 * stored rows. abrirCiclo writes the cycle key into the module's link before asking for the form,
 * because the load reads it; closing the window writes back into the link. The tests cover the
 * derived dates and intervals, the IPR candidate list and where the focus goes after it, service
 * entry and numbering, saves that fail or are refused, moving between cycles, the principal cause
 * pop-up and the commands that open the windows.
 */
#include "ReproduccionPrueba.h"

#include "DobleClic.h"

#include "records/breeding/FamiliaReproduccion.h"
#include "records/breeding/ComandosReproduccion.h"
#include "records/breeding/Cubriciones.h"
#include "records/breeding/Servicios.h"
#include "records/cows/AnadirCiclo.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/familias/MarcaLinea.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Turns UTF-8 literals into QString so that expected texts with accents compare correctly.
QString t(const char* s) { return QString::fromUtf8(s); }

// Cow, year and calving number go into the link first, since formulario loads on first use and the
// load reads them; a form that is already loaded comes back as it is.
Cubriciones& abrirCiclo(int anio, const char* nParto) {
    EnlaceFormularios& e = modulo().enlace;
    e.Id_VacaCubricion = 2500001;
    e.AnioRefCubricion = anio;
    e.N_PartoActual = QString::fromUtf8(nParto);
    Cubriciones& w = ui::formulario<Cubriciones>();
    w.show();
    return w;
}

// Reads the palette roles the window sets to colour its boxes: Base for the background, WindowText
// for the letters.
QColor fondo(const QWidget* caja) { return caja->palette().color(QPalette::Base); }
QColor letra(const QWidget* caja) { return caja->palette().color(QPalette::WindowText); }

// A user's pick in a list.
void elegir(QComboBox* lista, const char* texto) {
    // findText gives -1 for a missing text, which leaves no item selected; activated is emitted by
    // hand so that handlers connected to it run as they would on a user's pick.
    lista->setCurrentIndex(lista->findText(QString::fromUtf8(texto)));
    emit lista->activated(lista->currentIndex());
}

QStringList lineaGrid(const QTableWidget* grid, int fila, int columnas) {
    QStringList l;
    // A missing cell reads as an empty string, so the list always has one entry per column.
    for (int c = 0; c < columnas; ++c) l << (grid->item(fila, c) ? grid->item(fila, c)->text() : QString());
    return l;
}

// Answers the main window's pop-up of the principal cause when it shows.
void responderCausa(bool definir) {
    // The answer is queued on a zero timer so that it runs after the right click has opened the
    // pop-up; when no QMenu is the active pop-up by then, it does nothing.
    QTimer::singleShot(0, [definir] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // To define the cause, the main window's MnuPpal action is triggered before the menu
        // closes; otherwise the menu just closes, which the tests treat as leaving without a
        // choice.
        if (definir) ui::formulario<Principal>().menu(QStringLiteral("MnuPpal"))->trigger();
        menu->close();
    });
}

// Only a release is sent, so the widget reacts to the release of the right button.
void clicDerecho(QWidget* w) { QTest::mouseRelease(w, Qt::RightButton, {}, w->rect().center()); }

}  // namespace

// Checks proponerInseminacion(type, the line being edited if any, the last stored number) against
// a table of expected proposals.
TEST(ServiciosCiclo, InseminacionPropuesta) {
    using reproduccion::LineaServicio;
    struct Caso {
        const char* nombre; const char* tipo; std::optional<LineaServicio> editada; std::optional<int> ultima;
        const char* propuesta;
    };
    // With no line being edited, an insemination proposes one more than the last number (1 when
    // there is none), and a natural service proposes the last number (0 when there is none). With
    // a line being edited, a count the line already has is kept, except that a natural service
    // over an insemination proposes 0; a line with no count gives 1 to an insemination.
    const Caso casos[] = {
        {"primera inseminación", "1 Insem", {}, {}, "1"},
        {"inseminación nueva", "2 Insem", {}, 1, "2"},
        {"cubrición nueva", "Cubrición", {}, 1, "1"},
        {"cubrición sin nada guardado", "Cubrición", {}, {}, "0"},
        {"inseminación sobre una línea sin cuenta", "1 InsCelo", LineaServicio{"Cubrición", ""}, 3, "1"},
        {"inseminación sobre una cubrición", "1 Insem", LineaServicio{"Cubrición", "2"}, 3, "3"},
        {"inseminación sobre una inseminación", "2 Insem", LineaServicio{"1 Insem", "2"}, 3, "2"},
        {"cubrición sobre una cubrición", "Cubrición", LineaServicio{"Cubrición", "2"}, 3, "2"},
        {"cubrición sobre una inseminación", "Cubrición", LineaServicio{"1 Insem", "1"}, 3, "0"},
        {"cubrición sobre una línea sin cuenta", "Cubrición", LineaServicio{"1 Insem", "0"}, 3, "0"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(reproduccion::proponerInseminacion(t(c.tipo), c.editada, c.ultima), t(c.propuesta)) << c.nombre;
}

TEST_F(ReproduccionPrueba, CicloMostradoYDerivado) {
    Cubriciones& w = abrirCiclo(2024, "1");
    EXPECT_EQ(w.windowTitle(), " Cubrición");
    // The purchase date stored as 2016-01-10 shows as 10/01/2016; the label at index 5 is not
    // checked.
    EXPECT_EQ(QStringList({w.Et_Vaca[0]->text(), w.Et_Vaca[1]->text(), w.Et_Vaca[2]->text(), w.Et_Vaca[3]->text(),
                           w.Et_Vaca[4]->text(), w.Et_Vaca[6]->text()}),
              QStringList({"Estrella-C", "ES0123456", "Pola de Siero", "Casa Pedro", "10/01/2016", t("Fácil")}));
    EXPECT_EQ(w.Ct_E[0]->text(), "1");
    EXPECT_EQ(w.Ct_E[1]->text(), "10/01/2024");
    // After the close below, this cycle's state is saved back as "Preñada".
    EXPECT_EQ(w.Cd_E[3]->currentText(), t("Preñada"));  // stored "preñada"
    // With no item selected, Anestro is saved empty when the window closes.
    EXPECT_EQ(w.Cd_E[4]->currentIndex(), -1);            // "raro" is no item
    EXPECT_EQ(w.Ct_Controles->toPlainText(), "Visto el 5");
    // Derived: last service 01/03/2024, IPR date 19/01/2024, calving 10/01/2024.
    EXPECT_EQ(w.Ct_E[6]->text(), "23/03/2024");
    // Saved as FechaEspParto when the window closes.
    EXPECT_EQ(w.Ct_E[8]->text(), "12/12/2024");
    // 10/01/2024 plus 40 days is 19/02/2024, saved as d40PostParto.
    EXPECT_EQ(w.Ct_E[4]->text(), "19/02/2024");
    // From 19/01/2024 to 01/03/2024 is 12 + 29 + 1 = 42 days in the leap year 2024; 42 gets the
    // yellow background.
    EXPECT_EQ(w.Ct_E[19]->text(), "42");
    EXPECT_EQ(fondo(w.Ct_E[19]), familia::kAmarillo);
    // There is no real calving date yet, so this interval is empty.
    EXPECT_EQ(w.Ct_E[17]->text(), "");
    // 10/01/2024 is day 10 and 12/12/2024 is day 347 of 2024, which gives 337 days.
    EXPECT_EQ(w.Ct_E[22]->text(), "337");
    // Two stored services, one of them an insemination.
    EXPECT_EQ(w.Ct_E[28]->text(), "2");
    EXPECT_EQ(w.Ct_E[29]->text(), "1");
    // Health, drying off to first service (0 days: red), the IPR candidates in date order.
    EXPECT_EQ(QStringList({w.Ct_E[10]->text(), w.Ct_E[14]->text(), w.Ct_E[15]->text(), w.Ct_E[25]->text()}),
              QStringList({"Negativa", "Positiva", "Fuerte", ""}));
    // Drying off on 10/02/2024 and first service on 10/02/2024 are 0 days apart.
    EXPECT_EQ(w.Ct_E[11]->text(), "0");
    EXPECT_EQ(fondo(w.Ct_E[11]), familia::kRojo);
    // The list is filled on load while it stays hidden; the empty Inv.Nov date sorts first.
    EXPECT_TRUE(w.GridFechaIPR->isHidden());
    EXPECT_EQ(lineaGrid(w.GridFechaIPR, 0, 2), QStringList({"Inv.Nov", ""}));
    EXPECT_EQ(lineaGrid(w.GridFechaIPR, 1, 2), QStringList({"Prim.Nov", "01/02/2024"}));
    // 10/01/2024 plus 60 days is 10/03/2024.
    EXPECT_EQ(lineaGrid(w.GridFechaIPR, 2, 2), QStringList({"Fecha Parto+60d", "10/03/2024"}));
    // Grid row 1 holds stored service 2, ending with its bull key 7.
    EXPECT_EQ(lineaGrid(w.GridServicios, 1, 10),
              QStringList({"2", "01/03/2024", "Toro IA", "", "", "", "1 Insem", "1", "", "7"}));

    // One day more from the IPR date to conception: 43 is a delayed pregnancy.
    w.Ct_FechaIPR->setText("18/01/2024");
    // Leaving the box recomputes; 43 turns the background from yellow to red.
    salir(w.Ct_FechaIPR);
    EXPECT_EQ(w.Ct_E[19]->text(), "43");
    EXPECT_EQ(fondo(w.Ct_E[19]), familia::kRojo);
    // The real calving gives the interval, which replaces the expected one.
    w.Ct_E[9]->setText("15/12/2024");
    salir(w.Ct_E[9]);
    // 15/12/2024 is day 350, and 350 − 10 = 340; box 22 shows it too.
    EXPECT_EQ(w.Ct_E[17]->text(), "340");
    EXPECT_EQ(w.Ct_E[22]->text(), "340");
    // Empty and pregnant again: the expected calving follows the state.
    elegir(w.Cd_E[3], "Vacía");
    // Choosing Vacía clears the expected calving; choosing Preñada again brings back the same
    // date.
    EXPECT_EQ(w.Ct_E[8]->text(), "");
    elegir(w.Cd_E[3], "Preñada");
    EXPECT_EQ(w.Ct_E[8]->text(), "12/12/2024");
    // A candidate picked from the list.
    w.IconoBusDato[1]->alPulsar();
    EXPECT_FALSE(w.GridFechaIPR->isHidden());
    w.GridFechaIPR->setCurrentCell(1, 1);
    QTest::keyClick(w.GridFechaIPR, Qt::Key_Return);
    EXPECT_TRUE(w.GridFechaIPR->isHidden());
    EXPECT_EQ(w.Ct_FechaIPR->text(), "01/02/2024");
    EXPECT_EQ(w.Ct_E[19]->text(), "29");
    QTest::keyClicks(w.Ct_E[5], "2x");  // the box takes digits only
    EXPECT_EQ(w.Ct_E[5]->text(), "2");

    // Closing saves and unloads the window, and the link's calving number is left at "0".
    w.B_Cerrar->click();
    EXPECT_FALSE(ui::cargado<Cubriciones>());
    EXPECT_EQ(modulo().enlace.N_PartoActual, "0");
    // The saved row carries every edit above: 29 days to the picked IPR date, the real calving
    // 2024-12-15 with both intervals at 340, two services and one insemination.
    EXPECT_EQ(fila("SELECT IPR_CP, IEP, IEPc, FechaEspParto, FechaDG22dias, d40PostParto, FechaIPR, FechaRealParto,"
                   " DemoraPreñez, TotalServicios, TotalInsem, Estado, Anestro, N_TtoInd, Aborto, Num_Abortos, BVD"
                   " FROM T_Cubriciones WHERE Id_Cubricion = 2"),
              QStringList({"29", "340", "340", "2024-12-12", "2024-03-23", "2024-02-19", "2024-02-01", "2024-12-15", "",
                           "2", "1", t("Preñada"), "", "2", "1", "2", "0"}));
    // The save rewrote no service: 2024 still has its two rows.
    EXPECT_EQ(filas("SELECT 1 FROM T_Servicios WHERE Id_Vaca = 2500001 AND Año_Ref = 2024"), 2);
}

// Leaving the IPR candidate list: a pick (Enter, a double click), Esc or
// another window give the IPR box the focus back with its text selected, so
// that what is typed next replaces it; the focus the user moves to another
// control stays there.
TEST_F(ReproduccionPrueba, ListaDeFechasIPRDevuelveElFoco) {
    Cubriciones& w = abrirCiclo(2024, "1");
    w.activateWindow();
    // The focus checks need the window really active, so the test waits until it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTableWidget* lista = w.GridFechaIPR;
    QLineEdit* ipr = w.Ct_FechaIPR;
    // Where Tab goes from the IPR box.
    ipr->setFocus();
    // Where Tab lands from the IPR box is recorded here so the Tab case can expect the same
    // widget.
    QTest::keyClick(ipr, Qt::Key_Tab);
    QWidget* trasIPR = QApplication::focusWidget();
    ASSERT_NE(trasIPR, ipr);
    QWidget otra;

    struct Caso {
        const char* nombre;
        std::function<void()> salir;
        const char* fecha;
        QWidget* foco;
    };
    // Each case gives a way out of the list, the IPR text expected after it and the widget that
    // should hold the focus; only Enter and the double click change the date.
    const Caso casos[] = {
        {"Esc", [&] { QTest::keyClick(lista, Qt::Key_Escape); }, "19/01/2024", ipr},
        {"Intro", [&] {
             lista->setCurrentCell(2, 1);
             QTest::keyClick(lista, Qt::Key_Return);
         }, "10/03/2024", ipr},
        {"doble clic", [&] {
             // The point is the centre of row 1's date cell, taken from the view's own geometry.
             dobleClic(lista->viewport(), lista->visualRect(lista->model()->index(1, 1)).center());
         }, "01/02/2024", ipr},
        {"otra ventana", [&] {
             otra.show();
             otra.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
             // Deactivating the window hides the list by itself, before the window is active
             // again.
             EXPECT_TRUE(lista->isHidden());
             w.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
         }, "19/01/2024", ipr},
        {"clic en otra caja", [&] { QTest::mouseClick(w.Ct_E[2], Qt::LeftButton); }, "19/01/2024", w.Ct_E[2]},
        {"Tab", [&] { QTest::keyClick(lista, Qt::Key_Tab); }, "19/01/2024", trasIPR},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each round starts from the same text and focus, so no case depends on the one before.
        ipr->setText("19/01/2024");
        ipr->setFocus();
        QTest::mouseClick(w.IconoBusDato[1], Qt::LeftButton);
        ASSERT_TRUE(lista->isVisible());
        // Clicking the icon opens the list and gives it the focus, which is checked before it is
        // left.
        ASSERT_EQ(QApplication::focusWidget(), lista);
        caso.salir();
        EXPECT_TRUE(lista->isHidden());
        EXPECT_EQ(ipr->text(), QString::fromUtf8(caso.fecha));
        EXPECT_EQ(QApplication::focusWidget(), caso.foco);
        if (caso.foco == ipr) {
            // The whole text is selected, so whatever is typed next replaces it.
            EXPECT_EQ(ipr->selectedText(), ipr->text());
        }
    }
    // No way out of the list showed a message.
    EXPECT_TRUE(c.mensajes.vistos.empty());

    // A calving date the save refuses on the way to the list keeps the focus: no list, one message.
    w.Ct_E[1]->setText("31/02/2024");
    w.Ct_E[1]->setFocus();
    QTest::mouseClick(w.IconoBusDato[1], Qt::LeftButton);
    EXPECT_TRUE(lista->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), w.Ct_E[1]);
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    EXPECT_EQ(c.mensajes.ultimo().texto, t("La fecha no es correcta, dd/mm/aa"));
}

TEST_F(ReproduccionPrueba, CicloSinFechasNiServicios) {
    Cubriciones& w = abrirCiclo(2023, "0");
    // Cycle 2023 / 0 has no dates and no services, so the derived boxes are empty and the service
    // count is 0.
    for (int i : {1, 4, 6, 8, 17, 22, 28, 29, 11}) EXPECT_EQ(w.Ct_E[i]->text(), i == 28 ? "0" : "") << i;
    EXPECT_EQ(w.Ct_E[19]->text(), "No F.IPR");
    // The rows sort by date with the empty one first, so Inv.Nov, 05/02/2023, comes after
    // Prim.Nov, 05/01/2023, in row 2.
    EXPECT_EQ(lineaGrid(w.GridFechaIPR, 2, 2), QStringList({"Inv.Nov", "05/02/2023"}));
    EXPECT_EQ(w.GridServicios->rowCount(), 1);  // one empty line
    // A cycle of another cow's key: said, and closing asks nothing.
    ui::descargar<Cubriciones>();
    modulo().enlace.Id_VacaCubricion = 999;
    Cubriciones& otra = ui::formulario<Cubriciones>();
    // A cow key with no cycle gives one critical message with an empty title, and the window still
    // comes up.
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    EXPECT_EQ(c.mensajes.ultimo().texto, "Error en Cubriciones");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    EXPECT_EQ(c.mensajes.ultimo().titulo, "");
    // Closing it asks nothing and shows no further message.
    otra.B_Cerrar->click();
    EXPECT_FALSE(ui::cargado<Cubriciones>());
    EXPECT_EQ(c.mensajes.vistos.size(), 1u);
}

TEST_F(ReproduccionPrueba, ServiciosNumeradosYGuardados) {
    Cubriciones& w = abrirCiclo(2024, "1");
    // The service boxes stay disabled until Insert starts an entry.
    EXPECT_FALSE(w.Ct_S[0]->isEnabled());
    QTest::keyClick(w.GridServicios, Qt::Key_Insert);
    EXPECT_TRUE(w.Ct_S[0]->isEnabled());
    // One past the two stored services.
    EXPECT_EQ(w.Ct_S[0]->text(), "3");
    elegir(w.Cd_S0, "2 Insem");
    // 2 Insem proposes one past the last insemination, 1; a natural service then proposes 1, the
    // last number itself.
    EXPECT_EQ(w.Ct_S[3]->text(), "2");
    elegir(w.Cd_S0, "Cubrición");
    EXPECT_EQ(w.Ct_S[3]->text(), "1");
    elegir(w.Cd_S0, "2 Insem");
    w.Ct_S[1]->setText("20/03/2024");
    // The point becomes a comma and the second comma is dropped, so "12.5," ends as 12,5.
    QTest::keyClicks(w.Ct_S[6], "12.5,");
    EXPECT_EQ(w.Ct_S[6]->text(), "12,5");
    w.Ct_S[4]->setText("Toro IA");
    w.Id_Toro->setText("7");
    QTest::keyClicks(w.Ct_S[4], "2");  // a name edited keeps no bull key
    EXPECT_EQ(w.Id_Toro->text(), "");
    // Enter commits the service and saves it, which closes the entry.
    QTest::keyClick(w.Ct_S[5], Qt::Key_Return);
    EXPECT_FALSE(w.Ct_S[0]->isEnabled());
    EXPECT_EQ(fila("SELECT N_Servicio, Fecha_Servicio, Semental, Prog, TipoServicio, N_Inseminacion, Id_Semental FROM"
                   " T_Servicios WHERE Año_Ref = 2024 AND N_Servicio = 3"),
              QStringList({"3", "2024-03-20", "Toro IA2", "12,5", "2 Insem", "2", ""}));
    // Three services and two inseminations; 20/03/2024 plus 22 days is 11/04/2024.
    EXPECT_EQ(fila("SELECT TotalServicios, TotalInsem, FechaDG22dias FROM T_Cubriciones WHERE Id_Cubricion = 2"),
              QStringList({"3", "2", "2024-04-11"}));
    EXPECT_EQ(w.GridServicios->rowCount(), 3);

    // Editing service 2 into a natural service counts one insemination less; Esc leaves it.
    emit w.GridServicios->cellDoubleClicked(1, 0);
    EXPECT_EQ(w.Ct_S[0]->text(), "2");
    EXPECT_EQ(w.Cd_S0->currentText(), "1 Insem");
    EXPECT_EQ(w.GridServicios->item(1, 3)->background().color(), kColorEdicion);
    elegir(w.Cd_S0, "Cubrición");
    // An insemination counted 1 becoming a natural service proposes 0, as in the table's
    // "cubrición sobre una inseminación" case.
    EXPECT_EQ(w.Ct_S[3]->text(), "0");
    // Esc drops the edit: the row goes back to yellow and the stored type is unchanged.
    QTest::keyClick(w.Ct_S[3], Qt::Key_Escape);
    EXPECT_FALSE(w.Ct_S[0]->isEnabled());
    EXPECT_EQ(w.GridServicios->item(1, 3)->background().color(), familia::kAmarillo);
    EXPECT_EQ(valor("SELECT TipoServicio FROM T_Servicios WHERE Año_Ref = 2024 AND N_Servicio = 2"), "1 Insem");

    // A number already in use, or none, is refused and the entry stays.
    QTest::keyClick(w.GridServicios, Qt::Key_Insert);
    w.Ct_S[0]->setText("2");
    QTest::keyClick(w.Ct_S[0], Qt::Key_Return);
    EXPECT_EQ(c.mensajes.ultimo().texto, t("El ciclo ya tiene un servicio con el Nº 2."));
    // So is a number no service can have (it once went in as 0, or beyond an int).
    for (const QString& malo : {QString(), QStringLiteral("123456789012345678901234567890"),
                                "1" + QString(400, QLatin1Char('0'))}) {
        w.Ct_S[0]->setText(malo);
        QTest::keyClick(w.Ct_S[0], Qt::Key_Return);
        EXPECT_EQ(c.mensajes.ultimo().texto, t("Indique el Nº del servicio.")) << malo.size();
        EXPECT_TRUE(w.Ct_S[0]->isEnabled());
    }
    w.Ct_S[0]->setText("4");
    QTest::keyClick(w.Ct_S[0], Qt::Key_Return);
    // Number 4 is free, so the service is saved and 2024 now has four rows.
    EXPECT_EQ(filas("SELECT 1 FROM T_Servicios WHERE Año_Ref = 2024"), 4);

    // A fifth service is refused; nothing replaces the fourth.
    const auto vistos = c.mensajes.vistos.size();
    QTest::keyClick(w.GridServicios, Qt::Key_Insert);
    EXPECT_EQ(c.mensajes.vistos.size(), vistos + 1);
    EXPECT_FALSE(w.Ct_S[0]->isEnabled());
    EXPECT_EQ(filas("SELECT 1 FROM T_Servicios WHERE Año_Ref = 2024"), 4);

    // Deleting service 2 renumbers nothing; No keeps it.
    w.GridServicios->setCurrentCell(1, 0);
    c.mensajes.responder(ui::Respuesta::No);
    QTest::keyClick(w.GridServicios, Qt::Key_Delete);
    EXPECT_EQ(filas("SELECT 1 FROM T_Servicios WHERE Año_Ref = 2024"), 4);
    w.GridServicios->setCurrentCell(1, 0);
    c.mensajes.responder(ui::Respuesta::Si);
    QTest::keyClick(w.GridServicios, Qt::Key_Delete);
    EXPECT_EQ(c.mensajes.ultimo().texto, t("Eliminar Servicio Nº: 2"));
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Confirme Eliminar");
    // The remaining numbers are 1, 3 and 4, not renumbered, and the service total drops to 3.
    EXPECT_EQ(valor("SELECT group_concat(N_Servicio) FROM (SELECT N_Servicio FROM T_Servicios WHERE Año_Ref = 2024"
                    " ORDER BY 1)"),
              "1,3,4");
    EXPECT_EQ(w.Ct_E[28]->text(), "3");
    QTest::keyClick(w.GridServicios, Qt::Key_Insert);
    // The proposal is one past the highest number, 4, and not one past the count, which would be
    // 4.
    EXPECT_EQ(w.Ct_S[0]->text(), "5");
}

TEST_F(ReproduccionPrueba, GuardadoFallidoConservaLoEscrito) {
    Cubriciones& w = abrirCiclo(2024, "1");
    // The trigger aborts every update of T_Cubriciones with "bloqueado", so every save of the
    // cycle fails.
    Conexion().exec("CREATE TRIGGER bloqueo BEFORE UPDATE ON T_Cubriciones BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    w.Ct_Controles->setPlainText("Revisar");
    w.Ct_E[21]->setText("3");
    QTest::keyClick(w.GridServicios, Qt::Key_Insert);
    w.Ct_S[1]->setText("20/03/2024");
    // Committing a service saves the cycle, and the message carries the database's error text.
    QTest::keyClick(w.Ct_S[1], Qt::Key_Return);
    EXPECT_TRUE(c.mensajes.ultimo().texto.contains("bloqueado"));
    // Nothing was written, services included; the window keeps all it holds.
    EXPECT_EQ(filas("SELECT 1 FROM T_Servicios WHERE Año_Ref = 2024"), 2);
    EXPECT_EQ(w.GridServicios->rowCount(), 3);
    // The save fails, so Next stays on cycle 1, and the unsaved edits stay in the boxes.
    w.B_Siguiente->click();
    EXPECT_EQ(w.Ct_E[0]->text(), "1");
    EXPECT_EQ(w.Ct_Controles->toPlainText(), "Revisar");
    EXPECT_EQ(w.Ct_E[21]->text(), "3");
    // Closing asks; No keeps the window open, and so does the close box.
    c.mensajes.responder(ui::Respuesta::No);
    w.B_Cerrar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, t("No se han podido guardar los datos del ciclo.\n¿Desea cerrar sin guardarlos?"));
    EXPECT_TRUE(ui::cargado<Cubriciones>());
    c.mensajes.responder(ui::Respuesta::No);
    // The close box asks the same question; No keeps the window loaded.
    w.close();
    EXPECT_TRUE(ui::cargado<Cubriciones>());
    // Once the database takes it, the close box saves as the close button does.
    Conexion().exec("DROP TRIGGER bloqueo");
    // With the trigger gone, close() saves without a message and unloads the window.
    w.close();
    EXPECT_FALSE(ui::cargado<Cubriciones>());
    EXPECT_EQ(fila("SELECT Controles, Num_Abortos, TotalServicios FROM T_Cubriciones WHERE Id_Cubricion = 2"),
              QStringList({"Revisar", "3", "3"}));
    // The service the failed saves held back is written now, making three for 2024.
    EXPECT_EQ(filas("SELECT 1 FROM T_Servicios WHERE Año_Ref = 2024"), 3);
}

// A date that is none stops every way out of the cycle, the close box
// included, with no question: the cycle stays shown with its box to correct
// and nothing is written, services included.
TEST_F(ReproduccionPrueba, FechaMalEscritaNoDejaSalirDelCiclo) {
    Cubriciones& w = abrirCiclo(2024, "1");
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Setting this box makes a stray save visible, since Num_Abortos would become 3; the loop
    // checks it stays 2.
    w.Ct_E[21]->setText("3");
    w.Ct_E[2]->setText("31/02/2024");
    struct Salida { const char* nombre; std::function<void()> accion; };
    // Seven ways to leave the cycle, each expected to be stopped by the bad date.
    const Salida salidas[] = {
        {"B_Cerrar", [&w] { w.B_Cerrar->click(); }},
        {"cierre", [&w] { w.close(); }},
        {"B_Siguiente", [&w] { w.B_Siguiente->click(); }},
        {"B_Parto", [&w] { w.B_Parto->click(); }},
        {"página 2", [&w] { QTest::mouseClick(w.EtiqNav[2], Qt::LeftButton); }},
        {"fecha del parto", [&w] { salir(w.Ct_E[1]); }},
        {"servicio", [&w] {
             QTest::keyClick(w.GridServicios, Qt::Key_Insert);
             w.Ct_S[1]->setText("01/04/2024");
             QTest::keyClick(w.Ct_S[1], Qt::Key_Return);
         }},
    };
    // Each way out must add exactly one message, stay on cycle 1 and page 1, put the focus on the
    // bad box with all its text selected, and write nothing.
    for (const Salida& s : salidas) {
        SCOPED_TRACE(s.nombre);
        const auto vistos = c.mensajes.vistos.size();
        s.accion();
        ASSERT_EQ(c.mensajes.vistos.size(), vistos + 1);
        EXPECT_EQ(c.mensajes.ultimo().texto, t("La fecha no es correcta, dd/mm/aa"));
        EXPECT_TRUE(ui::cargado<Cubriciones>());
        EXPECT_EQ(w.Ct_E[0]->text(), "1");
        EXPECT_EQ(w.PaginaActual, 1);
        EXPECT_TRUE(w.FrmOpciones[1]->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), w.Ct_E[2]);
        EXPECT_EQ(w.Ct_E[2]->selectedText(), "31/02/2024");
        EXPECT_EQ(fila("SELECT FinicioP, Num_Abortos FROM T_Cubriciones WHERE Id_Cubricion = 2"),
                  QStringList({"", "2"}));
        EXPECT_EQ(filas("SELECT 1 FROM T_Servicios WHERE Año_Ref = 2024"), 2);
    }

    // A service whose own date is none is refused before it joins the cycle.
    w.Ct_E[2]->clear();
    QTest::keyClick(w.GridServicios, Qt::Key_Insert);
    w.Ct_S[1]->setText("30/02/2024");
    QTest::keyClick(w.Ct_S[1], Qt::Key_Return);
    EXPECT_EQ(c.mensajes.ultimo().texto, t("La fecha no es correcta, dd/mm/aa"));
    EXPECT_EQ(QApplication::focusWidget(), w.Ct_S[1]);
    EXPECT_TRUE(w.Ct_S[0]->isEnabled());
    EXPECT_EQ(w.servicios().size(), 3u);  // the one committed above, not this one
    w.Ct_S[1]->setText("02/04/2024");
    QTest::keyClick(w.Ct_S[1], Qt::Key_Return);
    // The corrected service commits and the save goes through: two stored services, the one from
    // the loop and this one make four, and Num_Abortos becomes 3.
    EXPECT_EQ(filas("SELECT 1 FROM T_Servicios WHERE Año_Ref = 2024"), 4);
    EXPECT_EQ(valor("SELECT Num_Abortos FROM T_Cubriciones WHERE Id_Cubricion = 2"), "3");
}

TEST_F(ReproduccionPrueba, NavegacionPorLosCiclos) {
    Cubriciones& w = abrirCiclo(2023, "0");
    // Leaving the calving date saves the cycle and shows it again.
    w.Ct_E[1]->setText("1/12/22");
    salir(w.Ct_E[1]);
    EXPECT_EQ(valor("SELECT Fecha_Parto FROM T_Cubriciones WHERE Id_Cubricion = 1"), "2022-12-01");
    EXPECT_EQ(w.Ct_E[1]->text(), "01/12/2022");
    // 01/12/2022 plus 40 days is 10/01/2023; plus 60 days, as in the list below, is 30/01/2023.
    EXPECT_EQ(w.Ct_E[4]->text(), "10/01/2023");
    EXPECT_EQ(lineaGrid(w.GridFechaIPR, 1, 2), QStringList({"Fecha Parto+60d", "30/01/2023"}));
    w.Ct_E[27]->setText("4");
    w.B_Anterior->click();  // no cycle -1: stays, saved
    EXPECT_EQ(w.Ct_E[0]->text(), "0");
    // The failed move still saved the count typed before it.
    EXPECT_EQ(valor("SELECT TotalControles FROM T_Cubriciones WHERE Id_Cubricion = 1"), "4");
    // Next moves to cycle 2024 / 1 and updates the link's year; the interval is the 42 days of the
    // first test.
    w.B_Siguiente->click();
    EXPECT_EQ(w.Ct_E[0]->text(), "1");
    EXPECT_EQ(modulo().enlace.AnioRefCubricion, 2024);
    EXPECT_EQ(w.Ct_E[19]->text(), "42");
    w.B_Siguiente->click();
    EXPECT_EQ(modulo().enlace.N_PartoActual, "2");
    // Five stored services are all shown, and all kept by a save.
    EXPECT_EQ(w.GridServicios->rowCount(), 5);
    EXPECT_EQ(w.Ct_E[28]->text(), "5");
    w.B_Siguiente->click();  // the last cycle: stays
    EXPECT_EQ(w.Ct_E[0]->text(), "2");
    // The save on the failed move keeps all five stored services, numbered 1 to 4 and 6.
    EXPECT_EQ(filas("SELECT 1 FROM T_Servicios WHERE Año_Ref = 2025"), 5);
    EXPECT_EQ(valor("SELECT TotalServicios FROM T_Cubriciones WHERE Id_Cubricion = 3"), "5");
    // No step along the way showed a message.
    EXPECT_TRUE(c.mensajes.vistos.empty());
}

TEST_F(ReproduccionPrueba, CausaPrincipalYPaginas) {
    Cubriciones& w = abrirCiclo(2024, "1");
    // The stored Num_Abortos, 2.
    EXPECT_EQ(w.Ct_E[21]->text(), "2");
    // The answer is queued before the click because the pop-up opens during the click.
    responderCausa(true);
    clicDerecho(w.Ch_E[6]);
    EXPECT_EQ(w.CausaPrincipal, 6);
    // Cause 6 is named with the abortion count, in the box and in the label, and its check box is
    // marked red and bold.
    EXPECT_EQ(w.Ct_E[23]->text(), "Aborto 2");
    EXPECT_EQ(w.ET_Estandar27->text(), "Aborto 2");
    EXPECT_TRUE(w.Ch_E[6]->isChecked());
    EXPECT_EQ(letra(w.Ch_E[6]), familia::kRojo);
    EXPECT_TRUE(w.Ch_E[6]->font().bold());
    // A pop-up left without choosing changes nothing.
    responderCausa(false);
    clicDerecho(w.Ch_E[9]);
    EXPECT_EQ(w.CausaPrincipal, 6);
    EXPECT_FALSE(w.Ch_E[9]->isChecked());
    responderCausa(true);
    // A new cause moves the mark: cause 14 is named Metritis and the old box goes back to black
    // and not bold.
    clicDerecho(w.Ch_E[14]);
    EXPECT_EQ(w.Ct_E[23]->text(), "Metritis");
    EXPECT_EQ(letra(w.Ch_E[6]), QColor(0, 0, 0));
    EXPECT_FALSE(w.Ch_E[6]->font().bold());

    // The cause page saves the cycle and floats over page 1, which it disables.
    QTest::mouseClick(w.EtiqNav[2], Qt::LeftButton);
    EXPECT_EQ(w.PaginaActual, 2);
    EXPECT_FALSE(w.FrmOpciones[2]->isHidden());
    EXPECT_FALSE(w.FrmOpciones[1]->isEnabled());
    EXPECT_EQ(w.FrmOpciones[2]->pos(), Principal::kPuntoColocar);
    // Switching page saved the cycle: cause 14 with its name and description, and the Metritis
    // flag set.
    EXPECT_EQ(fila("SELECT CausaPrincipal, NombreCausaPpal, DescCausaPpal, Metritis FROM T_Cubriciones"
                   " WHERE Id_Cubricion = 2"),
              QStringList({"14", "Metritis", "Metritis", "1"}));
    EXPECT_EQ(letra(w.Ch_E[14]), familia::kRojo);  // shown again from the row
    // Dropped on the main window, it comes back.
    w.FrmOpciones[2]->hide();
    reproduccion::registrarComandos();
    comandos::ejecutar(comandos::kColocarCubriciones);
    EXPECT_FALSE(w.FrmOpciones[2]->isHidden());
    // The first navigation icon goes back to page 1, hiding the cause page and enabling page 1
    // again.
    QTest::mouseClick(w.IconoNav[1], Qt::LeftButton);
    EXPECT_TRUE(w.FrmOpciones[2]->isHidden());
    EXPECT_TRUE(w.FrmOpciones[1]->isEnabled());

    // Without a principal cause, nothing is named.
    w.CausaPrincipal = 0;
    w.B_Cerrar->click();
    EXPECT_EQ(fila("SELECT CausaPrincipal, NombreCausaPpal FROM T_Cubriciones WHERE Id_Cubricion = 2"),
              QStringList({"0", ""}));
}

TEST_F(ReproduccionPrueba, CaminoAlPartoYControles) {
    Cubriciones& w = abrirCiclo(2024, "1");
    std::vector<QString> mostradas;
    // The modal executor is replaced by a recorder of window titles and, for AnadirParto, of its
    // first box; it returns 0 without showing anything.
    ui::usarEjecutorModal([&](QWidget& v) {
        mostradas.push_back(v.windowTitle());
        if (auto* d = dynamic_cast<AnadirParto*>(&v)) mostradas.push_back(d->CT_Estandar[0]->text());
        return 0;
    });
    // Ctrl+E, whatever else is held, opens the cow's herd-control note.
    QTest::keyClick(w.Ct_E[2], Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0], t(" Observaciones para los controles de rebaño"));
    // A calving on 1 December belongs to the next reference year.
    w.Ct_E[9]->setText("01/12/2024");
    // The calving dialog's first box carries 2025; the window then unloads after saving the real
    // calving date and leaves cow, date and bull for the calving window in the link.
    w.B_Parto->click();
    // The default executor is restored at once, so the recorder does not outlive this test if an
    // assertion fails.
    ui::usarEjecutorModal({});
    EXPECT_FALSE(ui::cargado<Cubriciones>());
    EXPECT_EQ(mostradas, (std::vector<QString>{t(" Observaciones para los controles de rebaño"), "Ir a Partos", "2025"}));
    const EnlaceFormularios& e = modulo().enlace;
    EXPECT_EQ(e.AnioRefParto, 2025);
    EXPECT_EQ(e.Id_VacaParto, 2500001);
    EXPECT_EQ(e.FechaPartoPropuesta, "01/12/2024");
    // The bull of the last service, number 2 on 01/03/2024.
    EXPECT_EQ(e.SementalPropuesto, "Toro IA");
    EXPECT_EQ(valor("SELECT FechaRealParto FROM T_Cubriciones WHERE Id_Cubricion = 2"), "2024-12-01");
}

TEST_F(ReproduccionPrueba, ComandosDeLasVentanas) {
    reproduccion::registrarComandos();
    std::vector<QString> mostradas;
    ui::usarEjecutorModal([&](QWidget& w) {
        mostradas.push_back(w.windowTitle());
        return 0;
    });
    EnlaceFormularios& e = modulo().enlace;
    // Both windows' keys point to the 2024 cycle, calving 1, before the commands run.
    e.Id_VacaCubricion = e.Id_VacaParto = 2500001;
    e.AnioRefCubricion = e.AnioRefParto = 2024;
    e.N_PartoActual = "1";
    // ejecutar returns true for each registered command, and each window opens through the modal
    // executor, as the recorded titles show.
    EXPECT_TRUE(comandos::ejecutar(comandos::kCubriciones));
    EXPECT_TRUE(comandos::ejecutar(comandos::kPartos));
    ui::usarEjecutorModal({});
    EXPECT_EQ(mostradas, (std::vector<QString>{t(" Cubrición"), t(" Partos")}));
    // Reading the form after the commands gives the 2024 cycle's calving date.
    EXPECT_EQ(ui::formulario<Cubriciones>().Ct_E[1]->text(), "10/01/2024");
}
