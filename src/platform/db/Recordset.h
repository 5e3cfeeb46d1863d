#pragma once
#include "db/Database.h"

#include <optional>

namespace db {

// A reader with a role that can be opened, walked and closed again: the
// shared work-area readers keep one of these each.
class Recordset {
public:
    void open(Database& db, const QString& sql, const Params& params = {}) {
        close();
        cursor_.emplace(db.query(sql, params));
    }
    void close() { cursor_.reset(); }
    bool isOpen() const { return cursor_.has_value(); }
    Cursor& operator*() { return *cursor_; }
    Cursor* operator->() { return &*cursor_; }

private:
    std::optional<Cursor> cursor_;
};

}  // namespace db
