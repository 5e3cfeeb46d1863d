/*
 * Loads the built-in schema script once from the Qt resource, runs it in an in-memory database and
 * reads back from sqlite_master the tables and indexes that it created. Both lists come from one
 * function-local static, built on the first call to tablas() or indices(). A missing resource
 * makes guion() throw ErrorApp. The static is then left unset, so a later call tries again.
 */
#include "shell/EsquemaPrograma.h"

#include "ErrorApp.h"
#include "db/Database.h"

#include <QFile>

// Q_INIT_RESOURCE has to be called from outside any namespace, so it is wrapped here and called
// from inside the lambda of guion() before the resource path is opened.
static void iniciarRecursoEsquema() { Q_INIT_RESOURCE(esquema); }

namespace esquema {

namespace {

// The script run once in a scratch database: what it declares is then read
// back from the database itself, not parsed from the text.
struct Declarado {
    QStringList tablas;
    QList<Indice> indices;
};

Declarado declarar() {
    db::Database memoria = db::Database::inMemory();
    memoria.execScript(guion());
    Declarado d;
    // ORDER BY rowid gives the tables in the order the script created them.
    for (const auto& r : memoria.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")))
        d.tablas << r.text(0);
    const QString crear = QStringLiteral("CREATE INDEX ");
    // "sql IS NOT NULL" leaves out the automatic indexes of constraints, which have no statement
    // to replay.
    for (const auto& r : memoria.query(QStringLiteral(
             "SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY rowid"))) {
        QString sql = r.text(2);
        // Only text that starts exactly with "CREATE INDEX " gets the guard. For example, "CREATE
        // INDEX ix ON t(c)" becomes "CREATE INDEX IF NOT EXISTS ix ON t(c)", so replaying it on a
        // file that already has the index does nothing. Any other form keeps its text as written.
        if (sql.startsWith(crear)) sql.insert(crear.size(), QStringLiteral("IF NOT EXISTS "));
        d.indices.push_back({r.text(0), r.text(1), sql});
    }
    return d;
}

const Declarado& declarado() {
    // Built on the first call and shared by tablas() and indices(), so the script runs in a
    // scratch database once per process.
    static const Declarado d = declarar();
    return d;
}

}  // namespace

const QString& guion() {
    static const QString texto = [] {
        iniciarRecursoEsquema();
        QFile f(QStringLiteral(":/esquema/schema.sql"));
        if (!f.open(QIODevice::ReadOnly))
            throw ErrorApp(errores::kErrorInterno, QStringLiteral("El programa no lleva el esquema de sus bases de datos"));
        return QString::fromUtf8(f.readAll());
    }();
    return texto;
}

const QStringList& tablas() { return declarado().tablas; }

const QList<Indice>& indices() { return declarado().indices; }

const QStringList& tablasToros() {
    static const QStringList t{QStringLiteral("T_Ganaderos"), QStringLiteral("T_Direcciones"),
                               QStringLiteral("T_Sementales"), QStringLiteral("T_PatologiaSem"),
                               QStringLiteral("T_PatologiaSemR")};
    return t;
}

}  // namespace esquema
