#pragma once
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;

// The farm header of the windows of a farm's animals (cows, bulls): for the
// farm code the window shows, the farmer's name (Apodo, else Nombre, a blank
// and Apellidos) and the locality of the farmer's address. An unknown farm
// leaves the name as it was; the locality is emptied, then taken from the
// address row when the farmer has one.
void PonGanadero(const QString& ganadero, QLabel* nombre, QLabel* localidad);

// The farm code the header's code label shows; nothing when it holds no
// whole number.
std::optional<std::int64_t> granjaDeCabecera(const QLabel* codigo);
