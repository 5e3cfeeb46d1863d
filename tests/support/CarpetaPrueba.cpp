/*
 * Sets up the temporary application folder that each test uses and tears it down again, and gives
 * small helpers for reading and writing database files. The constructor first points the settings
 * at a private folder, resets the module's shared values and aims the application folder at the
 * temporary one, and only then creates any database. The destructor unloads all windows before
 * resetting the module.
 */
#include "CarpetaPrueba.h"

#include "EscritorBases.h"
#include "generador/Generador.h"
#include "shell/Modulo.h"
#include "ui/Formularios.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <stdexcept>

QString carpetaEsquema() { return QStringLiteral(VALDORA_DIR_ESQUEMA); }

db::Database crearBaseConEsquema(const QString& ruta) {
    // Takes the first of the application's schema files found in the schema folder.
    escritor::crearBase(ruta, escritor::ficherosAplicacion(carpetaEsquema()).front());
    return db::Database::open(ruta);
}

CarpetaPrueba::CarpetaPrueba(Contenido contenido) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes_.path());
    reiniciarModulo();
    modulo().CarpetaAplicacion = dir_.path();
    // Vacia stops here with an empty folder; Bases and Ejemplo both get the database files and the
    // Informes folder.
    if (contenido != Contenido::Vacia) {
        escritor::crearBasesAplicacion(carpetaEsquema(), ruta(QStringLiteral("Base de Datos")));
        QDir().mkpath(ruta(QStringLiteral("Informes")));
    }
    if (contenido == Contenido::Ejemplo) {
        db::Database colectiva = db::Database::open(ruta(QStringLiteral("Base de Datos/BD_VacunoC.mdb")));
        generador::generar(colectiva, {*generador::perfil(QStringLiteral("small")), 1, 2024});
    }
}

CarpetaPrueba::~CarpetaPrueba() {
    ui::descargarTodos();
    reiniciarModulo();
}

QString CarpetaPrueba::ruta(const QString& relativa) const {
    // An empty path gives the folder itself.
    return relativa.isEmpty() ? dir_.path() : QDir(dir_.path()).filePath(relativa);
}

db::Database& CarpetaPrueba::abrirConexion(const QString& fichero) {
    // The reference returned is to the module's own connection, so a test and the program share
    // one connection.
    modulo().sesion.Conexion = db::Database::open(ruta(fichero));
    return modulo().sesion.Conexion;
}

QString CarpetaPrueba::crearBase(const QString& relativa) {
    const QString destino = ruta(relativa);
    QDir().mkpath(QFileInfo(destino).path());
    escritor::crearBase(destino, escritor::ficherosAplicacion(carpetaEsquema()).front());
    return destino;
}

QByteArray leerFichero(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribirFichero(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    // A short write throws, just as a failed open does.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenido) != contenido.size())
        throw std::runtime_error("no se puede escribir " + ruta.toStdString());
}

void hacerSoloLectura(const QString& ruta) {
    QByteArray bytes = leerFichero(ruta);
    // A file shorter than the 100-byte SQLite header has no byte 18 to set.
    if (bytes.size() < 100) throw std::runtime_error("no es una base de datos: " + ruta.toStdString());
    bytes[18] = 3;  // file format write version
    escribirFichero(ruta, bytes);
}

void volverAEsquemaAntiguo(db::Database& base) {
    base.execScript(QStringLiteral("ALTER TABLE T_Cubriciones RENAME COLUMN DemoraServIPR TO Desconocida;"
                                   "ALTER TABLE T_Cebo DROP COLUMN Cambiado;"));
}
