#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The kinds of service of a breeding cycle and the insemination count each
// service carries: N_Inseminacion counts the cycle's inseminations up to and
// including the service, and a natural service carries the count reached.
namespace reproduccion {

inline const QString kCubricion = QStringLiteral("Cubrición");  // natural service
const QStringList& tiposServicio();                               // "Cubrición", "1 InsCelo", "1 Insem", "2 Insem"
const QStringList& tratamientos();                                // "No", "PGF", "Crestar", "Prid"
bool esInseminacion(const QString& tipo);

// The grid line being edited: its type and insemination count as shown.
struct LineaServicio {
    QString tipo;
    QString nIns;
};

// The count proposed when the user picks `tipo` for a new service (no
// line) or for the line being edited; `ultimaGuardada` is the cycle's
// highest stored count.
QString proponerInseminacion(const QString& tipo, const std::optional<LineaServicio>& editada,
                             const std::optional<int>& ultimaGuardada);

}  // namespace reproduccion
