#pragma once
#include "db/Database.h"

#include <QDate>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace generador {

// Rows written, per table.
using Recuento = std::map<QString, std::int64_t>;

// The declarations of a schema, table by table (the table first, then its
// indexes), read once from the target file.
using Esquema = std::map<QString, QStringList>;
Esquema leerEsquema(db::Database& base);

// What the tables of one Salida are made with: the file they are written
// into, the declarations they copy, and which of them this Salida writes.
struct Molde {
    db::Database& base;
    const Esquema& esquema;
    std::function<bool(const QString&)> escribe;
};

// One table, written through one prepared INSERT reused for every row, or
// skipped when another part of the work writes it. Every part draws the same
// random numbers, so a row's values are worked out even when it is skipped.
class Tabla {
public:
    // `columnas`: the columns the rows give, separated by blanks.
    Tabla(const Molde& molde, const char* nombre, const char* columnas);
    // The values in the order of the columns given to the constructor.
    void fila(const db::Params& valores) {
        if (!escribe_) return;
        st_.run(valores);
        ++filas_;
    }
    const QString& nombre() const { return nombre_; }
    bool escribe() const { return escribe_; }
    std::int64_t filas() const { return filas_; }
    const QStringList& indices() const { return indices_; }

private:
    QString nombre_;
    bool escribe_;
    QStringList indices_;
    db::Statement st_;
    std::int64_t filas_ = 0;
};

// Every table the generator fills and the conversions its values need. A
// Salida writes the tables `escribe` chooses into `base`, declaring them
// there as `esquema` does; the others it skips.
class Salida {
public:
    Salida(db::Database& base, const Esquema& esquema, const std::function<bool(const QString&)>& escribe);

    // A date as the database keeps it (ISO text); Null for none.
    db::Value fecha(const QDate& d);
    db::Value fecha(const std::optional<QDate>& d) { return d ? fecha(*d) : db::Value(); }
    // Builds the indexes of the tables written, once they are full.
    void crearIndices(db::Database& base);
    // Rows written into the tables this Salida writes.
    Recuento recuento() const;

private:
    std::vector<QString> fechas_;  // ISO texts by day, made once
    Molde molde_;

public:
    Tabla historial, veterinarios, direcciones, ganaderos, sementales, patologiaSem, patologiaSemR;
    Tabla ipr, pastos, abonado, alimentacion, vacunaciones, fechasVacu, sistema;
    Tabla vacas, mamitis, mamivacu, ccNat, ibrBvd, neospirosis, ccVacas, rIbrBvd, rNeospirosis;
    Tabla cubriciones, servicios, partos, cebo;

private:
    std::vector<const Tabla*> todas() const;
};

}  // namespace generador
