/*
 * Reads and writes a farm's IPR sheet in T_IPR, where a farmer can have one sheet row with
 * AñoNatural NULL and also rows per year holding the same five columns. leer takes the sheet row
 * when it exists, otherwise the earliest year row. guardar first runs apartar: when no sheet row
 * exists, it copies the earliest year row with any value into a new sheet row and empties those
 * columns in all his year rows. guardar then updates the sheet row, or inserts one, all in one
 * transaction.
 */
#include "records/farms/FichaIPRDatos.h"

#include "shell/Modulo.h"

namespace ficha_ipr {

namespace {

// Builds "PrimVac IS NOT NULL OR … OR Blanco IS NOT NULL", which is true for a row with at least
// one value.
QString algunValor() {
    QStringList c;
    for (const QString& col : columnas()) c << col + QStringLiteral(" IS NOT NULL");
    return c.join(QStringLiteral(" OR "));
}

}  // namespace

const QStringList& columnas() {
    // The same order serves the dialog's boxes 2 to 6, the list leer returns and the list guardar
    // takes.
    static const QStringList c{QStringLiteral("PrimVac"), QStringLiteral("PrimNov"), QStringLiteral("InvVac"),
                               QStringLiteral("InvNov"), QStringLiteral("Blanco")};
    return c;
}

QStringList leer(std::int64_t ganadero) {
    // The sheet's own row first, then the year rows in year order.
    const auto fila = Conexion().queryRow(
        QStringLiteral("SELECT %1 FROM T_IPR WHERE Id_Ganadero = ? ORDER BY AñoNatural IS NOT NULL, AñoNatural LIMIT 1")
            .arg(columnas().join(QLatin1Char(','))),
        {ganadero});
    QStringList valores;
    // Always five texts; with no row at all, each one is empty.
    for (int i = 0; i < columnas().size(); ++i) valores << (fila ? fila->text(i) : QString());
    return valores;
}

void apartar(db::Database& db, std::int64_t ganadero) {
    // Once a sheet row exists apartar does nothing, so values are moved out of year rows at most
    // once per farmer.
    if (db.count(QStringLiteral("SELECT 1 FROM T_IPR WHERE Id_Ganadero = ? AND AñoNatural IS NULL"), {ganadero}) > 0)
        return;
    const QString lista = columnas().join(QLatin1Char(','));
    const auto fila = db.queryRow(QStringLiteral("SELECT %1 FROM T_IPR WHERE Id_Ganadero = ? AND AñoNatural IS NOT NULL "
                                                 "AND (%2) ORDER BY AñoNatural LIMIT 1")
                                      .arg(lista, algunValor()),
                                  {ganadero});
    // With no year row holding a value there is nothing to move, and guardar then inserts a fresh
    // sheet row.
    if (!fila) return;
    db::Fields campos{{QStringLiteral("Id_Ganadero"), ganadero}};
    for (int i = 0; i < columnas().size(); ++i) campos.emplace_back(columnas()[i], fila->value(i));
    db.insert(QStringLiteral("T_IPR"), campos);
    QStringList nulos;
    for (const QString& c : columnas()) nulos << c + QStringLiteral(" = NULL");
    // Every year row of the farmer loses the five values, not only the one copied, so afterwards
    // they live only in the sheet row.
    db.exec(QStringLiteral("UPDATE T_IPR SET %1 WHERE Id_Ganadero = ? AND AñoNatural IS NOT NULL").arg(nulos.join(QLatin1Char(','))),
            {ganadero});
}

void guardar(std::int64_t ganadero, const QStringList& valores) {
    db::Database& db = Conexion();
    // The move and the save are committed together at the end.
    auto tx = db.transaction();
    apartar(db, ganadero);
    db::Fields campos;
    for (int i = 0; i < columnas().size(); ++i) {
        const QString v = valores.value(i);
        // A missing value (QStringList::value past the end gives "") or an empty one goes through
        // db::textOrNull.
        campos.emplace_back(columnas()[i], db::textOrNull(v));
    }
    QStringList asignaciones;
    db::Params params;
    for (const auto& [columna, valor] : campos) {
        asignaciones << columna + QStringLiteral(" = ?");
        params.push_back(valor);
    }
    // The farmer id is the last parameter, after the five values.
    params.push_back(ganadero);
    db.exec(QStringLiteral("UPDATE T_IPR SET %1 WHERE Id_Ganadero = ? AND AñoNatural IS NULL").arg(asignaciones.join(QLatin1Char(','))),
            params);
    // When no sheet row was updated, one is inserted, with the farmer's id placed before the five
    // columns.
    if (db.changes() == 0) {
        campos.emplace(campos.begin(), QStringLiteral("Id_Ganadero"), ganadero);
        db.insert(QStringLiteral("T_IPR"), campos);
    }
    tx.commit();
}

std::optional<QString> nombreGanadero(std::int64_t ganadero) {
    const auto fila = Conexion().queryRow(
        QStringLiteral("SELECT Apodo, ifnull(Nombre, '') || ' ' || ifnull(Apellidos, '') FROM T_Ganaderos WHERE Id_Ganadero = ?"),
        {ganadero});
    if (!fila) return std::nullopt;
    // The nickname wins when it is not empty; otherwise the name and surnames are joined by a
    // space, a NULL part read as empty.
    return fila->text(0).isEmpty() ? fila->text(1) : fila->text(0);
}

}  // namespace ficha_ipr
