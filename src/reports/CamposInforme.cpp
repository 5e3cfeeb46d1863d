/*
 * Turns stored database values into the dates, texts and numbers the report columns take, and
 * reads farmers for the report headers. Every date goes through fechaGuardada, which accepts only
 * a ten-character ISO day, so fecha and fechaCorta give Null for anything else. numero takes the
 * leading number out of a text so that mixed columns can still be compared as numbers. Ganaderos
 * caches each farmer by id, so a run that meets one farmer on many rows reads T_Ganaderos and
 * T_Direcciones once for that farmer.
 */
#include "reports/CamposInforme.h"

#include "Convert.h"

#include <QRegularExpression>

namespace campos {

std::optional<QDate> fechaGuardada(const db::Value& v) {
    if (!v.isText()) return std::nullopt;
    const QString s = v.toText();
    // The length test rejects time stamps such as "2024-03-05T10:00" before parsing; "2024-03-05"
    // passes.
    if (s.size() != 10) return std::nullopt;
    const QDate d = QDate::fromString(s, Qt::ISODate);
    if (!d.isValid()) return std::nullopt;
    return d;
}

db::Value fecha(const db::Value& v) {
    const auto d = fechaGuardada(v);
    return d ? db::Value(*d) : db::Value();
}

db::Value fechaCorta(const db::Value& v, bool sinCeros) {
    const auto d = fechaGuardada(v);
    if (!d) return {};
    return d->toString(sinCeros ? QStringLiteral("d/M/yy") : QStringLiteral("dd/MM/yy"));
}

double numero(const db::Value& v) {
    // Stored numbers are used as they are; only other values are scanned as text.
    if (v.isInteger() || v.isReal()) return v.toDouble();
    // Matches an optional sign, then digits with an optional '.' or ',' fraction, or a fraction
    // alone. For example " 42,5 kg" yields "42,5" for aNumero, and "abc" yields 0.
    static const QRegularExpression inicial(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)"));
    const auto m = inicial.match(v.toText());
    return m.hasMatch() ? conv::aNumero(m.captured(0).trimmed()).value_or(0.0) : 0.0;
}

db::Value texto(const db::Value& v) { return v.isNull() ? db::Value() : db::Value(v.toText()); }

db::Value oBlanco(const db::Value& v, const QString& siNulo) { return v.isNull() ? db::Value(siNulo) : v; }

db::Value nombreVaca(const db::Value& nombreC, const db::Value& nombre) {
    return nombreC.toText().isEmpty() ? nombre : nombreC;
}

db::Value sexoCularidad(const db::Value& sexo, const db::Value& cularidad) {
    const QString s = sexo.toText();
    if (s.isEmpty()) return {};
    // A Null muscling becomes a blank so the code always has a second part. A code beginning with
    // G keeps G and its third character, e.g. sex "M" with "G C" gives "M-GC"; any other code
    // keeps only its first character.
    const QString c = cularidad.isNull() ? QStringLiteral(" ") : cularidad.toText();
    const QString inicial = s.left(1);
    if (c.startsWith(QLatin1Char('G'))) return inicial + QStringLiteral("-G") + c.mid(2, 1);
    return inicial + QLatin1Char('-') + c.left(1);
}

QString completo(const db::Value& datosCompletos) {
    return numero(datosCompletos) != 0 ? QStringLiteral("Sí") : QStringLiteral("No");
}

db::Value siMayorQueCero(const db::Value& v) { return numero(v) > 0 ? db::Value(QStringLiteral("Sí")) : db::Value(); }

QString telefonos(const QString& fijo, const QString& movil) {
    if (!fijo.isEmpty() && !movil.isEmpty()) return fijo + QStringLiteral(" / ") + movil;
    if (!fijo.isEmpty()) return fijo;
    if (!movil.isEmpty()) return movil;
    return QStringLiteral(" ");
}

QString Ganadero::cabecera() const {
    return nombre + (conDireccion ? QStringLiteral(" - ") + localidad : QStringLiteral(" "));
}

QString Ganadero::telefonos() const {
    return conDireccion ? campos::telefonos(telefonoP, telefonoM) : QStringLiteral(" ");
}

// A farmer is looked up in the cache first. On a miss his row is read, and his address is read
// only when Id_Direccion is above 0 and the address row belongs to him (Id_GV = id). A farmer with
// no row is cached too, with existe false and the blank name, so he is not queried again.
// References stay valid because std::map never moves its nodes on insert.
const Ganadero& Ganaderos::operator()(const db::Value& id) {
    const std::int64_t clave = id.toInt();
    auto it = leidos_.find(clave);
    if (it != leidos_.end()) return it->second;
    Ganadero g;
    const auto fila = base_.queryRow(
        QStringLiteral("SELECT Nombre, Apellidos, Id_Direccion FROM T_Ganaderos WHERE Id_Ganadero = ?"), {id});
    if (fila) {
        g.existe = true;
        g.nombre = fila->text(0) + QLatin1Char(' ') + fila->text(1);
        const db::Value direccion = fila->value(2);
        // conDireccion follows Id_Direccion even when no address row is found. direccionEncontrada
        // tells these cases apart, and in the second the phones and locality stay empty.
        g.conDireccion = numero(direccion) > 0;
        if (g.conDireccion) {
            const auto d = base_.queryRow(QStringLiteral("SELECT TelefonoP, TelefonoM, Localidad FROM T_Direcciones "
                                                         "WHERE Id_Direccion = ? AND Id_GV = ?"),
                                          {direccion, id});
            if (d) {
                g.direccionEncontrada = true;
                g.telefonoP = d->text(0);
                g.telefonoM = d->text(1);
                g.localidad = d->text(2);
            }
        }
    }
    return leidos_.emplace(clave, std::move(g)).first->second;
}

}  // namespace campos
