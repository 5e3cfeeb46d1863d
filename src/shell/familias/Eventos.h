#pragma once
#include <QObject>
#include <functional>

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
