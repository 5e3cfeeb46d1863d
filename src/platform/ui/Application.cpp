#include "ui/Application.h"

#include "ui/CarpetaEjecucion.h"
#include "ui/HandlerTrap.h"

namespace ui {

// The runtime folder is set before Qt looks for it.
Application::Application(int& argc, char** argv) : QApplication((prepararCarpetaEjecucion(), argc), argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    atrapar([&] { result = QApplication::notify(receiver, event); });
    return result;
}

}  // namespace ui
