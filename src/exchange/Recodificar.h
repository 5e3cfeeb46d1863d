#pragma once
#include "db/Database.h"

#include <QString>

namespace intercambio {

// Gives column `columna` of the rows of `tabla` that a map names new values:
// `mapa` is a table (viejo, nuevo) and a row whose value is some `viejo`
// gets that `nuevo`; `ademas`, when given, narrows the rows further (a
// condition on the table's columns, written as `t.<column>`). The rows are
// taken out, changed and put back, so each row changes once, by its own old
// value, and no key is held by two rows at any moment. Run it inside the
// caller's transaction.
void recodificarColumna(db::Database& base, const QString& tabla, const QString& columna, const QString& mapa,
                        const QString& ademas = {});

}  // namespace intercambio
