#pragma once
#include "shell/familias/VentanaFicha.h"

#include <array>

class Ficha;
class IconoBusDato;
class QLineEdit;
class QPushButton;

// The veterinarians: add, find, change and delete a veterinarian with the
// address and the login name of the veterinarian mode.
class Veterinarios : public VentanaFicha {
public:
    Veterinarios();
    void alCargar() override;

    // The boxes by their old indexes; 3, 15 and 16 do not exist.
    std::array<QLineEdit*, 19> CT_Estandar{};
    IconoBusDato* Icono;  // beside the code box
    QPushButton* B_Anadir;
    QPushButton* B_Eliminar;
    QPushButton* B_Guardar;
    QPushButton* B_Cancelar;
    QPushButton* B_Cerrar;
    Ficha* ficha;

    void CargarVeterinario(double clave);

private:
    void Limpiar();
    void Anadir();
    void Guardar();
    void Eliminar();
    void Buscar();
};
