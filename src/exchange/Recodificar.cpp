/*
 * Recodes a column through a mapping table, using a temporary copy of the affected rows.
 */
#include "exchange/Recodificar.h"

namespace intercambio {

void recodificarColumna(db::Database& base, const QString& tabla, const QString& columna, const QString& mapa,
                        const QString& ademas) {
    QString donde = QStringLiteral("t.%1 IN (SELECT viejo FROM %2)").arg(columna, mapa);
    if (!ademas.isEmpty()) donde += QStringLiteral(" AND (") + ademas + QLatin1Char(')');
    // The same condition picks the rows to copy and the rows to delete, so exactly the copied rows
    // leave main.
    base.exec(QStringLiteral("CREATE TEMP TABLE x_recodificar AS SELECT * FROM main.%1 t WHERE %2").arg(tabla, donde));
    base.exec(QStringLiteral("DELETE FROM main.%1 AS t WHERE %2").arg(tabla, donde));
    // Example: with the map 5→7 and 7→5, both rows are deleted first, become 7 and 5 in the copy,
    // and only then go back.
    base.exec(QStringLiteral("UPDATE temp.x_recodificar SET %1 = (SELECT nuevo FROM %2 WHERE viejo = temp.x_recodificar.%1)")
                  .arg(columna, mapa));
    // INSERT with SELECT * relies on the copy having main's columns in the same order, which
    // CREATE TABLE AS SELECT * gives.
    base.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM temp.x_recodificar").arg(tabla));
    // Dropped so that the next call can create it again.
    base.exec(QStringLiteral("DROP TABLE temp.x_recodificar"));
}

}  // namespace intercambio
