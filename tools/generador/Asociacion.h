#pragma once
#include "Modelo.h"

#include <vector>

// The association around the herds: veterinarians, farmers with their
// addresses and yearly management rows, bulls with their health rows, and
// the exchange journal.
namespace generador {

// Farm 1's common insemination bulls.
void escribirTorosIA(Contexto& ctx, Azar& azar, int cuantos);

// `cuantos` veterinarians; returns their codes.
std::vector<std::int64_t> escribirVeterinarios(Contexto& ctx, Azar& azar, int cuantos);

// The farmer number `indice` (from 0) with his address, yearly rows and
// bulls; returns the farm his herd is simulated on.
Granja escribirGranja(Contexto& ctx, Azar& azar, int indice, std::int64_t idVeterinario, int vacasPorGranja);

// A few exports and imports of each veterinarian's data in the last years.
void escribirHistorial(Contexto& ctx, Azar& azar, const std::vector<std::int64_t>& veterinarios);

}  // namespace generador
