#pragma once
#include "db/Database.h"

#include <QString>

namespace intercambio {

// Another database file attached to a connection under `nombre` while the
// object lives, so that one statement can read one file and write the
// other. Attach before a transaction starts and let the object go after it
// ends: SQLite refuses both inside one.
class Adjunto {
public:
    Adjunto(db::Database& base, const QString& fichero, const QString& nombre);
    ~Adjunto();
    Adjunto(const Adjunto&) = delete;
    Adjunto& operator=(const Adjunto&) = delete;

private:
    db::Database& base_;
    QString nombre_;
};

}  // namespace intercambio
