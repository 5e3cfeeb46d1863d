#pragma once
#include "db/Database.h"

#include <QString>
#include <QStringList>

// Small associations for the exchange tests: farmers with one row in every
// farm table, cows with one row in every table that hangs on a cow, bulls
// with their two test rows.
namespace fincas {

// The tables with one row per farm and year (or per cow and year) that carry
// Id_Ganadero, and those keyed by the cow alone.
const QStringList& tablasDeGanadero();  // without T_Vacas and T_Sementales
const QStringList& tablasDeVaca();      // T_Cubriciones, T_Partos, T_Mamitis, T_Servicios
const QStringList& tablasSanitarias();  // per cow and carrying Id_Ganadero

void veterinario(db::Database& b, int id, const QString& usuario);
// A farmer of veterinarian `vet` with his address (Id_Direccion 100 + id),
// and one row in each farm table. `nombre` defaults to "Ganadero <id>".
void ganadero(db::Database& b, int id, int vet, const QString& torosComun = QStringLiteral("No"),
              const QString& nombre = {});
// A cow of farmer `ganadero` with one cycle, service, calf, teat row and
// health row of each kind (year 2024, calving 1).
void vaca(db::Database& b, int id, int ganadero);
// A bull of farmer `ganadero` with one row of each test table.
void toro(db::Database& b, int id, int ganadero, const QString& nombre = {});

// Two veterinarians, ana (2: farmers 10 and 11) and luis (3: farmer 20), with
// cows 10001, 10002, 11001 and 20001 and bulls 10100 and 20100 of their
// farms, and bull 1001 of the common bulls' farmer 1.
void dosVeterinarios(db::Database& b);

// The first column of every row of a statement, as texts, sorted.
QStringList columna(db::Database& b, const QString& sql);
// Row count of a statement.
int filas(db::Database& b, const QString& sql);

// Every row of every table, as texts: two databases with the same rows give
// the same list, whatever their order or file layout.
QStringList volcado(db::Database& b);

// A fingerprint of a file's bytes.
QByteArray huella(const QString& fichero);

// The moving-file clip of the progress window, in the application folder.
void ponerAnimacion();
// A file with these bytes.
void escribir(const QString& fichero, const QByteArray& contenido);

}  // namespace fincas
