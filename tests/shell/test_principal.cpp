/*
 * Tests the main window Principal and the commands its menus, buttons, keys and drops set off. It
 * covers the menu tree and what starts enabled, the toolbar and status panels, the image lists,
 * the history purge during loading, dispatch to registered commands, mode-dependent import and
 * export, exit, the distribution list, the About window and opening the manual. The fixture opens
 * the test connection first, clears the command registry and routes program exit to a counter,
 * then undoes these in its destructor. Commands are registered per test with recording lambdas, so
 * each test sees what a menu item triggers without opening real windows.
 */
#include "CarpetaPrueba.h"
#include "Clock.h"
#include "shell/Acerca.h"
#include "shell/Comandos.h"
#include "shell/ControlEquipos.h"
#include "shell/FinPrograma.h"
#include "shell/Manual.h"
#include "shell/Modulo.h"
#include "shell/Principal.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// One line of the menu tree: depth, control name, caption, shortcut.
struct LineaMenu {
    int nivel;
    QString control, titulo, tecla;
    // Lets EXPECT_EQ compare whole vectors of menu lines.
    bool operator==(const LineaMenu& o) const {
        return nivel == o.nivel && control == o.control && titulo == o.titulo && tecla == o.tecla;
    }
};

// Lets gtest print a differing menu line as depth, name, quoted caption and shortcut.
std::ostream& operator<<(std::ostream& os, const LineaMenu& l) {
    return os << l.nivel << " " << l.control.toStdString() << " \"" << l.titulo.toStdString() << "\" "
              << l.tecla.toStdString();
}

// Walks the menu tree depth-first, writing each action before the actions of its submenu at one
// level deeper; separators are recorded with "-" as their caption.
void recorrer(const QList<QAction*>& acciones, int nivel, std::vector<LineaMenu>& salida) {
    for (QAction* a : acciones) {
        salida.push_back({nivel, a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(),
                          a->shortcut().toString()});
        if (a->menu()) recorrer(a->menu()->actions(), nivel + 1, salida);
    }
}

class PrincipalPrueba : public ::testing::Test {
protected:
    // The registry is cleared so commands from an earlier test cannot fire, and exit only counts,
    // so closing the window does not end the test run.
    PrincipalPrueba() {
        carpeta.abrirConexion();
        comandos::olvidarTodos();
        programa::usarSalida([this] { ++salidas; });
    }
    // Restores the real exit, an empty registry and the default viewer for the next test.
    ~PrincipalPrueba() override {
        programa::usarSalida({});
        comandos::olvidarTodos();
        mantenimiento::usarVisor({});
    }
    // Calling it loads the window when it is not loaded, which is how several tests set off the
    // load-time work.
    Principal& principal() { return ui::formulario<Principal>(); }
    // Fires a menu action found by its control name, as a click on that item would.
    void elegir(const QString& control) { principal().menu(control)->trigger(); }

    CarpetaPrueba carpeta;
    int salidas = 0;
};

TEST_F(PrincipalPrueba, ArbolDeMenus) {
    const std::vector<LineaMenu> esperado = {
        {0, "Mnu_Archivo", "&Archivo", ""},
        {1, "Mnu_ControlCli", "Relación de Distribución", ""},
        {1, "Sep4", "-", ""},
        {1, "Mnu_Importar", "&Importar Datos", ""},
        {1, "Mnu_Exportar", "&Exportar Datos", ""},
        {1, "Mnu_ImpTD", "Importar Toros de Inseminación", ""},
        {1, "Mnu_ExpTD", "Exportar Toros de Inseminación", ""},
        {1, "Mnu_Sep1", "-", ""},
        {1, "MnuT", "Traspaso de Ganaderos a", ""},
        {2, "MnuT1", "Control Técnico", ""},
        {2, "MnuT2", "Control Técnico Personal", ""},
        {1, "Sep5", "-", ""},
        {1, "Mnu_Salir", "&Salir", "Ctrl+Q"},
        {0, "Mnu_Complementos", "&Complementos", ""},
        {1, "Mnu_Veterinarios", "V&eterinarios", "F5"},
        {1, "Mnu_Ganaderos", "&Ganaderos", "F6"},
        {1, "Mnu_Vacas", "&Vacas", "F7"},
        {1, "Mnu_Sementales", "&Toros", "F8"},
        {0, "Mnu_Herr(0)", "&Informes", ""},
        {1, "Menu_Herr(1)", "Veterinarios", ""},
        {1, "Menu_Herr(2)", "Ganaderos", ""},
        {1, "Menu_Herr(3)", "Vacas", ""},
        {1, "Menu_Herr(4)", "Sementales", ""},
        {1, "Sep3", "-", ""},
        {1, "Mnu_ControlRebaño", "Controles de Rebaño", ""},
        {1, "Mnu_EAR_DP", "Comportamiento Productivo del Rebaño", ""},
        {1, "MnuHtsEARDRXV", "Histórico Productivo por Vaca", ""},
        {1, "Mnu_EAR_DR", "Comportamiento Reproductivo del Rebaño", ""},
        {1, "MnuHtsRV", "Histórico Reproductivo por Vaca", ""},
        {1, "Mnu_Sep4", "-", ""},
        {1, "Mnu_InfCebo", "Cebo", ""},
        {1, "MnuManejo", "Manejo", ""},
        {1, "Mnu_CDemoraPreñez", "Causas Demora Preñez", ""},
        {1, "Mnu_InfEnfermedades", "Enfermedades Reproductivas", ""},
        {1, "MnuSep3", "-", ""},
        {1, "Mnu_IndicesTecnicos", "Indices Técnicos", ""},
        {1, "Mnu_ResumenIT", "Indices Técnicos (Resumen)", ""},
        {1, "Mnu_InfParamTec", "Inventario", ""},
        {0, "MnuHerramientas", "&Herramientas", ""},
        {1, "Mnu_BorrarBackup", "Historial de Transacciones", ""},
        {1, "Mnu_Compactar", "Compactar Base de Datos", ""},
        {0, "Mnu_Ayuda", "Ay&uda", ""},
        {1, "Mnu_Manual", "Manual", ""},
        {1, "Sep", "-", ""},
        {1, "Mnu_Acercade", "&Acerca de...", ""},
        {0, "MnuCausaPrincipal", "CausaPrincipal", ""},
        {1, "MnuPpal", "Definir como Causa Principal", ""},
    };
    std::vector<LineaMenu> visto;
    recorrer(principal().menuBar()->actions(), 0, visto);
    EXPECT_EQ(visto, esperado);
    // The title starts with a space.
    EXPECT_EQ(principal().windowTitle(), " VALDORA");

    // After the load only "Traspaso de Ganaderos a" and its items are disabled and only the pop-up hidden.
    for (const auto& l : esperado) {
        SCOPED_TRACE(l.control.toStdString());
        QAction* a = principal().menu(l.control);
        ASSERT_NE(a, nullptr);
        // Only the CausaPrincipal pop-up is hidden after loading.
        EXPECT_EQ(a->isVisible(), l.control != "MnuCausaPrincipal");
        if (a->isVisible()) {
            // The prefix MnuT matches MnuT, MnuT1 and MnuT2 only, so exactly the transfer submenu
            // and its two items start disabled.
            EXPECT_EQ(a->isEnabled(), !l.control.startsWith("MnuT"));
        }
    }
}

TEST_F(PrincipalPrueba, BarraDeHerramientasYBarraDeEstado) {
    // Eight toolbar slots with tooltips; the two nullptr entries, slots 2 and 6, are separators.
    const char* consejos[] = {" Salir", nullptr, " Veterinarios", " Nucleos", " Ganaderos", nullptr, " Vacas", " Toros"};
    ASSERT_EQ(principal().BarraHerr->actions().size(), 8);
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        QAction* b = principal().boton(i);
        // boton is 1-based and returns the toolbar action at that position.
        ASSERT_EQ(b, principal().BarraHerr->actions()[i - 1]);
        EXPECT_EQ(b->isSeparator(), consejos[i - 1] == nullptr);
        if (consejos[i - 1]) {
            EXPECT_EQ(b->toolTip(), consejos[i - 1]);
            EXPECT_FALSE(b->icon().isNull());
        }
    }
    EXPECT_EQ(principal().panel(1)->text(), " Modo:");
    // The clock is fixed so the date panel's text is known; the two resizes with different widths
    // come before the check, and the panel shows the date day first as dd/MM/yyyy.
    Clock::fix(QDateTime(QDate(2025, 1, 9), QTime(10, 0)));
    principal().show();
    principal().resize(900, 600);
    principal().resize(901, 600);
    EXPECT_EQ(principal().panel(2)->text(), "09/01/2025");
    Clock::release();
    EXPECT_EQ(principal().panel(2)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

TEST_F(PrincipalPrueba, ImagenesParaLasDemasVentanas) {
    // Fifteen images numbered from 1; number 16 is past the end and gives a null image.
    EXPECT_EQ(Principal::imagenes().cuenta(), 15);
    for (int i = 1; i <= 15; ++i) EXPECT_FALSE(Principal::imagenes().imagen(i).isNull()) << i;
    EXPECT_TRUE(Principal::imagenes().imagen(16).isNull());
    EXPECT_EQ(Principal::imagenesBarra().cuenta(), 6);
    EXPECT_FALSE(Principal::imagenes().cursor(5).pixmap().isNull());
}

TEST_F(PrincipalPrueba, LaCargaPurgaElHistorial) {
    Clock::fix(QDateTime(QDate(2025, 5, 20), QTime(12, 0)));
    // With the clock fixed, one row is from late on the eleventh day back, one is a second after
    // midnight ten days back, and one is from today.
    for (const char* f : {"2025-05-09 23:00:00", "2025-05-10 00:00:01", "2025-05-20 08:00:00"})
        Conexion().exec(QStringLiteral("INSERT INTO Historial VALUES ('X', ?, 'op')"), {QString::fromUtf8(f)});
    principal();
    Clock::release();
    // Only the late row from eleven days back is purged, so the cutoff falls between the first two
    // rows.
    EXPECT_EQ(Conexion().scalar(QStringLiteral("SELECT group_concat(substr(Fecha, 1, 10)) FROM Historial")).toText(),
              "2025-05-10,2025-05-20");
    EXPECT_TRUE(carpeta.mensajes.vistos.empty());
}

TEST_F(PrincipalPrueba, UnaFallaDeLaPurgaSeMuestraYLaVentanaCarga) {
    // Without Historial the purge fails during loading.
    Conexion().execScript(QStringLiteral("DROP TABLE Historial"));
    principal();
    // The failure shows one "Atención..." message, and the rest of the load still runs, as the
    // disabled transfer menu shows.
    ASSERT_EQ(carpeta.mensajes.vistos.size(), 1u);
    EXPECT_EQ(carpeta.mensajes.ultimo().titulo, "Atención...");
    EXPECT_FALSE(principal().menu(QStringLiteral("MnuT"))->isEnabled());
}

TEST_F(PrincipalPrueba, OrdenesSinVentanaTodaviaAvisan) {
    // No command is registered for this item, so choosing it only warns, using the program title.
    elegir(QStringLiteral("Menu_Herr(3)"));
    ASSERT_EQ(carpeta.mensajes.vistos.size(), 1u);
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, "Esta opción todavía no está disponible.");
    EXPECT_EQ(carpeta.mensajes.ultimo().titulo, " VALDORA");
}

TEST_F(PrincipalPrueba, MenuYBotonesAbrenLaVentanaRegistrada) {
    std::vector<QString> abiertas;
    // Each recording stores the command name together with OrigenVacas as it was when the command
    // ran.
    for (const QString& n : {comandos::kVeterinarios, comandos::kGanaderos, comandos::kVacas, comandos::kSementales})
        comandos::registrar(n, [&, n] { abiertas.push_back(n + ":" + QString::number(modulo().enlace.OrigenVacas)); });
    const std::pair<int, const char*> pares[] = {
        {3, "Mnu_Veterinarios"}, {5, "Mnu_Ganaderos"}, {7, "Mnu_Vacas"}, {8, "Mnu_Sementales"}};
    for (auto [boton, control] : pares) {
        // OrigenVacas is reset to 1 before both the button and the menu item, so the "Vacas:2"
        // entries show that opening Vacas sets it to 2 and the other commands leave it.
        modulo().enlace.OrigenVacas = 1;
        principal().boton(boton)->trigger();
        modulo().enlace.OrigenVacas = 1;
        elegir(QString::fromUtf8(control));
    }
    EXPECT_EQ(abiertas, (std::vector<QString>{"Veterinarios:1", "Veterinarios:1", "Ganaderos:1", "Ganaderos:1",
                                              "Vacas:2", "Vacas:2", "Sementales:1", "Sementales:1"}));
    // Button 4 has no command behind it.
    principal().boton(4)->trigger();  // " Nucleos" does nothing
    EXPECT_EQ(abiertas.size(), 8u);
    EXPECT_TRUE(carpeta.mensajes.vistos.empty());
}

TEST_F(PrincipalPrueba, LasTeclasDeFuncionAbrenLasFichas) {
    std::vector<QString> abiertas;
    for (const QString& n : {comandos::kVeterinarios, comandos::kGanaderos, comandos::kVacas, comandos::kSementales})
        comandos::registrar(n, [&, n] { abiertas.push_back(n); });
    principal().show();
    // The window is made active so the F-key shortcuts reach it.
    QApplication::setActiveWindow(&principal());
    for (Qt::Key k : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}) QTest::keyClick(&principal(), k);
    EXPECT_EQ(abiertas, (std::vector<QString>{"Veterinarios", "Ganaderos", "Vacas", "Sementales"}));
}

TEST_F(PrincipalPrueba, IntercambioSegunElModo) {
    std::vector<QString> abiertas;
    for (const QString& n : {comandos::kImportarDC, comandos::kImportarDS, comandos::kExportar, comandos::kExportarDS})
        comandos::registrar(n, [&, n] { abiertas.push_back(n); });
    // CENTRAL leads to ImportarDC and Exportar, VETERINARIO to ImportarDS and ExportarDS, and an
    // empty mode leads to nothing.
    for (const char* modo : {"CENTRAL", "VETERINARIO", ""}) {
        modulo().sesion.ModoSesion = QString::fromUtf8(modo);
        elegir(QStringLiteral("Mnu_Importar"));
        elegir(QStringLiteral("Mnu_Exportar"));
    }
    EXPECT_EQ(abiertas, (std::vector<QString>{"ImportarDC", "Exportar", "ImportarDS", "ExportarDS"}));
    EXPECT_TRUE(carpeta.mensajes.vistos.empty());  // no mode: nothing at all
}

TEST_F(PrincipalPrueba, CausaPrincipalYColocarCubriciones) {
    modulo().enlace.CausaPrincipalElegida = 0;
    // Choosing the item sets the chosen principal cause flag to 1.
    elegir(QStringLiteral("MnuPpal"));
    EXPECT_EQ(modulo().enlace.CausaPrincipalElegida, 1);

    int colocado = 0;
    comandos::registrar(comandos::kColocarCubriciones, [&] { ++colocado; });
    QMimeData datos;
    datos.setText(QStringLiteral("lo que sea"));
    // Any text drag is accepted on entering the window, and the drop runs kColocarCubriciones
    // once.
    QDragEnterEvent entrar(QPoint(10, 10), Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&principal(), &entrar);
    EXPECT_TRUE(entrar.isAccepted());
    QDropEvent soltar(QPointF(10, 10), Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&principal(), &soltar);
    EXPECT_EQ(colocado, 1);
    EXPECT_EQ(Principal::kPuntoColocar, QPoint(136, 88));
}

TEST_F(PrincipalPrueba, CerrarOSalirTerminaElPrograma) {
    principal().show();
    // Closing the window runs exit once and unloads it; the later calls load it again through
    // principal().
    principal().close();
    EXPECT_EQ(salidas, 1);
    EXPECT_FALSE(ui::cargado<Principal>());
    elegir(QStringLiteral("Mnu_Salir"));
    EXPECT_EQ(salidas, 2);
    principal().boton(1)->trigger();
    EXPECT_EQ(salidas, 3);
    EXPECT_TRUE(carpeta.mensajes.vistos.empty());  // nothing asked
}

// Four farmers: Ana has a FechaBaja, Luis has no vet, and Beatriz has no surname.
TEST_F(PrincipalPrueba, RelacionDeDistribucion) {
    Conexion().execScript(QStringLiteral(R"(
DELETE FROM T_Ganaderos;
INSERT INTO T_Veterinarios (Id_Veterinario, NombreVet, Usuario) VALUES (11, 'Zoe', NULL), (12, 'Álvaro', NULL);
INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, Apellidos, Id_Veterinario, FechaBaja) VALUES (10, 'Pedro', 'Gómez', 11, NULL),
  (11, 'Ana', 'Ruiz', 12, '2020-01-01'), (12, 'Luis', 'Sanz', NULL, NULL), (13, 'Beatriz', NULL, 11, NULL);
)"));
    std::vector<QStringList> filas;
    QStringList titulos;
    // The modal runner is replaced, so the window is read instead of waiting for the user, and 0
    // is returned as its result.
    ui::usarEjecutorModal([&](QWidget& w) {
        auto* grid = static_cast<ControlEquipos&>(w).GridSelector;
        for (int c = 0; c < grid->columnCount(); ++c) titulos << grid->horizontalHeaderItem(c)->text();
        for (int f = 0; f < grid->rowCount(); ++f) {
            QStringList fila;
            for (int c = 0; c < grid->columnCount(); ++c) fila << grid->item(f, c)->text();
            filas.push_back(fila);
        }
        // 2600 / 15 in integer division is 173.
        EXPECT_EQ(grid->columnWidth(0), 2600 / 15);
        return 0;
    });
    elegir(QStringLiteral("Mnu_ControlCli"));
    ui::usarEjecutorModal({});
    EXPECT_EQ(titulos, (QStringList{"Veterinario", "Nombre", "Apellidos"}));
    // The farmer with no vet comes first, then rows go by vet name and by farmer name within a
    // vet; Ana is listed despite her FechaBaja, and a Null surname shows as empty. Álvaro comes
    // before Zoe even though Á has a higher code than Z.
    EXPECT_EQ(filas, (std::vector<QStringList>{{"", "Luis", "Sanz"},
                                              {"Álvaro", "Ana", "Ruiz"},
                                              {"Zoe", "Beatriz", ""},
                                              {"Zoe", "Pedro", "Gómez"}}));
    EXPECT_TRUE(carpeta.mensajes.vistos.empty());

    // Esc closes it.
    ControlEquipos& v = ui::mostrarNoModal<ControlEquipos>();
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_FALSE(ui::cargado<ControlEquipos>());
}

TEST_F(PrincipalPrueba, RelacionDeDistribucionSinTablasAvisa) {
    // Without T_Veterinarios the list cannot be read; the failure is shown and the main window
    // stays loaded.
    Conexion().execScript(QStringLiteral("DROP TABLE T_Veterinarios"));
    elegir(QStringLiteral("Mnu_ControlCli"));
    ASSERT_EQ(carpeta.mensajes.vistos.size(), 1u);
    EXPECT_EQ(carpeta.mensajes.ultimo().titulo, "Atención...");
    EXPECT_TRUE(carpeta.mensajes.ultimo().texto.contains(" ... "));
    EXPECT_TRUE(ui::cargado<Principal>());
}

TEST_F(PrincipalPrueba, AcercaDeDeshabilitaLaVentanaPrincipalMientrasEstaAbierta) {
    elegir(QStringLiteral("Mnu_Acercade"));
    ASSERT_TRUE(ui::cargado<Acerca>());
    EXPECT_EQ(ui::formulario<Acerca>().windowTitle(), " Acerca de ...");
    EXPECT_TRUE(ui::formulario<Acerca>().isVisible());
    // The main window stays disabled while About is open and is enabled again once About is closed
    // and unloaded.
    EXPECT_FALSE(principal().isEnabled());
    ui::formulario<Acerca>().close();
    EXPECT_FALSE(ui::cargado<Acerca>());
    EXPECT_TRUE(principal().isEnabled());
}

TEST_F(PrincipalPrueba, ManualConElVisorDelEscritorio) {
    std::vector<QUrl> abiertos;
    bool visorFunciona = true;
    // The viewer is replaced: it records the link and returns whether opening worked.
    mantenimiento::usarVisor([&](const QUrl& u) {
        abiertos.push_back(u);
        return visorFunciona;
    });
    const QString fichero = carpeta.ruta(QStringLiteral("manual.pdf"));
    const QString aviso = "No es posible abrir el documento: " + fichero +
                          "\r\n\r\nCompruebe el funcionamiento de su visor de ficheros PDF";

    // The file does not exist yet, so the warning comes without asking the viewer.
    elegir(QStringLiteral("Mnu_Manual"));  // missing: the viewer is not even asked
    EXPECT_TRUE(abiertos.empty());
    ASSERT_EQ(carpeta.mensajes.vistos.size(), 1u);
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, aviso);
    EXPECT_EQ(carpeta.mensajes.ultimo().titulo, "Atención");
    EXPECT_EQ(carpeta.mensajes.ultimo().icono, ui::Icono::Exclamacion);

    QFile pdf(fichero);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    // Any file at that path is enough; only its existence is checked before the viewer is asked.
    pdf.write("%PDF-1.4");
    pdf.close();
    elegir(QStringLiteral("Mnu_Manual"));
    ASSERT_EQ(abiertos.size(), 1u);
    EXPECT_EQ(abiertos[0], QUrl::fromLocalFile(fichero));
    // A successful open adds no message.
    EXPECT_EQ(carpeta.mensajes.vistos.size(), 1u);

    visorFunciona = false;  // no viewer for PDF files
    // A viewer that reports failure gets the same warning as a missing file.
    elegir(QStringLiteral("Mnu_Manual"));
    ASSERT_EQ(carpeta.mensajes.vistos.size(), 2u);
    EXPECT_EQ(carpeta.mensajes.ultimo().texto, aviso);
}

}  // namespace
