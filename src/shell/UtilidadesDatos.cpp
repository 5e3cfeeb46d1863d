#include "shell/UtilidadesDatos.h"

#include "Clock.h"
#include "ErrorApp.h"
#include "shell/Modulo.h"

#include <QStringList>

namespace {

constexpr long kUsoNoValidoDeNull = 94;

// A caller's statement as the body of a wrapping query.
QString cuerpo(const QString& sql) {
    QString s = sql.trimmed();
    while (s.endsWith(QLatin1Char(';'))) s = s.left(s.size() - 1).trimmed();
    return s;
}

void columnaExiste(int nCampo, int columnas) {
    if (nCampo < 0 || nCampo >= columnas)
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("La consulta no tiene la columna %1").arg(nCampo));
}

// Closes a shared reader when the procedure leaves, also on an error.
struct CierreAlSalir {
    db::Recordset& rs;
    ~CierreAlSalir() { rs.close(); }
};

}  // namespace

double DameSiguienteId(const QString& sql, int nCampo, const db::Params& params) {
    db::Database& db = Conexion();
    const QString consulta = cuerpo(sql);
    const int columnas = db.prepare(consulta).columnCount();
    columnaExiste(nCampo, columnas);
    // The columns are named by position, so any column list serves.
    QStringList nombres;
    for (int i = 0; i < columnas; ++i) nombres << QStringLiteral("c%1").arg(i);
    const QString clave = nombres[nCampo];
    const auto ultima = db.queryRow(QStringLiteral("WITH q(") + nombres.join(QLatin1Char(',')) + QStringLiteral(") AS (") +
                                        consulta + QStringLiteral(") SELECT ") + clave + QStringLiteral(" FROM q ORDER BY ") +
                                        clave + QStringLiteral(" DESC LIMIT 1"),
                                    params);
    if (!ultima) return 1;
    if (ultima->isNull(0)) throw ErrorApp(kUsoNoValidoDeNull, QStringLiteral("Uso no válido de Null"));
    return ultima->real(0) + 1;
}

std::int64_t siguienteClave(const QString& tabla, const QString& columna, const db::Fields& filtro) {
    QString sql = QStringLiteral("SELECT ifnull(max(%1), 0) + 1 FROM %2").arg(db::quoteIdent(columna), db::quoteIdent(tabla));
    QStringList condiciones;
    db::Params params;
    for (const auto& [nombre, valor] : filtro) {
        condiciones << db::quoteIdent(nombre) + QStringLiteral(" = ?");
        params.push_back(valor);
    }
    if (!condiciones.isEmpty()) sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    return Conexion().scalar(sql, params).toInt();
}

QString DameValor(const QString& sql, int nCampo, const db::Params& params) {
    db::Recordset& rs = modulo().area.RsConsulta;
    rs.close();
    CierreAlSalir cierre{rs};
    rs.open(Conexion(), sql, params);
    columnaExiste(nCampo, rs->columnCount());
    return rs->eof() ? QString() : rs->value(nCampo).toText();
}

void GuardarHistorial(const QString& operacion, const QString& /*resultado*/) {
    Modulo& m = modulo();
    const QString equipo = m.sesion.UsuarioSesion.isEmpty() ? QStringLiteral("VETERINARIO") : m.sesion.UsuarioSesion;
    m.area.RsConsulta.close();
    m.area.CadenaSQL = QStringLiteral("INSERT INTO Historial (Equipo, Fecha, Operacion) VALUES (?, ?, ?)");
    Conexion().exec(m.area.CadenaSQL,
                    {equipo, Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), operacion});
}

std::int64_t purgarHistorial(db::Database& db, const QDate& hoy) {
    // Fecha is ISO text: every time of the day ten days back sorts after that bare date.
    db.exec(QStringLiteral("DELETE FROM Historial WHERE Fecha < ?"), {hoy.addDays(-10).toString(Qt::ISODate)});
    return db.changes();
}

bool UsuarioDisponible(const QString& usuario) {
    Modulo& m = modulo();
    db::Recordset& rs = m.area.RsCalculo;
    m.area.CadenaSQL = QStringLiteral(
        "SELECT Usuario FROM Claves WHERE Nivel = 'CENTRAL' COLLATE NOCASE AND Usuario = ? COLLATE NOCASE");
    CierreAlSalir cierre{rs};
    rs.open(Conexion(), m.area.CadenaSQL, {usuario});
    return rs->eof();
}

void BorrarVaca(double idVaca, double idGanadero) {
    // The cow's own rows, then the batches her calves point to (found through
    // the calf rows, so before those go), then the calf rows. T_MAMIVACU goes
    // too: rows left behind would pass to a later cow given the same code.
    static const char* const kTablasDeLaVaca[] = {
        "T_Vacas",       "T_Mamitis", "T_CCVacas",     "T_CCNATVacas",    "T_Cubriciones", "T_Servicios",
        "T_IBRBVD",      "T_R_IBRBVD", "T_NEOSPIROSIS", "T_R_NEOSPIROSIS", "T_MAMIVACU",
    };
    Modulo& m = modulo();
    db::Database& db = Conexion();
    auto tx = db.transaction();
    for (const char* tabla : kTablasDeLaVaca) {
        m.area.CadenaSQL = QStringLiteral("DELETE FROM %1 WHERE Id_Vaca = ?").arg(QLatin1String(tabla));
        db.exec(m.area.CadenaSQL, {idVaca});
    }
    m.area.CadenaSQL = QStringLiteral(
        "DELETE FROM T_Cebo WHERE Id_Ganadero = ? AND Id_Cebo IN "
        "(SELECT Id_Cebo FROM T_Partos WHERE Id_Vaca = ? AND Id_Cebo > 0)");
    db.exec(m.area.CadenaSQL, {idGanadero, idVaca});
    m.area.CadenaSQL = QStringLiteral("DELETE FROM T_Partos WHERE Id_Vaca = ?");
    db.exec(m.area.CadenaSQL, {idVaca});
    tx.commit();
}
