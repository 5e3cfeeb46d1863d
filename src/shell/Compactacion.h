#pragma once
#include "db/Database.h"

#include <QString>

namespace mantenimiento {

// The scratch file of the compaction, inside carpetaTemporal.
QString ficheroCompactacion(const QString& carpetaTemporal);

// Rebuilds the file behind `conexion` compactly. The connection is closed,
// the file is copied compactly (VACUUM INTO) into a scratch file of
// carpetaTemporal, the copy is checked and synced, and only then renamed over
// the file in one step; the connection is opened again on the same file.
// The open file is never written in place: on any failure it is left as it
// was, the scratch file is removed, the connection is opened again on it and
// the error is thrown (ErrorApp). A program holding the file fails the
// compaction (SQLITE_BUSY) instead of losing its writes.
void compactar(db::Database& conexion, const QString& carpetaTemporal);

}  // namespace mantenimiento
