#pragma once
#include <QSettings>
#include <memory>

// The per-user settings of the program (application "TAVR"): the schema
// marks and the installation mode under "Registro", the registered data
// sources, and the database password, kept as a setting with its default.
namespace ajustes {

std::unique_ptr<QSettings> abrir();

QString leer(const QString& seccion, const QString& clave, const QString& porDefecto = {});
bool escribir(const QString& seccion, const QString& clave, const QString& valor);

// The database password; only compared, never written anywhere.
QString claveBaseDatos();

}  // namespace ajustes
