#pragma once
#include <span>

// The causes of a delayed pregnancy, as the cause page of the cycle window
// shows them: the index of the tick box (Ch_E), its caption, the column of
// T_Cubriciones it stores (0 or 1), and the box beside it (Ct_E index, -1
// for none) whose text follows the caption in the principal cause's
// description.
struct CausaDemora {
    int indice;
    const char* titulo;
    const char* columna;
    int detalle;
};

// Boxes 5 to 25 but 24, which is not in use.
std::span<const CausaDemora> causasDemora();
// The cause of tick box `indice`; nullptr for none.
const CausaDemora* causaDemora(int indice);
