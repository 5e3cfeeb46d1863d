/*
 * Reads, writes, deletes and numbers rows of T_Direcciones by the key of address number and owner
 * code.
 */
#include "shell/Direcciones.h"

namespace direcciones {

namespace {
db::Fields clave(std::int64_t numero, std::int64_t dueno) {
    return {{QStringLiteral("Id_Direccion"), numero}, {QStringLiteral("Id_GV"), dueno}};
}
}  // namespace

std::int64_t siguienteNumero(db::Database& base) {
    // The maximum is taken over every owner's rows, so a new number lies above the numbers of all
    // farmers and veterinarians.
    return base.scalar(QStringLiteral("SELECT ifnull(max(Id_Direccion), 0) + 1 FROM T_Direcciones")).toInt();
}

std::optional<db::Row> leer(db::Database& base, std::int64_t numero, std::int64_t dueno) {
    return base.queryRow(QStringLiteral("SELECT * FROM T_Direcciones WHERE Id_Direccion = ? AND Id_GV = ?"),
                         {numero, dueno});
}

void escribir(db::Database& base, std::int64_t numero, std::int64_t dueno, const db::Fields& columnas) {
    // An update that changes no row means the address is missing; the key and the columns are then
    // inserted together as one new row.
    if (base.update(QStringLiteral("T_Direcciones"), columnas, clave(numero, dueno)) > 0) return;
    db::Fields fila = clave(numero, dueno);
    fila.insert(fila.end(), columnas.begin(), columnas.end());
    base.insert(QStringLiteral("T_Direcciones"), fila);
}

void borrar(db::Database& base, std::int64_t numero, std::int64_t dueno) {
    base.exec(QStringLiteral("DELETE FROM T_Direcciones WHERE Id_Direccion = ? AND Id_GV = ?"), {numero, dueno});
}

}  // namespace direcciones
