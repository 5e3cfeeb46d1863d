#pragma once
#include <QString>
#include <QStringList>

class QComboBox;

// The farmer lists of the report dialogs that choose a farmer in a drop-down
// list: which farmers they offer.
enum class GanaderosLista {
    Activos,      // no FechaBaja
    SinComunes,   // every farmer but the holder of the common bulls (Id_Ganadero above 1)
    Todos,
};

// Empties the list and its hidden keys and fills them, position for
// position, with "Nombre Apellidos" and Id_Ganadero, by name and surname;
// no farmer is chosen. Errors go to the caller.
void CargarComboGanaderos(QComboBox* lista, QStringList& claves, GanaderosLista cuales);
