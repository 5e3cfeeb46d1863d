/*
 * Implements the Granja helper. Each insert takes the next key as the table's maximum plus one
 * (per farmer for fattening rows), fills the farm and key columns, then merges the caller's fields
 * by case-insensitive column name. Dates and reference years are shifted by the farm's year
 * offset. Also defines `filas`, which lists rows in insertion order, and RelojFijo, which fixes
 * the clock for its lifetime.
 */
#include "Granja.h"

#include "Clock.h"

#include <QDate>
#include <algorithm>

Granja::Granja(db::Database& db, std::int64_t id, int desfaseAnios, bool conFicha)
    : db_(db), id_(id), desfase_(desfaseAnios) {
    // The farmer row is optional; its Apellidos holds the id as text.
    if (conFicha) db_.insert("T_Ganaderos", {{"Id_Ganadero", id_}, {"Nombre", "Granja"}, {"Apellidos", QString::number(id_)}});
}

db::Value Granja::f(const char* iso) const {
    // A null pointer yields a Null value, so callers can set a date column to empty.
    if (!iso) return db::null;
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate).addYears(desfase_);
}

// The queries use ifnull(max, 0), so an empty table gives key 1.
std::int64_t Granja::siguiente(const char* sql) { return db_.scalar(QString::fromUtf8(sql)).toInt() + 1; }

void Granja::insertar(const char* tabla, db::Fields fila, const db::Fields& campos) {
    for (const auto& campo : campos) {
        // Matching ignores case, so a caller's column replaces the default rather than adding a
        // duplicate column.
        auto igual = [&](const auto& c) { return c.first.compare(campo.first, Qt::CaseInsensitive) == 0; };
        auto it = std::find_if(fila.begin(), fila.end(), igual);
        if (it != fila.end()) it->second = campo.second;
        else fila.push_back(campo);
    }
    db_.insert(QString::fromLatin1(tabla), fila);
}

int Granja::vaca(const db::Fields& campos) {
    const auto id = siguiente("SELECT ifnull(max(Id_Vaca), 0) FROM T_Vacas");
    insertar("T_Vacas", {{"Id_Vaca", id}, {"Id_Ganadero", id_}, {"Crotal", QStringLiteral("ES%1").arg(id)},
                         {"NombreC", QStringLiteral("Vaca %1").arg(id)}},
             campos);
    return static_cast<int>(id);
}

void Granja::ciclo(int vaca, int anioRef, int nParto, const db::Fields& campos) {
    insertar("T_Cubriciones",
             {{"Id_Cubricion", siguiente("SELECT ifnull(max(Id_Cubricion), 0) FROM T_Cubriciones")},
              {"Id_Vaca", vaca}, {"Año_Ref", a(anioRef)}, {"N_Parto", nParto}},
             campos);
}

void Granja::ternero(int vaca, int anioRef, const db::Value& nParto, const db::Fields& campos) {
    insertar("T_Partos",
             {{"Id_Parto", siguiente("SELECT ifnull(max(Id_Parto), 0) FROM T_Partos")}, {"Id_Vaca", vaca},
              {"Año_Ref", a(anioRef)}, {"N_Parto", nParto}},
             campos);
}

void Granja::toro(const db::Fields& campos) {
    insertar("T_Sementales",
             {{"Id_Semental", siguiente("SELECT ifnull(max(Id_Semental), 0) FROM T_Sementales")}, {"Id_Ganadero", id_}},
             campos);
}

void Granja::cebo(int anioRef, const db::Fields& campos) {
    // Fattening keys restart for each farmer, and the +1 is done in SQL.
    const auto id = db_.scalar("SELECT ifnull(max(Id_Cebo), 0) + 1 FROM T_Cebo WHERE Id_Ganadero = ?", {id_}).toInt();
    insertar("T_Cebo", {{"Id_Cebo", id}, {"Id_Ganadero", id_}, {"AñoRef", a(anioRef)}}, campos);
}

QStringList filas(db::Database& db, const QString& tabla, const QString& columnas) {
    QStringList resultado;
    // `tabla` may carry a WHERE clause, because ORDER BY rowid is appended after it, giving
    // insertion order.
    for (const auto& r : db.query("SELECT " + columnas + " FROM " + tabla + " ORDER BY rowid")) {
        QStringList celdas;
        for (int i = 0; i < r.columnCount(); ++i) celdas << (r.value(i).isNull() ? QString("-") : r.text(i));
        resultado << celdas.join(" | ");
    }
    return resultado;
}

// Fixes the clock at 09:00 of `dia`; the destructor releases it.
RelojFijo::RelojFijo(const QDate& dia) { Clock::fix(QDateTime(dia, QTime(9, 0))); }
RelojFijo::~RelojFijo() { Clock::release(); }
