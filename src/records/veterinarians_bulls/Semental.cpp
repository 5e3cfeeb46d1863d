/*
 * Reads and writes bull rows of T_Sementales. The window's texts become stored values column by
 * column, each through the rule columnas() gives it, and the same rules turn them back for
 * display. guardar runs in one transaction: it checks the code, updates or inserts the row, then
 * copies the stored composed name into T_Servicios and T_Partos. borrar removes a bull with its
 * two health tables, and borrarLineasSinToro clears health rows left for codes no bull holds. The
 * name and age helpers touch no table, and codigoPropuesto only reads the farm's bull codes.
 */
#include "records/veterinarians_bulls/Semental.h"

#include "Convert.h"
#include "db/Database.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"

#include <QRegularExpression>

namespace semental {

namespace {

// Names are cut to this many characters when saved.
constexpr int kLargoNombre = 15;

db::Value valorGuardado(Regla regla, const QString& texto) {
    switch (regla) {
        case Regla::Texto: return db::textOrNull(texto);
        case Regla::Nombre: return texto.left(kLargoNombre);
        // Anything that does not read as a whole number, empty included, stores Null.
        case Regla::Ganadero: {
            bool ok = false;
            const qlonglong ganadero = texto.trimmed().toLongLong(&ok);
            return ok ? db::Value(ganadero) : db::Value(db::null);
        }
        // Both date rules store the ISO text or Null. guardar skips a Null under FechaSiValida, so
        // an unreadable date leaves the stored one on update and is absent on insert.
        case Regla::FechaSiValida:
        case Regla::FechaONull: {
            const QString iso = conv::fechaAIso(texto);
            return db::textOrNull(iso);
        }
        case Regla::Numero: {
            const auto n = conv::aNumero(texto.trimmed());
            return n ? db::Value(*n) : db::Value(db::null);
        }
    }
    // Reached only for a value outside the enum.
    return db::null;
}

QString textoMostrado(Regla regla, const db::Value& v) {
    // Dates are shown as day/month/year from the stored ISO text, and everything else as stored.
    if (regla == Regla::FechaSiValida || regla == Regla::FechaONull) return conv::isoAFecha(v.toText());
    return v.toText();
}

}  // namespace

const std::vector<Columna>& columnas() {
    using enum Regla;
    static const std::vector<Columna> c{
        {QStringLiteral("Nombre"), Nombre},         {QStringLiteral("NombreC"), Texto},
        {QStringLiteral("Raza"), Texto},            {QStringLiteral("RegGenealogico"), Texto},
        {QStringLiteral("RegSaneam"), Texto},       {QStringLiteral("Id_Ganadero"), Ganadero},
        {QStringLiteral("FechaNac"), FechaSiValida}, {QStringLiteral("Cularidad"), Texto},
        {QStringLiteral("NombrePadre"), Texto},     {QStringLiteral("RegGenPadre"), Texto},
        {QStringLiteral("RegSanPadre"), Texto},     {QStringLiteral("NombreMadre"), Texto},
        {QStringLiteral("RegGenMadre"), Texto},     {QStringLiteral("RegSanMAdre"), Texto},
        {QStringLiteral("Calificacion"), Numero},   {QStringLiteral("MG_PN"), Numero},
        {QStringLiteral("MG_PD"), Numero},          {QStringLiteral("MG_GD"), Numero},
        {QStringLiteral("MG_DP"), Numero},          {QStringLiteral("FechaAlta"), FechaSiValida},
        {QStringLiteral("FechaBaja"), FechaONull},  {QStringLiteral("CBaja"), Texto},
        {QStringLiteral("OtraCausa"), Texto},       {QStringLiteral("ObsBaja"), Texto},
        {QStringLiteral("ObsPatologia"), Texto},    {QStringLiteral("Crotal"), Texto},
        {QStringLiteral("ToroP"), Texto},           {QStringLiteral("FiabPN"), Texto},
        {QStringLiteral("FiabPD"), Texto},          {QStringLiteral("FiabGD"), Texto},
        {QStringLiteral("FiabDP"), Texto},          {QStringLiteral("Origen"), Texto},
    };
    return c;
}

// For farm 57, a next code of 1 is below 57 and gives "57" + "001" = "57001". A next code of 57 or
// above, such as 57002, is used as it is. A farm text that is not a number counts as 0, so every
// next code is used as it is.
QString formarCodigo(double siguiente, const QString& ganadero) {
    const double granja = conv::aNumero(ganadero.trimmed()).value_or(0);
    if (siguiente >= granja) return conv::textoClave(siguiente);
    return ganadero.trimmed() + conv::formato(siguiente, QStringLiteral("000"));
}

QString codigoPropuesto(const QString& ganadero) {
    // The farm text is bound as a number, 0 when it is not one, so such a farm looks up the codes
    // stored with farm 0.
    const double siguiente =
        DameSiguienteId(QStringLiteral("SELECT Id_Semental FROM T_Sementales WHERE Id_Ganadero = ? ORDER BY Id_Semental"),
                        0, {conv::aNumero(ganadero.trimmed()).value_or(0)});
    return formarCodigo(siguiente, ganadero);
}

QString componerNombreC(const QString& nombre, const QString& cularidad, const QString& ganadero) {
    // Only the first letter is checked, in any case, so an empty cularidad keeps the plain name. A
    // two-character one adds nothing after the hyphen, since mid(2, 1) is empty.
    if (!cularidad.left(1).toUpper().startsWith(QLatin1Char('G'))) return nombre;
    // Farm 1 is matched on the exact text "1", so " 1" or "01" takes the plain hyphen.
    const QString union_ = ganadero == QStringLiteral("1") ? QStringLiteral("(IA)-") : QStringLiteral("-");
    return nombre + union_ + cularidad.mid(2, 1);
}

std::optional<int> edadEnAnio(const QString& anio, const QString& fechaNac) {
    static const QRegularExpression cuatroCifras(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}")));
    if (!cuatroCifras.match(anio).hasMatch()) return std::nullopt;
    const auto nacimiento = conv::leerFecha(fechaNac);
    if (!nacimiento) return std::nullopt;
    // Year "2020" with birth 15/03/2016 gives 4; the day and month play no part.
    return anio.toInt() - nacimiento->year();
}

Guardado guardar(std::int64_t codigo, const Textos& t, bool nuevo) {
    db::Database& base = Conexion();
    // The existence check, the write and the name copies all run inside this transaction, which
    // commits only at the end.
    auto tx = base.transaction();
    const bool existe =
        base.count(QStringLiteral("SELECT 1 FROM T_Sementales WHERE Id_Semental = ?"), {codigo}) > 0;
    // When not new, an absent code is inserted rather than refused.
    if (nuevo && existe) return Guardado::CodigoExistente;
    db::Fields campos;
    for (const Columna& c : columnas()) {
        const db::Value v = valorGuardado(c.regla, t.value(c.nombre));
        if (c.regla == Regla::FechaSiValida && v.isNull()) continue;
        campos.emplace_back(c.nombre, v);
    }
    if (existe) {
        base.update(QStringLiteral("T_Sementales"), campos, {{QStringLiteral("Id_Semental"), codigo}});
    } else {
        // The code goes first, as the key of the new row.
        campos.insert(campos.begin(), {QStringLiteral("Id_Semental"), codigo});
        base.insert(QStringLiteral("T_Sementales"), campos);
    }
    // Services and calves carry the stored composed name; an empty one is copied as "".
    const QString nombreC = base.scalar(QStringLiteral("SELECT NombreC FROM T_Sementales WHERE Id_Semental = ?"),
                                        {codigo}).toText();
    // Both tables match the bull by Id_Semental, and every matching row gets the name.
    for (const char* tabla : {"T_Servicios", "T_Partos"})
        base.exec(QStringLiteral("UPDATE %1 SET Semental = ? WHERE Id_Semental = ?").arg(QLatin1String(tabla)),
                  {nombreC, codigo});
    tx.commit();
    return Guardado::Hecho;
}

std::optional<Textos> cargar(double codigo) {
    const auto fila =
        Conexion().queryRow(QStringLiteral("SELECT * FROM T_Sementales WHERE Id_Semental = ?"), {codigo});
    if (!fila) return std::nullopt;
    Textos t;
    t[QStringLiteral("Id_Semental")] = fila->text(QStringLiteral("Id_Semental"));
    for (const Columna& c : columnas()) t[c.nombre] = textoMostrado(c.regla, fila->value(c.nombre));
    return t;
}

void borrar(double codigo) {
    // Written as a negated comparison so NaN is stopped as well as 0 and negatives.
    if (!(codigo > 0)) return;
    db::Database& base = Conexion();
    // The bull and both health tables are deleted together or not at all.
    auto tx = base.transaction();
    base.exec(QStringLiteral("DELETE FROM T_Sementales WHERE Id_Semental = ?"), {codigo});
    base.exec(QStringLiteral("DELETE FROM T_PatologiaSem WHERE Id_Animal = ?"), {codigo});
    base.exec(QStringLiteral("DELETE FROM T_PatologiaSemR WHERE Id_Animal = ?"), {codigo});
    tx.commit();
}

void borrarLineasSinToro(const std::set<std::int64_t>& codigos) {
    if (codigos.empty()) return;
    db::Database& base = Conexion();
    auto tx = base.transaction();
    // The NOT EXISTS guard deletes nothing for a code some bull still holds, so passing a saved
    // bull's code leaves its rows.
    for (const std::int64_t codigo : codigos)
        for (const char* tabla : {"T_PatologiaSem", "T_PatologiaSemR"})
            base.exec(QStringLiteral("DELETE FROM %1 WHERE Id_Animal = ? AND NOT EXISTS "
                                     "(SELECT 1 FROM T_Sementales WHERE Id_Semental = ?)")
                          .arg(QLatin1String(tabla)),
                      {codigo, codigo});
    tx.commit();
}

void guardarNota(double codigo, const QString& nota) {
    Conexion().exec(QStringLiteral("UPDATE T_Sementales SET ObsPatologia = ? WHERE Id_Semental = ?"),
                    {db::textOrNull(nota), codigo});
}

QString nota(double codigo) {
    // Reads column 0 of the row.
    return DameValor(QStringLiteral("SELECT ObsPatologia FROM T_Sementales WHERE Id_Semental = ?"), 0, {codigo});
}

}  // namespace semental
