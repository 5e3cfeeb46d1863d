#pragma once

namespace ganaderos {

// The windows of the farms in the main window's command table.
void registrarComandos();

}  // namespace ganaderos
