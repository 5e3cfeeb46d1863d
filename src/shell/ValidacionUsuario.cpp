/*
 * Decides from a login name and password which session mode the main window opens in, and applies
 * that mode to its menus, buttons and status panel. ValidarUsuario only reads the database and
 * returns the resulting state, or nothing when the login fails. aplicarModo writes that state onto
 * a Principal. prepararParaBasePersonal sets a fixed layout of hidden and enabled items.
 */
#include "shell/ValidacionUsuario.h"

#include "shell/ClavesOficina.h"
#include "shell/Principal.h"

#include <QAction>
#include <QLabel>

namespace validacion {

namespace {
const QString kVeterinario = QStringLiteral("VETERINARIO");
const QString kCentral = QStringLiteral("CENTRAL");
}  // namespace

std::optional<EstadoSesionPrincipal> ValidarUsuario(db::Database& base, const QString& usuario, const QString& clave) {
    EstadoSesionPrincipal e;
    const bool sinClave = clave.isEmpty();
    // With no password, the literal name VETERINARIO in any case, or an empty name, opens
    // veterinarian mode without a database lookup; any other name must be in T_Veterinarios.
    if ((sinClave && usuario.toUpper() == kVeterinario) || (sinClave && usuario.isEmpty())) {
        e.ModoSesion = kVeterinario;
    } else if (sinClave) {
        if (base.count(QStringLiteral("SELECT 1 FROM T_Veterinarios WHERE Usuario = ?"), {usuario}) > 0)
            e.ModoSesion = kVeterinario;
    } else if (!usuario.isEmpty()) {
        if (claves::usuarioOficinaValido(base, usuario, clave)) e.ModoSesion = kCentral;
    }
    if (e.ModoSesion.isEmpty()) return std::nullopt;

    if (e.ModoSesion == kVeterinario) {
        e.UsuarioSesion = usuario;
        e.panelModo = QStringLiteral(" Modo: ") + (usuario.isEmpty() ? kVeterinario : usuario);
        // Only the anonymous login (empty name) gets the veterinarians menu and button 3; typing
        // VETERINARIO leaves them off.
        e.veterinarios = usuario.isEmpty();
        e.boton4 = false;
    } else {
        e.UsuarioSesion = kCentral;
        e.panelModo = QStringLiteral(" Modo: BASE DE DATOS CENTRAL");
        e.relacionDistribucion = true;
        e.exportarToros = true;
    }
    return e;
}

void prepararParaBasePersonal(Principal& p) {
    for (const char* oculto : {"Mnu_ControlCli", "Sep4", "Mnu_Importar", "Mnu_Exportar", "Mnu_ExpTD", "Mnu_BorrarBackup"})
        p.menu(QString::fromUtf8(oculto))->setVisible(false);
    p.menu(QStringLiteral("Mnu_ImpTD"))->setVisible(true);
    p.menu(QStringLiteral("MnuT2"))->setEnabled(false);
    p.menu(QStringLiteral("Mnu_Veterinarios"))->setEnabled(true);
    p.boton(3)->setEnabled(true);
    p.boton(4)->setEnabled(true);
}

void aplicarModo(Principal& p, const EstadoSesionPrincipal& e) {
    p.panel(1)->setText(e.panelModo);
    p.menu(QStringLiteral("Mnu_Veterinarios"))->setEnabled(e.veterinarios);
    p.boton(3)->setEnabled(e.veterinarios);
    p.boton(4)->setEnabled(e.boton4);
    p.menu(QStringLiteral("Mnu_ControlCli"))->setVisible(e.relacionDistribucion);
    p.menu(QStringLiteral("Mnu_ExpTD"))->setVisible(e.exportarToros);
    p.menu(QStringLiteral("Mnu_ImpTD"))->setVisible(true);
}

}  // namespace validacion
