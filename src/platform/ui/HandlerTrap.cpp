/*
 * Formats errors for the error box. An ErrorApp keeps its own number and text; any other exception
 * is shown as an internal error, with its what() text read as UTF-8.
 */
#include "ui/HandlerTrap.h"

#include "ui/MessageService.h"

namespace ui {

void MostrarError(long numero, const QString& descripcion, const QString& titulo) {
    mensajes().mostrar({QString::number(numero) + QStringLiteral(" ... ") + descripcion, titulo, Icono::Exclamacion,
                        Botones::Aceptar, 0});
}

void MostrarError(const std::exception& e, const QString& titulo) {
    if (const auto* app = dynamic_cast<const ErrorApp*>(&e)) MostrarError(app->numero(), app->descripcion(), titulo);
    else MostrarError(errores::kErrorInterno, QString::fromUtf8(e.what()), titulo);
}

}  // namespace ui
