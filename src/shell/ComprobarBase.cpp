/*
 * Checks that a file or an open database is one of the program's: cheap file tests first, then the
 * SQLite header, a read-only open and the list of tables. Every refusal goes through rechazar as
 * an ErrorApp numbered kBaseAjena, so callers catch one error number.
 */
#include "shell/ComprobarBase.h"

#include "ErrorApp.h"

#include <QFile>
#include <QFileInfo>

namespace comprobar_base {

namespace {

// How many missing tables the message names before it only counts them.
constexpr int kTablasNombradas = 5;

[[noreturn]] void rechazar(const QString& descripcion) { throw ErrorApp(errores::kBaseAjena, descripcion); }

QString listaFaltan(const QStringList& faltan) {
    // Example: with seven missing tables the message names the first five and ends with " y 2
    // más".
    if (faltan.size() <= kTablasNombradas) return faltan.join(QStringLiteral(", "));
    return faltan.mid(0, kTablasNombradas).join(QStringLiteral(", ")) +
           QStringLiteral(" y %1 más").arg(faltan.size() - kTablasNombradas);
}

}  // namespace

void comprobarTablas(db::Database& base, const QStringList& tablas) {
    QStringList tiene;
    for (const auto& r : base.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        tiene << r.text(0);
    QStringList faltan;
    for (const QString& t : tablas)
        if (!tiene.contains(t, Qt::CaseInsensitive)) faltan << t;
    if (faltan.isEmpty()) return;
    rechazar(QStringLiteral("El fichero %1 no es una base de datos del programa: %2 %3")
                 .arg(base.path(), faltan.size() == 1 ? QStringLiteral("le falta la tabla") : QStringLiteral("le faltan las tablas"),
                      listaFaltan(faltan)));
}

void comprobarFichero(const QString& ruta, const QStringList& tablas) {
    const QFileInfo fi(ruta);
    if (!fi.exists()) rechazar(QStringLiteral("No se encuentra el fichero %1").arg(ruta));
    if (!fi.isFile()) rechazar(QStringLiteral("%1 no es un fichero").arg(ruta));
    if (fi.size() == 0) rechazar(QStringLiteral("El fichero %1 está vacío: no es una base de datos del programa").arg(ruta));

    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) rechazar(QStringLiteral("No se puede leer el fichero %1").arg(ruta));
    // The 16 bytes are the 15 letters plus the zero that ends the C string.
    static const QByteArray kCabecera("SQLite format 3", 16);  // with its final zero
    // A shorter file reads fewer bytes and so also fails this comparison.
    if (f.read(kCabecera.size()) != kCabecera)
        rechazar(QStringLiteral("El fichero %1 no es una base de datos del programa").arg(ruta));
    f.close();

    db::Database base;
    try {
        base = db::Database::openReadOnly(ruta);
    } catch (const ErrorApp&) {
        // A failed open becomes a damaged-file refusal in place of the database's own error.
        rechazar(QStringLiteral("El fichero %1 está dañado: no se puede abrir como base de datos").arg(ruta));
    }
    comprobarTablas(base, tablas);
}

void replicarDefinicion(db::Database& destino, const QString& fichero, const QString& nombre, const QString& sql) {
    try {
        destino.exec(sql);
    } catch (const ErrorApp& e) {
        // Only a multi-statement definition is turned into a refusal; any other error from exec
        // passes up unchanged.
        if (e.numero() != errores::kVariasSentencias) throw;
        rechazar(QStringLiteral("El fichero %1 no es una base de datos válida: la definición de %2 lleva más de una sentencia")
                     .arg(fichero, nombre));
    }
}

}  // namespace comprobar_base
