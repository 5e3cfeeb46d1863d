#pragma once
#include "db/Database.h"

#include <QRandomGenerator>
#include <QString>
#include <cstdint>

// The transfer of a de-registered farmer, with everything of his, from the
// open database into the installation's other database (collective or
// personal), where he arrives as an active farmer.
namespace traspaso {

// The other database of the installation: the personal one when the
// collective one was chosen at login (0), the collective one otherwise.
QString ficheroDestino(std::uint8_t baseDatosElegida);

// The next key of a column in `base`: its largest value plus 1, or 1 when
// there is none (optionally among the rows of `condicion`, bound to `params`).
std::int64_t DameInd_D(db::Database& base, const QString& tabla, const QString& columna, const QString& condicion = {},
                       const db::Params& params = {});

// A farmer code from 1000 to 9999 that no farmer of `base` has, drawn at
// random. ErrorApp kSinCodigoLibre ("No queda ningún código de ganadero
// libre...") when all 9000 are taken.
constexpr long kSinCodigoLibre = 60210;
std::int64_t DameCodG(db::Database& base, QRandomGenerator& azar);

// Copies farmer `ganadero` of `origen` into `destino`. The work is done in
// one transaction on a scratch copy of `destino` ("xTemp.mdb" in
// `carpetaTemporal`), which replaces `destino` only when complete: a failure
// leaves `destino` as it was. `origen` is only read. What a killed transfer
// left in `carpetaTemporal` goes first.
//
// The farmer keeps his code unless `destino` uses it (then DameCodG); he is
// active (no FechaBaja) and registered today. His address row, bulls,
// breeding cycles and calves get new keys (the largest of `destino` plus 1,
// one after the other); his cows keep theirs when his code was kept, and
// are numbered from his new code otherwise (the code followed by 001, then
// the farmer's largest cow code plus 1). Every copied row that names one of
// his cows, bulls or calves names it by its new key: health rows, teats,
// cycles, services, calves, fattening batches, bull tests. Returns the
// farmer's code in `destino`.
std::int64_t Traspasar(db::Database& origen, std::int64_t ganadero, const QString& destino,
                       const QString& carpetaTemporal, QRandomGenerator& azar);

}  // namespace traspaso
