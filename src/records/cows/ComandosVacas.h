#pragma once

namespace vacas {
// Registers the cow area's commands in the main window's command table.
void registrarComandos();
}
