/*
 * Fixture for the bull window tests. SetUp pins the clock, opens the test database and adds an
 * address, three farms, their vaccination dates and two bulls before any test runs. Tests open the
 * window with abrir, or with abrirToro, which types a code into the first box and presses Enter,
 * then read its state through the static helpers. TearDown only releases the clock.
 */
#include "SementalesPrueba.h"

#include "Clock.h"
#include "shell/Modulo.h"
#include "shell/familias/Ficha.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

void SementalesPrueba::SetUp() {
    Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    db::Database& b = c.abrirConexion();
    // Farm 57 gets address 4 and three vaccination lines; farm 5 has a NULL address and farm 6 has
    // address 0.
    b.execScript(QStringLiteral(R"(
INSERT INTO T_Direcciones (Id_Direccion, Id_GV, Localidad) VALUES (4, 57, 'Pola de Siero');
INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, Apellidos, Apodo, Id_Direccion) VALUES
  (5, 'Ana', 'Ruiz', NULL, NULL), (6, 'Luis', 'Sanz', 'El Molín', 0), (57, 'Pedro', 'Gómez', 'Casa Pedro', 4);
INSERT INTO T_FechasVacu (Id_Ganadero, Ln, IBR, BVD, NEOSPORA) VALUES
  (57, 2, '2023-10-01', NULL, '2023-10-03'), (57, 1, '2023-04-01', '2023-04-02', NULL), (57, 3, '2024-01-05', '2024-01-06', NULL);
)"));
    toro(57001, 57, QStringLiteral("Rubio"), QStringLiteral("Rubio-N"));
    toro(6001, 6, QStringLiteral("Moro"), QStringLiteral("Moro"));
}

void SementalesPrueba::TearDown() { Clock::release(); }

void SementalesPrueba::toro(std::int64_t codigo, std::int64_t ganadero, const QString& nombre, const QString& nombreC) {
    // An empty nombreC stores the name as the composed name too, so toro(58, 1, "Zar") stores
    // NombreC "Zar".
    Conexion().insert(QStringLiteral("T_Sementales"), {{QStringLiteral("Id_Semental"), codigo},
                                                       {QStringLiteral("Id_Ganadero"), ganadero},
                                                       {QStringLiteral("Nombre"), nombre},
                                                       {QStringLiteral("NombreC"), nombreC.isEmpty() ? nombre : nombreC}});
}

Sementales& SementalesPrueba::abrir() {
    Sementales& w = ui::formulario<Sementales>();
    w.show();
    return w;
}

Sementales& SementalesPrueba::abrirToro(const QString& codigo) {
    Sementales& w = abrir();
    teclearCodigo(w, codigo);
    return w;
}

void SementalesPrueba::teclearCodigo(Sementales& w, const QString& codigo) {
    w.CT_Estandar[0]->setText(codigo);
    QTest::keyClick(w.CT_Estandar[0], Qt::Key_Return);
}

// The button states are read with B_Borrar and B_Cerrar as the delete and close buttons.
EstadoBotones SementalesPrueba::botones(const Sementales& w) {
    return botonesActivos(w, w.B_Borrar, w.B_Cerrar);
}

int SementalesPrueba::filas(const QString& sql) { return static_cast<int>(Conexion().count(sql)); }
