#pragma once

namespace reproduccion {
// Registers the breeding area's windows in the main window's command table.
void registrarComandos();
}
