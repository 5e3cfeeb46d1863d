#pragma once
#include <QString>
#include <QStringList>

// Writes the database files the program is given: each file is a new
// SQLite file holding the schema script(s).
namespace escritor {

// The three files of an application folder and the script each one takes.
struct FicheroBase {
    QString nombre;
    QStringList guiones;  // schema scripts, in order
};
QList<FicheroBase> ficherosAplicacion(const QString& carpetaEsquema);

// Creates `ruta` from the scripts; fails if the file exists.
void crearBase(const QString& ruta, const QStringList& guiones);

// Creates the missing files of `carpetaBases`; returns the ones created.
QStringList crearBasesAplicacion(const QString& carpetaEsquema, const QString& carpetaBases);

}  // namespace escritor
