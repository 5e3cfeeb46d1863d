#pragma once
#include "shell/familias/EditorAnual.h"

#include <cstdint>

// The farm's yearly management tables as members of the year-grid editor:
// one line per farm and calendar year (AñoNatural), Id_Ganadero the owner.
// The vaccination dates are the one member keyed by line (Ln).
namespace manejo {

MiembroAnual miembroIPR();                  // T_IPR: breeding-period start dates
MiembroAnual miembroPastosComunales();      // T_PastosComunales
MiembroAnual miembroAbonadoSuperficie();    // T_AbonadoSuperficie
MiembroAnual miembroAlimentacionInvernal(); // T_AlimentacionInvernal
MiembroAnual miembroVacunaciones();         // T_Vacunaciones: the vaccination programme
MiembroAnual miembroFechasVacu();           // T_FechasVacu: vaccination dates, by line

// A note of the farm: a column of its T_Ganaderos row ("ObsPC"), "" for Null
// or when the farmer has no row; written Null when empty.
QString nota(std::int64_t ganadero, const QString& columna);
void guardarNota(db::Database& db, std::int64_t ganadero, const QString& columna, const QString& texto);

}  // namespace manejo
