/*
 * Helpers for report tests that put in place the tables and template files the reports read.
 * crearTablasInforme runs CREATE TABLE IF NOT EXISTS for the scratch table X_Temp and three record
 * tables, so a file that already has them keeps them unchanged, with their rows. copiarPlantilla
 * takes a template from the source tree's Informes folder into a given folder. escribirPlantilla
 * writes a template from given text and returns its path. Both create the target folder first, so
 * callers need not.
 */
#include "TablasInforme.h"

#include <QDir>
#include <QFile>
#include <QStringList>

void crearTablasInforme(db::Database& base) {
    QStringList x;
    // X_Temp gets 32 columns in this order: C1 to C17 as case-insensitive text, F1 to F4 as text,
    // N1 to N10 as real, then M1. A positional INSERT fills them in that order.
    for (int i = 1; i <= 17; ++i) x << QStringLiteral("C%1 TEXT COLLATE NOCASE").arg(i);
    for (int i = 1; i <= 4; ++i) x << QStringLiteral("F%1 TEXT").arg(i);
    for (int i = 1; i <= 10; ++i) x << QStringLiteral("N%1 REAL").arg(i);
    x << QStringLiteral("M1 TEXT COLLATE NOCASE");
    base.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS X_Temp (%1)").arg(x.join(QStringLiteral(", "))));
    base.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS T_Veterinarios (Id_Veterinario INTEGER PRIMARY KEY, DNI TEXT COLLATE NOCASE, "
        "NombreVet TEXT COLLATE NOCASE, ApellidosVet TEXT COLLATE NOCASE, Concejo TEXT COLLATE NOCASE, FechaAlta TEXT, "
        "Usuario TEXT COLLATE NOCASE, Id_Direccion INTEGER)"));
    base.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS T_Ganaderos (Id_Ganadero INTEGER PRIMARY KEY, DNI TEXT COLLATE NOCASE, "
        "Nombre TEXT COLLATE NOCASE, Apellidos TEXT COLLATE NOCASE, Apodo TEXT COLLATE NOCASE, Concejo TEXT COLLATE NOCASE, "
        "NSocio TEXT COLLATE NOCASE, FechaAlta TEXT, FechaBaja TEXT, MotivoBaja TEXT COLLATE NOCASE, Id_Veterinario INTEGER, "
        "TorosComun TEXT COLLATE NOCASE, Id_Direccion INTEGER)"));
    base.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS T_Direcciones (Id_Direccion INTEGER NOT NULL, Id_GV INTEGER NOT NULL, "
        "Direccion TEXT COLLATE NOCASE, Complemento TEXT COLLATE NOCASE, Codigo_Postal TEXT, Localidad TEXT COLLATE NOCASE, "
        "Provincia TEXT COLLATE NOCASE, TelefonoP TEXT, TelefonoM TEXT, Email TEXT, FAX TEXT, PRIMARY KEY (Id_Direccion, Id_GV))"));
}

void copiarPlantilla(const QString& nombre, const QString& carpetaInformes) {
    QDir().mkpath(carpetaInformes);
    const QString destino = QDir(carpetaInformes).filePath(nombre);
    // QFile::copy will not overwrite an existing file, so the old copy is removed first; without
    // this a stale template from an earlier run would stay in place.
    QFile::remove(destino);
    // VALDORA_DIR_FUENTES is pasted next to a literal, so it must expand to a string literal at
    // build time.
    QFile::copy(QStringLiteral(VALDORA_DIR_FUENTES "/Informes/") + nombre, destino);
}

QString escribirPlantilla(const QString& carpeta, const QString& nombre, const QString& texto) {
    QDir().mkpath(carpeta);
    const QString ruta = QDir(carpeta).filePath(nombre);
    QFile f(ruta);
    // Truncate drops what the file held before, so a shorter text leaves no tail of an earlier
    // one.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The text is stored as UTF-8 bytes.
    f.write(texto.toUtf8());
    return ruta;
}
