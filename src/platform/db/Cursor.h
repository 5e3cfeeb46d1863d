#pragma once
#include "db/Row.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// A prepared statement. Run it as many times as needed with new parameters;
// read rows with step() and the field accessors. The text is one statement:
// anything after it but blanks, comments and semicolons is refused
// (errores::kVariasSentencias) before anything runs.
class Statement : public FieldAccess<Statement> {
public:
    Statement() = default;
    Statement(sqlite3* handle, const QString& sql);
    Statement(Statement&& o) noexcept;
    Statement& operator=(Statement&& o) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void bind(const Params& params);  // resets first; binds 1..n
    bool step();                      // true while a row is available
    void run(const Params& params);   // bind, step to the end, reset

    int columnCount() const;
    QString columnName(int i) const;
    using FieldAccess<Statement>::value;
    Value value(int i) const;
    Row row() const;
    QString sql() const;

private:
    void fail(int rc) const;
    sqlite3* handle_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<QByteArray> textos_, textosPrevios_;  // bound texts (see bind)
};

// A forward-only reader positioned on its first row: eof(), next(), fields.
// It also works in range-for loops, each element being the cursor itself.
class Cursor : public FieldAccess<Cursor> {
public:
    Cursor() = default;
    Cursor(Statement&& st);

    bool eof() const { return eof_; }
    void next();

    int columnCount() const { return st_.columnCount(); }
    QString columnName(int i) const { return st_.columnName(i); }
    using FieldAccess<Cursor>::value;
    Value value(int i) const { return st_.value(i); }
    Row row() const { return st_.row(); }
    std::vector<Row> all();  // remaining rows

    struct Sentinel {};
    struct Iterator {
        Cursor* c;
        const Cursor& operator*() const { return *c; }
        Iterator& operator++() { c->next(); return *this; }
        bool operator!=(Sentinel) const { return !c->eof(); }
    };
    Iterator begin() { return Iterator{this}; }
    Sentinel end() { return {}; }

private:
    Statement st_;
    bool eof_ = true;
};

}  // namespace db
