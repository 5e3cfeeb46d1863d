#include "CarpetaPrueba.h"
#include "ErrorApp.h"
#include "shell/Ciclo.h"
#include "shell/Volando.h"
#include "PinturasProgreso.h"
#include "ui/VentanaProgreso.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

TEST(Progreso, PorcentajeDeUnaFila) {
    struct Caso { std::int32_t n, nReg; int p; };
    const Caso casos[] = {
        {1, 1, 100}, {1, 300, 1}, {1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {7, 8, 88},  // halves to even
        {0, 10, 1},                                                                  // 0 shows as 1
        {11, 10, 100}, {500, 10, 100},                                               // beyond the total
        {2147483647, 2147483647, 100}, {30000000, 60000000, 50},                     // no overflow of n * 100
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.n) + " de " + std::to_string(c.nReg));
        EXPECT_EQ(porcentajeProgreso(c.n, c.nReg), c.p);
    }
    try {
        porcentajeProgreso(1, 0);
        FAIL() << "no total must fail";
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), 11);
    }
}

TEST(Progreso, CicloMuestraElPorcentajeYEmpiezaDeNuevoTrasDescargarse) {
    CarpetaPrueba carpeta(CarpetaPrueba::Contenido::Vacia);
    Ciclo& ciclo = Ciclo::mostrar();
    EXPECT_EQ(ciclo.Porcentaje->text(), "0 %");
    ciclo.Ct_Estandar->setText(QStringLiteral("Inicializando Aplicación..."));
    const std::pair<int, const char*> pasos[] = {{1, "1 %"}, {3, "38 %"}, {8, "100 %"}, {9, "100 %"}};
    const int total[] = {300, 8, 8, 8};
    for (size_t i = 0; i < 4; ++i) {
        ciclo.SetPBar(pasos[i].first, total[i]);
        EXPECT_EQ(ciclo.Porcentaje->text(), pasos[i].second);
        EXPECT_EQ(QString::number(ciclo.PBar->value()) + " %", pasos[i].second);
    }
    ui::descargar<Ciclo>();
    Ciclo& otra = ui::formulario<Ciclo>();
    EXPECT_EQ(otra.Porcentaje->text(), "0 %");
    EXPECT_EQ(otra.PBar->value(), 0);
    EXPECT_EQ(otra.Ct_Estandar->text(), "Generando informe");
}

// The thread is the work's: the window is drawn when shown and at each step
// that changes what it shows, not at every step, and with the hourglass.
// Nothing here runs the event loop, so every paint seen came from the work.
TEST(Progreso, CicloSeDibujaMientrasTrabaja) {
    CarpetaPrueba carpeta(CarpetaPrueba::Contenido::Vacia);
    PinturasProgreso pinturas;
    Ciclo& ciclo = Ciclo::mostrar(QStringLiteral("Inicializando Aplicación..."));
    EXPECT_TRUE(ciclo.isVisible());
    EXPECT_TRUE(pinturas.textos.contains("Inicializando Aplicación..."));
    ASSERT_FALSE(pinturas.barras.isEmpty());
    const qsizetype alMostrarse = pinturas.barras.size();
    const int filas = 3000;
    for (int i = 0; i < filas; ++i) {
        ciclo.SetPBar(i, filas);
        ASSERT_EQ(pinturas.barras.last(), ciclo.PBar->value()) << i;  // drawn before the next row
        ASSERT_EQ(pinturas.textos.last(), ciclo.Porcentaje->text()) << i;
    }
    // 1 % to 100 %: about a paint per change, not one per row.
    EXPECT_LT(pinturas.barras.size() - alMostrarse, 110);
    ciclo.ponerTexto(QStringLiteral("Obteniendo Información... 2003"));
    EXPECT_TRUE(pinturas.textos.contains("Obteniendo Información... 2003"));
    EXPECT_FALSE(pinturas.sinEspera);
    ui::descargar<Ciclo>();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the pointer is back
}

TEST(Progreso, VolandoReproduceLaAnimacionDeLaCarpeta) {
    CarpetaPrueba carpeta(CarpetaPrueba::Contenido::Vacia);
    PinturasProgreso pinturas;
    Volando& v = ui::formulario<Volando>();
    ui::mostrarProgreso(v);
    EXPECT_EQ(v.windowTitle(), "Importar / Exportar");
    // Without the clip the opening fails with its error; the caller reports it.
    try {
        v.reproducirAnimacion();
        FAIL() << "a missing clip must fail";
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), 53);
        EXPECT_TRUE(e.descripcion().contains("Filemove.gif"));
    }
    QFile basura(Volando::ficheroAnimacion());
    ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
    basura.write("no es una animación");
    basura.close();
    EXPECT_THROW(v.reproducirAnimacion(), ErrorApp);
    EXPECT_FALSE(v.Animation1->reproduciendo());

    ASSERT_TRUE(QFile::remove(Volando::ficheroAnimacion()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VALDORA_DIR_FUENTES "/recursos/Filemove.gif"), Volando::ficheroAnimacion()));
    v.reproducirAnimacion();
    EXPECT_TRUE(v.Animation1->reproduciendo());
    v.ponerPorcentaje(45);
    EXPECT_EQ(v.Pbar1->value(), 45);
    EXPECT_EQ(v.Porcentaje->text(), "45 %");
    EXPECT_EQ(pinturas.barras.last(), 45);  // drawn at once, without the event loop
    EXPECT_TRUE(pinturas.textos.contains("45 %"));
}

}  // namespace
