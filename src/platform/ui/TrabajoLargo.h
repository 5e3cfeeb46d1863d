#pragma once
#include <functional>

class QObject;

// Long work keeps the one thread and lets pending window events through now
// and then so that its progress window is drawn (VentanaProgreso.h). Those
// passes must not start anything in the middle of the work: while one runs,
// what would end, close, delete or steer the program waits.
namespace ui {

// Runs `pasada` (a call that processes pending events) holding back, until
// the work is back in the event loop:
// - a request to end the application and a window's close request,
// - deferred deletions (a window the work holds is never deleted in it),
// - key, mouse, wheel, touch and tablet events, and focus changes,
// each posted again after the pass, in the order it came, so that it reaches
// its receiver (if that still exists) once no pass runs; a focus change only
// if it is still true then (the box has, or has not, the focus). Drag and drop is
// refused while the work runs. Everything else (drawing, exposure, timers,
// queued calls) goes through.
void pasadaRetenida(const std::function<void()>& pasada);

// True while such a pass runs: code a timer or a queued call starts is then
// in the middle of someone's work.
bool enMitadDelTrabajo();

// Runs `f` now or, in the middle of a pass, once the work is over (posted
// again until no pass runs). Never dropped unless `contexto` goes first.
// Program code a timer starts (which may read or write the database) goes
// through here.
void fueraDelTrabajo(QObject* contexto, std::function<void()> f);

}  // namespace ui
