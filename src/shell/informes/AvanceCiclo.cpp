#include "shell/informes/AvanceCiclo.h"

#include "shell/Ciclo.h"

void AvanceCiclo::mostrar() {
    Ciclo& ciclo = ui::mostrarNoModal<Ciclo>();
    ciclo.repaint();
}

void AvanceCiclo::avanzar(std::int32_t fila, std::int32_t total) { ui::formulario<Ciclo>().SetPBar(fila, total); }

void AvanceCiclo::descargar() { ui::descargar<Ciclo>(); }
