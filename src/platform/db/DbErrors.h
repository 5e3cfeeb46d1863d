#pragma once
#include "ErrorApp.h"

struct sqlite3;

namespace db {
// The ErrorApp for a failed SQLite call: the primary result code and the
// connection's message in Spanish words where we know them.
ErrorApp errorFromHandle(sqlite3* handle, int rc);
}
