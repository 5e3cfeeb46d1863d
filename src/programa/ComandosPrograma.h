#pragma once

namespace programa {

// Puts every area's windows into the command table, so that each menu item
// and toolbar button of the main window opens its window.
void registrarComandos();

}  // namespace programa
