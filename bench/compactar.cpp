// Compaction of a database of realistic size, and the key and journal
// look-ups that must answer from an index.
//   bench_compactar [vacas] [partos]      (default 120000 cows, 500000 calvings)
// The file holds cows, calvings and breeding cycles (as many cycles as
// calvings) with indexes on their keys; a tenth of the calvings is deleted
// first, so the compaction has free pages to give back.
#include "Clock.h"
#include "shell/Compactacion.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Creates four indexed tables and fills them in one transaction. Every value is derived from the
// loop counters, so the same arguments always produce the same rows.
void llenar(db::Database& db, int vacas, int partos) {
    db.execScript(QStringLiteral(R"(
CREATE TABLE T_Vacas (Id_Vaca INTEGER PRIMARY KEY, Id_Ganadero INTEGER, Nombre TEXT COLLATE NOCASE,
  NombreC TEXT COLLATE NOCASE, Crotal TEXT COLLATE NOCASE, RegGenealogico TEXT, FechaNac DATE, FechaBaja DATE,
  Observaciones TEXT);
CREATE INDEX IX_Vacas_Ganadero ON T_Vacas (Id_Ganadero, Id_Vaca);
CREATE TABLE T_Partos (Id_Parto INTEGER PRIMARY KEY, Id_Vaca INTEGER, Año_Ref INTEGER, N_Parto INTEGER,
  Fecha_Parto DATE, Sexo TEXT, Peso REAL, Id_Semental INTEGER, Semental TEXT COLLATE NOCASE, FechaDestete DATE,
  PesoDestete REAL, DestinoTernero TEXT, Id_Cebo INTEGER);
CREATE INDEX IX_Partos_Vaca ON T_Partos (Id_Vaca, Año_Ref, N_Parto);
CREATE TABLE T_Cubriciones (Id_Cubricion INTEGER PRIMARY KEY, Id_Vaca INTEGER, Año_Ref INTEGER, N_Parto INTEGER,
  Fecha_Parto DATE, EnfReprod INTEGER, DescEnfReprod TEXT, DemoraServIPR REAL, Txt_Otra_Causa TEXT);
CREATE INDEX IX_Cubriciones_Vaca ON T_Cubriciones (Id_Vaca, Año_Ref, N_Parto);
CREATE TABLE Historial (Equipo TEXT COLLATE NOCASE, Fecha TEXT, Operacion TEXT COLLATE NOCASE);
CREATE INDEX IX_Historial_Fecha ON Historial (Fecha);
)"));
    auto tx = db.transaction();
    db::Statement vaca = db.prepare(QStringLiteral("INSERT INTO T_Vacas VALUES (?, ?, ?, ?, ?, ?, ?, NULL, ?)"));
    for (int i = 1; i <= vacas; ++i) {
        // Cows are spread over 400 farmers by i % 400, and the farmer's number times 10000 is
        // added to the counter: for example, cow 401 belongs to farmer 2 and gets id 20401.
        const int ganadero = 1 + i % 400;
        const QString nombre = QStringLiteral("Vaca %1").arg(i);
        // The ear tag is padded with zeros to 12 digits, so cow 7 gets ES000000000007.
        vaca.run({ganadero * 10000 + i, ganadero, nombre, nombre, QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')),
                  QStringLiteral("RG-%1").arg(i), QDate(2010, 1, 1).addDays(i % 5000), QStringLiteral("Sin observaciones")});
    }
    db::Statement parto = db.prepare(QStringLiteral("INSERT INTO T_Partos VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    db::Statement ciclo = db.prepare(QStringLiteral("INSERT INTO T_Cubriciones VALUES (?, ?, ?, ?, ?, 0, NULL, ?, NULL)"));
    for (int i = 1; i <= partos; ++i) {
        // Calving i goes to cow 1 + i % vacas, so calvings cycle over the cows. The cow's id is
        // rebuilt with the same farmer rule used for T_Vacas, so every calving points at an
        // existing cow.
        const int v = 1 + i % vacas;
        const int anio = 2005 + i % 20;
        const QDate fecha = QDate(anio, 3, 1).addDays(i % 200);
        // Odd i gives a male. i % 3 == 0 gives Cebo with an Id_Cebo, and any other i gives Vida
        // with NULL: i = 3 is Macho, Cebo, Id_Cebo 3, while i = 4 is Hembra, Vida, NULL.
        parto.run({i, (1 + v % 400) * 10000 + v, anio, 1 + i % 8, fecha, i % 2 ? "Macho" : "Hembra", 35.5 + i % 10,
                   i % 300, QStringLiteral("Toro %1").arg(i % 300), fecha.addDays(180), 210.0 + i % 40,
                   i % 3 ? "Vida" : "Cebo", i % 3 ? db::Value() : db::Value(i % 50)});
        // Every calving gets a breeding cycle with the same id and the same cow, year and number,
        // so cycles and calvings are equal in count.
        ciclo.run({i, (1 + v % 400) * 10000 + v, anio, 1 + i % 8, fecha, 12.5});
    }
    db::Statement hist = db.prepare(QStringLiteral("INSERT INTO Historial VALUES ('CENTRAL', ?, 'Exportar Datos al Servidor')"));
    // Writes 2000 journal rows, one per day from 2020-01-01 onwards, all at 10:00:00.
    for (int d = 0; d < 2000; ++d) hist.run({QDate(2020, 1, 1).addDays(d).toString(Qt::ISODate) + QStringLiteral(" 10:00:00")});
    tx.commit();
    // After the commit, every tenth calving (Id_Parto 10, 20, …) is deleted, leaving free pages in
    // the file for the compaction to give back.
    db.exec(QStringLiteral("DELETE FROM T_Partos WHERE Id_Parto % 10 = 0"));
}

double ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int vacas = argc > 1 ? std::atoi(argv[1]) : 120000;
    const int partos = argc > 2 ? std::atoi(argv[2]) : 500000;

    QTemporaryDir carpeta;
    modulo().CarpetaAplicacion = carpeta.path();
    const QString fichero = carpeta.filePath(QStringLiteral("BD_VacunoC.mdb"));
    QElapsedTimer t;
    t.start();
    {
        db::Database db = db::Database::create(fichero);
        llenar(db, vacas, partos);
    }
    std::printf("llenado: %d vacas, %d partos y ciclos en %.0f ms\n", vacas, partos, ms(t));

    // The compaction below works on this shared connection and on a Temp path under the
    // CarpetaAplicacion set above.
    Conexion() = db::Database::open(fichero);
    const qint64 antes = QFileInfo(fichero).size();
    t.restart();
    mantenimiento::compactar(Conexion(), rutaAplicacion(QStringLiteral("Temp")));
    // Sizes before and after the compaction are printed in MB of 10^6 bytes.
    std::printf("compactación: %.0f ms (%.1f MB -> %.1f MB)\n", ms(t), antes / 1e6, QFileInfo(fichero).size() / 1e6);

    constexpr int kVeces = 1000;
    t.restart();
    double siguiente = 0;
    for (int i = 0; i < kVeces; ++i)
        siguiente = DameSiguienteId(QStringLiteral("Select Id_Parto FROM T_Partos ORDER BY Id_Parto"), 0);
    std::printf("DameSiguienteId (tabla entera): %.3f ms cada uno (%.0f)\n", ms(t) / kVeces, siguiente);
    t.restart();
    for (int i = 0; i < kVeces; ++i)
        siguiente = DameSiguienteId(QStringLiteral("Select Id_Vaca FROM T_Vacas WHERE Id_Ganadero = ? ORDER BY Id_Vaca"), 0,
                                    {1 + i % 400});
    std::printf("DameSiguienteId (una explotación): %.3f ms cada uno\n", ms(t) / kVeces);
    t.restart();
    QString valor;
    for (int i = 0; i < kVeces; ++i)
        valor = DameValor(QStringLiteral("SELECT Semental FROM T_Partos WHERE Id_Parto = ?"), 0, {1 + i * 37});
    std::printf("DameValor: %.3f ms cada uno\n", ms(t) / kVeces);
    t.restart();
    // Only this call is timed. The value it returns is printed as the number of rows.
    const auto borradas = purgarHistorial(Conexion(), QDate(2025, 6, 1));
    std::printf("purga del historial: %.1f ms (%lld filas)\n", ms(t), static_cast<long long>(borradas));
    return 0;
}
