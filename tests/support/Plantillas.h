#pragma once
#include <QString>

// Report templates for tests and benchmarks.

// Copies a template of the repository's "Informes" into a folder.
void copiarPlantilla(const QString& nombre, const QString& carpetaInformes);
// Writes a template given as text into a folder; returns its path.
QString escribirPlantilla(const QString& carpeta, const QString& nombre, const QString& texto);
