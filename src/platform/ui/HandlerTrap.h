#pragma once
#include "ErrorApp.h"

#include <QString>
#include <exception>
#include <utility>

namespace ui {

inline const QString kTituloError = QStringLiteral("Atención...");

// The error box of the windows: "<number> ... <text>", exclamation icon.
void MostrarError(long numero, const QString& descripcion, const QString& titulo = kTituloError);
void MostrarError(const std::exception& e, const QString& titulo = kTituloError);

// Runs an event handler; an error that leaves it is shown with MostrarError
// and never ends the program. Returns false when the handler failed.
template <class F>
bool atrapar(F&& handler, const QString& titulo = kTituloError) {
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const std::exception& e) {
        MostrarError(e, titulo);
    } catch (...) {
        MostrarError(errores::kErrorInterno, QStringLiteral("Error desconocido"), titulo);
    }
    return false;
}

}  // namespace ui
