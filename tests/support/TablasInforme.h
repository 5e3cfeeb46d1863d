#pragma once
#include "db/Database.h"

#include <QString>

// The tables the report tests read, made when the database file lacks them:
// the scratch table X_Temp and the record tables of the master lists.
void crearTablasInforme(db::Database& base);

// Copies a template of the repository's "Informes" into a folder.
void copiarPlantilla(const QString& nombre, const QString& carpetaInformes);
// Writes a template given as text into a folder; returns its path.
QString escribirPlantilla(const QString& carpeta, const QString& nombre, const QString& texto);
