#pragma once
#include "shell/familias/EditorAnual.h"

#include <QStringList>
#include <array>
#include <optional>
#include <span>

// The fields of a calf's panel in the calving window: caption, the column
// of T_Partos, the control that shows it (a box of Ct_T1, a list of Cd_T1,
// the notes, or the sale-date box Ct_Destino) with its index for calf 1 and
// calf 2, how its text is stored, the most characters each box takes (0 no
// limit), the items of a list, and whether a stored 0 shows as an empty box.
struct CampoTernero {
    enum class Control { Caja, Lista, Notas, Venta };
    const char* titulo;
    const char* columna;
    Control control;
    std::array<int, 2> indice;
    ValorCelda valor;
    std::array<int, 2> largo;
    bool ceroVacio;
    std::optional<ui::FiltroTexto> filtro;
};

std::span<const CampoTernero> camposTernero();
// The items of a calf's list (the conformation lists differ in order).
QStringList elementosLista(const CampoTernero& campo, int ternero);

// The boxes of a calf's weaning indices: the inputs and the three values
// they give. Indexes of Ct_T1, for calf 1 and calf 2.
struct CajasIndices {
    int pesoNacimiento, fechaDestete, fechaPeso, peso;
    int edad, pesoDestete, ganancia;
};
inline constexpr std::array<CajasIndices, 2> kCajasIndices{{{1, 9, 14, 15, 6, 10, 7}, {25, 41, 16, 17, 27, 40, 28}}};

// Other calf boxes the window handles by index.
inline constexpr std::array<int, 2> kSaneamiento{20, 21};
inline constexpr std::array<int, 2> kCuartos{8, 29};
inline constexpr std::array<int, 2> kSexo{0, 13};       // Cd_T1
inline constexpr std::array<int, 2> kOrigen{5, 18};     // Cd_T1
inline constexpr std::array<int, 2> kDestino{6, 17};    // Cd_T1
