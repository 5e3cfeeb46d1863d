#pragma once
#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

// The one rule for a date typed into a record window or a year grid. The
// check and the save read the box the same way (conv::leerFecha): blanks
// around the date are ignored. An empty box, or one of blanks only
// (conv::fechaVacia), is no date: its column takes Null (or keeps its stored
// date where the window's own rule says so). Any other text must be a
// day/month/year date that EsFecha accepts; a save refuses it before it
// writes anything, so that a typo never replaces a stored date.

// The message of a refused date.
inline const QString kFechaIncorrecta = QStringLiteral("La fecha no es correcta, dd/mm/aa");
inline const QString kTituloFechaIncorrecta = QStringLiteral("Atención!");

// An empty (or blank) text, or a date.
bool fechaAdmitida(const QString& texto);

// Brings the page that holds a control into sight (a tab of the window),
// without loading it again.
using MostrarControl = std::function<void(QWidget*)>;

// A refused date: the message (exclamation), then the focus back in the box
// (a text box, or the editable list of a grid's input row) with its whole
// text selected, `mostrar` first bringing its page into sight. Nothing else
// changes: the window keeps its edit state and every typed value.
void RechazarFecha(QWidget* control, const MostrarControl& mostrar = {});

// The first of the boxes whose text fechaAdmitida refuses; none: nullptr.
// Null boxes are skipped.
QLineEdit* fechaRechazada(const std::vector<QLineEdit*>& cajas);

// A save's check of its date boxes, in order: false, after RechazarFecha on
// the first that fechaRechazada finds.
bool ComprobarFechas(const std::vector<QLineEdit*>& cajas, const MostrarControl& mostrar = {});
