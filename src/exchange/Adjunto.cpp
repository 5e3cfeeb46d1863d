/*
 * Attaches a database file to the connection under a quoted schema name when built, and detaches
 * it when destroyed; any detach error is swallowed, so the destructor never throws.
 */
#include "exchange/Adjunto.h"

namespace intercambio {

Adjunto::Adjunto(db::Database& base, const QString& fichero, const QString& nombre) : base_(base), nombre_(nombre) {
    base_.exec(QStringLiteral("ATTACH DATABASE ? AS ") + db::quoteIdent(nombre_), {fichero});
}

Adjunto::~Adjunto() {
    try {
        if (base_.isOpen()) base_.exec(QStringLiteral("DETACH DATABASE ") + db::quoteIdent(nombre_));
    } catch (...) {
    }
}

}  // namespace intercambio
