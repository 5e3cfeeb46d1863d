#pragma once
#include "db/Database.h"
#include "records/breeding/ClaveParto.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One calving of a cow as the calving window reads and writes it: one
// T_Partos row per calf, sharing the cow, reference year and calving number,
// and the own-bred fattening batch (T_Cebo) of a calf sent to fattening,
// which the calf row points to through Id_Cebo and which carries the calf's
// Id_Parto, Id_Vaca, AñoRef and N_Parto. Values travel as the texts the
// window shows: dates day/month/year, numbers with the decimal comma, Null
// as "". Every change runs in one transaction.
namespace parto {

using Clave = ClaveParto;

// The calf rows of the calving, first created first (by Id_Parto).
std::vector<std::int64_t> terneros(const Clave& c);

// The cow's calving numbered nParto: the reference year of its first calf
// row; nothing when she has none.
std::optional<int> anioDelParto(double vaca, int nParto);

using Textos = QHash<QString, QString>;
// A calf row, every column by name; nothing when the cow has no such row.
std::optional<Textos> leerTernero(std::int64_t idParto, double vaca);

// A calf's own-bred batch, found by the calf's five keys, and what follows
// the calf while the batch is in step with it.
struct Lote {
    std::int64_t idParto = 0;
    std::int64_t ganadero = 0;
    double vaca = 0;
    int anioRef = 0;
    int nParto = 0;
    QString sexo, fechaNac, fechaDestete, saneamiento, origen;
};
struct LoteGuardado {
    std::int64_t idCebo = 0;
    bool cambiado = false;  // marked as changed by hand in the batch window (Cambiado 1)
};
std::optional<LoteGuardado> loteDelTernero(const Lote& l);

// Creates the calf's batch when it has none (the farm's next Id_Cebo, origin
// "Propio" when none is given, in step with the calf) and links the calf to
// it. Nothing happens when a key is 0.
void crearCebo(const Lote& l);
// Deletes the calf's batch, whatever its mark, and unlinks the calf.
void borrarCebo(const Lote& l);
// Brings the batch in step with the calf: weaning date, sanitary number,
// sex, birth date and origin ("Propio" when the calf has none); a batch
// marked as changed, or not marked either way, is left as it is.
void actualizarCebo(const Lote& l);

// What a save writes into one calf row.
struct TerneroGuardado {
    std::int64_t idParto = 0;
    db::Fields campos;
    Lote lote;
};
// Writes every calf row and keeps each calf's batch in step, in one
// transaction. False, with nothing written, when a row is gone.
bool guardar(double vaca, const std::vector<TerneroGuardado>& terneros);

// The second calf of twins: a new row (the next Id_Parto of the table) with
// the calving's data of the first calf's row, whose twin choice becomes
// `gemelar` too. Returns its Id_Parto.
std::int64_t crearSegundoTernero(std::int64_t idTernero1, double vaca, const QString& gemelar);
// Deletes the second calf's row and its fattening batch of the farm, and
// sets the first calf's twin choice to "No".
void borrarSegundoTernero(std::int64_t idTernero2, std::int64_t idTernero1, double vaca, std::int64_t ganadero);
// The batch a calf points to (Id_Cebo), when it has one.
std::optional<std::int64_t> loteEnlazado(std::int64_t idParto, double vaca);
// Whether the farm has the batch.
bool existeLote(std::int64_t idCebo, std::int64_t ganadero);

}  // namespace parto
