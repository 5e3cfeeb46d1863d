#include "VacasPrueba.h"
#include "records/cows/CamposVaca.h"
#include "records/cows/ComandosVacas.h"
#include "records/cows/VacaActual.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/familias/CambioPestana.h"
#include "shell/familias/Ficha.h"
#include "shell/familias/IconoBusDato.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

TEST_F(VacasPrueba, AbreSinVacaDesdeElMenu) {
    Vacas& w = abrir();
    EXPECT_EQ(w.windowTitle(), " Vacas");
    EXPECT_EQ(w.TabGeneral->count(), 9);
    EXPECT_EQ(w.TabGeneral->tabText(6), " Patología ");
    EXPECT_EQ(w.PestanaActual(), Vacas::PestanaGeneral);
    EXPECT_EQ(botones(w), kSinRegistro);
    EXPECT_EQ(w.VacaCargada(), 0);
    EXPECT_FALSE(w.ficha->B_Modificar()->isVisibleTo(&w));
    EXPECT_TRUE(w.IconoBusDato[0]->isEnabled());
    EXPECT_TRUE(w.IconoBusDato[1]->isEnabled());
    EXPECT_EQ(w.Et_Teto[1]->text(), "Anterior Izq.");
    EXPECT_EQ(w.Et_Teto[4]->text(), "Posterior Der.");
    for (int i = 2; i <= 9; ++i) EXPECT_FALSE(w.FrameGeneral[i]->isVisible()) << i;
}

TEST_F(VacasPrueba, CargaLaVacaConSusCuartosYSuGanadero) {
    Vacas& w = abrirVaca(2500001);
    EXPECT_EQ(botones(w), kMostrado);
    EXPECT_EQ(w.ficha->ModoEdicion, 6);
    EXPECT_EQ(w.VacaCargada(), 2500001);
    EXPECT_EQ(w.CT_Estandar[kCodigo]->text(), "2500001");
    EXPECT_EQ(w.texto(kNombre), "Estrella");
    EXPECT_EQ(w.texto(kNombreC), "Estrella-C");
    EXPECT_EQ(w.texto(kCrotal), "ES0123456");
    EXPECT_EQ(w.texto(kCrotalAnt), "A123");
    EXPECT_EQ(w.texto(kFechaNac), "20/04/2015");
    EXPECT_EQ(w.texto(kFechaCompra), "10/01/2016");
    EXPECT_EQ(w.texto(16), "-1,5");
    EXPECT_EQ(w.texto(kPatologia), "Cojera leve");
    EXPECT_EQ(w.texto(kCuartosPerdidos), "1");
    EXPECT_EQ(w.texto(kAnioRef), "");  // in the herd: no latest reference year
    // Stored list texts are chosen whatever their case; a text that is no item leaves no choice.
    EXPECT_EQ(w.CD_Raza->currentText(), "A.Montaña");
    EXPECT_EQ(w.CD_Cularidad->currentText(), "G-Culón");
    EXPECT_EQ(w.CD_RazaCruce->currentIndex(), -1);
    EXPECT_EQ(w.CD_Desecho->currentIndex(), -1);
    // Farm header and the farm's vaccination dates, in line order, empty cells left out.
    EXPECT_EQ(w.Et_Ganadero[0]->text(), "25");
    EXPECT_EQ(w.Et_Ganadero[1]->text(), "Casa Pedro");
    EXPECT_EQ(w.Et_Ganadero[2]->text(), "Pola de Siero");
    EXPECT_EQ(w.FechasGranja.ibr, (QStringList{"01/04/2023", "01/10/2023"}));
    EXPECT_EQ(w.FechasGranja.bvd, (QStringList{"02/04/2023", "06/01/2024"}));
    EXPECT_EQ(w.FechasGranja.neospora, (QStringList{"pendiente"}));
    // Quarters: a row marked 1 shows the cross; 0, Null or no row show none.
    EXPECT_EQ(w.texto(kFechaCuarto + 4), "01/02/2022");
    EXPECT_EQ(w.texto(kNotaCuarto + 4), "Pérdida total");
    EXPECT_EQ(w.texto(kNotaCuarto + 2), "Leve");
    EXPECT_EQ(w.texto(kNotaCuarto + 3), "");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(w.marcado(i), i == 4) << i;

    // The culled cow: her latest reference year; her own culling data.
    w.CargarVaca(2500002);
    EXPECT_EQ(w.texto(kAnioRef), "2022");
    EXPECT_EQ(w.texto(kFechaBaja), "30/06/2023");
    EXPECT_EQ(w.texto(kFechaDesecho), "30/06/2023");
    // Every tab is in sight, and each date box shows its date whole.
    QApplication::processEvents();
    for (int i = 0; i < w.TabGeneral->count(); ++i)
        EXPECT_LE(w.TabGeneral->tabRect(i).right(), w.TabGeneral->width()) << w.TabGeneral->tabText(i).toStdString();
    for (int i : {kFechaNac, kFechaCompra, kFechaBaja, kFechaDesecho})
        EXPECT_GT(w.CT_Estandar[i]->minimumWidth(), w.CT_Estandar[i]->fontMetrics().horizontalAdvance("30/06/2023")) << i;
    EXPECT_EQ(w.CD_Desecho->currentText(), "Vieja");
    EXPECT_EQ(w.texto(kOtraCausa), "por edad");
    EXPECT_EQ(w.texto(kObsDesecho), "Vendida");
    // The previous cow's fields are emptied.
    EXPECT_EQ(w.texto(kCrotalAnt), "");
    EXPECT_EQ(w.texto(kNotaCuarto + 4), "");
    EXPECT_EQ(w.CD_Cularidad->currentIndex(), -1);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(w.marcado(i));

    // A farmer without nickname is shown by name and surnames; without an address, no locality.
    w.CargarVaca(300001);
    EXPECT_EQ(w.Et_Ganadero[1]->text(), "Ana ");
    EXPECT_EQ(w.Et_Ganadero[2]->text(), "");
    EXPECT_TRUE(w.FechasGranja.ibr.isEmpty());
    EXPECT_TRUE(c.mensajes.vistos.empty());
}

TEST_F(VacasPrueba, CodigoQueNoExiste) {
    Vacas& w = abrir();
    teclearCodigo(w, "123");
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    EXPECT_EQ(c.mensajes.ultimo().texto, "No Encuentro el Codigo: 123");
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
    EXPECT_EQ(w.CT_Estandar[kCodigo]->text(), "");
    EXPECT_EQ(botones(w), kSinRegistro);

    // With a cow shown, her code comes back and nothing else changes.
    teclearCodigo(w, "2500001");
    EXPECT_EQ(w.texto(kNombre), "Estrella");
    teclearCodigo(w, "999");
    EXPECT_EQ(c.mensajes.ultimo().texto, "No Encuentro el Codigo: 999");
    EXPECT_EQ(w.CT_Estandar[kCodigo]->text(), "2500001");
    EXPECT_EQ(w.texto(kNombre), "Estrella");
    EXPECT_EQ(w.VacaCargada(), 2500001);
    EXPECT_EQ(botones(w), kMostrado);
}

TEST_F(VacasPrueba, UnaCargaFallidaNoDejaFicha) {
    Vacas& w = abrirVaca(2500001);
    w.ficha->pulsarModificar();
    Conexion().exec("ALTER TABLE T_Mamitis RENAME TO T_MamitisFuera");
    w.CargarVaca(2500002);
    ASSERT_EQ(c.mensajes.vistos.size(), 1u);
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Atención...");
    EXPECT_EQ(w.CT_Estandar[kCodigo]->text(), "");
    EXPECT_EQ(w.texto(kNombre), "");
    EXPECT_EQ(w.texto(kNombreC), "");
    EXPECT_FALSE(w.marcado(4));
    EXPECT_EQ(w.VacaCargada(), 0);
    EXPECT_EQ(botones(w), kSinRegistro);  // nothing to save
}

TEST_F(VacasPrueba, PestanasSoloParaLaVacaMostrada) {
    Vacas& w = abrir();
    // No cow, or a number typed but no cow loaded: the tab strip stays on General.
    pulsarPestana(w, Vacas::PestanaPartos);
    EXPECT_EQ(w.PestanaActual(), Vacas::PestanaGeneral);
    w.CT_Estandar[kCodigo]->setText("2500001");
    pulsarPestana(w, Vacas::PestanaPartos);
    EXPECT_EQ(w.PestanaActual(), Vacas::PestanaGeneral);

    w.CargarVaca(2500001);
    modulo().enlace.FechaPartoPropuesta = "01/03/2024";
    modulo().enlace.SementalPropuesto = "Rubio";
    pulsarPestana(w, Vacas::PestanaPartos);
    EXPECT_EQ(w.PestanaActual(), Vacas::PestanaPartos);
    EXPECT_TRUE(w.FrameGeneral[Vacas::PestanaPartos]->isVisible());
    EXPECT_FALSE(w.FrameGeneral[Vacas::PestanaGeneral]->isVisible());
    // Add, delete and close stand on General only; save and cancel on every tab.
    EXPECT_FALSE(w.B_Anadir->isVisible());
    EXPECT_FALSE(w.B_Borrar->isVisible());
    EXPECT_FALSE(w.B_Cerrar->isVisible());
    EXPECT_TRUE(w.B_Guardar->isVisible());
    EXPECT_EQ(modulo().enlace.FechaPartoPropuesta, "01/03/2024");  // the calvings tab keeps the proposal
    pulsarPestana(w, Vacas::PestanaCubriciones);
    EXPECT_EQ(modulo().enlace.FechaPartoPropuesta, "");  // the cycles tab drops it
    EXPECT_EQ(modulo().enlace.SementalPropuesto, "");

    // A cow loaded on another tab keeps that tab.
    w.CargarVaca(2500002);
    EXPECT_EQ(w.PestanaActual(), Vacas::PestanaCubriciones);
    pulsarPestana(w, Vacas::PestanaGeneral);
    EXPECT_TRUE(w.B_Anadir->isVisible());
    EXPECT_EQ(botones(w), kMostrado);

    // Another code typed over the cow shown: refused until that cow is loaded.
    w.CT_Estandar[kCodigo]->setText("300001");
    pulsarPestana(w, Vacas::PestanaMamitis);
    EXPECT_EQ(w.PestanaActual(), Vacas::PestanaGeneral);
    w.CT_Estandar[kCodigo]->setText("2500002");
    pulsarPestana(w, Vacas::PestanaMamitis);
    EXPECT_EQ(w.PestanaActual(), Vacas::PestanaMamitis);
}

TEST_F(VacasPrueba, EstadosDeLosBotones) {
    Vacas& w = abrir();
    struct Paso { const char* que; std::function<void()> hacer; EstadoBotones estado; int modo; };
    const Paso pasos[] = {
        {"abierta", [] {}, kSinRegistro, 0},
        {"modificar sin vaca no hace nada", [&] { w.ficha->pulsarModificar(); }, kSinRegistro, 0},
        {"vaca cargada", [&] { w.CargarVaca(2500001); }, kMostrado, 6},
        {"fases 3 y 4 no cambian nada", [&] { w.ficha->EstadoFicha(3); w.ficha->EstadoFicha(4); }, kMostrado, 6},
        {"modificando", [&] { w.ficha->pulsarModificar(); }, kEditando, 2},
        {"cancelar recarga la vaca", [&] { w.B_Cancelar->click(); }, kMostrado, 6},
    };
    for (const Paso& p : pasos) {
        p.hacer();
        EXPECT_EQ(botones(w), p.estado) << p.que;
        EXPECT_EQ(w.ficha->ModoEdicion, p.modo) << p.que;
    }
}

TEST_F(VacasPrueba, CancelarDevuelveLoGuardado) {
    Vacas& w = abrirVaca(2500001);
    w.ficha->pulsarModificar();
    w.ponerTexto(kNombre, "Otra");
    w.ponerTexto(kNotaCuarto + 1, "Nota");
    w.marcar(4, false);
    w.CD_Raza->setCurrentIndex(-1);
    w.B_Cancelar->click();
    EXPECT_EQ(w.texto(kNombre), "Estrella");
    EXPECT_EQ(w.texto(kNotaCuarto + 1), "");
    EXPECT_TRUE(w.marcado(4));
    EXPECT_EQ(w.CD_Raza->currentText(), "A.Montaña");
}

TEST_F(VacasPrueba, AbiertaDesdeOtraVentana) {
    modulo().enlace.OrigenVacas = 1;
    Vacas& w = ui::formulario<Vacas>();
    EXPECT_FALSE(w.IconoBusDato[0]->isEnabled());
    EXPECT_FALSE(w.IconoBusDato[1]->isEnabled());
    EXPECT_TRUE(w.IconoBusDato[2]->isEnabled());
    // Cancel with no cow loaded closes it.
    w.ficha->EstadoFicha(2);
    w.B_Cancelar->click();
    EXPECT_FALSE(ui::cargado<Vacas>());
}

TEST_F(VacasPrueba, VacaActualLeeLaVentana) {
    EXPECT_FALSE(VacaActual());
    Vacas& w = abrirVaca(2500002);
    const auto v = VacaActual();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->codigo, "2500002");
    EXPECT_EQ(v->anioRefBaja, "2022");
    EXPECT_EQ(v->nombreC, "Luna");
    EXPECT_EQ(v->crotal, "ES0999999");
    EXPECT_EQ(v->fechaCompra, "");
    EXPECT_EQ(v->fechaBaja, "30/06/2023");
    EXPECT_EQ(v->fechaDesecho, "30/06/2023");
    EXPECT_EQ(v->ganadero, "25");
    EXPECT_EQ(v->nombreGanadero, "Casa Pedro");
    EXPECT_EQ(v->localidad, "Pola de Siero");
    // Read as the boxes hold it now.
    w.ponerTexto(kCrotal, "X1");
    EXPECT_EQ(VacaActual()->crotal, "X1");
}

TEST_F(VacasPrueba, MenuYBotonAbrenLaVentana) {
    comandos::olvidarTodos();
    vacas::registrarComandos();
    QStringList abiertas;
    ui::usarEjecutorModal([&](QWidget& w) {
        abiertas << w.windowTitle() + QString::number(modulo().enlace.OrigenVacas);
        return 0;
    });
    Principal& p = ui::formulario<Principal>();
    modulo().enlace.OrigenVacas = 1;
    p.menu("Mnu_Vacas")->trigger();
    modulo().enlace.OrigenVacas = 1;
    p.boton(7)->trigger();
    ui::usarEjecutorModal({});
    comandos::olvidarTodos();
    EXPECT_EQ(abiertas, (QStringList{" Vacas2", " Vacas2"}));
    EXPECT_EQ(p.menu("Mnu_Vacas")->shortcut(), QKeySequence(Qt::Key_F7));
}

// Going through the tabs leaves the window the size it opened with: a
// frame is hidden before the next is shown, so no moment holds two.
TEST_F(VacasPrueba, LasPestanasNoAgrandanLaVentana) {
    Vacas& w = abrirVaca(2500001);
    QApplication::processEvents();
    const QSize inicial = w.size();
    for (int pestana = Vacas::PestanaGeneral; pestana <= Vacas::PestanaNeospora; ++pestana) {
        pulsarPestana(w, pestana);
        QApplication::processEvents();
        ASSERT_EQ(w.PestanaActual(), pestana);
        EXPECT_EQ(w.size(), inicial) << pestana;
    }
}
