/*
 * Copies one farmer, and every row that hangs off him, from the source database into a scratch
 * copy of the target, giving rows new keys where the target's keys would clash. The scratch copy
 * then replaces the target. Traspasar attaches the source as "origen", settles the farmer's code,
 * and builds old→new key maps for his bulls and cows in temp tables. copiarGanadero and
 * copiarFilas then move the rows table by table through Etapa, which stages source rows in
 * temp.x_etapa, rewrites them there with SET clauses from mapeado, and appends them. The calf map
 * kPartos is built inside copiarFilas and read by the fattening batches. All three maps are
 * dropped before commit, and the maps must exist before any row is copied.
 */
#include "exchange/Traspaso.h"

#include "Clock.h"
#include "ErrorApp.h"
#include "exchange/Adjunto.h"
#include "exchange/Intercambio.h"
#include "shell/Arranque.h"
#include "shell/FicherosBase.h"
#include "shell/Modulo.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <vector>

namespace traspaso {

namespace {

// Old and new keys of the farmer's bulls, cows and calves.
const QString kToros = QStringLiteral("temp.x_paso_toros");
// Each map has the columns viejo and nuevo. kPartos also has vaca, the calf's old cow key.
const QString kVacas = QStringLiteral("temp.x_paso_vacas");
const QString kPartos = QStringLiteral("temp.x_paso_partos");

// Rows of one table of the source, taken aside into a scratch table of the
// connection, changed there and appended to the target table.
class Etapa {
public:
    // Stages the rows of origen.`tabla` that match `donde`. The optional order fixes the rowid
    // numbering. Only one Etapa can be open at a time: the next CREATE would find temp.x_etapa
    // still there until volcar drops it.
    Etapa(db::Database& b, const QString& tabla, const QString& donde, const db::Params& params = {},
          const QString& orden = {})
        : b_(b), tabla_(tabla) {
        b_.exec(QStringLiteral("CREATE TEMP TABLE x_etapa AS SELECT * FROM origen.%1 WHERE %2%3")
                    .arg(tabla, donde, orden.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + orden),
                params);
    }
    // Counts the staged rows; copiarGanadero uses it to tell whether the address row exists.
    std::int64_t filas() { return b_.scalar(QStringLiteral("SELECT count(*) FROM temp.x_etapa")).toInt(); }
    // Assignments on the rows as they came; `rowid` numbers them from 1 in their order.
    void cambiar(const QString& asignaciones, const db::Params& params = {}) {
        b_.exec(QStringLiteral("UPDATE temp.x_etapa SET ") + asignaciones, params);
    }
    void volcar() {
        // SELECT * appends by column position, so the source table and the target table must list
        // their columns in the same order.
        b_.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM temp.x_etapa").arg(tabla_));
        b_.exec(QStringLiteral("DROP TABLE temp.x_etapa"));
    }

private:
    db::Database& b_;
    QString tabla_;
};

// A column that takes the new key of its old one, when the map has it.
QString mapeado(const QString& columna, const QString& mapa) {
    // A key the map lacks is left as it was. Example: with map 5→20, a row with 5 becomes 20 and a
    // row with 7 stays 7.
    return QStringLiteral("%1 = coalesce((SELECT nuevo FROM %2 WHERE viejo = temp.x_etapa.%1), %1)").arg(columna, mapa);
}

void mapaSecuencial(db::Database& b, const QString& mapa, const QString& tabla, const QString& clave,
                    std::int64_t primera, std::int64_t ganadero) {
    // The map is numbered from `primera` in the order of the old keys, for the farmer's rows only.
    // Example: primera 41 and old bulls 3, 9, 12 give 41, 42, 43.
    b.exec(QStringLiteral("CREATE TABLE %1 (viejo INTEGER PRIMARY KEY, nuevo INTEGER)").arg(mapa));
    b.exec(QStringLiteral("INSERT INTO %1 SELECT %2, ? + row_number() OVER (ORDER BY %2) - 1 FROM origen.%3"
                          " WHERE Id_Ganadero = ?")
               .arg(mapa, clave, tabla),
           {primera, ganadero});
}

// The first cow code of a farmer whose code changed: his code followed by
// 001 while he has no cow here, else his largest cow code plus 1.
std::int64_t primeraVaca(db::Database& b, std::int64_t nuevo) {
    // This is his largest cow code plus 1, or 1 when he has none. Example: new code 57 with no
    // cows gives 1, so 57001 is returned; with cows up to 57012, 57013 is returned.
    const std::int64_t siguiente = DameInd_D(b, QStringLiteral("T_Vacas"), QStringLiteral("Id_Vaca"),
                                             QStringLiteral("Id_Ganadero = ?"), {nuevo});
    if (siguiente >= nuevo) return siguiente;
    bool ok = false;
    // The conversion fails when the digits exceed the int64 range.
    const std::int64_t primera = (QString::number(nuevo) + QStringLiteral("001")).toLongLong(&ok);
    if (!ok) throw ErrorApp(errores::kErrorInterno, QStringLiteral("El código de ganadero %1 no admite códigos de vaca").arg(nuevo));
    return primera;
}

void copiarGanadero(db::Database& b, std::int64_t viejo, std::int64_t nuevo) {
    // Reads the address key before the farmer row is staged. A farmer missing from the source
    // stops the whole transfer.
    const auto fila = b.queryRow(QStringLiteral("SELECT Id_Direccion FROM origen.T_Ganaderos WHERE Id_Ganadero = ?"), {viejo});
    if (!fila) throw ErrorApp(errores::kErrorInterno, QStringLiteral("No existe el ganadero %1").arg(viejo));
    Etapa ganadero(b, QStringLiteral("T_Ganaderos"), QStringLiteral("Id_Ganadero = ?"), {viejo});
    ganadero.cambiar(QStringLiteral("Id_Ganadero = ?, FechaAlta = ?, FechaBaja = NULL"),
                     {nuevo, Clock::today().toString(Qt::ISODate)});
    ganadero.volcar();

    // His own address row (Id_Direccion and his code), under a new key.
    const db::Value direccion = fila->value(0);
    // A NULL or 0 address key means no address row is copied, and the copied value stays as it
    // was.
    if (direccion.isNull() || direccion.toInt() == 0) return;
    const std::int64_t nueva = DameInd_D(b, QStringLiteral("T_Direcciones"), QStringLiteral("Id_Direccion"));
    // Only the farmer's own row, matched by the pair, is copied, so an address row shared by key
    // with another holder is not taken.
    Etapa dir(b, QStringLiteral("T_Direcciones"), QStringLiteral("Id_Direccion = ? AND Id_GV = ?"), {direccion, viejo});
    const bool tiene = dir.filas() > 0;
    dir.cambiar(QStringLiteral("Id_Direccion = ?, Id_GV = ?"), {nueva, nuevo});
    dir.volcar();
    // When the source lacks the pair, no row was copied and the farmer's address key becomes 0.
    b.exec(QStringLiteral("UPDATE main.T_Ganaderos SET Id_Direccion = ? WHERE Id_Ganadero = ?"), {tiene ? nueva : 0, nuevo});
}

void copiarFilas(db::Database& b, std::int64_t viejo, std::int64_t nuevo) {
    const QString vacaDelGanadero = mapeado(QStringLiteral("Id_Vaca"), kVacas);
    const QString deSusVacas = QStringLiteral("Id_Vaca IN (SELECT viejo FROM %1)").arg(kVacas);
    const QString deGanadero = QStringLiteral("Id_Ganadero = ?");

    // Farm years and per-cow health rows.
    for (const QString& t : intercambio::tablasDeGanadero()) {
        // These three are re-keyed below with their own maps, so they are skipped here.
        if (t == QStringLiteral("T_Cebo") || t == QStringLiteral("T_Vacas") || t == QStringLiteral("T_Sementales")) continue;
        Etapa e(b, t, deGanadero, {viejo});
        QString cambios = QStringLiteral("Id_Ganadero = ?");
        // Tables that also carry a cow key have it mapped to the new cow key.
        if (intercambio::tablasDeVacaYGanadero().contains(t)) cambios += QStringLiteral(", ") + vacaDelGanadero;
        e.cambiar(cambios, {nuevo});
        e.volcar();
    }
    // Bulls and their tests.
    Etapa toros(b, QStringLiteral("T_Sementales"), deGanadero, {viejo}, QStringLiteral("Id_Semental"));
    // Staged in old-key order, the same order mapaSecuencial used.
    toros.cambiar(QStringLiteral("Id_Ganadero = ?, ") + mapeado(QStringLiteral("Id_Semental"), kToros), {nuevo});
    toros.volcar();
    for (const QString& t : intercambio::tablasDeToro()) {
        // Bull tests are selected by old bull key and then mapped.
        Etapa e(b, t, QStringLiteral("Id_Animal IN (SELECT viejo FROM %1)").arg(kToros));
        e.cambiar(mapeado(QStringLiteral("Id_Animal"), kToros));
        e.volcar();
    }
    // Cows, their teats, cycles, services and calves.
    Etapa vacas(b, QStringLiteral("T_Vacas"), deGanadero, {viejo}, QStringLiteral("Id_Vaca"));
    // The cows take their keys from kVacas, which is the identity map when the farmer kept his
    // code.
    vacas.cambiar(QStringLiteral("Id_Ganadero = ?, ") + vacaDelGanadero, {nuevo});
    vacas.volcar();
    // Teats are selected by the farmer's old cow keys.
    Etapa tetos(b, QStringLiteral("T_Mamitis"), deSusVacas);
    tetos.cambiar(vacaDelGanadero);
    tetos.volcar();
    Etapa ciclos(b, QStringLiteral("T_Cubriciones"), deSusVacas, {}, QStringLiteral("Id_Vaca, Id_Cubricion"));
    // The parameter is the target's largest cycle key. Example: largest 500 gives new keys 501,
    // 502, … for rowids 1, 2, ….
    ciclos.cambiar(QStringLiteral("Id_Cubricion = ? + rowid, ") + vacaDelGanadero,
                   {DameInd_D(b, QStringLiteral("T_Cubriciones"), QStringLiteral("Id_Cubricion")) - 1});
    ciclos.volcar();
    const QString toroDelGanadero = mapeado(QStringLiteral("Id_Semental"), kToros);
    Etapa servicios(b, QStringLiteral("T_Servicios"), deSusVacas);
    // A service with a bull that is not his keeps its bull key.
    servicios.cambiar(vacaDelGanadero + QStringLiteral(", ") + toroDelGanadero);
    servicios.volcar();
    Etapa partos(b, QStringLiteral("T_Partos"), deSusVacas, {}, QStringLiteral("Id_Vaca, Id_Parto"));
    // Computed once so that the calf map and the calf rows get the same new keys.
    const std::int64_t antesDelPrimero = DameInd_D(b, QStringLiteral("T_Partos"), QStringLiteral("Id_Parto")) - 1;
    // Built from the staged rows before they are rewritten, so viejo and vaca still hold the
    // source keys.
    b.exec(QStringLiteral("CREATE TABLE %1 AS SELECT Id_Parto AS viejo, Id_Vaca AS vaca, ? + rowid AS nuevo FROM temp.x_etapa")
               .arg(kPartos),
           {antesDelPrimero});
    // `Id_Parto = ? + rowid` uses the same parameter and the same rowids as kPartos, so each calf
    // gets the key the map lists.
    partos.cambiar(QStringLiteral("Id_Parto = ? + rowid, ") + vacaDelGanadero + QStringLiteral(", ") + toroDelGanadero,
                   {antesDelPrimero});
    partos.volcar();
    // Fattening batches: their calf and its mother by the new keys.
    Etapa cebo(b, QStringLiteral("T_Cebo"), deGanadero, {viejo});
    // In a single UPDATE every expression reads the row's old values, so p.vaca is compared with
    // the old cow key even though Id_Vaca is rewritten in the same statement. A batch whose calf
    // is not in the map keeps its calf key.
    cebo.cambiar(QStringLiteral("Id_Ganadero = ?, Id_Parto = coalesce((SELECT nuevo FROM %1 p WHERE p.viejo = temp.x_etapa.Id_Parto"
                                " AND p.vaca = temp.x_etapa.Id_Vaca), Id_Parto), ")
                         .arg(kPartos) +
                     vacaDelGanadero,
                 {nuevo});
    cebo.volcar();
}

}  // namespace

QString ficheroDestino(std::uint8_t baseDatosElegida) {
    // 0 selects the personal database; any other value selects the collective one.
    return rutaAplicacion(arranque::kCarpetaBases + QLatin1Char('/') +
                          (baseDatosElegida == 0 ? arranque::kBasePersonal : arranque::kBaseColectiva));
}

std::int64_t DameInd_D(db::Database& base, const QString& tabla, const QString& columna, const QString& condicion,
                       const db::Params& params) {
    // ifnull makes an empty table give 1. Example: max 41 gives 42.
    QString sql = QStringLiteral("SELECT ifnull(max(%1), 0) + 1 FROM main.%2").arg(columna, tabla);
    if (!condicion.isEmpty()) sql += QStringLiteral(" WHERE ") + condicion;
    return base.scalar(sql, params).toInt();
}

std::int64_t DameCodG(db::Database& base, QRandomGenerator& azar) {
    QSet<std::int64_t> usados;
    // Collects only the codes in range. The free list is then built in ascending order, and one
    // entry is chosen with an index from bounded, which lies in [0, size).
    for (const auto& r : base.query(QStringLiteral("SELECT Id_Ganadero FROM main.T_Ganaderos WHERE Id_Ganadero BETWEEN 1000 AND 9999")))
        usados.insert(r.value(0).toInt());
    std::vector<std::int64_t> libres;
    for (std::int64_t c = 1000; c <= 9999; ++c)
        if (!usados.contains(c)) libres.push_back(c);
    if (libres.empty())
        throw ErrorApp(kSinCodigoLibre, QStringLiteral("No queda ningún código de ganadero libre entre 1000 y 9999 en la base "
                                                       "de datos de destino"));
    return libres[azar.bounded(static_cast<quint32>(libres.size()))];
}

std::int64_t Traspasar(db::Database& origen, std::int64_t ganadero, const QString& destino,
                       const QString& carpetaTemporal, QRandomGenerator& azar) {
    // The source is attached read-only into the scratch copy, so the target must differ from it.
    intercambio::comprobarDistinto(destino, origen.path());
    if (!QDir().mkpath(carpetaTemporal))
        throw ErrorApp(errores::kErrorInterno,
                       QStringLiteral("No se puede crear la carpeta %1").arg(QDir::toNativeSeparators(carpetaTemporal)));
    const QString nombre = QStringLiteral("xTemp.mdb");
    const QString copia = QDir(carpetaTemporal).filePath(nombre);
    // What a killed transfer left: the scratch file with its journals and
    // master journals.
    ficheros::borrarRestos(carpetaTemporal, QRegularExpression::escape(nombre), true);
    // Captured by reference; the lambda changes it when the target already uses the farmer's code.
    std::int64_t nuevo = ganadero;
    ficheros::escribirYSustituir(
        copia, destino,
        [&] {
            // The scratch file starts as the current target, so the existing rows stay and new
            // keys are counted from them.
            ficheros::copiarBase(destino, copia);
            db::Database b = db::Database::open(copia);
            intercambio::Adjunto adjunto(b, origen.path(), QStringLiteral("origen"));
            auto tx = b.transaction();
            if (b.queryRow(QStringLiteral("SELECT 1 FROM main.T_Ganaderos WHERE Id_Ganadero = ?"), {ganadero}))
                nuevo = DameCodG(b, azar);
            // Bull keys always continue after the target's largest bull key, whether or not the
            // code was kept.
            mapaSecuencial(b, kToros, QStringLiteral("T_Sementales"), QStringLiteral("Id_Semental"),
                           DameInd_D(b, QStringLiteral("T_Sementales"), QStringLiteral("Id_Semental")), ganadero);
            if (nuevo == ganadero) {
                // With the code kept, cows map to themselves, so mapeado and deSusVacas still find
                // each cow through kVacas.
                b.exec(QStringLiteral("CREATE TABLE %1 (viejo INTEGER PRIMARY KEY, nuevo INTEGER)").arg(kVacas));
                b.exec(QStringLiteral("INSERT INTO %1 SELECT Id_Vaca, Id_Vaca FROM origen.T_Vacas WHERE Id_Ganadero = ?").arg(kVacas),
                       {ganadero});
            } else {
                mapaSecuencial(b, kVacas, QStringLiteral("T_Vacas"), QStringLiteral("Id_Vaca"), primeraVaca(b, nuevo), ganadero);
            }
            copiarGanadero(b, ganadero, nuevo);
            copiarFilas(b, ganadero, nuevo);
            // kPartos was created in copiarFilas. The drops run before commit, so they leave no
            // tables in the target.
            for (const QString& m : {kToros, kVacas, kPartos}) b.exec(QStringLiteral("DROP TABLE ") + m);
            tx.commit();
        },
        true);
    return nuevo;
}

}  // namespace traspaso
