#pragma once
#include "CarpetaPrueba.h"
#include "db/Database.h"

#include <QStringList>
#include <cstdint>

// A small farm in a test database: its farmer row, cows with their breeding
// cycles and calves, bulls and fattening animals. Dates are written ISO and
// may be moved by whole years, so that one example also runs decades later.
class Granja {
public:
    Granja(db::Database& db, std::int64_t id, int desfaseAnios = 0, bool conFicha = true);

    std::int64_t id() const { return id_; }
    // An ISO date moved by the farm's years; nullptr is Null.
    db::Value f(const char* iso) const;
    int a(int anio) const { return anio + desfase_; }

    // Each adds one row with the keys and the farm filled in; `campos` adds
    // or replaces columns. Years are moved like dates.
    int vaca(const db::Fields& campos = {});
    void ciclo(int vaca, int anioRef, int nParto, const db::Fields& campos = {});
    void ternero(int vaca, int anioRef, const db::Value& nParto, const db::Fields& campos = {});
    void toro(const db::Fields& campos = {});
    void cebo(int anioRef, const db::Fields& campos = {});

private:
    std::int64_t siguiente(const char* sql);
    void insertar(const char* tabla, db::Fields fila, const db::Fields& campos);

    db::Database& db_;
    std::int64_t id_;
    int desfase_;
};

// A test folder with the collective database open as the connection.
struct BasePrueba {
    CarpetaPrueba carpeta;
    db::Database& db = carpeta.abrirConexion();
};

// The rows of a table (or "table WHERE ...") in the order written, columns
// joined by " | ", Null as "-".
QStringList filas(db::Database& db, const QString& tabla, const QString& columnas);

// Today is `dia` while it lives.
struct RelojFijo {
    explicit RelojFijo(const QDate& dia);
    ~RelojFijo();
};
