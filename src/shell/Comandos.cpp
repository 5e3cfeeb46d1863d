#include "shell/Comandos.h"

#include <map>

namespace comandos {

namespace {
std::map<QString, Accion>& tabla() {
    static std::map<QString, Accion> t;
    return t;
}
}  // namespace

void registrar(const QString& nombre, Accion accion) { tabla()[nombre] = std::move(accion); }

bool registrado(const QString& nombre) {
    auto it = tabla().find(nombre);
    return it != tabla().end() && it->second;
}

bool ejecutar(const QString& nombre) {
    auto it = tabla().find(nombre);
    if (it == tabla().end() || !it->second) return false;
    // A copy: the command may register or replace commands while it runs.
    const Accion accion = it->second;
    accion();
    return true;
}

void olvidarTodos() { tabla().clear(); }

}  // namespace comandos
