#pragma once
class QWidget;

// Progress windows while the one thread works. The work keeps the thread, so
// nothing reaches the screen unless pending window events are let through:
// these functions process them with user input held back (keys, clicks and
// close requests wait until the work returns to the event loop), so no
// handler starts inside the work. Timers and posted events still run: ours
// start no work while a progress window is shown, and deferred deletions wait
// for the loop that asked for them.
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
