// The road a user takes every day, across the windows of several areas:
// from the main menu to a cow, her new calving with its calf sent to
// fattening, the calf's fattening sheet, a new breeding cycle with its
// services, and the farmer's fattening tab where the calf arrives. Every
// window is opened the way the program opens it (menu, buttons, command
// table), so a hand-over value nobody reads, a list nobody refills or a
// command nobody registered shows here.
#include "CarpetaPrueba.h"
#include "ImpresionQt.h"
#include "Plantillas.h"
#include "RespuestaSelector.h"

#include "Clock.h"
#include "programa/ComandosPrograma.h"
#include "records/breeding/CamposTernero.h"
#include "records/breeding/Cubriciones.h"
#include "records/breeding/Partos.h"
#include "records/cows/AnadirCiclo.h"
#include "records/cows/CamposVaca.h"
#include "records/cows/ListasVaca.h"
#include "records/cows/Vacas.h"
#include "records/farms/Cebo.h"
#include "records/farms/Ganaderos.h"
#include "records/farms/PestanaCebo.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"
#include "shell/familias/IconoBusDato.h"
#include "shell/selector/Selector.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <deque>
#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Answers the modal windows in the order the road shows them: each window
// is shown and handed to the next step, which drives it and returns, as a
// modal window's own event loop would.
class Pantallas {
public:
    Pantallas() {
        ui::usarEjecutorModal([this](QWidget& w) {
            vistas << w.windowTitle();
            w.show();
            if (pasos_.empty()) {
                ADD_FAILURE() << "window not expected: " << w.windowTitle().toStdString();
                return 0;
            }
            auto paso = std::move(pasos_.front());
            pasos_.pop_front();
            paso(w);
            return 0;
        });
    }
    ~Pantallas() { ui::usarEjecutorModal({}); }

    template <class T>
    void luego(std::function<void(T&)> f) {
        pasos_.push_back([f = std::move(f)](QWidget& w) {
            T* v = dynamic_cast<T*>(&w);
            if (!v) {
                ADD_FAILURE() << "another window shown: " << w.windowTitle().toStdString();
                return;
            }
            f(*v);
        });
    }
    // The record selector picks the row whose column `columna` shows `valor`.
    void elegir(int columna, const QString& valor) {
        luego<Selector>([columna, valor](Selector& s) { RespuestaSelector::responder(s, columna, valor); });
    }
    bool terminado() const { return pasos_.empty(); }

    QStringList vistas;

private:
    std::deque<std::function<void(QWidget&)>> pasos_;
};

QStringList lineas(const QTableWidget* g, int desde = 1) {
    QStringList l;
    for (int f = 0; f < g->rowCount(); ++f) {
        QStringList celdas;
        for (int c = desde; c < g->columnCount(); ++c) celdas << (g->item(f, c) ? g->item(f, c)->text() : QString());
        l << celdas.join(QLatin1Char('|'));
    }
    return l;
}

void pulsarPestana(QTabBar* tabs, int pestana) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(pestana - 1).center());
}

void elegir(QComboBox* lista, const char* texto) {
    lista->setCurrentIndex(lista->findText(t(texto)));
    emit lista->activated(lista->currentIndex());
}

// Farm 25 (Casa Pedro) with the cow Estrella (2500001): a first calving and
// its cycle in 2023, a bull of the farm, and a batch the farm already has.
class CaminoDiario : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
        c.abrirConexion().execScript(t(R"(
INSERT INTO T_Direcciones (Id_Direccion, Id_GV, Localidad) VALUES (4, 25, 'Pola de Siero');
INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, Apellidos, Apodo, Id_Direccion) VALUES (25, 'Pedro', 'Gómez', 'Casa Pedro', 4);
INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre, NombreC, Crotal, FechaCompra) VALUES
  (2500001, 25, 'Estrella', 'Estrella-C', 'ES0123456', '2016-01-10');
INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto, Fecha_Parto) VALUES (1, 2500001, 2023, 1, '2023-02-01');
INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto, Fecha_Parto, Sexo) VALUES (1, 2500001, 2023, 1, '2023-02-01', 'Hembra');
INSERT INTO T_Sementales (Id_Semental, Nombre, NombreC, Id_Ganadero) VALUES (3, 'Rubio', 'Rubio-N', 25);
INSERT INTO T_Cebo (Id_Cebo, Id_Ganadero, AñoRef, Origen, Saneamiento) VALUES (1, 25, 2023, 'Comprado', 'AS-1');
)"));
        comandos::olvidarTodos();
        programa::registrarComandos();
    }
    void TearDown() override {
        ui::usarEjecutorModal({});
        ui::descargarTodos();
        comandos::olvidarTodos();
        Clock::release();
    }

    static QString valor(const char* sql) { return Conexion().scalar(t(sql)).toText(); }
    static QStringList fila(const char* sql) {
        QStringList l;
        if (const auto r = Conexion().queryRow(t(sql)))
            for (int i = 0; i < r->columnCount(); ++i) l << r->text(i);
        return l;
    }

    CarpetaPrueba c;
};

TEST_F(CaminoDiario, PartoConTerneroACeboYCicloConServicios) {
    Principal& p = ui::formulario<Principal>();
    Pantallas pantallas;
    pantallas.luego<Vacas>([&](Vacas& w) {
        // The cow through the record selector.
        pantallas.elegir(4, QStringLiteral("2500001"));
        w.IconoBusDato[0]->alPulsar();
        EXPECT_EQ(w.CT_Estandar[kCodigo]->text(), "2500001");
        EXPECT_EQ(w.Et_Ganadero[1]->text(), "Casa Pedro");
        EXPECT_EQ(w.VacaCargada(), 2500001);

        // A calving of 2024 with the calf sent to fattening.
        pulsarPestana(w.TabGeneral, Vacas::PestanaPartos);
        ASSERT_EQ(w.PestanaActual(), Vacas::PestanaPartos);
        EXPECT_EQ(lineas(w.listaPartos->Grid), QStringList{"1|01/02/2023|2023|No"});
        pantallas.luego<AnadirParto>([](AnadirParto& d) {
            d.CT_Estandar[0]->setText("2024");
            d.CT_Estandar[1]->setText("2");
            d.B_Aceptar->click();
        });
        pantallas.luego<Partos>([&](Partos& v) {
            EXPECT_EQ(v.Ct_G[0]->text(), "2");
            EXPECT_EQ(v.Ct_G[1]->text(), "2024");
            EXPECT_EQ(v.Ct_Cab[2]->text(), "ES0123456");
            EXPECT_EQ(v.Id_Ganadero->text(), "25");
            v.Ct_G[2]->setText("15/03/2024");
            elegir(v.Cd_T1[kSexo[0]], "Macho");
            elegir(v.Cd_T1[kDestino[0]], "Cebo");
            // The farm's next batch, linked both ways.
            EXPECT_EQ(fila("SELECT b.Id_Cebo, b.Origen, p.Id_Cebo FROM T_Cebo b"
                           " JOIN T_Partos p ON p.Id_Parto = b.Id_Parto WHERE b.Id_Ganadero = 25 AND p.N_Parto = 2"),
                      (QStringList{"2", "Propio", "2"}));
            EXPECT_FALSE(v.B_FichaCebo[0]->isHidden());

            pantallas.luego<Cebo>([&](Cebo& f) {
                const EnlaceFormularios& e = modulo().enlace;
                EXPECT_EQ(e.OrigenCebo, 21);
                EXPECT_EQ(e.Id_GanaderoCebo, 25);
                EXPECT_EQ(f.Id_CeboFicha, 2);
                EXPECT_EQ(f.CD_Origen->currentText(), "Propio");
                EXPECT_EQ(f.CD_Sexo->currentText(), "Macho");
                EXPECT_EQ(f.CT_Estandar[1]->text(), "15/03/2024");
                QTest::keyClicks(f.CT_Estandar[9], "250,5");
                f.B_Guardar->click();
                f.B_CerrarGeneral->click();
            });
            v.B_FichaCebo[0]->click();
            // The calving was saved before the sheet opened; the sheet's save stands.
            EXPECT_EQ(valor("SELECT Fecha_Parto FROM T_Partos WHERE N_Parto = 2"), "2024-03-15");
            EXPECT_EQ(fila("SELECT KgCanal = 250.5, Origen, Sexo, FechaNac, Id_Vaca, N_Parto FROM T_Cebo"
                           " WHERE Id_Ganadero = 25 AND Id_Cebo = 2"),
                      (QStringList{"1", "Propio", "Macho", "2024-03-15", "2500001", "2"}));
            EXPECT_EQ(fila("SELECT Id_Cebo, DESTINOTERNERO FROM T_Partos WHERE N_Parto = 2"), (QStringList{"2", "Cebo"}));
            EXPECT_EQ(v.Ct_G[0]->text(), "2");  // the calving shown again
            v.B_Aceptar->click();
        });
        w.listaPartos->B_Anadir->click();
        EXPECT_FALSE(ui::cargado<Partos>());
        EXPECT_EQ(lineas(w.listaPartos->Grid), (QStringList{"2|15/03/2024|2024|No", "1|01/02/2023|2023|No"}));

        // The cycle that calving opens, with two services.
        pulsarPestana(w.TabGeneral, Vacas::PestanaCubriciones);
        pantallas.luego<AnadirCubricion>([](AnadirCubricion& d) {
            d.CT_Estandar[0]->setText("2024");
            d.CT_Estandar[1]->setText("2");
            d.B_Aceptar->click();
        });
        pantallas.luego<Cubriciones>([&](Cubriciones& v) {
            EXPECT_EQ(v.Ct_E[0]->text(), "2");
            EXPECT_EQ(v.Et_Vaca[1]->text(), "ES0123456");
            v.Ct_E[1]->setText("15/03/2024");
            for (const auto& [tipo, fecha] : {std::pair{"Cubrición", "10/05/2024"}, std::pair{"1 Insem", "01/06/2024"}}) {
                QTest::keyClick(v.GridServicios, Qt::Key_Insert);
                elegir(v.Cd_S0, tipo);
                v.Ct_S[1]->setText(t(fecha));
                QTest::keyClick(v.Ct_S[5], Qt::Key_Return);
            }
            EXPECT_EQ(lineas(v.GridServicios, 0).size(), 2);
            // Back to the earlier cycle and on again: each is saved and shown.
            v.B_Anterior->click();
            EXPECT_EQ(v.Ct_E[0]->text(), "1");
            v.B_Siguiente->click();
            EXPECT_EQ(v.Ct_E[0]->text(), "2");
            EXPECT_EQ(v.Ct_E[28]->text(), "2");
            v.B_Cerrar->click();
        });
        w.listaCubriciones->B_Anadir->click();
        EXPECT_FALSE(ui::cargado<Cubriciones>());
        EXPECT_EQ(lineas(w.listaCubriciones->Grid), (QStringList{"2024|2|No", "2023|1|No"}));
        w.B_Cerrar->click();
    });
    p.menu("Mnu_Vacas")->trigger();
    EXPECT_TRUE(pantallas.terminado());
    EXPECT_EQ(pantallas.vistas, (QStringList{t(" Vacas"), t(" Selector de Vacas"), t(" Añadir Parto"), t(" Partos"),
                                            t(" Cebo"), t(" Añadir Cubrición"), t(" Cubrición")}));
    EXPECT_FALSE(ui::cargado<Vacas>());
    EXPECT_TRUE(c.mensajes.vistos.empty()) << c.mensajes.ultimo().texto.toStdString();

    EXPECT_EQ(fila("SELECT Fecha_Parto, TotalServicios, TotalInsem FROM T_Cubriciones WHERE Año_Ref = 2024 AND N_Parto = 2"),
              (QStringList{"2024-03-15", "2", "1"}));
    EXPECT_EQ(valor("SELECT group_concat(N_Servicio || ' ' || TipoServicio || ' ' || Fecha_Servicio, ', ') FROM"
                    " (SELECT * FROM T_Servicios WHERE Año_Ref = 2024 AND N_Parto = 2 ORDER BY N_Servicio)"),
              t("1 Cubrición 2024-05-10, 2 1 Insem 2024-06-01"));

    // The farmer's fattening tab lists the calf under its mother, and opens its sheet.
    p.menu("Mnu_Ganaderos")->trigger();
    ASSERT_TRUE(ui::cargado<Ganaderos>());
    Ganaderos& g = ui::formulario<Ganaderos>();
    g.CT_Estandar[0]->setText("25");
    QTest::keyClick(g.CT_Estandar[0], Qt::Key_Return);
    pulsarPestana(g.TabGanaderos, 2);
    auto& cebo = *static_cast<PestanaCebo*>(g.pestana(2));
    cebo.Ct_Anio->clear();
    cebo.IconoBusDato->alPulsar();
    const QStringList lotes = lineas(cebo.GridCebo);
    ASSERT_EQ(lotes.size(), 2);
    const int linea = lotes[0].contains(t("Estrella")) ? 0 : 1;
    EXPECT_EQ(lotes[linea], t("2024||Propio|Macho|15/03/2024|Estrella-C|2500001|2"));
    pantallas.luego<Cebo>([](Cebo& f) {
        EXPECT_EQ(f.Id_CeboFicha, 2);
        EXPECT_EQ(f.CT_Estandar[9]->text(), "250,5");
        f.B_CerrarGeneral->click();
    });
    cebo.GridCebo->setCurrentCell(linea, 1);
    emit cebo.GridCebo->cellDoubleClicked(linea, 1);
    EXPECT_TRUE(pantallas.terminado());
    ui::descargar<Ganaderos>();
    EXPECT_TRUE(p.isEnabled());
    // The farmer window left its mark on the hand-over values; the toolbar
    // still opens the cow window as the menu does, with its searches.
    EXPECT_EQ(modulo().enlace.OrigenVacas, 1);
    pantallas.luego<Vacas>([](Vacas& w) {
        EXPECT_TRUE(w.IconoBusDato[0]->isEnabled());
        EXPECT_TRUE(w.IconoBusDato[1]->isEnabled());
        w.B_Cerrar->click();
    });
    p.boton(7)->trigger();
    EXPECT_TRUE(pantallas.terminado());
    EXPECT_TRUE(c.mensajes.vistos.empty()) << c.mensajes.ultimo().texto.toStdString();
}

// What the calving window changes of a calving (the lost quarters, which the
// mastitis tab also lists and the cow's save writes back) survives a later
// save of the cow.
TEST_F(CaminoDiario, LoQueCambiaElPartoSobreviveAlGuardarLaVaca) {
    Principal& p = ui::formulario<Principal>();
    Pantallas pantallas;
    pantallas.luego<Vacas>([&](Vacas& w) {
        w.CT_Estandar[kCodigo]->setText("2500001");
        QTest::keyClick(w.CT_Estandar[kCodigo], Qt::Key_Return);
        pulsarPestana(w.TabGeneral, Vacas::PestanaPartos);
        pantallas.luego<Partos>([](Partos& v) {
            EXPECT_EQ(v.Ct_G[0]->text(), "1");
            v.Ct_T1[kCuartos[0]]->setText("2");
            v.B_Aceptar->click();
        });
        w.listaPartos->Grid->setCurrentCell(0, 1);
        emit w.listaPartos->Grid->cellDoubleClicked(0, 1);
        EXPECT_EQ(valor("SELECT CuartosPerdidos FROM T_Partos WHERE Id_Parto = 1"), "2");

        pulsarPestana(w.TabGeneral, Vacas::PestanaGeneral);
        QTest::keyClicks(w.CT_Estandar[kNombre], "s");
        w.B_Guardar->click();
        w.B_Cerrar->click();
    });
    p.menu("Mnu_Vacas")->trigger();
    EXPECT_TRUE(pantallas.terminado());
    EXPECT_EQ(valor("SELECT Nombre FROM T_Vacas WHERE Id_Vaca = 2500001"), "Estrellas");
    EXPECT_EQ(valor("SELECT CuartosPerdidos FROM T_Partos WHERE Id_Parto = 1"), "2");
    EXPECT_TRUE(c.mensajes.vistos.empty()) << c.mensajes.ultimo().texto.toStdString();
}

// The add dialogs open as their caller leaves them: from the list with both
// boxes empty, from a calving with its year, never with a line of the list
// copied in on their own (Enter would then open that other cycle).
TEST_F(CaminoDiario, LosDialogosDeAnadirAbrenConLoQueDejaSuLlamador) {
    Principal& p = ui::formulario<Principal>();
    Pantallas pantallas;
    auto cajas = [](DialogoAnadirCiclo& d) {
        QApplication::processEvents();
        return QStringList{d.CT_Estandar[0]->text(), d.CT_Estandar[1]->text()};
    };
    pantallas.luego<Vacas>([&](Vacas& w) {
        w.CT_Estandar[kCodigo]->setText("2500001");
        QTest::keyClick(w.CT_Estandar[kCodigo], Qt::Key_Return);
        pulsarPestana(w.TabGeneral, Vacas::PestanaPartos);
        pantallas.luego<AnadirParto>([&](AnadirParto& d) {
            EXPECT_EQ(cajas(d), (QStringList{"", ""}));
            EXPECT_EQ(d.focusWidget(), d.CT_Estandar[0]);
            d.B_Cancelar->click();
        });
        w.listaPartos->B_Anadir->click();
        pantallas.luego<Partos>([&](Partos& v) {
            pantallas.luego<AnadirCubricion>([&](AnadirCubricion& d) {
                EXPECT_EQ(d.windowTitle(), "Ir a Cubriciones");
                EXPECT_EQ(cajas(d), (QStringList{"2023", ""}));
                d.CT_Estandar[1]->setText("1");
                d.B_Aceptar->click();
            });
            pantallas.luego<Cubriciones>([](Cubriciones& c) {
                EXPECT_EQ(c.Ct_E[0]->text(), "1");
                c.B_Cerrar->click();
            });
            v.B_IrCubricion->click();
        });
        w.listaPartos->Grid->setCurrentCell(0, 1);
        emit w.listaPartos->Grid->cellDoubleClicked(0, 1);
        w.B_Cerrar->click();
    });
    p.menu("Mnu_Vacas")->trigger();
    EXPECT_TRUE(pantallas.terminado());
    EXPECT_EQ(valor("SELECT count(*) FROM T_Cubriciones WHERE Id_Vaca = 2500001"), "1");
    EXPECT_TRUE(c.mensajes.vistos.empty()) << c.mensajes.ultimo().texto.toStdString();
}

// Every item of the main window's menus and toolbar opens its window once
// the program has registered its commands: none answers "not available",
// none fails.
TEST_F(CaminoDiario, CadaOpcionAbreSuVentana) {
    const QStringList fuera{"Mnu_Salir", "Mnu_Compactar", "Mnu_Manual", "MnuPpal"};  // their own tests
    QStringList opciones;
    for (QAction* a : ui::formulario<Principal>().findChildren<QAction*>())
        if (!a->objectName().isEmpty() && !a->menu() && !a->isSeparator() && !fuera.contains(a->objectName()))
            opciones << a->objectName();
    opciones.removeDuplicates();
    ASSERT_GE(opciones.size(), 25);
    // The items of "Traspaso de Ganaderos a" are never enabled: their commands are run from the table.
    const std::map<QString, QString> traspaso{{"MnuT1", comandos::kPasoControlTecnico},
                                              {"MnuT2", comandos::kPasoControlTecnicoPersonal}};
    for (const QString& plantilla : QDir(QStringLiteral(VALDORA_DIR_FUENTES "/Informes")).entryList(QDir::Files))
        copiarPlantilla(plantilla, c.ruta(QStringLiteral("Informes")));
    int modales = 0;
    ui::usarEjecutorModal([&](QWidget&) {
        ++modales;
        return 0;
    });
    for (const char* modo : {"CENTRAL", "VETERINARIO"}) {
        modulo().sesion.ModoSesion = t(modo);
        for (const QString& opcion : opciones) {
            Principal& p = ui::formulario<Principal>();
            p.show();
            const int antes = modales;
            if (const auto item = traspaso.find(opcion); item != traspaso.end()) {
                EXPECT_FALSE(p.menu(opcion)->isEnabled());
                EXPECT_TRUE(comandos::ejecutar(item->second));
            } else {
                p.menu(opcion)->trigger();
            }
            bool abierta = modales > antes;
            for (QWidget* w : QApplication::topLevelWidgets())
                abierta = abierta || (w != &p && w->isVisible() && !w->windowTitle().isEmpty());
            EXPECT_TRUE(abierta) << opcion.toStdString() << " in " << modo;
            EXPECT_TRUE(c.mensajes.vistos.empty())
                << opcion.toStdString() << ": " << c.mensajes.ultimo().texto.toStdString();
            c.mensajes.vistos.clear();
            ui::descargarTodos();
            QApplication::processEvents();
        }
    }
}

}  // namespace
