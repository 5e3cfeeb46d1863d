/*
 * Keeps the delayed-pregnancy causes in tick-box order and finds a cause by its box index with a
 * linear search over the same table.
 */
#include "records/breeding/CausasDemora.h"

namespace {

// Index 24 is not in the table. A detalle of -1 means there is no box beside the tick. Cause 22
// has the caption "." and its box is 24, which holds the text of the other cause.
constexpr CausaDemora kCausas[] = {
    {5, "BVD", "BVD", 10},
    {6, "Aborto", "Aborto", 21},
    {7, "ControlRepNo", "ControlRepNo", -1},
    {8, "DesechoPrev", "DesechoPrevi", -1},
    {9, "Amamantam", "EfectoMamado", 11},
    {10, "Enfermedad", "Enfermendad", 12},
    {11, "EnfReprod", "EnfReprod", 13},
    {12, "IBR", "IBR", 14},
    {13, "ReactOvárNo", "IndNeg", -1},
    {14, "Metritis", "Metritis", -1},
    {15, "MovReservas", "MobReservas", 15},
    {16, "MortEmbrion", "MortEmb", 16},
    {17, "Repetidora", "Repetidora", -1},
    {18, "ToroBajaF", "TBF", -1},
    {19, "ToroAus2m", "TA2MIPR", -1},
    {20, "ToroAus>2m", "TA_2MIPR", -1},
    {21, "DemoraServIPR", "DemoraServIPR", -1},
    {22, ".", "Otra_Causa", 24},
    {23, "Neospora", "Neospirosis", 25},
    {25, "DemoraServ", "DemoraServ", -1},
};

}  // namespace

std::span<const CausaDemora> causasDemora() { return kCausas; }

// Returns a pointer into the static table. Indexes 24, 0 or any number not listed give nullptr.
const CausaDemora* causaDemora(int indice) {
    for (const CausaDemora& c : kCausas)
        if (c.indice == indice) return &c;
    return nullptr;
}
