/*
 * Builds the reproductive-disease report. Its statement reads one farmer's breeding cycles in a
 * reference year, optionally only those with IPR_CP above 42. Each cycle is joined to the first
 * IBR/BVD result row and the first Neospora result row that match its cow, year, calving number
 * and farmer. The per-row callback checks the three results against the dialog's criteria with
 * cumpleCriterios and writes each kept cycle as one X_Temp row. textoCondicion renders the same
 * criteria as the report's "Condicion" parameter.
 */
#include "reports/Enfermedades.h"

#include "Convert.h"
#include "reports/FilasRebano.h"
#include "shell/Modulo.h"

#include <memory>

namespace {

// Indices into kCriteriosEnfermedad: 0 is "Conv*" and 3 is ">".
constexpr int kConv = 0, kMayorQue = 3;

// %1 takes the optional IPR_CP filter. Each subquery binds the year and then the farmer, and the
// outer WHERE binds the farmer and then the year, which is the order that corridaEnfermedades
// passes.
const char* kCiclos = R"(
SELECT v.FechaNac, v.NombreC, v.Nombre, v.Crotal, c.N_Parto, c.Fecha_Parto, c.IPR_CP, c.Metritis, c.Repetidora,
       c.Num_Abortos, c.N_ME, c.DescEnfReprod, c.Estado, c.DatosCompletos, r.IBR, r.BVD, n.Neospirosis
FROM T_Vacas v
JOIN T_Cubriciones c ON c.Id_Vaca = v.Id_Vaca
LEFT JOIN T_R_IBRBVD r ON r.rowid = (SELECT rowid FROM T_R_IBRBVD
                                     WHERE Id_Vaca = v.Id_Vaca AND AñoRef = ? AND NumParto = c.N_Parto AND Id_Ganadero = ?
                                     ORDER BY rowid LIMIT 1)
LEFT JOIN T_R_NEOSPIROSIS n ON n.rowid = (SELECT rowid FROM T_R_NEOSPIROSIS
                                          WHERE Id_Vaca = v.Id_Vaca AND AñoRef = ? AND NumParto = c.N_Parto AND Id_Ganadero = ?
                                          ORDER BY rowid LIMIT 1)
WHERE v.Id_Ganadero = ? AND c.Año_Ref = ?%1
ORDER BY v.Id_Vaca, c.rowid)";

// An empty result text becomes a null value, so the column is left without a value.
db::Value noVacio(const QString& s) { return s.isEmpty() ? db::Value() : db::Value(s); }

}  // namespace

bool cumpleCriterios(const CriteriosEnfermedad& c, const std::array<QString, 3>& resultados) {
    // An index out of range, including the -1 of a list with nothing chosen, means no filter, and
    // every cycle passes.
    if (c.enfermedad < 0 || c.enfermedad >= static_cast<int>(resultados.size())) return true;
    if (c.criterio < 0 || c.criterio >= kCriteriosEnfermedad.size()) return true;
    // Both sides are uppercased, so the comparison ignores letter case. For example, a result
    // "positiva" matches criterion 1, "Positiva", as "POSITIVA".
    const QString r = resultados[static_cast<size_t>(c.enfermedad)].toUpper();
    const QString k = kCriteriosEnfermedad[c.criterio].toUpper();
    if (r == k) return true;
    // "Conv*" compares only the first four letters, "CONV". An empty result gives "" and never
    // matches.
    if (c.criterio == kConv) return r.left(4) == k.left(4);
    // Both texts must parse as numbers. For example, result "12" with value "10" passes, while a
    // value of "abc" rejects every row.
    if (c.criterio == kMayorQue) {
        const auto resultado = conv::aNumero(r), valor = conv::aNumero(c.valor);
        return resultado && valor && *resultado > *valor;
    }
    // "Positiva" and "Negativa" pass only on the exact match checked above.
    return false;
}

QString textoCondicion(const QString& anio, const CriteriosEnfermedad& c) {
    // QStringList::value returns an empty string for an out-of-range index. A criterion other than
    // ">" leaves a trailing space after its name.
    QString t = c.problematicas ? QStringLiteral("Vacas Problemáticas") : QString();
    if (c.enfermedad >= 0 && c.criterio >= 0) {
        if (!t.isEmpty()) t += QStringLiteral(" : ");
        t += kEnfermedades.value(c.enfermedad) + QLatin1Char(' ') + kCriteriosEnfermedad.value(c.criterio) + QLatin1Char(' ') +
             (c.criterio == kMayorQue ? c.valor : QString());
    }
    // The year always comes first inside the parentheses, and " / " is added only when there is
    // criteria text.
    return QLatin1Char('(') + anio + (t.isEmpty() ? QString() : QStringLiteral(" / ") + t) + QLatin1Char(')');
}

CorridaInforme corridaEnfermedades(std::int64_t ganadero, int anio, const CriteriosEnfermedad& criterios) {
    CorridaInforme c;
    // Problem cows are filtered in SQL; the disease criteria are filtered per row in the callback.
    c.consulta = QString::fromUtf8(kCiclos).arg(criterios.problematicas ? QStringLiteral(" AND c.IPR_CP > 42") : QString());
    c.parametros = {anio, ganadero, anio, ganadero, ganadero, anio};
    auto ganaderos = std::make_shared<campos::Ganaderos>(Conexion());
    // The criteria are captured by copy, so the callback does not depend on the caller's object.
    c.porFila = [ganaderos, ganadero, criterios](const db::Row& r, FilasInforme& filas) {
        const std::array<QString, 3> resultados{r.text("IBR"), r.text("BVD"), r.text("Neospirosis")};
        // A rejected row adds nothing, and the farmer lookup is skipped for it.
        if (!cumpleCriterios(criterios, resultados)) return;
        const campos::Ganadero& g = (*ganaderos)(ganadero);
        db::Fields f = columnasCicloAnual(g, r);
        // C12 is filled only when Estado is exactly "Preñada"; any other state leaves it null.
        const db::Fields problemas{{"C5", campos::siMayorQueCero(r.value("Metritis"))},
                                   {"C6", campos::siMayorQueCero(r.value("Repetidora"))},
                                   {"N4", r.value("Num_Abortos")},
                                   {"C7", noVacio(resultados[0])},
                                   {"C8", noVacio(resultados[1])},
                                   {"C9", noVacio(resultados[2])},
                                   {"N3", r.value("N_ME")},
                                   {"C11", r.value("DescEnfReprod")},
                                   {"C12", r.text("Estado") == QStringLiteral("Preñada") ? db::Value(r.text("Estado")) : db::Value()},
                                   {"C13", campos::completo(r.value("DatosCompletos"))}};
        f.insert(f.end(), problemas.begin(), problemas.end());
        filas.agregar(f);
    };
    return c;
}

PeticionInforme peticionEnfermedades(const QString& anio, const CriteriosEnfermedad& c) {
    return {.plantilla = QStringLiteral("enfermedades.RPT"), .titulo = QStringLiteral(" Enfermedades Reproductivas"),
            .parametros = {{QStringLiteral("AñoRef"), anio}, {QStringLiteral("Condicion"), textoCondicion(anio, c)}}};
}
