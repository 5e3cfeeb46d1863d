#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <typeindex>

// One instance per window class. Using a window that is not loaded creates
// it and runs its load handler; unloading destroys the widget and runs its
// unload handler; the next use loads it again.
namespace ui {

class Ventana {
public:
    virtual ~Ventana() = default;
    virtual void alCargar() {}     // the load handler
    virtual void alDescargar() {}  // the unload handler
};

namespace detalle {
std::map<std::type_index, QPointer<QWidget>>& registro();
void registrar(std::type_index tipo, QWidget* w);
// A window whose load failed is not left loaded: it is forgotten and goes.
void olvidar(std::type_index tipo, QWidget* w);
}  // namespace detalle

template <class T>
bool cargado() {
    auto it = detalle::registro().find(typeid(T));
    return it != detalle::registro().end() && !it->second.isNull();
}

template <class T>
T& formulario() {
    auto& reg = detalle::registro();
    auto it = reg.find(typeid(T));
    if (it != reg.end() && !it->second.isNull()) return *static_cast<T*>(it->second.data());
    T* w = new T();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    detalle::registrar(typeid(T), w);
    try {
        static_cast<Ventana*>(w)->alCargar();
    } catch (...) {
        detalle::olvidar(typeid(T), w);
        throw;
    }
    return *w;
}

// Unload: the unload handler runs, then the window and its controls go.
template <class T>
void descargar() {
    auto& reg = detalle::registro();
    auto it = reg.find(typeid(T));
    if (it == reg.end() || it->second.isNull()) return;
    QWidget* w = it->second.data();
    reg.erase(it);
    static_cast<Ventana*>(static_cast<T*>(w))->alDescargar();
    w->hide();
    w->deleteLater();
}

// Unloads the window w is, whatever its class. False when w is not loaded.
bool descargar(QWidget& w);

void descargarTodos();

// How modal windows are run: on screen exec(); tests replace it so that a
// modal window does not block (the function gets the window to "show").
using EjecutorModal = std::function<int(QWidget&)>;
void usarEjecutorModal(EjecutorModal ejecutor);  // empty: back to exec()
int ejecutarModal(QWidget& w);

template <class T>
int mostrarModal() {
    return ejecutarModal(formulario<T>());
}

template <class T>
T& mostrarNoModal() {
    T& w = formulario<T>();
    w.show();
    w.raise();
    w.activateWindow();
    return w;
}

}  // namespace ui
