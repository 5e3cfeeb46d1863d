#pragma once
#include "report/ControlInforme.h"
#include "shell/ListaImagenes.h"
#include "ui/Formularios.h"
#include "ui/Twips.h"

#include <QMainWindow>
#include <QPoint>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolBar;


// The main window: menus, toolbar and status bar. Every command of the
// program starts here. Commands of other areas are looked up by name in the
// command table (shell/Comandos.h); an item whose command is not registered
// says that the option is not available yet. Closing the window ends the
// program.
class Principal : public QMainWindow, public ui::Ventana {
public:
    Principal();
    // Load: hides the pop-up menu, purges the journal of rows older than
    // ten days on the open database, disables "Traspaso de Ganaderos a"
    // and its items for the whole run.
    void alCargar() override;

    // A menu item, separator or sub-menu by its control name: "Mnu_Vacas",
    // "Menu_Herr(3)", "Sep4", "MnuT", "MnuCausaPrincipal".
    QAction* menu(const QString& control) const;
    // Toolbar button 1 to 8 (2 and 6 are separators).
    QAction* boton(int indice) const;
    // Status bar panel 1 (the mode text the login sets) or 2 (today's date).
    QLabel* panel(int indice) const;

    // The pop-up of the breeding-cycle window: CausaPrincipalElegida is set
    // to 0, the menu pops up at `global`, and its final value is returned
    // (1 when "Definir como Causa Principal" was chosen).
    int mostrarCausaPrincipal(const QPoint& global);

    // Pictures other windows take by position (Iconos) and the toolbar's (Iconos2).
    static const ListaImagenes& imagenes();
    static const ListaImagenes& imagenesBarra();

    // Where the breeding-cycle window puts its floating option frame when
    // something is dropped on the main window (2040 x 1320 twips).
    static constexpr QPoint kPuntoColocar{ui::twips(2040), ui::twips(1320)};

    // The menu handlers of the shell's own commands.
    void Mnu_ControlCli_Click();  // the distribution list
    void Mnu_Compactar_Click();
    void Mnu_Manual_Click();
    void Mnu_Acercade_Click();
    void Mnu_Salir_Click();

    QToolBar* BarraHerr;
    QMenu* MnuCausaPrincipal;
    // The report control the report dialogs and the master lists drive.
    informe::ControlInforme Inf;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void crearMenus();
    void crearBarra();
    void crearBarraEstado();
    QMenu* superior(const QString& control, const QString& titulo);
    QMenu* submenu(QMenu* padre, const QString& control, const QString& titulo);
    QAction* elemento(QMenu* padre, const QString& control, const QString& titulo, std::function<void()> accion,
                      const QKeySequence& tecla = {});
    void separador(QMenu* padre, const QString& control);
    void ponerFecha();
    void desactivarTraspaso();

    std::map<QString, QAction*> menus_;
    std::vector<QAction*> botones_;
    QLabel* panel1_;
    QLabel* panel2_;
};

// Runs a registered command; an unregistered one shows "Esta opción todavía
// no está disponible." Errors are shown in the error box.
void ejecutarComando(const QString& nombre);
