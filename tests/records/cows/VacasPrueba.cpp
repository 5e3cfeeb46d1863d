/*
 * Sets up the cow-window tests and gives them helpers. SetUp fixes the clock, then seeds the test
 * folder's database with the farms, cows, quarters, cycles and calving the tests read; TearDown
 * releases the clock. The helpers open the window as the menu does, load a cow, type a code, click
 * a tab and count rows, so each test drives the window the way a user would.
 */
#include "VacasPrueba.h"

#include "Clock.h"
#include "records/cows/CamposVaca.h"
#include "shell/Modulo.h"
#include "shell/familias/Ficha.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

void VacasPrueba::SetUp() {
    // The clock is fixed before the data goes in, so every date the window works out against today
    // is the same in every run.
    Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    c.abrirConexion().execScript(QStringLiteral(R"(
INSERT INTO T_Direcciones (Id_Direccion, Id_GV, Localidad) VALUES (4, 25, 'Pola de Siero'), (5, 6, 'Tineo');
INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, Apellidos, Apodo, Id_Direccion) VALUES
  (25, 'Pedro', 'Gómez', 'Casa Pedro', 4), (3, 'Ana', NULL, '', NULL), (6, 'Luis', 'Sanz', 'El Molín', 5);
INSERT INTO T_FechasVacu (Id_Ganadero, Ln, IBR, BVD, NEOSPORA) VALUES
  (25, 2, '2023-10-01', NULL, 'pendiente'), (25, 1, '2023-04-01', '2023-04-02', NULL), (25, 3, NULL, '2024-01-06', NULL);
INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre, NombreC, Crotal, CrotalANT, Raza, RazaCruce, Cularidad,
  RegGenealogico, RegSaneam, FechaNac, NombrePadre, RegGenPadre, RegSanPadre, NombreMadre, RegGenMadre, RegSanMAdre,
  Calificacion, MG_PN, MG_PD, MG_GD, MG_DP, FechaCompra, FechaBaja, FechaDesecho, Desecho, cDesecho, ObsDesecho,
  Patologia, CPT) VALUES
  (2500001, 25, 'Estrella', 'Estrella-C', 'ES0123456', 'A123', 'a.montaña', 'Cebú', 'g-culón', 'RG-1', 'RS-1',
   '2015-04-20', 'Rubio-N', 'RGP', 'RSP', 'Luna', 'RGM', 'RSM', '82', '-1,5', '2', '0,3', '-', '2016-01-10', NULL,
   NULL, NULL, NULL, NULL, 'Cojera leve', '1'),
  (2500002, 25, 'Luna', 'Luna', 'ES0999999', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2023-06-30', '2023-06-30', 'Vieja', 'por edad', 'Vendida', NULL, NULL),
  (300001, 3, 'Rosa', 'Rosa', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO T_Mamitis (Id_Vaca, Id_Teto, Fecha, DescMamitis, marcado) VALUES
  (2500001, 4, '2022-02-01', 'Pérdida total', 1), (2500001, 2, '2021-05-03', 'Leve', 0), (2500001, 1, NULL, NULL, NULL);
INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto, DatosCompletos) VALUES
  (1, 2500001, 2022, 1, 1), (2, 2500001, 2023, 2, 0), (3, 2500002, 2021, 0, 0), (4, 2500002, 2022, 1, 1);
INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto, Fecha_Parto, DatosCompletos) VALUES
  (1, 2500001, 2022, 1, '2022-03-01', 1);
)"));
}

// Releasing the clock keeps the fixed time within this test alone.
void VacasPrueba::TearDown() { Clock::release(); }

Vacas& VacasPrueba::abrir() {
    // Origin 2 is what the main menu's entry and button leave in the link, as
    // MenuYBotonAbrenLaVentana checks; with origin 1, the first two search icons are disabled.
    modulo().enlace.OrigenVacas = 2;
    Vacas& w = ui::formulario<Vacas>();
    w.show();
    return w;
}

Vacas& VacasPrueba::abrirVaca(double codigo) {
    Vacas& w = abrir();
    w.CargarVaca(codigo);
    return w;
}

void VacasPrueba::teclearCodigo(Vacas& w, const QString& codigo) {
    w.CT_Estandar[kCodigo]->setText(codigo);
    // Setting the text alone loads nothing, and tabs stay refused; the Enter key is what makes the
    // window look up the code.
    QTest::keyClick(w.CT_Estandar[kCodigo], Qt::Key_Return);
}

EstadoBotones VacasPrueba::botones(const Vacas& w) {
    return botonesActivos(w, w.B_Borrar, w.B_Cerrar);
}

void VacasPrueba::pulsarPestana(Vacas& w, int pestana) {
    // Tabs are counted from 1 here but from 0 by QTabBar, so tab 1 is index 0. A real click goes
    // through the window's own tab-change checks, which can refuse it.
    QTest::mouseClick(w.TabGeneral, Qt::LeftButton, {}, w.TabGeneral->tabRect(pestana - 1).center());
}

std::int64_t VacasPrueba::filas(const QString& sql) { return Conexion().count(sql); }
