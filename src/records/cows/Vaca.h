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

// The composed name: the name, and for a conformation that begins with "G"
// (either case) a hyphen and the conformation's third character
// ("Estrella", "G-Culón" -> "Estrella-C").
QString componerNombreC(const QString& nombre, const QString& cularidad);

// The code offered to a farm's new cow: the farm's highest code + 1 (1 when
// it has none), unless the farm code is above that: then the farm code
// filled with zeros to six characters and a final "1" (farm 25: 2500001).
// Nothing when the code would not fit the seven digits of a cow code.
std::optional<QString> codigoPropuesto(const QString& ganadero);
std::optional<QString> formarCodigo(double siguiente, const QString& ganadero);
inline constexpr int kCifrasCodigo = 7;

// Ear tags are compared without regard to letter case.
// The lowest-coded cow of any farm that carries the ear tag.
std::optional<double> buscarCrotal(const QString& crotal);
// Among the cows whose ear tag ends in the same last four characters, in
// ear-tag order, the one before (`anterior`) or after the cow that carries
// exactly `crotal`; nothing at either end, for fewer than four characters,
// or when no ear tag of that group is `crotal`.
std::optional<double> crotalVecino(const QString& crotal, bool anterior);
// The ear tag once for each other cow (not `vaca`) that carries it.
QStringList crotalesRepetidos(const QString& crotal, double vaca);
inline constexpr int kCrotalUnico = 4;  // shorter ear tags may repeat

// The dry-off data of one calving, as the mastitis tab's calving grid holds
// them: the calving's reference year and number, the treatment and the
// quarters lost before weaning.
struct Secado {
    QString anioRef;
    QString nParto;
    QString tratamiento;
    QString cuartosPerdidos;
};

// What the save writes: the T_Vacas columns as typed (dates day/month/year;
// Id_Ganadero the farm code), the quarters, and the dry-off data.
struct Datos {
    Textos campos;
    Cuartos cuartos;
    std::vector<Secado> secados;
};

enum class Guardado { Hecho, CodigoExistente };

// Writes the cow with code `codigo`: a new row when `nueva` (refused when
// the code exists), else her stored row, which must still exist. Then her
// four quarter rows, and the dry-off data into every calf row of each
// calving given (a line without year or number is passed over). One
// transaction: an error leaves the database as it was.
Guardado guardar(double codigo, const Datos& d, bool nueva);
inline constexpr long kVacaNoEncontrada = 60101;

// The herd-control note of a cow and its check mark ("Parto + 40d", "X" or
// none); nothing when no cow has the code.
struct NotaControl {
    QString nota;
    QString chequeo;
};
std::optional<NotaControl> leerNotaControl(double vaca);
// Writes both; an empty note is stored as one blank, no mark as Null. The
// cow must exist (error kVacaNoEncontrada).
void guardarNotaControl(double vaca, const NotaControl& n);

}  // namespace vaca
