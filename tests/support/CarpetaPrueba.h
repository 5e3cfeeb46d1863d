#pragma once
#include "db/Database.h"
#include "ui/MessageService.h"

#include <QTemporaryDir>

// A temporary application folder for one test: "Base de Datos" with fresh
// database files, "Informes", its own settings, and the program's shared
// values pointed at it. Messages are answered by a script.
class CarpetaPrueba {
public:
    // Vacia: an empty folder; Bases: fresh database files; Ejemplo: the same,
    // with the collective database holding the small sample association
    // (seed 1, reference years 2019 to 2024).
    enum class Contenido { Vacia, Bases, Ejemplo };
    explicit CarpetaPrueba(Contenido contenido = Contenido::Bases);
    ~CarpetaPrueba();

    QString ruta(const QString& relativa = {}) const;
    // Opens the collective (or any) database as the program's connection.
    db::Database& abrirConexion(const QString& fichero = QStringLiteral("Base de Datos/BD_VacunoC.mdb"));
    // A new database file with the program's schema, outside the folder layout.
    QString crearBase(const QString& relativa);

    ui::MensajesDePrueba mensajes;

private:
    QTemporaryDir dir_;
    QTemporaryDir ajustes_;
};

QString carpetaEsquema();

// A new database file at `ruta` with the program's schema and fixed rows.
db::Database crearBaseConEsquema(const QString& ruta);

// A file's bytes ("" when it cannot be read), and a file written whole.
QByteArray leerFichero(const QString& ruta);
void escribirFichero(const QString& ruta, const QByteArray& contenido);

// Makes SQLite read a database file but refuse to write it (the header's
// write version set above what it can write), which holds even for root.
void hacerSoloLectura(const QString& ruta);

// Turns a current database file into one of the older schema the login
// upgrades: T_Cubriciones has Desconocida where DemoraServIPR stands, and
// T_Cebo has no Cambiado.
void volverAEsquemaAntiguo(db::Database& base);
