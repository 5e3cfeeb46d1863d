#pragma once
#include <functional>

// Ending the program at once: every window is unloaded, nothing is asked and
// nothing is saved (each record window saves through its own buttons).
namespace programa {

void terminar();

// What ends the event loop after the windows are unloaded: QCoreApplication::quit
// unless a test installs its own (empty: back to quit).
void usarSalida(std::function<void()> salida);

}  // namespace programa
