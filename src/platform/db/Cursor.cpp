/*
 * Wraps an SQLite prepared statement holding exactly one SQL statement, plus a forward-only cursor
 * over its rows. Statement prepares the text, refusing empty text and anything after the first
 * statement. It binds a Params list by position, with each value's stored type choosing the SQLite
 * bind call, and it steps and turns columns into Value by their storage class. SQLite failures
 * become ErrorApp through errorFromHandle. Cursor takes over a Statement and steps once on
 * construction, so it starts on its first row or already at eof.
 */
#include "db/Cursor.h"

#include "db/DbErrors.h"

#include <sqlite3.h>

namespace db {

namespace {

// Whether the text after a statement holds anything but blanks, comments
// and semicolons: SQLite itself reads it (prepared, never run), so a
// statement, or text it cannot read, counts.
bool restoConSentencia(sqlite3* handle, const char* resto, const char* fin) {
    // Each round prepares the next piece of the rest; a piece with only a comment or blanks yields
    // no statement and moves siguiente forward.
    while (resto && resto < fin) {
        sqlite3_stmt* otra = nullptr;
        const char* siguiente = nullptr;
        const int rc = sqlite3_prepare_v2(handle, resto, static_cast<int>(fin - resto), &otra, &siguiente);
        if (otra) {
            sqlite3_finalize(otra);
            return true;
        }
        // Text SQLite cannot prepare also counts, so trailing junk is refused with the
        // multiple-statement error rather than ignored.
        if (rc != SQLITE_OK) return true;
        if (!siguiente || siguiente <= resto) return false;  // nothing more was read: only blanks were left
        resto = siguiente;
    }
    return false;
}

}  // namespace

Statement::Statement(sqlite3* handle, const QString& sql) : handle_(handle) {
    const QByteArray utf8 = sql.toUtf8();
    const char* fin = utf8.constData() + utf8.size();
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(handle_, utf8.constData(), static_cast<int>(utf8.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) fail(rc);
    // Text with only blanks or comments prepares without error but yields no statement.
    if (!stmt_) throw ErrorApp(SQLITE_MISUSE, QStringLiteral("Sentencia vacía"));
    if (restoConSentencia(handle_, tail, fin)) {
        // Finalized here because the destructor does not run when a constructor throws.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw ErrorApp(errores::kVariasSentencias, QStringLiteral("Solo se admite una sentencia por llamada"));
    }
}

Statement::Statement(Statement&& o) noexcept
    : handle_(o.handle_), stmt_(o.stmt_), textos_(std::move(o.textos_)), textosPrevios_(std::move(o.textosPrevios_)) {
    // The source is left without a statement, so its destructor finalizes nothing.
    o.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        // The statement held before is finalized first.
        if (stmt_) sqlite3_finalize(stmt_);
        handle_ = o.handle_;
        stmt_ = o.stmt_;
        textos_ = std::move(o.textos_);
        textosPrevios_ = std::move(o.textosPrevios_);
        o.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

void Statement::fail(int rc) const { throw errorFromHandle(handle_, rc); }

void Statement::bind(const Params& params) {
    // Resetting first lets a statement stopped part-way through its rows run again.
    sqlite3_reset(stmt_);
    const int expected = sqlite3_bind_parameter_count(stmt_);
    // The count must match exactly: for "a = ? AND b = ?", two values bind, while one or three
    // throw SQLITE_RANGE before anything is bound.
    if (expected != static_cast<int>(params.size()))
        throw ErrorApp(SQLITE_RANGE, QStringLiteral("La sentencia espera %1 valores y recibe %2")
                                         .arg(expected).arg(params.size()));
    // Every parameter is bound again, so nothing needs clearing. Texts are
    // bound without a copy: their UTF-8 stays here until the bind after next
    // (the previous bind's texts are still bound until replaced below).
    std::swap(textos_, textosPrevios_);
    textos_.clear();
    for (int i = 0; i < expected; ++i) {
        const auto& s = params[static_cast<size_t>(i)].storage();
        int rc = SQLITE_OK;
        if (auto v = std::get_if<std::int64_t>(&s)) rc = sqlite3_bind_int64(stmt_, i + 1, *v);
        else if (auto d = std::get_if<double>(&s)) rc = sqlite3_bind_double(stmt_, i + 1, *d);
        else if (auto t = std::get_if<QString>(&s)) {
            // Growing the vector moves its QByteArrays, which keeps their data buffers, so
            // pointers bound earlier stay valid.
            const QByteArray& u = textos_.emplace_back(t->toUtf8());
            rc = sqlite3_bind_text(stmt_, i + 1, u.constData(), static_cast<int>(u.size()), SQLITE_STATIC);
        } else rc = sqlite3_bind_null(stmt_, i + 1);
        if (rc != SQLITE_OK) {
            // Clearing the bindings leaves no half-bound statement behind the error.
            sqlite3_clear_bindings(stmt_);
            fail(rc);
        }
    }
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Reset before throwing so the statement can be bound and run again.
    sqlite3_reset(stmt_);
    fail(rc);
    // Not reached, since fail always throws.
    return false;
}

void Statement::run(const Params& params) {
    bind(params);
    while (step()) {
    }
    // Reset so the next run starts from the beginning.
    sqlite3_reset(stmt_);
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

Value Statement::value(int i) const {
    if (i < 0 || i >= columnCount())
        throw ErrorApp(SQLITE_RANGE, QStringLiteral("Columna fuera de rango: %1").arg(i));
    switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_INTEGER: return Value(static_cast<long long>(sqlite3_column_int64(stmt_, i)));
        case SQLITE_FLOAT: return Value(sqlite3_column_double(stmt_, i));
        case SQLITE_NULL: return Value();
        // Text and BLOB columns both land here and are read as UTF-8 with their byte length, so
        // embedded NULs are kept.
        default: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
            return Value(QString::fromUtf8(p, sqlite3_column_bytes(stmt_, i)));
        }
    }
}

Row Statement::row() const {
    QStringList names;
    std::vector<Value> values;
    // Reads the current row, so call it only while a row is available.
    for (int i = 0; i < columnCount(); ++i) {
        names << columnName(i);
        values.push_back(value(i));
    }
    return Row(names, std::move(values));
}

QString Statement::sql() const { return QString::fromUtf8(sqlite3_sql(stmt_)); }

Cursor::Cursor(Statement&& st) : st_(std::move(st)) { eof_ = !st_.step(); }

void Cursor::next() {
    // Once at the end, next does nothing.
    if (eof_) return;
    eof_ = true;  // a failed step ends the reading instead of starting it again
    eof_ = !st_.step();
}

std::vector<Row> Cursor::all() {
    std::vector<Row> rows;
    // Starts from the current row, so rows already passed with next are left out, and the cursor
    // ends at eof.
    for (; !eof_; next()) rows.push_back(row());
    return rows;
}

}  // namespace db
