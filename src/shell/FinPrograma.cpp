/*
 * Ends the program by unloading every window and then calling the exit hook kept in a static
 * std::function, or QCoreApplication::quit when the hook is empty.
 */
#include "shell/FinPrograma.h"

#include "ui/Formularios.h"

#include <QCoreApplication>

namespace programa {

namespace {
std::function<void()>& salida() {
    static std::function<void()> s;
    return s;
}
}  // namespace

void usarSalida(std::function<void()> s) { salida() = std::move(s); }

void terminar() {
    ui::descargarTodos();
    if (salida()) salida()();
    else QCoreApplication::quit();
}

}  // namespace programa
