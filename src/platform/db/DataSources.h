#pragma once
#include "db/Database.h"

#include <QString>

namespace db {

// Named data sources: a name that points at a database file, registered
// again at every start (the login moves OD_VACUNOC to the personal file).
class RegistroOrigenes {
public:
    virtual ~RegistroOrigenes() = default;
    // Adds or replaces a data source; false when it could not be written.
    virtual bool crearOrigenDatos(const QString& nombre, const QString& fichero) = 0;
    // The file a data source names; "" when it is not registered.
    virtual QString fichero(const QString& nombre) const = 0;
};

// Data sources kept in the per-user settings, group "OrigenesDatos/<nombre>".
// The entries hold the description, name, kind and file; never a password.
class RegistroOrigenesAjustes : public RegistroOrigenes {
public:
    bool crearOrigenDatos(const QString& nombre, const QString& fichero) override;
    QString fichero(const QString& nombre) const override;
};

// The registry the program uses (settings-backed unless a test replaces it).
RegistroOrigenes& origenes();
void usarOrigenes(RegistroOrigenes* registro);  // nullptr: back to the settings

// Opens the database a data source names, with the database password.
// A wrong password or an unknown source fails as an access error.
Database abrirOrigen(const RegistroOrigenes& registro, const QString& nombre, const QString& clave);
Database abrirOrigen(const QString& nombre, const QString& clave);

}  // namespace db
