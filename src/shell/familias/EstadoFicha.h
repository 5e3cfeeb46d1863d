#pragma once
#include <functional>
#include <optional>
#include <vector>

class QPushButton;

// The command buttons of a record window.
struct BotonesFicha {
    QPushButton* B_Anadir = nullptr;
    QPushButton* B_Modificar = nullptr;   // hidden: pressed by the window itself
    std::vector<QPushButton*> borrar;     // B_Eliminar / B_Borrar (none in a window without delete)
    QPushButton* B_Guardar = nullptr;
    QPushButton* B_Cancelar = nullptr;
    QPushButton* cerrar = nullptr;        // B_Cerrar or B_CerrarGeneral
};

// Which buttons one phase of editing enables:
//   0, 5  no record in hand      add, close
//   1, 2  adding, modifying      save, cancel
//   6     a record is shown      add, modify, delete, close
// Any other phase changes nothing (no value).
struct EstadoBotones {
    bool anadir, modificar, borrar, guardar, cancelar, cerrar;
    bool operator==(const EstadoBotones&) const = default;
};
std::optional<EstadoBotones> estadoBotones(int fase);

// Sets the buttons for the phase. `borrarPermitido`, when given, must also
// hold for phase 6 to enable the delete buttons (a de-registered farmer
// cannot be deleted).
void EstadoFicha(const BotonesFicha& botones, int fase, const std::function<bool()>& borrarPermitido = {});
