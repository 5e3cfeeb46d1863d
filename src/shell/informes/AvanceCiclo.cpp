/*
 * Carries each step of a report run's progress to the Ciclo window: show it, set its bar to row
 * `fila` of `total`, and unload it.
 */
#include "shell/informes/AvanceCiclo.h"

#include "shell/Ciclo.h"

void AvanceCiclo::mostrar() { Ciclo::mostrar(); }

void AvanceCiclo::avanzar(std::int32_t fila, std::int32_t total) { ui::formulario<Ciclo>().SetPBar(fila, total); }

void AvanceCiclo::descargar() { ui::descargar<Ciclo>(); }
