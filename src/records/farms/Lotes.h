#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The fattening batches of the farms (T_Cebo): one fattened animal per row,
// key (Id_Cebo, Id_Ganadero), Id_Cebo numbered within the farm. An own-bred
// batch (Origen "Propio") carries its calf's Id_Parto, Id_Vaca and N_Parto,
// and the calf's T_Partos row points back to it through Id_Cebo.
namespace lotes {

// The lines of the farm's fattening tab, one per batch by reference year and
// birth date: Id_Cebo, AñoRef, Saneamiento, Origen, Sexo, then for an
// own-bred batch only the calving date of its calf, the mother's NombreC,
// Id_Vaca and Id_Parto. `anio`, when it has four characters, keeps to that
// reference year; any other text lists every year.
std::vector<QStringList> lineas(std::int64_t ganadero, const QString& anio);

}  // namespace lotes
