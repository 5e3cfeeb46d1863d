#pragma once
#include "db/Database.h"
#include "records/breeding/ClaveParto.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One breeding cycle of a cow as the cycle window reads and writes it: its
// T_Cubriciones row (one per cow, reference year and calving number) and
// its services (T_Servicios), on the program's connection. Values travel as
// the texts the window shows: dates day/month/year, numbers with the
// decimal comma, Null as "".
namespace ciclo {

using Clave = ClaveParto;

// A service as its grid line shows it.
struct Servicio {
    QString numero;  // N_Servicio
    QString fecha;
    QString toro;  // Semental
    QString prog;
    QString tratam;
    QString fechaT;
    QString tipo;  // TipoServicio
    QString nIns;  // N_Inseminacion
    QString obs;
    QString idSemental;
    bool operator==(const Servicio&) const = default;
};

using Textos = QHash<QString, QString>;

struct Registro {
    std::int64_t fila = 0;  // the row's rowid: the row every save of the window writes
    Textos campos;          // every column of the row, by name
    std::vector<Servicio> servicios;  // every stored service, by number
};

// The stored cycle, read whole; nothing when the cow has no such cycle.
std::optional<Registro> leer(const Clave& c);

// What the cycle's display shows from other tables.
struct Contexto {
    QString fechaSecado;  // of the calving that opens the cycle (its first calf row)
    QString difParto;
    QString ibr, bvd, neospora, mobReservas;  // the cycle's health and body-condition results
    std::optional<QDate> primNov, invNov;      // the farm's IPR dates of the cycle's year
};
Contexto contexto(const Clave& c, const std::optional<std::int64_t>& ganadero);

// Writes the columns into the cycle's row and rewrites its services (those
// with a number; the others are not stored), in one transaction. False,
// with nothing written, when the row is no longer there.
bool guardar(const Clave& c, std::int64_t fila, const db::Fields& columnas, const std::vector<Servicio>& servicios);

// The reference year of the cow's cycle with that calving number (the
// lowest year when several have it); nothing when she has none.
std::optional<int> anioDelCiclo(double vaca, int nParto);

}  // namespace ciclo
