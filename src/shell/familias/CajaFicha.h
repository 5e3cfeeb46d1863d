#pragma once
#include <span>

// A text box of a record window, as the window's table of boxes gives it:
// its index in the window's box array (CT_Estandar), the caption beside it,
// the column it shows and stores (nullptr: none), and the most characters
// it takes (0: no limit).
struct CajaFicha {
    int caja;
    const char* etiqueta;
    const char* columna;
    int largo;
};

// The entry of box `indice` in a window's table; an error when it has none.
const CajaFicha& cajaFicha(std::span<const CajaFicha> cajas, int indice);
