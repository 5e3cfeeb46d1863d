#pragma once
#include <QString>

class QWidget;
#include <optional>

// What the cow area offers the windows the cow window opens.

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

// The dialogs that add a cycle or a calving of the cow, as the breeding
// windows open them on their way from one to the other: the caption (for
// example "Ir a Partos") and the year box given; the hand-over values of
// the cow and the proposals are set before. Shown modally.
void AbrirAnadirCubricion(const QString& titulo, const QString& anio);
void AbrirAnadirParto(const QString& titulo, const QString& anio);

// Ctrl+E (any other modifier held as well) anywhere in `ventana` opens the
// herd-control note of the cow window's cow, when its code box holds a number.
void AtajoObsControlRebano(QWidget* ventana);
