#pragma once
#include "shell/familias/CajaFicha.h"

// The boxes of the farmer window's General tab: the code box, then the
// boxes of the stored columns of T_Ganaderos and T_Direcciones.
namespace cajas_ganadero {

inline constexpr int kCodigo = 0;
inline constexpr int kNombre = 2;
inline constexpr int kFechaAlta = 12;
inline constexpr int kFechaBaja = 13;
inline constexpr int kAnioCebo = 17;  // the fattening tab's year, in the same array

inline constexpr CajaFicha kCodigoGanadero{kCodigo, "Código", "Id_Ganadero", 4};
inline constexpr CajaFicha kColumnas[] = {
    {1, "D.N.I.", "DNI", 9},
    {2, "Nombre", "Nombre", 20},
    {3, "Apellidos", "Apellidos", 35},
    {4, "Dirección", "Direccion", 50},
    {5, "", "Complemento", 50},
    {6, "Cód. Postal", "Codigo_Postal", 5},
    {7, "Localidad", "Localidad", 30},
    {8, "Provincia", "Provincia", 30},
    {9, "Teléfono", "TelefonoP", 20},
    {10, "Tlf. Móvil", "TelefonoM", 20},
    {11, "e-mail", "Email", 25},
    {12, "Fecha de Alta", "FechaAlta", 10},
    {13, "Fecha de Baja", "FechaBaja", 10},
    {14, "Concejo", "Concejo", 30},
    {15, "Apodo", "Apodo", 30},
    {16, "Nº Socio", "NSocio", 8},
};

}  // namespace cajas_ganadero
