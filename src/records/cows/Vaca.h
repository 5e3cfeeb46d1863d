#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The cow record: one row of T_Vacas with her four quarters (T_Mamitis), on
// the program's connection. Values travel as the texts the cow window shows,
// keyed by column name; dates as day/month/year.
namespace vaca {

using Textos = QHash<QString, QString>;

// The date columns of T_Vacas.
bool esColumnaFecha(const QString& columna);

// One udder quarter (T_Mamitis): the date and note of its mastitis, and
// whether it is lost.
struct Cuarto {
    QString fecha;
    QString descripcion;
    bool marcado = false;

    bool operator==(const Cuarto&) const = default;
};
using Cuartos = std::array<Cuarto, 5>;  // by Id_Teto, 1 to 4 (0 unused)

// What the window shows of a stored cow.
struct Registro {
    Textos campos;        // every column of her T_Vacas row
    Cuartos cuartos;      // quarters without a row stay empty
    QString anioRefBaja;  // a culled cow's latest reference year (her cycles' highest Año_Ref); "" otherwise
};

// The stored cow, read whole before anything is shown; nothing when no cow
// has the code.
std::optional<Registro> leer(double idVaca);

// The captions of the quarters, in quarter order.
QStringList titulosCuartos();

// The farm's vaccination dates, in the farm's line order, one list per
// disease; empty cells add nothing, a date is shown as day/month/year and
// any other text as stored.
struct FechasVacunas {
    QStringList ibr;
    QStringList bvd;
    QStringList neospora;
};
FechasVacunas fechasVacunas(const QString& ganadero);

}  // namespace vaca
