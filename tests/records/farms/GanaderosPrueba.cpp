/*
 * Tests of the farmer window share this fixture, which pins the clock, opens a test database and
 * seeds it with veterinarians, addresses, two farmers, one cow with two calvings and fattening
 * batches. The helpers open the window, reach its fattening tab, read the button states, load a
 * farmer by code, count rows and switch tabs. TearDown releases the clock that SetUp fixed, so
 * each test starts from the same date and data.
 */
#include "GanaderosPrueba.h"

#include "Clock.h"
#include "records/farms/PestanaCebo.h"
#include "shell/Modulo.h"
#include "shell/familias/Ficha.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

void GanaderosPrueba::SetUp() {
    // Pinned at 09:00 on 5 March 2024, so anything derived from today's date gives the same result
    // on every run.
    Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    db::Database& b = c.abrirConexion();
    // Batch number 1 exists under both farmer 12 and farmer 25, so batches are told apart by
    // farmer as well as number. Calving 900 is linked to batch 1, while 901 has no batch.
    b.execScript(QStringLiteral(
        "INSERT INTO T_Veterinarios (Id_Veterinario, NombreVet, ApellidosVet, Id_Direccion) VALUES"
        "  (7, 'Lucía', 'Pérez', 7), (3, 'Ana', NULL, NULL);"
        "INSERT INTO T_Direcciones (Id_Direccion, Id_GV, Localidad) VALUES (7, 7, 'Grado'), (5, 12, 'Tineo');"
        "INSERT INTO T_Ganaderos (Id_Ganadero, DNI, Nombre, Apellidos, Apodo, Concejo, NSocio, FechaAlta,"
        "  Id_Veterinario, TorosComun, Id_Direccion) VALUES"
        "  (12, '10000000A', 'Pedro', 'García López', 'Perico', 'Tineo', '120', '2001-03-15', 7, 'No', 5);"
        "INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, FechaBaja, MotivoBaja, Id_Veterinario, TorosComun) VALUES"
        "  (25, 'Rosa', '2020-06-30', 'Venta', 99, 'X');"
        "INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre, NombreC) VALUES (500, 12, 'Paloma', 'Paloma-GL');"
        "INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto, Fecha_Parto, Sexo, Id_Cebo, DESTINOTERNERO) VALUES"
        "  (900, 500, 2023, 2, '2022-12-10', 'Macho', 1, 'Cebo'), (901, 500, 2022, 1, '2021-12-01', 'Hembra', NULL, NULL);"
        "INSERT INTO T_Cebo (Id_Cebo, Id_Ganadero, AñoRef, Origen, Id_Parto, Id_Vaca, N_Parto, Saneamiento, Sexo,"
        "  FechaNac, Cambiado) VALUES"
        "  (1, 12, 2023, 'Propio', 900, 500, 2, 'AS-1', 'Macho', '2022-12-10', 0),"
        "  (2, 12, 2022, 'Comprado', NULL, 500, 1, 'AS-2', 'Hembra', '2021-05-01', 0),"
        "  (4, 12, 2023, 'Comprado PostD', NULL, NULL, NULL, 'AS-4', 'Hembra', '2022-01-20', NULL),"
        "  (1, 25, 2023, 'Comprado PostD', NULL, NULL, NULL, 'OTRA', 'Macho', NULL, NULL);"));
}

void GanaderosPrueba::TearDown() { Clock::release(); }

Ganaderos& GanaderosPrueba::abrir() { return ui::mostrarNoModal<Ganaderos>(); }

// The tab at index 2 is taken to be the fattening tab; the cast is unchecked.
PestanaCebo& GanaderosPrueba::cebo(Ganaderos& w) { return *static_cast<PestanaCebo*>(w.pestana(2)); }

EstadoBotones GanaderosPrueba::botones(const Ganaderos& w) {
    return botonesActivos(w, w.B_Borrar, w.B_CerrarGeneral);
}

void GanaderosPrueba::cargar(Ganaderos& w, const QString& codigo) {
    // Box 0 is the farmer code; Return is what makes the window look the code up.
    w.CT_Estandar[0]->setText(codigo);
    QTest::keyClick(w.CT_Estandar[0], Qt::Key_Return);
}

// Each call counts through a fresh Conexion() rather than the fixture's connection object.
std::int64_t GanaderosPrueba::filas(const QString& sql) { return Conexion().count(sql); }

int GanaderosPrueba::elegirPestana(Ganaderos& w, int indice) {
    QTabBar* t = w.TabGanaderos;
    // Tabs are numbered from 1 for callers, so tab 1 is clicked at tabRect(0).
    QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(indice - 1).center());
    return w.PestanaActual();
}
