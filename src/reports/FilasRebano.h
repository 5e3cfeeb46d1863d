#pragma once
#include "db/Database.h"
#include "reports/CamposInforme.h"

// The columns of X_Temp that the cow reports share: a calf record (one
// T_Partos row) and a breeding cycle (one T_Cubriciones row).

// What the rows of each cow need through a run: the farmers met and the
// statement of the cow's records (calves or cycles), prepared once.
struct LecturasVaca {
    explicit LecturasVaca(const QString& sql);
    campos::Ganaderos ganaderos;
    db::Statement registros;
};

// The breeding cycles of one cow that `condicion` selects (on the cycle
// `c`, its cow bound as the first parameter), in the order `orden` gives,
// each with the first calf record of its opening calving (DifParto), its
// body condition (CCmar, CCnov) and its last service (Fecha_Servicio,
// Semental, N_Servicio), all looked up within the cycle itself.
QString consultaCiclosVaca(const QString& condicion, const QString& orden);

// How the reproductive reports of a herd and of a cow differ.
enum class InformeCiclos {
    Rebano,     // F1 of a heifer's cycle is her birth; C15 the IPR_CP of a heifer's cycle, else IEPc (none when 0)
    Historico,  // F1 of a heifer's cycle is empty; C15 the IEPc as stored
};

// The row of one cycle: the cow columns of `vaca` (Crotal, Nombre, NombreC,
// FechaNac, FechaDesecho, Desecho), the cycle and its lookups from `ciclo`.
db::Fields filaCiclo(const campos::Ganadero& ganadero, const db::Row& vaca, const db::Row& ciclo,
                     InformeCiclos informe);

// The first columns of a cycle in the delay and disease reports: the
// farmer's header (C1, C2), the cow (C3, C4), the calving that opened the
// cycle, or her birth (F1), the calving number (N1) and the IPR-CP (N2).
db::Fields columnasCicloAnual(const campos::Ganadero& ganadero, const db::Row& ciclo);

// The calf columns that both calf reports write, from one T_Partos row:
// year, calving, bull, origin, birth weight, sex and muscling, fate,
// suckling, rearing, supplement, destination, daily gain, completeness,
// weaning date and age, weighing date, lost quarters.
void camposTernero(const db::Row& ternero, db::Fields& f);
