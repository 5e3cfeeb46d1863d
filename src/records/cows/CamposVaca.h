/*
 * Names the cow window's box indexes and describes each box in kCamposVaca by index, label,
 * T_Vacas column and a number, looked up through campoVaca.
 */
#pragma once
#include "shell/familias/CajaFicha.h"

// The boxes of the cow window: their index in Vacas::CT_Estandar or
// CT_Notas, and the column of T_Vacas each shows (none for the latest
// reference year).

inline constexpr int kCodigo = 0;
inline constexpr int kNombre = 1;
inline constexpr int kCuartosPerdidos = 2;
// This is the only entry with no column, and its last value is 0.
inline constexpr int kAnioRef = 3;
inline constexpr int kNombreC = 4;
inline constexpr int kCrotal = 7;
inline constexpr int kFechaNac = 8;
inline constexpr int kPadre = 9;
inline constexpr int kMadre = 12;
inline constexpr int kMeritos = 16;  // MG-Peso Nacimiento
inline constexpr int kFechaCompra = 20;
inline constexpr int kFechaBaja = 21;
inline constexpr int kObsDesecho = 22;
// Quarter 1 gives date box 23 and note box 27, and quarter 4 gives 26 and 30. The two ranges 23–26
// and 27–30 therefore fill the gap between kObsDesecho and kFechaDesecho without overlapping.
inline constexpr int kFechaCuarto = 22;  // + quarter 1 to 4
inline constexpr int kNotaCuarto = 26;   // + quarter 1 to 4
inline constexpr int kFechaDesecho = 31;
inline constexpr int kOtraCausa = 32;
inline constexpr int kPatologia = 33;
inline constexpr int kCrotalAnt = 34;
// One past kCrotalAnt, the highest index listed.
inline constexpr int kCajas = 35;

// Entries are listed in index order, 0 to 22 and then 31 to 34, 27 in all. The quarter boxes 23 to
// 30 are not described here.
inline constexpr CajaFicha kCamposVaca[] = {
    {kCodigo, "Código Vaca", "Id_Vaca", 7},
    {kNombre, "Nombre Vaca", "Nombre", 35},
    {kCuartosPerdidos, "Cuartos Perdidos Total", "CPT", 1},
    {kAnioRef, "Año de Ref.", nullptr, 0},
    {kNombreC, "Nombre-C", "NombreC", 35},
    {5, "Reg. Genealógico", "RegGenealogico", 20},
    {6, "Reg. Saneamiento", "RegSaneam", 20},
    {kCrotal, "Crotal", "Crotal", 10},
    {kFechaNac, "Fecha Nacimiento", "FechaNac", 10},
    {kPadre, "Padre", "NombrePadre", 35},
    {10, "Reg. Genealógico", "RegGenPadre", 20},
    {11, "Reg. Saneamiento", "RegSanPadre", 20},
    {kMadre, "Madre", "NombreMadre", 35},
    {13, "Reg. Genealógico", "RegGenMadre", 20},
    {14, "Reg. Saneamiento", "RegSanMAdre", 20},
    {15, "Calificación Morf.", "Calificacion", 30},
    {kMeritos, "MG-Peso Nacimiento", "MG_PN", 30},
    {17, "MG-Peso Destete", "MG_PD", 30},
    {18, "MG-Gan. Diaria", "MG_GD", 30},
    {19, "MG-Dif. Parto", "MG_DP", 30},
    {kFechaCompra, "Fecha de Compra", "FechaCompra", 10},
    {kFechaBaja, "Fecha de Baja", "FechaBaja", 10},
    {kObsDesecho, "Observaciones", "ObsDesecho", 0},
    {kFechaDesecho, "Fecha de Baja", "FechaDesecho", 10},
    {kOtraCausa, "", "cDesecho", 50},
    {kPatologia, "Patología", "Patologia", 0},
    {kCrotalAnt, "Crotal Ant.", "CrotalANT", 6},
};

inline const CajaFicha& campoVaca(int caja) { return cajaFicha(kCamposVaca, caja); }
