/*
 * Replaces X_Selector's rows with one farm's sire list through a delete and a single INSERT …
 * SELECT, then reports the rows the insert wrote.
 */
#include "shell/selector/ListaPadres.h"

std::int64_t rellenarListaPadres(db::Database& base, std::int64_t granja) {
    auto tx = base.transaction();
    base.exec(QStringLiteral("DELETE FROM X_Selector"));
    // The inner CASE ranks a bull 1 for the farm's own, 2 for 'Otros Toros', 3 otherwise, and
    // row_number over that rank gives id. Example: farm 7 with two bulls gives them ids 1 and 2
    // before any 'Otros Toros' bull. Id_Semental breaks ties, so the numbering repeats run to run.
    base.exec(QStringLiteral(
                  "INSERT INTO X_Selector (id, Apodo, Id_Semental, RegGen, RegSan, Semental, Crotal, SementalC, Baja)"
                  " SELECT row_number() OVER (ORDER BY lista, Apodo COLLATE ESP, SementalC COLLATE ESP, Id_Semental),"
                  " Apodo, Id_Semental, RegGen, RegSan, Semental, Crotal, SementalC, Baja FROM ("
                  "  SELECT CASE WHEN T_Sementales.Id_Ganadero = ?1 THEN 1"
                  "              WHEN T_Ganaderos.Apodo = 'Otros Toros' THEN 2 ELSE 3 END AS lista,"
                  "   T_Ganaderos.Apodo, T_Sementales.Id_Semental, T_Sementales.RegGenealogico AS RegGen,"
                  "   T_Sementales.RegSaneam AS RegSan, T_Sementales.Nombre AS Semental, T_Sementales.Crotal,"
                  "   T_Sementales.NombreC AS SementalC,"
                  "   CASE WHEN T_Sementales.FechaBaja IS NULL THEN 0 ELSE 1 END AS Baja"
                  "  FROM T_Sementales INNER JOIN T_Ganaderos ON T_Sementales.Id_Ganadero = T_Ganaderos.Id_Ganadero"
                  "  WHERE T_Sementales.Id_Ganadero IN (?1, 1) OR T_Ganaderos.Apodo = 'Otros Toros')"),
              {granja});
    // Taken right after the INSERT, so the count is of inserted rows and not deleted ones.
    const std::int64_t filas = base.changes();
    tx.commit();
    return filas;
}
