#pragma once
#include "db/Database.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

// How the herd reports turn stored values into the columns of X_Temp.
namespace campos {

// A stored date that the date check accepts (an ISO day without a time of
// day); nothing for Null, a time stamp or a text that is no date.
std::optional<QDate> fechaGuardada(const db::Value& v);
// The date for a date column: the stored day, or Null.
db::Value fecha(const db::Value& v);
// The date as a short text: "5/3/24" (sinCeros) or "05/03/24"; Null when
// it is no date.
db::Value fechaCorta(const db::Value& v, bool sinCeros);

// The leading number of a value's text (the text of a stored number is the
// number itself); 0 when it does not begin with one, and for Null.
double numero(const db::Value& v);

// A value as text for a text column: numbers as the program writes them
// (2005, 42,5), Null stays Null.
db::Value texto(const db::Value& v);
// The value when it is not Null, else `siNulo`.
db::Value oBlanco(const db::Value& v, const QString& siNulo = QStringLiteral(" "));

// The cow's composed name when it is not empty, else her name (Null stays Null).
db::Value nombreVaca(const db::Value& nombreC, const db::Value& nombre);

// The calf's sex and muscling code: "M-N", "H-A", "M-GC"; a Null muscling
// counts as a blank ("M- "). Null when there is no sex.
db::Value sexoCularidad(const db::Value& sexo, const db::Value& cularidad);

// "Sí" when the record is marked complete (any number but 0), else "No".
QString completo(const db::Value& datosCompletos);

// "Sí" when a cause column holds a number above 0, else Null.
db::Value siMayorQueCero(const db::Value& v);

// The phones of an address: "P / M" when both are there, else the one
// there is, else one blank.
QString telefonos(const QString& fijo, const QString& movil);

// A farmer and his address, as the report headers use them.
struct Ganadero {
    bool existe = false;
    QString nombre = QStringLiteral(" ");  // Nombre & " " & Apellidos, Null parts as ""; a blank without a farmer row
    bool conDireccion = false;  // Id_Direccion is a number above 0
    bool direccionEncontrada = false;
    QString telefonoP, telefonoM, localidad;

    // "Nombre Apellidos - Localidad", or "Nombre Apellidos " without an
    // address.
    QString cabecera() const;
    QString telefonos() const;  // " " without an address
};

// The farmers a run meets, each read once.
class Ganaderos {
public:
    explicit Ganaderos(db::Database& base) : base_(base) {}
    const Ganadero& operator()(const db::Value& id);

private:
    db::Database& base_;
    std::map<std::int64_t, Ganadero> leidos_;
};

}  // namespace campos
