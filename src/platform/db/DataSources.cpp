/*
 * Keeps named data sources in the per-user settings and opens the database file that a name points
 * at. crearOrigenDatos writes four keys under the source's group, and fichero reads back only the
 * DBQ key. abrirOrigen looks the name up in a registry, checks the password against
 * ajustes::claveBaseDatos(), and then opens the existing file. origenes() returns the registry
 * passed to usarOrigenes, or the settings-backed one while none is set.
 */
#include "db/DataSources.h"

#include "AppSettings.h"

namespace db {

namespace {
// Not owned here; while it is null, origenes() falls back to its own settings-backed registry.
RegistroOrigenes* g_registro = nullptr;

QString grupo(const QString& nombre) { return QStringLiteral("OrigenesDatos/") + nombre; }
}  // namespace

bool RegistroOrigenesAjustes::crearOrigenDatos(const QString& nombre, const QString& fichero) {
    if (nombre.isEmpty() || fichero.isEmpty()) return false;
    auto s = ajustes::abrir();
    s->beginGroup(grupo(nombre));
    s->setValue(QStringLiteral("Description"), QStringLiteral("VALDORA"));
    s->setValue(QStringLiteral("DSN"), nombre);
    s->setValue(QStringLiteral("FIL"), QStringLiteral("SQLite"));
    s->setValue(QStringLiteral("DBQ"), fichero);
    s->endGroup();
    // The sync makes status() below reflect this write, so a write that failed returns false.
    s->sync();
    return s->status() == QSettings::NoError;
}

QString RegistroOrigenesAjustes::fichero(const QString& nombre) const {
    // A name that was never registered reads as an empty string, which abrirOrigen treats as an
    // unknown source.
    return ajustes::abrir()->value(grupo(nombre) + QStringLiteral("/DBQ")).toString();
}

RegistroOrigenes& origenes() {
    static RegistroOrigenesAjustes porDefecto;
    return g_registro ? *g_registro : porDefecto;
}

void usarOrigenes(RegistroOrigenes* registro) { g_registro = registro; }

Database abrirOrigen(const QString& nombre, const QString& clave) { return abrirOrigen(origenes(), nombre, clave); }

Database abrirOrigen(const RegistroOrigenes& registro, const QString& nombre, const QString& clave) {
    const QString fichero = registro.fichero(nombre);
    // The unknown source is checked before the password, so an unknown name fails with
    // kErrorAcceso even when the password is also wrong.
    if (fichero.isEmpty())
        throw ErrorApp(errores::kErrorAcceso, QStringLiteral("El origen de datos no existe: %1").arg(nombre));
    if (clave != ajustes::claveBaseDatos())
        throw ErrorApp(errores::kErrorAccesoClave, QStringLiteral("La clave de acceso a la base de datos no es válida"));
    return Database::open(fichero);
}


}  // namespace db
