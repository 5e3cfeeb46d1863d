/*
 * Retires or deletes a farmer in the database. darDeBaja stamps the leaving date and reason, and
 * motivoBaja reads that reason back. borrar removes the farmer and his farm's data within one
 * transaction. It deletes the farmer row and his own address first, then the farm's tables, then
 * each cow through BorrarVaca with her rows, and last the farm's sires with their pathology. One
 * guard refuses farmer 1 while sires still belong to it.
 */
#include "records/farms/BajaGanadero.h"

#include "Convert.h"
#include "shell/Direcciones.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"

#include <vector>

namespace ganadero {

namespace {

// The farm's rows, table by table (T_Ganaderos and the address aside).
const char* const kTablasDeLaGranja[] = {
    "T_AlimentacionInvernal", "T_AbonadoSuperficie", "T_Cebo",       "T_IPR",          "T_PastosComunales",
    "T_Vacunaciones",         "T_CCVacas",           "T_CCNATVACAS", "T_IBRBVD",       "T_R_IBRBVD",
    "T_NEOSPIROSIS",          "T_R_NEOSPIROSIS",     "T_SistemaProduccion", "T_FechasVacu", "T_MAMIVACU",
};

// Sires that belong to farmer code 1 make borrar refuse to delete that farmer.
constexpr std::int64_t kGanaderoTorosComunes = 1;

}  // namespace

bool darDeBaja(std::int64_t codigo, const QString& fecha, const QString& motivo) {
    Conexion().exec(QStringLiteral("UPDATE T_Ganaderos SET FechaBaja = ?, MotivoBaja = ? WHERE Id_Ganadero = ?"),
                    {conv::fechaAIso(fecha), db::textOrNull(motivo), codigo});
    // False when no row matched, as for an unknown code.
    return Conexion().changes() > 0;
}

QString motivoBaja(std::int64_t codigo) {
    return Conexion().scalar(QStringLiteral("SELECT MotivoBaja FROM T_Ganaderos WHERE Id_Ganadero = ?"), {codigo}).toText();
}

Borrado borrar(std::int64_t codigo) {
    db::Database& db = Conexion();
    if (codigo == kGanaderoTorosComunes &&
        db.count(QStringLiteral("SELECT 1 FROM T_Sementales WHERE Id_Ganadero = ?"), {codigo}) > 0)
        return Borrado::TorosComunes;
    // Every delete runs inside this transaction, which is committed only at the end.
    auto tx = db.transaction();
    // The address id is read before the farmer row that holds it is deleted. A value of 0 skips
    // the address.
    const std::int64_t direccion =
        db.scalar(QStringLiteral("SELECT Id_Direccion FROM T_Ganaderos WHERE Id_Ganadero = ?"), {codigo}).toInt();
    db.exec(QStringLiteral("DELETE FROM T_Ganaderos WHERE Id_Ganadero = ?"), {codigo});
    // Only his own address: the row must name him as its owner too.
    if (direccion > 0) direcciones::borrar(db, direccion, codigo);
    for (const char* tabla : kTablasDeLaGranja)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Id_Ganadero = ?").arg(QLatin1String(tabla)), {codigo});

    // The cow ids are collected before any BorrarVaca call runs. The delete that follows also
    // removes cows with ids of 0 or less, which the query leaves out.
    std::vector<std::int64_t> vacas;
    for (const auto& r : db.query(QStringLiteral("SELECT Id_Vaca FROM T_Vacas WHERE Id_Ganadero = ? AND Id_Vaca > 0"), {codigo}))
        vacas.push_back(r.integer(0));
    for (std::int64_t vaca : vacas) BorrarVaca(static_cast<double>(vaca), static_cast<double>(codigo));
    db.exec(QStringLiteral("DELETE FROM T_Vacas WHERE Id_Ganadero = ?"), {codigo});

    // Pathology rows are found through the farm's sires, so they must go before T_Sementales loses
    // those rows.
    for (const char* tabla : {"T_PatologiaSem", "T_PatologiaSemR"})
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Id_Animal IN "
                               "(SELECT Id_Semental FROM T_Sementales WHERE Id_Ganadero = ? AND Id_Semental > 0)")
                    .arg(QLatin1String(tabla)),
                {codigo});
    db.exec(QStringLiteral("DELETE FROM T_Sementales WHERE Id_Ganadero = ?"), {codigo});
    tx.commit();
    return Borrado::Hecho;
}

}  // namespace ganadero
