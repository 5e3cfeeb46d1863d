#pragma once
#include <QDate>
#include <QString>

// What the herd-index calculators share: the reference-year window and the
// coded values the callers choose from. Every coded value is an enumeration;
// its stored text is bound as a parameter, never written into SQL.
namespace IndicesTec {

// Reference year N: 1 December of N - 1 to 30 November of N, both included.
struct PeriodoReferencia {
    QDate inicio;
    QDate fin;
};
PeriodoReferencia periodoReferencia(int anioRef);

// The parity classes of a cow by her parity number n (the calving number of
// her last breeding cycle up to the reference year).
enum class ClaseParto {
    Novillas = 0,      // n = 0
    PrimerParto = 1,   // n = 1
    De2a6Partos = 26,  // 2 <= n <= 6
    MasDe6Partos = 6,  // n > 6
    ConPartos = 99,    // n >= 1
};

// The calving number of a calf or calving: the first, the later ones, or all.
enum class FiltroParto {
    Primero,     // N_Parto = 1
    Siguientes,  // N_Parto > 1
    Todos,       // N_Parto >= 1
};

// Conformation classes of cows and calves.
enum class Cularidad { Normal, Aculonado, Culon, GNormal, GAculonado, GCulon };
QString texto(Cularidad c);  // "Normal", ..., "G-Culón"

enum class Sexo { Macho, Hembra };
QString texto(Sexo s);  // "Macho", "Hembra"

// Origins of a fattening animal that the indices count.
enum class OrigenCebo { Propio, CompradoPostD };
QString texto(OrigenCebo o);  // "Propio", "Comprado PostD"

// The two moments of a yearly inventory.
enum class Momento { Inicio, Fin };

// The stock is counted on the first day of the year (1 December of N - 1)
// and on the day after its end (1 December of N).
QDate fechaInventario(int anioRef, Momento momento);

}  // namespace IndicesTec
