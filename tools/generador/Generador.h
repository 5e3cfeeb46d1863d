#pragma once
#include "Salida.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace db {
class Database;
}

// Fills a database with a realistic association, the same for the same seed:
// farms with their addresses, veterinarians and yearly management rows, cows
// with genealogy and ear tags, the farms' bulls and the common insemination
// bulls, breeding cycles with services, calvings with calves, fattening
// batches, health rows, culling and removal.
namespace generador {

struct Perfil {
    int granjas = 0;
    int vacasPorGranja = 0;  // on average; each farm keeps between half and one and a half times as many
    int anios = 0;           // reference years simulated
};

// "small" (5 farms), "association" (300 farms, about 60 cows, 15 years),
// "large" (1,500 farms, about 80 cows, 20 years).
std::optional<Perfil> perfil(const QString& nombre);

struct Opciones {
    Perfil perfil;
    std::uint64_t semilla = 1;
    int ultimoAnio = 2024;  // the last reference year (1 December to 30 November)
};

// Writes the association into `base`, a database with the program's schema
// and its fixed rows and no farms yet, in one transaction (so `base` must not
// be inside one). Returns the rows written per table.
Recuento generar(db::Database& base, const Opciones& opciones);

}  // namespace generador
