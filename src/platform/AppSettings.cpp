/*
 * Reads and writes the per-user INI settings, each key addressed as "section/key". Every call
 * opens its own QSettings object, so a write is synced and its status checked before it returns,
 * and a later read sees what earlier writes stored.
 */
#include "AppSettings.h"

namespace ajustes {

namespace {
const QString kClavePorDefecto = QStringLiteral("rw7kpa");
}

std::unique_ptr<QSettings> abrir() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VALDORA"),
                                       QStringLiteral("TAVR"));
}

QString leer(const QString& seccion, const QString& clave, const QString& porDefecto) {
    return abrir()->value(seccion + QLatin1Char('/') + clave, porDefecto).toString();
}

bool escribir(const QString& seccion, const QString& clave, const QString& valor) {
    auto s = abrir();
    s->setValue(seccion + QLatin1Char('/') + clave, valor);
    s->sync();
    // False when the settings could not be written or the file could not be read.
    return s->status() == QSettings::NoError;
}

QString claveBaseDatos() { return leer(QStringLiteral("BaseDatos"), QStringLiteral("Clave"), kClavePorDefecto); }

}  // namespace ajustes
