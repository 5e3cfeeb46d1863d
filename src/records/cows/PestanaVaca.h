#pragma once
#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <optional>

class EditorAnual;
class QComboBox;
struct MiembroAnual;
class Vacas;

// What the health tabs of the cow window share: their grids are members of
// the year-grid editor whose lines belong to the cow loaded (not to a code
// typed into the box), each line written with the farm shown; a closed
// input row is hidden.
class PestanaVaca : public QWidget {
protected:
    explicit PestanaVaca(Vacas& ventana);

    // The cow loaded; nothing while none is.
    std::optional<std::int64_t> vaca() const;
    // A grid of the tab, named. Its saves are refused while the cow shown has
    // no farm: her rows would be written without one.
    EditorAnual* crearRejilla(const MiembroAnual& miembro, const QString& nombre);
    // Either grid taking the focus closes the other's open row, as its own would.
    static void enlazarFoco(EditorAnual* a, EditorAnual* b);
    // No line open, the row closed, the heading and one blank line.
    static void vaciar(std::initializer_list<EditorAnual*> rejillas);
    // A list's items replaced by `elementos`, its text kept.
    static void ponerElementos(QComboBox* lista, const QStringList& elementos);

    Vacas& ventana;
};
