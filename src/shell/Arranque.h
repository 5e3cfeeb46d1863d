#pragma once
#include "db/DataSources.h"

#include <QString>

// Start-up of the program: application folder, data sources, connection.
namespace arranque {

inline const QString kTituloVersion = QStringLiteral("Valdora (3.09)");
inline const QString kCarpetaBases = QStringLiteral("Base de Datos");
inline const QString kCarpetaInformes = QStringLiteral("Informes");
inline const QString kBaseColectiva = QStringLiteral("BD_VacunoC.mdb");
inline const QString kBasePersonal = QStringLiteral("BD_VacunoP.mdb");
inline const QString kBaseToros = QStringLiteral("Toros.mdb");

inline const QString kOrigenVacuno = QStringLiteral("OD_VACUNOC");
inline const QString kOrigenFicheros = QStringLiteral("OD_TAVR");
inline const QString kOrigenToros = QStringLiteral("OD_TOROS");

// The unexpected-error box and its text.
QString textoErrorInesperado(long numero, const QString& descripcion);
void ErrorInesperado(long numero, const QString& descripcion);

// Adds or replaces one data source; false when it could not be registered.
bool CrearOrigenDatos(db::RegistroOrigenes& registro, const QString& nombre, const QString& ficheroRelativo);

// Everything before the splash window: repairs the folder on a first run,
// registers the three data sources, opens the collective database and sets
// the version caption. On any failure it shows its message and returns
// false: the program must then end.
bool Main(db::RegistroOrigenes& registro = db::origenes());

}  // namespace arranque
