#pragma once
#include "shell/familias/EstadoFicha.h"
#include "shell/familias/Ficha.h"

#include <QPushButton>

// What a record window's buttons should show, in the order of EstadoBotones
// (add, modify, delete, save, cancel, close).
inline const EstadoBotones kSinRegistro{true, false, false, false, false, true};  // no record in hand
inline const EstadoBotones kEditando{false, false, false, true, true, false};     // adding or modifying
inline const EstadoBotones kMostrado{true, true, true, false, false, true};       // a record shown

// Which of the record buttons of window `w` are enabled; the window names
// its delete and close buttons.
template <class Ventana>
EstadoBotones botonesActivos(const Ventana& w, const QPushButton* borrar, const QPushButton* cerrar) {
    return {w.B_Anadir->isEnabled(),  w.ficha->B_Modificar()->isEnabled(), borrar->isEnabled(),
            w.B_Guardar->isEnabled(), w.B_Cancelar->isEnabled(),           cerrar->isEnabled()};
}
