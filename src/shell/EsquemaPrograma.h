#pragma once
#include <QString>
#include <QStringList>

// What the program knows of its own database files, read from the schema
// script it carries (db/schema.sql, built in): the file writer, the login
// and the checks of received files share the one script.
namespace esquema {

// The text of the schema script.
const QString& guion();

// Every table the script declares, in its order.
const QStringList& tablas();

// The tables Toros.mdb keeps of the script.
const QStringList& tablasToros();

// One index the script declares: its name, its table and the statement
// that makes it ("CREATE INDEX IF NOT EXISTS ...").
struct Indice {
    QString nombre;
    QString tabla;
    QString sql;
};
const QList<Indice>& indices();

}  // namespace esquema
