/*
 * Adds, inside one transaction, a row for the given year to each of four health tables for every
 * cow with no leaving date, skipping cows that already have a row for that year, and reports
 * progress once per table and once at the end.
 */
#include "shell/AniosNaturales.h"

namespace anios_naturales {

std::int64_t InicializarAniosNaturales(db::Database& base, int anio, const Avance& avance) {
    static const char* const tablas[] = {"T_CCNATVACAS", "T_IBRBVD", "T_NEOSPIROSIS", "T_MAMIVACU"};
    const int total = static_cast<int>(std::size(tablas));
    std::int64_t anadidas = 0;
    auto tx = base.transaction();
    for (int i = 0; i < total; ++i) {
        if (avance) avance(i, total);
        const QString tabla = QString::fromUtf8(tablas[i]);
        base.exec(QStringLiteral("INSERT INTO %1 (Id_Ganadero, Id_Vaca, \"AñoNat\") "
                                 "SELECT ifnull(v.Id_Ganadero, 0), ifnull(v.Id_Vaca, 0), ? FROM T_Vacas v "
                                 "WHERE v.FechaBaja IS NULL AND NOT EXISTS (SELECT 1 FROM %1 t "
                                 "WHERE t.Id_Vaca = ifnull(v.Id_Vaca, 0) AND t.\"AñoNat\" = ?) ORDER BY v.Id_Vaca")
                      .arg(tabla),
                  {anio, anio});
        // changes() counts the rows of the last INSERT, so the sum is the rows added over all four
        // tables.
        anadidas += base.changes();
    }
    tx.commit();
    if (avance) avance(total, total);
    return anadidas;
}

}  // namespace anios_naturales
