/*
 * Builds the fattening report run: one query over T_Cebo for a farmer and year, with the mother
 * joined from T_Vacas, and a per-row function that maps each result row onto X_Temp columns. The
 * farmer header comes from a shared Ganaderos cache, so it is read once per run though asked on
 * every row. Rows keep T_Cebo's rowid order.
 */
#include "reports/Cebo.h"

#include "Convert.h"
#include "reports/CamposInforme.h"
#include "shell/Modulo.h"

#include <memory>

namespace {

// The two placeholders take the year, then the farmer, in the order set in c.parametros.
const char* kCebos = R"(
SELECT c.Id_Ganadero, c.FechaNac, c.Saneamiento AS IdTernero, c.Origen, c.Sexo, c.FechaCebo, c.FechaSacrif, c.Categoria,
       c.KgCanal, c.PrecioKg, c.FechaMuerte, m.Id_Vaca AS Madre, m.Crotal, m.NombreC, m.Nombre
FROM T_Cebo c
LEFT JOIN T_Vacas m ON m.Id_Vaca = ifnull(c.Id_Vaca, 0)
WHERE c.AñoRef = ? AND c.Id_Ganadero = ?
ORDER BY c.rowid)";

// The price per kg as "1.234,50" when it is a number above 0.
db::Value precio(const db::Value& v) {
    // A text price is parsed, Null gives no number, and any other stored value is used as its
    // number.
    const std::optional<double> n = v.isText() ? conv::aNumero(v.toText())
                                    : v.isNull() ? std::nullopt
                                                 : std::optional<double>(v.toDouble());
    // 0, negative, Null and unparsable prices all leave the column Null.
    if (!n || *n <= 0) return {};
    return conv::formato(*n, QStringLiteral("###,##0.00"));
}

}  // namespace

CorridaInforme corridaCebo(std::int64_t ganadero, int anio) {
    CorridaInforme c;
    c.consulta = QString::fromUtf8(kCebos);
    c.parametros = {anio, ganadero};
    // The cache is held by shared_ptr and captured by the lambda, so it outlives this function for
    // as long as porFila exists.
    auto ganaderos = std::make_shared<campos::Ganaderos>(Conexion());
    c.porFila = [ganaderos, ganadero](const db::Row& r, FilasInforme& filas) {
        // Every row belongs to the same farmer, so after the first row this is a cache hit.
        const campos::Ganadero& g = (*ganaderos)(ganadero);
        // Only an own-bred animal ("Propio", as written) names its mother.
        const bool conMadre = r.text("Origen") == QLatin1String("Propio") && !r.isNull("Madre");
        filas.agregar({{"C1", g.cabecera()},
                       {"C2", g.telefonos()},
                       {"C3", conMadre ? r.value("Crotal") : db::Value()},
                       {"C4", conMadre ? campos::nombreVaca(r.value("NombreC"), r.value("Nombre")) : db::Value()},
                       {"F1", campos::fecha(r.value("FechaNac"))},
                       {"C5", r.value("IdTernero")},
                       {"C6", r.value("Origen")},
                       {"C7", r.value("Sexo")},
                       {"F2", campos::fecha(r.value("FechaCebo"))},
                       {"F3", campos::fecha(r.value("FechaSacrif"))},
                       {"C8", r.value("Categoria")},
                       {"N1", r.value("KgCanal")},
                       {"C10", precio(r.value("PrecioKg"))},
                       {"F4", campos::fecha(r.value("FechaMuerte"))}});
    };
    return c;
}

PeticionInforme peticionCebo(const QString& anio) {
    return {.plantilla = QStringLiteral("CEBO.RPT"), .titulo = QStringLiteral(" Cebo"),
            .parametros = {{QStringLiteral("AñoRef"), anio}}};
}
