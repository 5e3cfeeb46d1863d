#pragma once
#include "db/Cursor.h"
#include "db/Transaction.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>

struct sqlite3;

namespace db {

class Transaction;

using Fields = std::vector<std::pair<QString, Value>>;

// One connection to one database file, on the SQLite C API.
// Opening never creates a file: a missing file is an error (kErrorAcceso).
class Database {
public:
    Database() = default;
    ~Database();
    Database(Database&& o) noexcept;
    Database& operator=(Database&& o) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static Database open(const QString& path);          // existing file only
    static Database openReadOnly(const QString& path);  // existing file, never written
    static Database create(const QString& path);        // a new, empty file (tools and tests)
    static Database inMemory();                         // a scratch database in memory

    bool isOpen() const { return handle_ != nullptr; }
    const QString& path() const { return path_; }
    void close();

    // One statement with bound parameters.
    void exec(const QString& sql, const Params& params = {});
    // Several statements, no parameters (schema scripts).
    void execScript(const QString& sql);
    Statement prepare(const QString& sql);
    Cursor query(const QString& sql, const Params& params = {});
    std::optional<Row> queryRow(const QString& sql, const Params& params = {});
    Value scalar(const QString& sql, const Params& params = {});
    // Rows a query returns, counted by the database.
    std::int64_t count(const QString& sql, const Params& params = {});

    // The AddNew/Update idiom: a row by its fields, or an update by key.
    void insert(const QString& table, const Fields& fields);
    std::int64_t update(const QString& table, const Fields& fields, const Fields& keys);

    Transaction transaction();
    bool inTransaction() const;
    std::int64_t changes() const;

    bool hasTable(const QString& table);
    bool hasColumn(const QString& table, const QString& column);
    QStringList columns(const QString& table);

    // A consistent copy of the whole file to a new path (the backup API).
    void backupTo(const QString& target);

    sqlite3* handle() const { return handle_; }

private:
    Database(sqlite3* h, QString path) : handle_(h), path_(std::move(path)) {}
    static Database openWith(const QString& path, int flags);
    sqlite3* handle_ = nullptr;
    QString path_;
};

// Quotes an identifier for SQL text ("T_Vacas", "Año_Ref").
QString quoteIdent(const QString& name);

}  // namespace db
