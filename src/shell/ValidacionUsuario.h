#pragma once
#include "db/Database.h"

#include <QString>
#include <optional>

class Principal;

// Who may work, and in which mode, and what the main window offers then.
namespace validacion {

struct EstadoSesionPrincipal {
    QString ModoSesion;     // "VETERINARIO" or "CENTRAL"
    QString UsuarioSesion;  // as typed; "CENTRAL" in the office mode
    QString panelModo;      // status bar panel 1
    bool veterinarios = true;   // "V&eterinarios" and toolbar button 3
    bool boton4 = true;         // toolbar button 4
    bool relacionDistribucion = false;  // "Relación de Distribución"
    bool exportarToros = false;         // "Exportar Toros de Inseminación"
};

// The three rules: no password with the word VETERINARIO or with nothing at
// all, or with the login name of a veterinarian; with a password, an office
// user of Claves. Nothing when no rule accepts the user. Name and password
// are looked up as typed (bound values); the password is checked against the
// stored hash.
std::optional<EstadoSesionPrincipal> ValidarUsuario(db::Database& base, const QString& usuario,
                                                    const QString& clave);

// The main window as the personal database shows it, before the user check.
void prepararParaBasePersonal(Principal& p);
// The main window for the accepted mode.
void aplicarModo(Principal& p, const EstadoSesionPrincipal& estado);

}  // namespace validacion
