#pragma once

// Registers the exchange windows in the main window's command table.
namespace intercambio {
void registrarComandos();
}
