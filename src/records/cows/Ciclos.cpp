/*
 * Reads and writes a cow's breeding cycles and calvings through the shared database connection.
 * The two readers turn rows into the text values of Ciclo and Parto. The two deleters and two
 * creators each work inside one transaction, and year and number texts become stored whole numbers
 * before they serve as keys. A creator returns false without inserting when the row already
 * exists.
 */
#include "records/cows/Ciclos.h"

#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"
#include "shell/familias/EditorAnual.h"

namespace ciclos {

namespace {

QString marcaCompletos(const db::Value& v) {
    if (v.isNull()) return {};
    // Null stays empty, and any non-zero value reads "Sí", so 1 and -1 both do.
    return v.toDouble() != 0 ? QStringLiteral("Sí") : QStringLiteral("No");
}

// A number of the lists as it is stored: a whole number when it is one.
db::Value numero(const QString& texto) { return valorGuardado(ValorCelda::Entero, texto.trimmed()); }

}  // namespace

std::vector<Ciclo> ciclosDeLaVaca(double vaca) {
    std::vector<Ciclo> lista;
    for (const auto& f : Conexion().query(
             QStringLiteral("SELECT Id_Cubricion, Año_Ref, N_Parto, DatosCompletos FROM T_Cubriciones"
                            " WHERE Id_Vaca = ? ORDER BY Año_Ref DESC, N_Parto DESC"),
             {vaca}))
        lista.push_back({f.text(0), f.text(1), f.text(2), marcaCompletos(f.value(3))});
    return lista;
}

std::vector<Parto> partosDeLaVaca(double vaca) {
    std::vector<Parto> lista;
    // The first calf's values: those of the row with the lowest Id_Parto.
    for (const auto& f : Conexion().query(
             QStringLiteral("SELECT Año_Ref, N_Parto, Fecha_Parto, DatosCompletos, min(Id_Parto) FROM T_Partos"
                            " WHERE Id_Vaca = ? GROUP BY Año_Ref, N_Parto ORDER BY N_Parto DESC, Año_Ref DESC"),
             {vaca}))
        lista.push_back({f.text(0), f.text(1), textoCelda(ValorCelda::Fecha, f.value(2)), marcaCompletos(f.value(3))});
    return lista;
}

void borrarCiclo(double vaca, const QString& anioRef, const QString& nParto) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    // The same three bound values serve all five deletes. The two loops exist because the cycle
    // tables name their columns Año_Ref and N_Parto, while the result tables name them AñoRef and
    // NumParto.
    const db::Params clave{vaca, numero(anioRef), numero(nParto)};
    // Only these fixed table names are formatted into the SQL; the values stay bound parameters.
    for (const char* tabla : {"T_Cubriciones", "T_Servicios"})
        base.exec(QStringLiteral("DELETE FROM %1 WHERE Id_Vaca = ? AND Año_Ref = ? AND N_Parto = ?")
                      .arg(QLatin1String(tabla)),
                  clave);
    for (const char* tabla : {"T_CCVacas", "T_R_IBRBVD", "T_R_NEOSPIROSIS"})
        base.exec(QStringLiteral("DELETE FROM %1 WHERE Id_Vaca = ? AND AñoRef = ? AND NumParto = ?")
                      .arg(QLatin1String(tabla)),
                  clave);
    tx.commit();
}

void borrarParto(double vaca, const QString& anioRef, const QString& nParto) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    const db::Value anio = numero(anioRef), n = numero(nParto);
    // Each calf's fattening animal of the cow and year; a calf without one gives Id_Cebo 0.
    base.exec(QStringLiteral("DELETE FROM T_Cebo WHERE Id_Vaca = ? AND AñoRef = ? AND Id_Cebo IN"
                             " (SELECT ifnull(Id_Cebo, 0) FROM T_Partos WHERE Id_Vaca = ? AND N_Parto = ? AND Año_Ref = ?)"),
              {vaca, anio, vaca, n, anio});
    base.exec(QStringLiteral("DELETE FROM T_Partos WHERE Id_Vaca = ? AND N_Parto = ? AND Año_Ref = ?"), {vaca, n, anio});
    tx.commit();
}

bool crearCicloSiFalta(double vaca, int anioRef, int nParto, const QString& fechaParto) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    // The check and the insert share one transaction. An existing row returns false before any
    // insert or commit.
    if (base.count(QStringLiteral("SELECT 1 FROM T_Cubriciones WHERE Id_Vaca = ? AND Año_Ref = ? AND N_Parto = ?"),
                   {vaca, anioRef, nParto}) > 0)
        return false;
    db::Fields campos{
        {QStringLiteral("Id_Cubricion"),
         DameSiguienteId(QStringLiteral("SELECT Id_Cubricion FROM T_Cubriciones ORDER BY Id_Cubricion"), 0)},
        {QStringLiteral("Id_Vaca"), vaca},
        {QStringLiteral("N_Parto"), nParto},
        {QStringLiteral("Año_Ref"), anioRef}};
    const db::Value fecha = valorGuardado(ValorCelda::Fecha, fechaParto);
    // A text that valorGuardado does not turn into a date gives Null, and the column is then left
    // out of the insert.
    if (!fecha.isNull()) campos.emplace_back(QStringLiteral("Fecha_Parto"), fecha);
    base.insert(QStringLiteral("T_Cubriciones"), campos);
    tx.commit();
    return true;
}

bool crearPartoSiFalta(double vaca, int anioRef, int nParto, const QString& fechaParto, const QString& semental) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    if (base.count(QStringLiteral("SELECT 1 FROM T_Partos WHERE Id_Vaca = ? AND Año_Ref = ? AND N_Parto = ?"),
                   {vaca, anioRef, nParto}) > 0)
        return false;
    db::Fields campos{
        {QStringLiteral("Id_Parto"), DameSiguienteId(QStringLiteral("SELECT Id_Parto FROM T_Partos ORDER BY Id_Parto"), 0)},
        {QStringLiteral("Id_Vaca"), vaca},
        {QStringLiteral("N_Parto"), nParto},
        {QStringLiteral("Año_Ref"), anioRef},
        {QStringLiteral("EdadDestete"), db::null},
        {QStringLiteral("GDestete"), db::null},
        {QStringLiteral("CuartosPerdidos"), db::null}};
    const db::Value fecha = valorGuardado(ValorCelda::Fecha, fechaParto);
    if (!fecha.isNull()) {
        // The bull goes in only alongside a date, so a calving without one stores neither,
        // whatever semental holds.
        campos.emplace_back(QStringLiteral("Fecha_Parto"), fecha);
        campos.emplace_back(QStringLiteral("Semental"), valorGuardado(ValorCelda::Texto, semental));
    }
    base.insert(QStringLiteral("T_Partos"), campos);
    tx.commit();
    return true;
}

}  // namespace ciclos
