#pragma once
#include <QString>
#include <QStringList>

// Writes the database files the program is given: each file is a new
// SQLite file holding the schema script(s).
namespace escritor {

// One file of an application folder: the scripts it is written from and,
// when `tablas` is not empty, the only tables (with their indexes) it keeps
// (Toros.mdb keeps esquema::tablasToros()).
struct FicheroBase {
    QString nombre;
    QStringList guiones;  // schema scripts, in order
    QStringList tablas;   // empty: every table of the scripts
};

// The collective database, the personal database and Toros.mdb.
QList<FicheroBase> ficherosAplicacion(const QString& carpetaEsquema);

// Creates `ruta` as `fichero` says; fails if the file exists or a script is
// missing. The file appears complete or not at all.
void crearBase(const QString& ruta, const FicheroBase& fichero);

// Creates the missing files of `carpetaBases`; returns the ones created.
QStringList crearBasesAplicacion(const QString& carpetaEsquema, const QString& carpetaBases);

// Adds the office user `usuario` (or gives it a new password) in every file
// of `carpetaBases` that has office users; returns those files.
QStringList anadirUsuarioOficina(const QString& carpetaBases, const QString& usuario, const QString& clave);

}  // namespace escritor
