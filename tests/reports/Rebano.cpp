/*
 * Sets up a fresh test database and fills it with the rows report tests need. Setup fixes the
 * clock and copies every report template from the sources into the test folder. The helpers then
 * insert farmers, addresses, cows, cycles, services and calves one row at a time. Each helper
 * places its fixed key columns first and then appends any extra fields the caller passes. `llenar`
 * runs a report's fill step, and `filas` and `columnas` read back what it wrote to `X_Temp`.
 */
#include "Rebano.h"

#include "Clock.h"
#include "Plantillas.h"

#include <QDir>

void Rebano::SetUp() {
    // Everything in these tests that depends on the current date sees 15 March 2026 until
    // `TearDown` releases the clock.
    Clock::fix(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    base = &carpeta.abrirConexion();
    // Every file in the sources' `Informes` directory is copied, so any report a test shows finds
    // its template in the test folder.
    for (const QString& f : QDir(QStringLiteral(VALDORA_DIR_FUENTES "/Informes")).entryList(QDir::Files))
        copiarPlantilla(f, carpeta.ruta("Informes"));
}

void Rebano::TearDown() { Clock::release(); }

void Rebano::ganadero(int id, const QString& nombre, const QString& apellidos, db::Value dir, db::Fields mas) {
    db::Fields f{{"Id_Ganadero", id}, {"Nombre", nombre}, {"Apellidos", apellidos}, {"Id_Direccion", dir}};
    // Extra fields go after the fixed ones, so a caller passing a key column again adds a second
    // entry rather than replacing the first.
    f.insert(f.end(), mas.begin(), mas.end());
    base->insert("T_Ganaderos", f);
}

void Rebano::direccion(int id, int gan, db::Value localidad, db::Value fijo, db::Value movil) {
    base->insert("T_Direcciones", {{"Id_Direccion", id}, {"Id_GV", gan}, {"Localidad", localidad},
                                   {"TelefonoP", fijo}, {"TelefonoM", movil}});
}

void Rebano::pedroSanz(db::Value fijo) {
    // The farmer's `Id_Direccion` 5 matches the address row written next, whose `Id_GV` points
    // back to farmer 20.
    ganadero(20, "Pedro", "Sanz", 5);
    direccion(5, 20, "Grado", fijo, "600000001");
}

void Rebano::vaca(int id, int gan, db::Value crotal, db::Value nombre, db::Fields mas) {
    db::Fields f{{"Id_Vaca", id}, {"Id_Ganadero", gan}, {"Crotal", crotal}, {"Nombre", nombre}};
    f.insert(f.end(), mas.begin(), mas.end());
    base->insert("T_Vacas", f);
}

void Rebano::ciclo(int v, int anio, db::Value parto, db::Fields mas) {
    // The pre-increment numbers cycles from 1 per test; separate counters keep cycle and calf ids
    // independent of each other.
    db::Fields f{{"Id_Cubricion", ++siguienteCiclo_}, {"Id_Vaca", v}, {"Año_Ref", anio}, {"N_Parto", parto}};
    f.insert(f.end(), mas.begin(), mas.end());
    base->insert("T_Cubriciones", f);
}

void Rebano::servicio(int v, int anio, db::Value parto, int numero, db::Value fecha, db::Value toro) {
    base->insert("T_Servicios", {{"Id_Vaca", v}, {"Año_Ref", anio}, {"N_Parto", parto}, {"N_Servicio", numero},
                                 {"Fecha_Servicio", fecha}, {"Semental", toro}});
}

void Rebano::ternero(int v, int anio, db::Value parto, db::Fields mas) {
    db::Fields f{{"Id_Parto", ++siguienteTernero_}, {"Id_Vaca", v}, {"Año_Ref", anio}, {"N_Parto", parto}};
    f.insert(f.end(), mas.begin(), mas.end());
    base->insert("T_Partos", f);
}

std::int64_t Rebano::llenar(const CorridaInforme& corrida) {
    SinAvance sin;
    // `SinAvance` stands in for the progress display, so the fill runs without any window; the
    // count of rows written is returned as is.
    return LlenarInforme(*base, corrida, sin);
}

// Ordering by `rowid` gives the rows in the order the fill inserted them, which is the report's
// own order.
std::vector<db::Row> Rebano::filas() { return base->query("SELECT * FROM X_Temp ORDER BY rowid").all(); }

QStringList Rebano::columnas(const db::Row& fila, const QStringList& nombres) {
    QStringList r;
    // A Null column becomes "-", so an empty string and a missing value stay distinguishable in
    // the expected lists.
    for (const QString& n : nombres) r << (fila.isNull(n) ? QStringLiteral("-") : fila.text(n));
    return r;
}
