/*
 * Reads a cow's breeding cycle from T_Cubriciones and T_Servicios, gathers what its display needs
 * from the calving, health and IPR tables, and writes the cycle back. leer returns the row's
 * rowid, and guardar must be given that rowid back, so a save writes only the row that was read.
 * guardar replaces all the cycle's services inside one transaction. Date columns are turned into
 * day/month/year text on reading; every other value keeps the text the row gives.
 */
#include "records/breeding/Ciclo.h"

#include "Convert.h"
#include "shell/Modulo.h"
#include "shell/familias/EditorAnual.h"

namespace ciclo {

namespace {

// These are the columns leer turns into day/month/year text. Names are matched without regard to
// case.
const QStringList kFechas{QStringLiteral("Fecha_Parto"),   QStringLiteral("FinicioP"),
                          QStringLiteral("d40PostParto"),  QStringLiteral("FechaIPR"),
                          QStringLiteral("FechaDGRectal"), QStringLiteral("FechaDG22dias"),
                          QStringLiteral("FechaRealParto"), QStringLiteral("FechaEspParto")};

// The three placeholders take params() in order: cow, reference year, calving number.
const QString kDelCiclo = QStringLiteral(" WHERE Id_Vaca = ? AND Año_Ref = ? AND N_Parto = ?");

db::Params params(const Clave& c) { return {c.vaca, c.anioRef, c.nParto}; }

// A stored date as day/month/year; a value that is no date as stored.
QString textoFecha(const db::Value& v) {
    // When conv::isoAFecha gives an empty text for the stored value, that stored text is shown
    // unchanged.
    const QString guardado = v.toText();
    const QString dia = conv::isoAFecha(guardado);
    return dia.isEmpty() ? guardado : dia;
}

std::optional<QDate> fecha(const db::Value& v) {
    // An empty or unreadable value gives nothing rather than an invalid QDate.
    const QDate d = conv::isoADate(v.toText());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<int> entero(const db::Value& v) {
    // Null gives nothing; any other value is cast to int.
    if (v.isNull()) return std::nullopt;
    return static_cast<int>(v.toInt());
}

// The first row of a per-cycle health table: its columns, "" when it has none.
QStringList resultados(const QString& tabla, const QStringList& columnas, const Clave& c) {
    // The health tables name their key columns AñoRef and NumParto, not the Año_Ref and N_Parto of
    // kDelCiclo, so the filter is written out here. The table and column names are pasted into the
    // SQL text; the callers in this file pass only fixed names.
    const auto f = Conexion().queryRow(QStringLiteral("SELECT %1 FROM %2 WHERE Id_Vaca = ? AND AñoRef = ? AND NumParto = ?"
                                                      " LIMIT 1")
                                           .arg(columnas.join(QStringLiteral(", ")), tabla),
                                       params(c));
    QStringList r;
    // Without a row, every column still gets an empty entry, so callers can index [0] or [1]
    // without checking the size.
    for (int i = 0; i < columnas.size(); ++i) r << (f ? f->text(i) : QString());
    return r;
}

}  // namespace

std::optional<Registro> leer(const Clave& c) {
    // rowid is selected first under its own alias, so column 0 is the row id and every later
    // column belongs to the row itself. If several rows share the key, the one with the lowest
    // rowid is read.
    const auto fila = Conexion().queryRow(QStringLiteral("SELECT rowid AS fila_ciclo, * FROM T_Cubriciones") + kDelCiclo +
                                              QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                          params(c));
    // With no row, nothing is returned and the services are not read.
    if (!fila) return std::nullopt;
    Registro r;
    r.fila = fila->integer(0);
    // Starting at 1 skips the rowid column. Every other column goes into campos under its own
    // name.
    for (int i = 1; i < fila->columnCount(); ++i) {
        const QString columna = fila->columnName(i);
        r.campos[columna] = kFechas.contains(columna, Qt::CaseInsensitive) ? textoFecha(fila->value(i)) : fila->text(i);
    }
    // Services come in order of their number. Each is read as display text, with its two date
    // columns converted. The field order matches the members of Servicio.
    for (const auto& s : Conexion().query(
             QStringLiteral("SELECT N_Servicio, Fecha_Servicio, Semental, Prog, Tratam, FechaTratam, TipoServicio,"
                            " N_Inseminacion, Obs, Id_Semental FROM T_Servicios") +
                 kDelCiclo + QStringLiteral(" ORDER BY N_Servicio"),
             params(c)))
        r.servicios.push_back({s.text(0), textoFecha(s.value(1)), s.text(2), s.text(3), s.text(4), textoFecha(s.value(5)),
                               s.text(6), s.text(7), s.text(8), s.text(9)});
    return r;
}

Contexto contexto(const Clave& c, const std::optional<std::int64_t>& ganadero) {
    Contexto x;
    // Only the calving's first calf row (lowest Id_Parto) gives the drying date and the calving
    // difficulty; with no such row both stay empty.
    if (const auto p = Conexion().queryRow(QStringLiteral("SELECT FechaSecado, DifParto FROM T_Partos") + kDelCiclo +
                                               QStringLiteral(" ORDER BY Id_Parto LIMIT 1"),
                                           params(c))) {
        x.fechaSecado = textoFecha(p->value(0));
        x.difParto = p->text(1);
    }
    const QStringList ibrBvd =
        resultados(QStringLiteral("T_R_IBRBVD"), {QStringLiteral("IBR"), QStringLiteral("BVD")}, c);
    x.ibr = ibrBvd[0];
    x.bvd = ibrBvd[1];
    x.neospora = resultados(QStringLiteral("T_R_NEOSPIROSIS"), {QStringLiteral("Neospirosis")}, c)[0];
    x.mobReservas = resultados(QStringLiteral("T_CCVacas"), {QStringLiteral("MobReservas")}, c)[0];
    // Without a farm id the IPR dates stay empty. Otherwise the farm's row for the cycle's
    // reference year is used, the first by rowid.
    if (ganadero) {
        if (const auto ipr = Conexion().queryRow(
                QStringLiteral("SELECT IPRPrimNov, IPRInvNov FROM T_IPR WHERE Id_Ganadero = ? AND AñoNatural = ?"
                               " ORDER BY rowid LIMIT 1"),
                {*ganadero, c.anioRef})) {
            // An empty or unreadable date leaves that IPR date empty.
            x.primNov = fecha(ipr->value(0));
            x.invNov = fecha(ipr->value(1));
        }
    }
    return x;
}

bool guardar(const Clave& c, std::int64_t fila, const db::Fields& columnas, const std::vector<Servicio>& servicios) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    // The key includes the rowid as well as the cycle's three columns. If the row was deleted or
    // its key changed, the update matches nothing, returns 0, and the function leaves before the
    // services are touched, without committing tx.
    const db::Fields clave{{QStringLiteral("rowid"), fila},
                           {QStringLiteral("Id_Vaca"), c.vaca},
                           {QStringLiteral("Año_Ref"), c.anioRef},
                           {QStringLiteral("N_Parto"), c.nParto}};
    if (base.update(QStringLiteral("T_Cubriciones"), columnas, clave) == 0) return false;
    // Every stored service of the cycle is deleted and the current list inserted, so lines removed
    // in the window disappear and renumbered lines take their new numbers.
    base.exec(QStringLiteral("DELETE FROM T_Servicios") + kDelCiclo, params(c));
    for (const Servicio& s : servicios) {
        const auto numero = conv::aEntero(s.numero);  // as the services grid checks it
        // A line whose number does not read as an integer is skipped and not stored.
        if (!numero) continue;
        base.insert(QStringLiteral("T_Servicios"),
                    {{QStringLiteral("Id_Vaca"), c.vaca},
                     {QStringLiteral("Año_Ref"), c.anioRef},
                     {QStringLiteral("N_Parto"), c.nParto},
                     {QStringLiteral("N_Servicio"), static_cast<long long>(*numero)},
                     {QStringLiteral("Fecha_Servicio"), valorGuardado(ValorCelda::Fecha, s.fecha)},
                     {QStringLiteral("Semental"), valorGuardado(ValorCelda::Texto, s.toro)},
                     {QStringLiteral("Prog"), valorGuardado(ValorCelda::Numero, s.prog)},
                     {QStringLiteral("Tratam"), valorGuardado(ValorCelda::Texto, s.tratam)},
                     {QStringLiteral("FechaTratam"), valorGuardado(ValorCelda::Fecha, s.fechaT)},
                     {QStringLiteral("TipoServicio"), valorGuardado(ValorCelda::Texto, s.tipo)},
                     {QStringLiteral("N_Inseminacion"), valorGuardado(ValorCelda::Numero, s.nIns)},
                     {QStringLiteral("Obs"), valorGuardado(ValorCelda::Texto, s.obs)},
                     {QStringLiteral("Id_Semental"), valorGuardado(ValorCelda::Numero, s.idSemental)}});
    }
    // The commit comes only after the update, the delete and every insert have run.
    tx.commit();
    return true;
}

std::optional<int> anioDelCiclo(double vaca, int nParto) {
    // min() gives Null when no row matches, which entero turns into nothing. When the calving
    // number appears in several years, the lowest year wins.
    return entero(Conexion().scalar(
        QStringLiteral("SELECT min(Año_Ref) FROM T_Cubriciones WHERE Id_Vaca = ? AND N_Parto = ?"), {vaca, nParto}));
}

}  // namespace ciclo
