/*
 * Reads and writes a farm's fattening batches in T_Cebo and keeps the linked calf in T_Partos in
 * step. lineas lists the batches, filling calf and mother columns only for batches of own origin.
 * cargar and guardar convert between day/month/year texts and stored ISO dates and numbers.
 * guardar numbers a new batch per farm and links a chosen calf both ways. For own batches
 * explicitly not marked as changed, it also copies sanitation, sex and dates back to the calf.
 * borrar unlinks the calf before deleting the batch, and each write runs in one transaction.
 */
#include "records/farms/Lotes.h"

#include "Convert.h"
#include "ErrorApp.h"
#include "shell/Modulo.h"
#include "shell/Utilidades.h"


namespace lotes {

namespace {

// Exactly "Propio", as the list item reads (the column compares without case).
const QString kPropio = QStringLiteral("c.Origen = 'Propio' COLLATE BINARY");

// Stored as typed, Null when empty.
const QStringList kTextos{QStringLiteral("Origen"),      QStringLiteral("Saneamiento"),   QStringLiteral("Sexo"),
                          QStringLiteral("TipoCebo"),    QStringLiteral("OtroTipoCebo"),  QStringLiteral("Categoria"),
                          QStringLiteral("Engrasamiento"), QStringLiteral("Obs"),         QStringLiteral("CausaMuerte"),
                          QStringLiteral("OtraCausaMuerte")};
// Stored as ISO dates, shown as day/month/year.
const QStringList kFechas{QStringLiteral("FechaNac"), QStringLiteral("FechaCebo"), QStringLiteral("FechaSacrif"),
                          QStringLiteral("FechaMuerte")};
// Stored as an integer when the value is whole, otherwise as a real, and Null when not a number.
const QStringList kNumeros{QStringLiteral("AñoRef"), QStringLiteral("EdadSacrif"), QStringLiteral("TiempoCebo"),
                           QStringLiteral("KgCanal"), QStringLiteral("PrecioKg")};

// Text that is not a date converts to empty and so is stored as Null.
db::Value fecha(const QString& t) { return db::textOrNull(conv::fechaAIso(t)); }

// For example, " 250 " is trimmed and stored as the integer 250, while "abc" becomes Null.
db::Value numero(const QString& t) {
    const auto n = conv::aNumero(t.trimmed());
    if (!n) return db::null;
    if (const auto entero = conv::enteroExacto(*n)) return *entero;
    return *n;
}

// The calf of the farm whose link points to the batch: the mother is the farm's.
const QString kTerneroDelLote = QStringLiteral(
    "SELECT p.rowid FROM T_Partos p JOIN T_Vacas v ON v.Id_Vaca = p.Id_Vaca"
    " WHERE p.Id_Cebo = ? AND v.Id_Ganadero = ?");

// Sanitation and sex always overwrite the calf's, Null when empty; the dates are written only when
// valid, so an empty box never erases the calf's date. LIMIT 1 picks a single calf if several
// point to the batch.
void copiarAlTernero(db::Database& base, const Textos& t, std::int64_t idCebo, std::int64_t ganadero) {
    db::Fields campos{{QStringLiteral("RegSaneam"), db::textOrNull(t.value(QStringLiteral("Saneamiento")))},
                      {QStringLiteral("Sexo"), db::textOrNull(t.value(QStringLiteral("Sexo")))}};
    if (const db::Value destete = fecha(t.value(QStringLiteral("FechaCebo"))); !destete.isNull())
        campos.emplace_back(QStringLiteral("FechaDestete"), destete);
    if (const db::Value parto = fecha(t.value(QStringLiteral("FechaNac"))); !parto.isNull())
        campos.emplace_back(QStringLiteral("Fecha_Parto"), parto);
    // The assignments are built from the field list so the placeholders follow the values in
    // order; the two values appended last fill kTerneroDelLote's placeholders.
    QStringList asignaciones;
    db::Params valores;
    for (const auto& [columna, valor] : campos) {
        asignaciones << db::quoteIdent(columna) + QStringLiteral(" = ?");
        valores.push_back(valor);
    }
    valores.insert(valores.end(), {idCebo, ganadero});
    base.exec(QStringLiteral("UPDATE T_Partos SET %1 WHERE rowid = (%2 LIMIT 1)")
                  .arg(asignaciones.join(QStringLiteral(", ")), kTerneroDelLote),
              valores);
}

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
    // Only a four-character year filters; any other text lists every year.
    if (anio.size() == 4) {
        sql += QStringLiteral(" AND c.AñoRef = ?");
        params.emplace_back(anio);
    }
    sql += QStringLiteral(" ORDER BY c.AñoRef, c.FechaNac, c.Id_Cebo");
    std::vector<QStringList> resultado;
    for (const auto& r : Conexion().query(sql, params)) {
        QStringList linea;
        // Nine columns per line; the sixth, the calving date, is turned into day/month/year.
        for (int i = 0; i < 9; ++i) linea << r.text(i);
        linea[5] = conv::isoAFecha(linea[5]);
        resultado.push_back(linea);
    }
    return resultado;
}

std::optional<Textos> cargar(std::int64_t idCebo, std::int64_t ganadero) {
    // The farm's code is part of the key, so a batch of another farm is never loaded.
    const auto fila = Conexion().queryRow(QStringLiteral("SELECT * FROM T_Cebo WHERE Id_Cebo = ? AND Id_Ganadero = ?"),
                                          {idCebo, ganadero});
    if (!fila) return std::nullopt;
    Textos t;
    for (const QString& c : kTextos + kNumeros) t[c] = fila->text(c);
    for (const QString& c : kFechas) {
        const QString guardada = fila->text(c);
        const QString dia = conv::isoAFecha(guardada);
        t[c] = dia.isEmpty() ? guardada : dia;
    }
    // A stored zero for weight or price shows as an empty box.
    for (const QString& c : {QStringLiteral("KgCanal"), QStringLiteral("PrecioKg")})
        if (t[c] == QStringLiteral("0")) t[c].clear();
    // Any non-zero mark shows as "1".
    t[QStringLiteral("Cambiado")] = fila->integer(QStringLiteral("Cambiado")) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    return t;
}

std::optional<Ternero> ternero(std::int64_t idParto, std::int64_t idVaca) {
    const auto f = Conexion().queryRow(
        QStringLiteral("SELECT Año_Ref, Fecha_Parto, FechaDestete, RegSaneam, Sexo, OrigenTernero FROM T_Partos"
                       " WHERE Id_Parto = ? AND Id_Vaca = ?"),
        {idParto, idVaca});
    if (!f) return std::nullopt;
    return Ternero{f->text(0), conv::isoAFecha(f->text(1)), conv::isoAFecha(f->text(2)), f->text(3), f->text(4),
                   f->text(5)};
}

// Empty unless both texts are dates.
QString dias(const QString& desde, const QString& hasta) {
    return EsFecha(desde) && EsFecha(hasta) ? DameDias(desde, hasta) : QString();
}

std::int64_t guardar(const Textos& t, const Destino& d) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    db::Fields campos{{QStringLiteral("Id_Ganadero"), d.ganadero}};
    for (const QString& c : kTextos) campos.emplace_back(c, db::textOrNull(t.value(c)));
    for (const QString& c : kFechas) campos.emplace_back(c, fecha(t.value(c)));
    for (const QString& c : kNumeros) campos.emplace_back(c, numero(t.value(c)));
    campos.emplace_back(QStringLiteral("Cambiado"), db::null);  // Null without the mark
    // Cambiado stays Null when the destination carries no mark; otherwise it is written as 1 or 0.
    if (d.cambiado) campos.back().second = *d.cambiado ? 1 : 0;

    std::int64_t idCebo = d.idCebo;
    if (idCebo == 0) {
        // Numbers run per farm: with batches 1, 2 and 5 the next is 6, and a farm's first batch
        // gets 1.
        idCebo = base.scalar(QStringLiteral("SELECT ifnull(max(Id_Cebo), 0) + 1 FROM T_Cebo WHERE Id_Ganadero = ?"),
                             {d.ganadero})
                     .toInt();
        campos.insert(campos.begin(), {QStringLiteral("Id_Cebo"), idCebo});
        base.insert(QStringLiteral("T_Cebo"), campos);
    } else if (base.update(QStringLiteral("T_Cebo"), campos,
                           {{QStringLiteral("Id_Cebo"), idCebo}, {QStringLiteral("Id_Ganadero"), d.ganadero}}) == 0) {
        // The error leaves the function before commit, so nothing of this save is kept.
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("El cebo %1 ya no existe").arg(idCebo));
    }

    if (d.idParto != 0) {
        // The calf gets the batch number and 'Cebo' as its destination.
        base.exec(QStringLiteral("UPDATE T_Partos SET Id_Cebo = ?, DestinoTernero = 'Cebo' WHERE Id_Parto = ? AND Id_Vaca = ?"),
                  {idCebo, d.idParto, d.idVaca});
        // The calf's keys, so that the batch is found from the calf and unlinked when deleted.
        base.exec(QStringLiteral("UPDATE T_Cebo SET Id_Parto = p.Id_Parto, Id_Vaca = p.Id_Vaca, N_Parto = p.N_Parto"
                                 " FROM (SELECT Id_Parto, Id_Vaca, N_Parto FROM T_Partos WHERE Id_Parto = ? AND Id_Vaca = ?) p"
                                 " WHERE T_Cebo.Id_Cebo = ? AND T_Cebo.Id_Ganadero = ? AND T_Cebo.Id_Parto IS NULL"),
                  {d.idParto, d.idVaca, idCebo, d.ganadero});
    }
    // True only when the mark is present and false, so a missing mark copies nothing; the origin
    // must read exactly "Propio".
    if (d.cambiado == false && t.value(QStringLiteral("Origen")) == QStringLiteral("Propio"))
        copiarAlTernero(base, t, idCebo, d.ganadero);
    tx.commit();
    return idCebo;
}

void borrar(std::int64_t idCebo, std::int64_t ganadero) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    // Calves of the farm that point to the batch lose their link and destination in the same
    // transaction as the batch row's deletion.
    base.exec(QStringLiteral("UPDATE T_Partos SET DESTINOTERNERO = NULL, Id_Cebo = NULL WHERE rowid IN (%1)")
                  .arg(kTerneroDelLote),
              {idCebo, ganadero});
    base.exec(QStringLiteral("DELETE FROM T_Cebo WHERE Id_Cebo = ? AND Id_Ganadero = ?"), {idCebo, ganadero});
    tx.commit();
}

}  // namespace lotes
