#pragma once
#include <QString>

namespace db {

class Database;

// RAII transaction: commit() keeps the work; leaving the scope without it
// rolls back. Nested use becomes a savepoint inside the outer transaction.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(Transaction&& o) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();

    void commit();
    void rollback();

private:
    Database* db_;
    QString savepoint_;  // empty for an outermost transaction
    bool done_ = false;
};

}  // namespace db
