#pragma once

// The main window's commands that belong to the technical indices.
namespace indices {
void registrarComandos();
}
