#pragma once

// The main window's commands that open the veterinarian and bull windows.
namespace veterinarios_toros {
void registrarComandos();
}
