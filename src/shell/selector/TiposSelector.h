/*
 * Numbers for the record searches, passed as MostrarSelector's tipo by each search image. The
 * values have gaps (5, 8, 10 and 13 are not defined here), so a search has to be named by its
 * constant.
 */
#pragma once

// The record searches: the number each search image hands to MostrarSelector.
inline constexpr int SEL_GANADEROS = 1;
inline constexpr int SEL_VACAS = 2;
inline constexpr int SEL_VETERINARIOS = 3;
inline constexpr int SEL_SEMENTALES = 4;
inline constexpr int SEL_GANADERO_VACAS = 6;
inline constexpr int SEL_GANADERO_SEMENTALES = 7;
inline constexpr int SEL_VACA_HISTPROD = 9;
inline constexpr int SEL_TORO_SERVICIO = 11;
inline constexpr int SEL_PADRE_SEMENTAL = 12;
inline constexpr int SEL_MADRE_SEMENTAL = 14;
inline constexpr int SEL_TORO_PARTO = 15;
inline constexpr int SEL_PADRE_VACA = 16;
inline constexpr int SEL_MADRE_VACA = 17;
inline constexpr int SEL_VACA_HISTREPR = 18;
inline constexpr int SEL_CATALOGO_SEMENTALES = 19;
inline constexpr int SEL_REL_VETERINARIOS = 20;
inline constexpr int SEL_REL_GANADEROS = 21;
