#pragma once
#include <QColor>
#include <QString>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the breeding-cycle and calving windows share: their look, the
// bottom row, the sire search and how they close.
namespace familia {

inline const QColor kAmarillo(255, 255, 192);  // boxes whose value is derived
inline const QColor kRojo(255, 25, 25);        // a value that calls for attention

// The background of a box.
void fondo(QWidget* caja, const QColor& color);
// A derived box: read-only, out of the tab order, pale yellow.
void derivada(QWidget* caja);
// The text colour and weight of a label or tick box.
void letra(QWidget* control, const QColor& color, bool negrita);
// The width of a box that shows a date.
int anchoFecha(const QWidget* caja);
// A date of the cow window as a header shows it: four-digit years when it
// is a date, as it stands otherwise.
QString fechaCabecera(const QString& texto);

// A widget of `padre` laid out as a grid without margins.
QGridLayout* rejilla(QWidget* padre);
// A caption (UTF-8; none when empty) and its control in two cells of a grid.
void par(QGridLayout* rejilla, int fila, int columna, const char* etiqueta, QWidget* control);
// The bottom row: the "data complete" tick box, whose caption and colour
// follow its value, then the buttons.
QHBoxLayout* pie(QCheckBox* datosCompletos, std::initializer_list<QPushButton*> botones);
void ponerDatosCompletos(QCheckBox* caja);

// The record selector's bull list of kind `tipo` for the farm in
// `granja` (nothing without a farm code): a pick writes the bull's name
// into `nombre` and its code into `idToro`.
void buscarToro(int tipo, const QLabel* granja, QLineEdit* nombre, QLabel* idToro);

// After a save that failed, whether the window closes all the same: asked.
bool cerrarSinGuardar(const QString& deQue);  // "del ciclo", "del parto"
// What a closing window leaves for the cow window: N_PartoActual "0" and no calving date.
void soltarEnlace();

}  // namespace familia
