#pragma once
#include <QObject>
#include <functional>
#include <memory>

class QEvent;

// Runs `manejador` for every event that reaches `objeto`, before the object
// handles it; true from the handler keeps the event from the object (the key
// "becomes 0"). An error in the handler is shown in the error box and the
// event is dropped. The filter lives as long as the object.
void alEvento(QObject* objeto, std::function<bool(QEvent*)> manejador);

// Enter (either key) in `objeto` runs `intro`, and Esc runs `esc` when one
// is given; a key so handled goes no further, any other key goes on.
void alIntro(QObject* objeto, std::function<void()> intro, std::function<void()> esc = {});

// Leaving `objeto` for another control runs `accion`; a message box, another
// window or a list popping up takes the focus without leaving it. The event
// goes on.
void alSalir(QObject* objeto, std::function<void()> accion);

class QAbstractButton;

// Runs `manejador` on every click of the button; an error in it is shown in
// the error box and the window stays as it is.
void alPulsar(QAbstractButton* boton, std::function<void()> manejador);

// The handlers an object installs on other objects (its controls) that
// capture its `this`. Kept as the object's LAST member, it is destroyed
// before every other member and turns all of them off: an event a control
// gets while the object is being destroyed (a focused box losing the focus
// as its parent goes) runs none, so no handler reaches a member that is gone
// or a `this` that is no longer the object's class. An inert handler lets
// the event go on.
class Manejadores {
public:
    Manejadores() = default;
    Manejadores(const Manejadores&) = delete;
    Manejadores& operator=(const Manejadores&) = delete;
    ~Manejadores() { *vivos_ = false; }

    void alEvento(QObject* objeto, std::function<bool(QEvent*)> manejador) const;
    void alIntro(QObject* objeto, std::function<void()> intro, std::function<void()> esc = {}) const;
    void alSalir(QObject* objeto, std::function<void()> accion) const;
    // `f`, turned off with the others (for a handler another family installs).
    std::function<void()> mientrasViva(std::function<void()> f) const;

private:
    std::shared_ptr<bool> vivos_ = std::make_shared<bool>(true);
};
