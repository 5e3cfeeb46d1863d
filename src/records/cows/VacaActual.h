#pragma once
#include <QString>
#include <optional>

// The cow window as the windows it opens see it (the breeding cycle and the
// calving, the dialogs that add them, the herd-control note): what its
// boxes and farm header hold at the moment they are read, as text. Those
// windows include this header, never the cow window's.
struct DatosVacaActual {
    QString codigo;          // Id_Vaca, the code box
    QString anioRefBaja;     // a culled cow's latest reference year; "" otherwise
    QString nombreC;         // composed name
    QString crotal;          // ear tag
    QString fechaCompra;     // day/month/year, "" when none
    QString fechaBaja;       // culling date of the General tab
    QString fechaDesecho;    // culling date of the culling tab
    QString ganadero;        // farm code
    QString nombreGanadero;  // farmer's name
    QString localidad;
};

// The cow window's values; nothing when that window is not loaded.
std::optional<DatosVacaActual> VacaActual();
