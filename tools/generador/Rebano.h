#pragma once
#include "Modelo.h"

namespace generador {

// Simulates one farm's herd over the reference years and writes what its
// records would hold: the cows with their genealogy, ear tags and culling,
// breeding cycles with services, calvings with their calves (twins now and
// then, deaths, weaning), fattening batches and health rows.
void simularRebano(Contexto& ctx, Azar& azar, const Granja& granja);

}  // namespace generador
