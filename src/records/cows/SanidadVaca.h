#pragma once
#include "shell/familias/EditorAnual.h"

#include <cstdint>
#include <vector>

// The cow's health records of the mastitis, body-condition, IBR/BVD and
// Neospora tabs, on the program's connection: the tabs' grids as members of
// the year-grid editor, the lines of the grids that list the cow's calvings
// and breeding cycles, and the tabs' notes in T_Vacas. Every member keeps
// the cow's rows (Id_Vaca) and writes her farm (Id_Ganadero) into each.
namespace sanidad {

// One line per calendar year, latest first; a new line may not take a year
// the grid shows, and the year of a stored line cannot be changed.
MiembroAnual miembroVacunasMamitis();  // Grid_MVacu: T_MAMIVACU
MiembroAnual miembroCCAnual();         // GridCC_Nat: T_CCNATVACAS
MiembroAnual miembroIBRAnual();        // GridIBR: T_IBRBVD
MiembroAnual miembroNeosporaAnual();   // Grid_Lep: T_NEOSPIROSIS

// What a column of a cycle grid shows.
enum class DatoCiclo {
    AnioRef,
    NParto,
    FechaParto,
    UltimoServicio,  // date of the cycle's highest-numbered service
    Destete,         // latest weaning date of the calves of the calving that opens the cycle
    Resultado,       // the column's field of the cycle's row in the member's table
};

// A grid with one line per breeding cycle of the cow, latest reference year
// and then highest calving number first, whose results are the member
// table's rows, one per cycle. The last service and the weaning date are
// looked up for cycles with a reference year above 0; the stored results of
// every cycle are shown, so that a save writes them back as they are.
struct RejillaCiclos {
    MiembroAnual miembro;
    std::vector<DatoCiclo> datos;  // one per column
};
RejillaCiclos ciclosCC();        // GridCC: T_CCVacas
RejillaCiclos ciclosIBR();       // GridIBR_R: T_R_IBRBVD
RejillaCiclos ciclosNeospora();  // Grid_Lep_R: T_R_NEOSPIROSIS
std::vector<QStringList> lineasCiclos(const RejillaCiclos& r, std::int64_t vaca);

// GridMamitis: one line per calving of the cow (latest reference year, then
// highest number first), with the first calf's dry-off treatment and
// quarters lost before weaning, which the cow's save writes to every calf of
// the calving. The weaning column holds the first calf's date, each further
// calf's appended after " - " ("<?>" standing for a first calf without one).
MiembroAnual miembroPartosMamitis();
std::vector<QStringList> lineasPartos(std::int64_t vaca);
enum ColumnaParto { kPartoAnioRef = 0, kPartoNumero = 2, kPartoTratamiento = 4, kPartoCuartos = 5 };

// A tab's note, a column of T_Vacas ("" when the cow has none).
QString nota(std::int64_t vaca, const QString& columna);
// Writes it (Null when empty); the cow must exist (vaca::kVacaNoEncontrada).
void guardarNota(db::Database& base, std::int64_t vaca, const QString& columna, const QString& texto);

}  // namespace sanidad
