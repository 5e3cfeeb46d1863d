/*
 * Builds the management-sheet run. corridaManejo queries the farmer with one matching address, and
 * for that row filaManejo gathers the year's figures into a single field set added to the report
 * rows. Each figure comes from a yearly table that anual reads by farmer and AñoNatural. Any field
 * whose value is null is left out. The herd size in livestock units, formatted as a whole number,
 * feeds both the stocking rate and the common-pasture share.
 */
#include "reports/Manejo.h"

#include "Convert.h"
#include "indices/UnidadesGanaderas.h"
#include "reports/CamposInforme.h"
#include "shell/Modulo.h"

namespace {

// The LEFT JOIN keeps a farmer who has no address. The subquery picks a single address row, so a
// farmer with several matching rows still yields one row.
const char* kGanadero = R"(
SELECT g.Nombre, g.Apellidos, d.Localidad, d.TelefonoP, d.TelefonoM
FROM T_Ganaderos g
LEFT JOIN T_Direcciones d ON d.rowid = (SELECT rowid FROM T_Direcciones
                                        WHERE Id_Direccion = g.Id_Direccion AND Id_GV = g.Id_Ganadero LIMIT 1)
WHERE g.Id_Ganadero = ?)";

// A null column becomes a single space, so the joined C1 text keeps all its separators.
QString oBlanco(const db::Row& r, const char* columna) { return r.isNull(columna) ? QStringLiteral(" ") : r.text(columna); }

// The farm's row of a yearly table.
std::optional<db::Row> anual(const QString& tabla, const QString& columnas, std::int64_t ganadero, int anio) {
    // The table and column names are spliced in as text, and only the two keys are bound. When
    // several rows match, only the first by rowid counts.
    return Conexion().queryRow(QStringLiteral("SELECT %1 FROM %2 WHERE Id_Ganadero = ? AND AñoNatural = ? ORDER BY rowid")
                                   .arg(columnas, tabla),
                               {ganadero, anio});
}

// A stored area: its number, 0 when missing or not numeric.
double area(const std::optional<db::Row>& fila, const char* columna) {
    if (!fila || fila->isNull(columna)) return 0;
    const db::Value v = fila->value(columna);
    // Text goes through conv::aNumero, and text it cannot read counts as 0.
    return v.isText() ? conv::aNumero(v.toText()).value_or(0) : v.toDouble();
}

// Days from the first date to the second, when both are dates.
db::Value dias(const db::Row& fila, const char* inicio, const char* fin) {
    const auto a = campos::fechaGuardada(fila.value(inicio)), b = campos::fechaGuardada(fila.value(fin));
    if (!a || !b) return {};
    // The day count is returned as text and is negative when the end comes before the start. A
    // missing or unreadable date gives a null, which poner drops.
    return QString::number(a->daysTo(*b));
}

void filaManejo(const db::Row& g, std::int64_t ganadero, int anio, FilasInforme& filas) {
    db::Fields f;
    // Skipping nulls means the report sees those fields as absent rather than empty.
    auto poner = [&f](const char* columna, const db::Value& v) {
        if (!v.isNull()) f.emplace_back(QString::fromLatin1(columna), v);
    };
    poner("C1", oBlanco(g, "Nombre") + QLatin1Char(' ') + oBlanco(g, "Apellidos") + QStringLiteral(" - ") + oBlanco(g, "Localidad"));
    const QString fijo = g.text("TelefonoP"), movil = g.text("TelefonoM");
    // Two phones are joined by " - ", a single phone shows alone, and with none C2 is left out.
    if (!fijo.isEmpty() || !movil.isEmpty())
        poner("C2", !fijo.isEmpty() && !movil.isEmpty() ? fijo + QStringLiteral(" - ") + movil : fijo + movil);
    poner("N1", anio);
    poner("N2", ganadero);

    using IndicesTec::Momento;
    // The herd is averaged between the start and the end of the year: 40 and 51 units give 45.5.
    // The formatted text is read back into ugm, so the ratios below use the same figure the sheet
    // shows.
    const double media = (IndicesTec::DameUGM(Conexion(), ganadero, anio, Momento::Inicio) +
                          IndicesTec::DameUGM(Conexion(), ganadero, anio, Momento::Fin)) / 2.0;
    const QString textoUGM = conv::formato(media, QStringLiteral("#####0"));
    poner("C3", textoUGM);
    const double ugm = textoUGM.toDouble();

    // C4 is set only when the grouping field holds text.
    if (const auto ipr = anual(QStringLiteral("T_IPR"), QStringLiteral("PartosAgrup"), ganadero, anio);
        ipr && !ipr->text(0).isEmpty())
        poner("C4", ipr->value(0));

    const auto abonado = anual(QStringLiteral("T_AbonadoSuperficie"), QStringLiteral("Abonado, HasAbonadas, HasNoCom"),
                               ganadero, anio);
    if (abonado && !abonado->text("Abonado").isEmpty()) poner("C5", abonado->value("Abonado"));
    const double abonadas = area(abonado, "HasAbonadas"), noComunales = area(abonado, "HasNoCom");
    // The share and the stocking rate need a non-common area above zero, which also keeps both
    // divisions off zero. For example, 30 fertilised hectares of 40 give 75 in C6, and 46 units on
    // 40 ha give 1.15 per hectare in C7, shown with one decimal.
    if (noComunales > 0) {
        poner("C6", QString::number(static_cast<qint64>(conv::redondeoBancario(abonadas / noComunales * 100))));
        if (ugm > 0) poner("C7", conv::formato(ugm / noComunales, QStringLiteral("###0.0")));
    }

    if (const auto pastos = anual(QStringLiteral("T_PastosComunales"), QStringLiteral("InicioPC, FinPC, AlimPC, NovVacasPC"),
                                  ganadero, anio)) {
        poner("C8", dias(*pastos, "InicioPC", "FinPC"));
        poner("C9", pastos->value("AlimPC"));
        const double novillas = campos::numero(pastos->value("NovVacasPC"));
        // Heifers on common pasture as a percentage of the herd: 9 heifers against 45 units gives
        // 20. The line is skipped when either figure is zero.
        if (ugm > 0 && novillas > 0) poner("C10", conv::formato(novillas / ugm * 100, QStringLiteral("##0")));
    }
    if (const auto invernal = anual(QStringLiteral("T_AlimentacionInvernal"), QStringLiteral("InicioPI, FinPI, AlimPI"),
                                    ganadero, anio)) {
        poner("C11", dias(*invernal, "InicioPI", "FinPI"));
        poner("C12", campos::oBlanco(invernal->value("AlimPI")));
    }
    if (const auto sistema = anual(QStringLiteral("T_SistemaProduccion"), QStringLiteral("TipoSP"), ganadero, anio))
        poner("C13", sistema->value(0));
    filas.agregar(f);
}

}  // namespace

CorridaInforme corridaManejo(std::int64_t ganadero, int anio) {
    CorridaInforme c;
    c.consulta = QString::fromUtf8(kGanadero);
    c.parametros = {ganadero};
    // The lambda keeps ganadero and anio by value, so the run stays usable after this call
    // returns.
    c.porFila = [ganadero, anio](const db::Row& g, FilasInforme& filas) { filaManejo(g, ganadero, anio, filas); };
    return c;
}

PeticionInforme peticionManejo(const QString& anio) {
    return {.plantilla = QStringLiteral("MANEJO.RPT"), .titulo = QStringLiteral(" Manejo"),
            .parametros = {{QStringLiteral("AñoRef"), anio}}};
}
