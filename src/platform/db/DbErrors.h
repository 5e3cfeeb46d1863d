#pragma once
#include "ErrorApp.h"

struct sqlite3;

namespace db {

// The error of a failed SQLite call: its primary result code as the number,
// and a Spanish description for the codes a user meets (busy or locked,
// read-only, no such table or column, disk full, corrupt, not a database,
// I/O error, constraint, cannot open); SQLite's own text for the others.
ErrorApp errorFromMessage(int rc, const QString& message);
ErrorApp errorFromHandle(sqlite3* handle, int rc);

}  // namespace db
