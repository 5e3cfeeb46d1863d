/*
 * Puts report templates into folders for tests, either copied from the source tree or written from
 * text given as UTF-8.
 */
#include "Plantillas.h"

#include <QDir>
#include <QFile>
#include <QStringList>

void copiarPlantilla(const QString& nombre, const QString& carpetaInformes) {
    QDir().mkpath(carpetaInformes);
    const QString destino = QDir(carpetaInformes).filePath(nombre);
    // QFile::copy does not overwrite an existing file, so any old copy is removed first.
    QFile::remove(destino);
    QFile::copy(QStringLiteral(VALDORA_DIR_FUENTES "/Informes/") + nombre, destino);
}

QString escribirPlantilla(const QString& carpeta, const QString& nombre, const QString& texto) {
    QDir().mkpath(carpeta);
    const QString ruta = QDir(carpeta).filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(texto.toUtf8());
    return ruta;
}
