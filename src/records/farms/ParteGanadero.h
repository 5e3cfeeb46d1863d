#pragma once
#include <QWidget>
#include <cstdint>

class Ganaderos;

// A tab or a " Manejo " page of the farmer window. The window creates each
// part once (Ganaderos::crearPartes), puts it into its frame and calls it at
// its own steps; a part states only what is its own.
//
// Every statement of a part takes the farmer from ganadero(), the farmer the
// window last loaded, as a bound value: never from the code box, whose text
// the user may be retyping.
class ParteGanadero : public QWidget {
public:
    explicit ParteGanadero(Ganaderos& ventana);

    // The window's load: grid layouts, input rows hidden.
    virtual void prepararVentana() {}
    // Every farmer load (by code, by the selector, after a save or a cancel).
    virtual void cargarGanadero() {}
    // A " Manejo " page becomes the page shown (each time the tab is chosen, page 1).
    virtual void cargarPagina() {}

protected:
    Ganaderos& ventana;
    std::int64_t ganadero() const;
};
