#include "records/farms/Lotes.h"

#include "Convert.h"
#include "shell/Modulo.h"

namespace lotes {

namespace {
// Exactly "Propio", as the list item reads (the column compares without case).
const QString kPropio = QStringLiteral("c.Origen = 'Propio' COLLATE BINARY");
}  // namespace

std::vector<QStringList> lineas(std::int64_t ganadero, const QString& anio) {
    // The calf's calving date and the mother's name in the same statement,
    // not one look-up per line.
    QString sql = QStringLiteral(
                      "SELECT c.Id_Cebo, c.AñoRef, c.Saneamiento, c.Origen, c.Sexo,"
                      " CASE WHEN %1 THEN (SELECT p.Fecha_Parto FROM T_Partos p WHERE p.Id_Vaca = ifnull(c.Id_Vaca, 0)"
                      "   AND p.Año_Ref = ifnull(c.AñoRef, 0) AND p.N_Parto = ifnull(c.N_Parto, 0)"
                      "   ORDER BY p.Id_Parto LIMIT 1) END,"
                      " CASE WHEN %1 THEN (SELECT v.NombreC FROM T_Vacas v WHERE v.Id_Vaca = c.Id_Vaca) END,"
                      " CASE WHEN %1 THEN c.Id_Vaca END, CASE WHEN %1 THEN c.Id_Parto END"
                      " FROM T_Cebo c WHERE c.Id_Ganadero = ?")
                      .arg(kPropio);
    db::Params params{ganadero};
    if (anio.size() == 4) {
        sql += QStringLiteral(" AND c.AñoRef = ?");
        params.emplace_back(anio);
    }
    sql += QStringLiteral(" ORDER BY c.AñoRef, c.FechaNac, c.Id_Cebo");
    std::vector<QStringList> resultado;
    for (const auto& r : Conexion().query(sql, params)) {
        QStringList linea;
        for (int i = 0; i < 9; ++i) linea << r.text(i);
        linea[5] = conv::isoAFecha(linea[5]);
        resultado.push_back(linea);
    }
    return resultado;
}

}  // namespace lotes
