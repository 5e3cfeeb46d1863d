#pragma once

// The main window's commands that belong to the reports.
namespace informes {
void registrarComandos();
}
