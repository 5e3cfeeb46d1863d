/*
 * Sets up and tears down the shared fixture of the breeding-window tests, and offers three static
 * query helpers. SetUp fixes the clock at 1 June 2024, 09:00, so values derived from today do not
 * move, fills the test database through the connection the fixture's folder opens, and loads cow
 * 2500001 in the cow window. TearDown unloads every form before it releases the clock, so no
 * window carries over into the next test. Each helper runs one SQL statement on a new Conexion and
 * returns text or a count.
 */
#include "ReproduccionPrueba.h"

#include "Clock.h"
#include "records/cows/Vacas.h"
#include "shell/Modulo.h"


// The clock is fixed before anything loads, so whatever is computed during SetUp already sees the
// fixed day.
void ReproduccionPrueba::SetUp() {
    Clock::fix(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    c.abrirConexion().execScript(QStringLiteral(R"(
INSERT INTO T_Direcciones (Id_Direccion, Id_GV, Localidad) VALUES (4, 25, 'Pola de Siero');
INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, Apellidos, Apodo, Id_Direccion) VALUES (25, 'Pedro', 'Gómez', 'Casa Pedro', 4);
INSERT INTO T_IPR (Id_Ganadero, AñoNatural, IPRPrimNov, IPRInvNov) VALUES (25, 2024, '2024-02-01', NULL), (25, 2023, '2023-01-05', '2023-02-05');
INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre, NombreC, Crotal, FechaCompra) VALUES
  (2500001, 25, 'Estrella', 'Estrella-C', 'ES0123456', '2016-01-10');
INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto, Fecha_Parto, FechaIPR, Estado, Aborto, Num_Abortos,
  DemoraPreñez, TotalInsem, Controles, Anestro) VALUES
  (1, 2500001, 2023, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL),
  (2, 2500001, 2024, 1, '2024-01-10', '2024-01-19', 'preñada', 1, 2, 7, NULL, 'Visto el 5', 'raro'),
  (3, 2500001, 2025, 2, '2024-12-15', NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL);
INSERT INTO T_Servicios (Id_Vaca, Año_Ref, N_Parto, N_Servicio, Fecha_Servicio, Semental, TipoServicio, N_Inseminacion, Id_Semental) VALUES
  (2500001, 2024, 1, 1, '2024-02-10', 'Rubio', 'Cubrición', 0, NULL),
  (2500001, 2024, 1, 2, '2024-03-01', 'Toro IA', '1 Insem', 1, 7),
  (2500001, 2025, 2, 1, '2025-01-10', NULL, '1 Insem', 1, NULL),
  (2500001, 2025, 2, 2, '2025-02-01', NULL, '1 Insem', 2, NULL),
  (2500001, 2025, 2, 3, '2025-02-22', NULL, '2 Insem', 3, NULL),
  (2500001, 2025, 2, 4, '2025-03-15', NULL, '2 Insem', 4, NULL),
  (2500001, 2025, 2, 6, '2025-04-05', NULL, 'Cubrición', 4, NULL);
INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto, Fecha_Parto, FechaSecado, DifParto) VALUES
  (1, 2500001, 2024, 1, '2024-01-10', '2024-02-10', 'Fácil');
INSERT INTO T_R_IBRBVD (Id_Ganadero, Id_Vaca, AñoRef, NumParto, IBR, BVD) VALUES (25, 2500001, 2024, 1, 'Positiva', 'Negativa');
INSERT INTO T_CCVacas (Id_Ganadero, Id_Vaca, AñoRef, NumParto, MobReservas) VALUES (25, 2500001, 2024, 1, 'Fuerte');
)"));
    modulo().enlace.OrigenVacas = 2;
    // The cow is loaded after the inserts so that the load finds its rows.
    ui::formulario<Vacas>().CargarVaca(2500001);
}

void ReproduccionPrueba::TearDown() {
    ui::descargarTodos();
    Clock::release();
}

QString ReproduccionPrueba::valor(const QString& sql) { return Conexion().scalar(sql).toText(); }

// An empty list means the query returned no row; otherwise each column's text comes in select
// order.
QStringList ReproduccionPrueba::fila(const QString& sql) {
    QStringList t;
    if (const auto r = Conexion().queryRow(sql))
        for (int i = 0; i < r->columnCount(); ++i) t << r->text(i);
    return t;
}

// Tests pass "SELECT 1 ..." statements here, so the count is the number of matching rows.
std::int64_t ReproduccionPrueba::filas(const QString& sql) { return Conexion().count(sql); }
