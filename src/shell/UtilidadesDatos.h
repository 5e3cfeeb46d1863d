#pragma once
#include "db/Database.h"

#include <QDate>
#include <QString>
#include <cstdint>

// Small database procedures that windows of every area call, on the
// program's connection (Conexion). Every value travels as a bound parameter.
// None of them traps errors: a failure goes back to the calling handler.

// The next key of an ordered query: the value of column nCampo (zero-based)
// in the query's last row, plus 1; 1 when the query returns no row; error 94
// when that value is Null. The callers' queries end in ORDER BY the key,
// ascending ("SELECT Id_Parto FROM T_Partos ORDER BY Id_Parto"), so the last
// row holds the highest key: the query is read highest-first, one row, in a
// single statement, which SQLite answers from the key's index instead of
// walking the rows to the end.
double DameSiguienteId(const QString& sql, int nCampo, const db::Params& params = {});

// The next key of a table column, optionally within the rows whose columns
// equal the values given: highest + 1, or 1 when there is none.
//   siguienteClave("T_Cebo", "Id_Cebo", {{"Id_Ganadero", 31}})
std::int64_t siguienteClave(const QString& tabla, const QString& columna, const db::Fields& filtro = {});

// Column nCampo (zero-based) of the query's first row as text (Value::toText:
// numbers as the program writes them, dates as stored); "" when there is no
// row or the value is Null. Uses RsConsulta and leaves it closed.
QString DameValor(const QString& sql, int nCampo, const db::Params& params = {});

// Appends a journal row of a completed exchange: who (UsuarioSesion, or
// "VETERINARIO" when empty), when (ISO "YYYY-MM-DD HH:MM:SS") and what.
// The outcome text its callers pass is not stored.
void GuardarHistorial(const QString& operacion, const QString& resultado = {});

// Deletes the journal rows dated before the day ten days before `hoy`, in
// one statement; returns how many went.
std::int64_t purgarHistorial(db::Database& db, const QDate& hoy);

// True when no office user (Nivel 'CENTRAL') has that login name, compared
// without regard to case.
bool UsuarioDisponible(const QString& usuario);

// Deletes a cow and every row that hangs on her, in one transaction (a
// failure deletes nothing): her teats, health, cycle, service and calf rows,
// and the fattening batches of farm idGanadero that her calves point to.
void BorrarVaca(double idVaca, double idGanadero);
