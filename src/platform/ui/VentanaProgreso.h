#pragma once
class QWidget;

// Progress windows while the one thread works. The work keeps the thread, so
// nothing reaches the screen unless pending window events are let through:
// these functions do it in passes that hold back user input, close and quit
// requests, deferred deletions and focus changes until the work is back in
// the event loop (TrabajoLargo.h), so no handler starts inside the work and
// no window it uses goes. Drawing, timers and queued calls still run; program
// code a timer starts waits through ui::fueraDelTrabajo.
namespace ui {

// Shows a progress window on top, without taking the focus from the window
// at work, and draws it before the work goes on.
void mostrarProgreso(QWidget& ventana);

// Draws `ventana` now (a progress window after a change it shows; one not yet
// exposed is drawn by its exposure) and lets the window system show it, with
// whatever else waits to be drawn (the place of a message box just closed, a
// new pointer).
void pintarAhora(QWidget* ventana = nullptr);

}  // namespace ui
