/*
 * Reads and writes a cow's calving rows in T_Partos and the fattening batches in T_Cebo linked to
 * each calf. Each calf has its own row repeating the calving columns, and a twin is a second row
 * copied from the first. A batch is created once per calf and linked back through
 * T_Partos.Id_Cebo. It is refreshed on every save unless its Cambiado flag is set, and deleted
 * together with its link. Every change of several statements runs in one transaction, committed at
 * the end.
 */
#include "records/breeding/Parto.h"

#include "Convert.h"
#include "ErrorApp.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"
#include "shell/familias/EditorAnual.h"

namespace parto {

namespace {

// These columns are stored as ISO dates; leerTernero turns them into display dates.
const QStringList kFechas{QStringLiteral("Fecha_Parto"),  QStringLiteral("FechaMuerte"), QStringLiteral("FVentaAD"),
                          QStringLiteral("FechaDestete"), QStringLiteral("FechaPeso"),   QStringLiteral("FechaSecado")};

// The columns of the calving itself, which every calf row repeats.
const QString kDatosDelParto = QStringLiteral(
    "Año_Ref, N_Parto, Fecha_Parto, DatosCompletos, DifParto, RetPlacenta, Semental, Id_Semental, CuartosPerdidos");

// The order of the placeholders must match clavesLote.
const QString kDelLote = QStringLiteral(
    " WHERE Id_Parto = ? AND Id_Ganadero = ? AND Id_Vaca = ? AND AñoRef = ? AND N_Parto = ?");

// Id_Parto, Id_Ganadero, Id_Vaca, AñoRef, N_Parto: the same order as kDelLote.
db::Params clavesLote(const Lote& l) { return {l.idParto, l.ganadero, l.vaca, l.anioRef, l.nParto}; }

db::Value fecha(const QString& t) { return valorGuardado(ValorCelda::Fecha, t); }

// A calf without an origin is bred on the farm: its batch says so, at the
// creation and at every refresh, or the fattening counts would miss it.
QString origenDelLote(const Lote& l) { return l.origen.isEmpty() ? QStringLiteral("Propio") : l.origen; }

}  // namespace

// Ordering by Id_Parto returns a cow's twins in a steady order.
std::vector<std::int64_t> terneros(const Clave& c) {
    std::vector<std::int64_t> ids;
    for (const auto& r : Conexion().query(
             QStringLiteral("SELECT Id_Parto FROM T_Partos WHERE Id_Vaca = ? AND Año_Ref = ? AND N_Parto = ?"
                            " ORDER BY Id_Parto"),
             {c.vaca, c.anioRef, c.nParto}))
        ids.push_back(r.integer(0));
    return ids;
}

// Takes the year of the lowest Id_Parto; a null year gives nothing, just as a missing row does.
std::optional<int> anioDelParto(double vaca, int nParto) {
    const auto r = Conexion().queryRow(
        QStringLiteral("SELECT Año_Ref FROM T_Partos WHERE Id_Vaca = ? AND N_Parto = ? ORDER BY Id_Parto LIMIT 1"),
        {vaca, nParto});
    if (!r || r->isNull(0)) return std::nullopt;
    return static_cast<int>(r->integer(0));
}

// Keys are upper-cased for lookup. When a date column's ISO conversion gives empty text, the
// stored text is kept as it is.
std::optional<Textos> leerTernero(std::int64_t idParto, double vaca) {
    const auto fila = Conexion().queryRow(
        QStringLiteral("SELECT * FROM T_Partos WHERE Id_Parto = ? AND Id_Vaca = ? ORDER BY rowid LIMIT 1"),
        {idParto, vaca});
    if (!fila) return std::nullopt;
    Textos t;
    for (int i = 0; i < fila->columnCount(); ++i) {
        const QString columna = fila->columnName(i);
        const QString guardado = fila->text(i);
        const QString dia = kFechas.contains(columna, Qt::CaseInsensitive) ? conv::isoAFecha(guardado) : QString();
        t[columna.toUpper()] = dia.isEmpty() ? guardado : dia;
    }
    return t;
}

// A null Cambiado counts as unchanged.
std::optional<LoteGuardado> loteDelTernero(const Lote& l) {
    const auto r = Conexion().queryRow(
        QStringLiteral("SELECT Id_Cebo, Cambiado FROM T_Cebo") + kDelLote + QStringLiteral(" ORDER BY Id_Cebo LIMIT 1"),
        clavesLote(l));
    if (!r) return std::nullopt;
    return LoteGuardado{r->integer(0), !r->isNull(1) && r->integer(1) != 0};
}

// A zero in any key skips creation, and an existing batch is not created again. Id_Cebo is
// numbered per farmer, and the link back to T_Partos is written in the same transaction.
void crearCebo(const Lote& l) {
    if (l.idParto == 0 || l.ganadero == 0 || l.vaca == 0 || l.anioRef == 0 || l.nParto == 0) return;
    if (loteDelTernero(l)) return;
    db::Database& base = Conexion();
    auto tx = base.transaction();
    const std::int64_t numero = siguienteClave(QStringLiteral("T_Cebo"), QStringLiteral("Id_Cebo"),
                                               {{QStringLiteral("Id_Ganadero"), l.ganadero}});
    base.insert(QStringLiteral("T_Cebo"),
                {{QStringLiteral("Id_Cebo"), numero},
                 {QStringLiteral("Id_Parto"), l.idParto},
                 {QStringLiteral("Id_Ganadero"), l.ganadero},
                 {QStringLiteral("Origen"), origenDelLote(l)},
                 {QStringLiteral("Id_Vaca"), l.vaca},
                 {QStringLiteral("AñoRef"), l.anioRef},
                 {QStringLiteral("N_Parto"), l.nParto},
                 {QStringLiteral("Sexo"), db::textOrNull(l.sexo)},
                 {QStringLiteral("FechaNac"), fecha(l.fechaNac)},
                 {QStringLiteral("FechaCebo"), fecha(l.fechaDestete)},
                 {QStringLiteral("Saneamiento"), db::textOrNull(l.saneamiento)},
                 {QStringLiteral("Cambiado"), 0}});
    base.exec(QStringLiteral("UPDATE T_Partos SET Id_Cebo = ? WHERE Id_Vaca = ? AND Año_Ref = ? AND N_Parto = ?"
                             " AND Id_Parto = ?"),
              {numero, l.vaca, l.anioRef, l.nParto, l.idParto});
    tx.commit();
}

// Deletes the batch by its full key and clears the calf's link.
void borrarCebo(const Lote& l) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    base.exec(QStringLiteral("DELETE FROM T_Cebo") + kDelLote, clavesLote(l));
    base.exec(QStringLiteral("UPDATE T_Partos SET Id_Cebo = NULL WHERE Id_Vaca = ? AND Año_Ref = ? AND N_Parto = ?"
                             " AND Id_Parto = ?"),
              {l.vaca, l.anioRef, l.nParto, l.idParto});
    tx.commit();
}

// The five SET values come first, then the five keys, as the placeholders expect. The condition
// Cambiado = 0 leaves alone any batch marked as changed.
void actualizarCebo(const Lote& l) {
    db::Params p{fecha(l.fechaDestete), db::textOrNull(l.saneamiento), db::textOrNull(l.sexo), fecha(l.fechaNac), origenDelLote(l)};
    const db::Params claves = clavesLote(l);
    p.insert(p.end(), claves.begin(), claves.end());
    Conexion().exec(QStringLiteral("UPDATE T_Cebo SET FechaCebo = ?, Saneamiento = ?, Sexo = ?, FechaNac = ?, Origen = ?") +
                        kDelLote + QStringLiteral(" AND Cambiado = 0"),
                    p);
}

// When an update matches no row, the function returns false before commit() is reached, so the
// calves already handled in the loop are not committed either.
bool guardar(double vaca, const std::vector<TerneroGuardado>& terneros) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    for (const TerneroGuardado& t : terneros) {
        if (base.update(QStringLiteral("T_Partos"), t.campos,
                        {{QStringLiteral("Id_Parto"), t.idParto}, {QStringLiteral("Id_Vaca"), vaca}}) == 0)
            return false;
        actualizarCebo(t.lote);
    }
    tx.commit();
    return true;
}

// INSERT…SELECT copies the calving columns from the first calf. When no row changes, the first
// calf is gone and the function throws; both rows then get the same Gemelar value.
std::int64_t crearSegundoTernero(std::int64_t idTernero1, double vaca, const QString& gemelar) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    const std::int64_t id = siguienteClave(QStringLiteral("T_Partos"), QStringLiteral("Id_Parto"));
    base.exec(QStringLiteral("INSERT INTO T_Partos (Id_Parto, Id_Vaca, Gemelar, %1) SELECT ?, Id_Vaca, ?, %1"
                             " FROM T_Partos WHERE Id_Parto = ? AND Id_Vaca = ? ORDER BY rowid LIMIT 1")
                  .arg(kDatosDelParto),
              {id, gemelar, idTernero1, vaca});
    if (base.changes() == 0) throw ErrorApp(errores::kErrorInterno, QStringLiteral("El parto ya no está en la base de datos."));
    base.exec(QStringLiteral("UPDATE T_Partos SET Gemelar = ? WHERE Id_Parto = ? AND Id_Vaca = ?"), {gemelar, idTernero1, vaca});
    tx.commit();
    return id;
}

std::optional<std::int64_t> loteEnlazado(std::int64_t idParto, double vaca) {
    const db::Value v = Conexion().scalar(
        QStringLiteral("SELECT Id_Cebo FROM T_Partos WHERE Id_Parto = ? AND Id_Vaca = ? ORDER BY rowid LIMIT 1"),
        {idParto, vaca});
    // A null Id_Cebo means the calf has no batch.
    if (v.isNull()) return std::nullopt;
    return v.toInt();
}

bool existeLote(std::int64_t idCebo, std::int64_t ganadero) {
    return Conexion().count(QStringLiteral("SELECT 1 FROM T_Cebo WHERE Id_Cebo = ? AND Id_Ganadero = ?"),
                            {idCebo, ganadero}) > 0;
}

// The batch id is read before the calf row is deleted, since it cannot be found afterwards. The
// remaining calf's Gemelar is set back to 'No'.
void borrarSegundoTernero(std::int64_t idTernero2, std::int64_t idTernero1, double vaca, std::int64_t ganadero) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    const auto lote = loteEnlazado(idTernero2, vaca);
    base.exec(QStringLiteral("DELETE FROM T_Partos WHERE Id_Parto = ? AND Id_Vaca = ?"), {idTernero2, vaca});
    if (lote)
        base.exec(QStringLiteral("DELETE FROM T_Cebo WHERE Id_Cebo = ? AND Id_Ganadero = ?"), {*lote, ganadero});
    base.exec(QStringLiteral("UPDATE T_Partos SET Gemelar = 'No' WHERE Id_Parto = ? AND Id_Vaca = ?"), {idTernero1, vaca});
    tx.commit();
}

}  // namespace parto
