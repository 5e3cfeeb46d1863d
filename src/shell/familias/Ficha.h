#pragma once
#include "shell/familias/EstadoFicha.h"
#include "shell/familias/Eventos.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

// When Enter in the record's code box, or leaving it, loads the record whose
// key it holds.
enum class CargaCodigo {
    SinGuardarNoVacio,   // save is off and the box is not empty
    SinGuardarNumerico,  // save is off and the box holds a number
    Numerico,            // the box holds a number
    NoVacioSinEdicion,   // the box is not empty and no add or modification is under way
    NumericoSinEdicion,  // the box holds a number and no add or modification is under way
};

// How a record window's cancel differs from the others'.
struct CancelacionFicha {
    std::function<void()> antes;        // before the phase (empty the new record's code)
    int fase = 5;
    std::function<void()> sinRegistro;  // no record had been loaded (empty the fields)
};

// What a record window shares with the others: its editing mode and button
// phases, the kept key, the hidden modify button that typing presses, the
// code box and the cancel. The window builds its buttons, gives them here,
// and calls these from its handlers.
//
// Phases (EstadoFicha): window load 0; B_Anadir 1; typing into a shown
// record 2; a record loaded 6; a save reloads the record (6); cancel 5.
class Ficha : public QObject {
public:
    // Creates the hidden B_Modificar ("Solo Control") when `botones` has none.
    Ficha(QWidget* ventana, BotonesFicha botones);

    BotonesFicha botones;
    QPushButton* B_Modificar() const { return botones.B_Modificar; }

    std::uint8_t ModoEdicion = 0;  // 1 adding, 2 modifying, 0 neither
    double ClaveActual = 0;        // key of the record last loaded, 0 when none
    std::function<void(double)> cargar;     // the window's record loader
    std::function<bool()> borrarPermitido;  // phase 6 enables delete only when this holds
    QString tituloCodigo;  // title of "El Código no se puede cambiar" (none unless a window sets one)

    void EstadoFicha(int fase);
    // B_Anadir, after the window emptied its fields: ModoEdicion 1, phase 1.
    void Anadir();
    // The loader found the record: it becomes the kept key, phase 6.
    void registroCargado(double clave);
    // The loader found no record `clave`: "No Encuentro el Codigo: ...", and
    // the code box shows the kept key again (empty when there is none).
    void noEncontrado(double clave);
    // After a successful save: ModoEdicion 0 (unless the window keeps it) and
    // the saved record loaded again.
    void guardado(double clave, bool conservarModo = false);

    // EditarAlTeclear: what starts the modification of a shown record. Each
    // presses B_Modificar when it is enabled (phase 6 only); the key itself
    // then goes on to the box and its filter.
    enum Disparo { Escribir = 1, Suprimir = 2, AbrirLista = 4 };
    void EditarAlTeclear(QWidget* control, int disparos = Escribir | Suprimir);
    void EditarAlTeclear(std::initializer_list<QWidget*> controles, int disparos = Escribir | Suprimir);
    void pulsarModificar();

    // CajaCodigo: digits only; Enter (never passed on) and leaving the box
    // load the record when the window's condition holds. Typing in it never
    // starts a modification.
    void CajaCodigo(QLineEdit* caja, CargaCodigo alIntro, CargaCodigo alSalir);
    QLineEdit* codigo() const { return codigo_; }

    // CancelarEdicion: `antes`, the phase, then the kept record loaded again,
    // or `sinRegistro` when there is none. Nothing is written.
    void CancelarEdicion(const CancelacionFicha& c = {});

private:
    void modificar();  // B_Modificar's click
    bool cumple(CargaCodigo condicion) const;
    void cargarCodigo();

    QLineEdit* codigo_ = nullptr;
    Manejadores manejadores_;  // last: the handlers go quiet before any other member goes
};
