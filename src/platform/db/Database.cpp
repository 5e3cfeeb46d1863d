/*
 * Wraps one SQLite connection and the helpers built on it. Every opener goes through openWith,
 * which opens the connection without a mutex of its own, switches off extended result codes, sets
 * a 5 second busy timeout, registers the collations and forces a read of the schema. Queries flow
 * from prepare into a Statement, and query, queryRow, scalar and count build on a Cursor over that
 * statement. insert and update build parameterised SQL from field lists with quoted identifiers. A
 * Transaction starts with BEGIN IMMEDIATE, or with a named savepoint when the connection is
 * already inside a transaction.
 */
#include "db/Database.h"

#include "db/Collations.h"
#include "db/DbErrors.h"
#include "db/Transaction.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace db {

namespace {
// A call waits up to this long for a lock held by another connection before failing with
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 5000;
}

QString quoteIdent(const QString& name) {
    QString q = name;
    // Embedded quotes are doubled, so a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

Database::~Database() { close(); }

// The source's handle is nulled so that its destructor closes nothing.
Database::Database(Database&& o) noexcept : handle_(o.handle_), path_(std::move(o.path_)) { o.handle_ = nullptr; }

Database& Database::operator=(Database&& o) noexcept {
    if (this != &o) {
        // This connection is closed first; otherwise its handle would be lost when overwritten.
        close();
        handle_ = o.handle_;
        path_ = std::move(o.path_);
        o.handle_ = nullptr;
    }
    return *this;
}

Database Database::openWith(const QString& path, int flags) {
    // Before the library starts: no memory statistics, which would take a
    // lock shared by every connection on each allocation.
    static const bool configurado = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)configurado;
    sqlite3* h = nullptr;
    // With NOMUTEX the connection has no lock of its own, so one Database must not be used from
    // two threads at once.
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &h, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a handle even when the open fails, so it is closed here. Closing a
        // null handle is harmless.
        sqlite3_close(h);
        throw ErrorApp(errores::kErrorAcceso, QStringLiteral("No se puede abrir la base de datos: %1").arg(path));
    }
    // Errors come back as primary codes only; errorFromMessage also masks with 0xff for codes that
    // still carry extended bits.
    sqlite3_extended_result_codes(h, 0);
    sqlite3_busy_timeout(h, kBusyTimeoutMs);
    // The collations are registered before any statement, so SQL that names them can be prepared.
    registrarColaciones(h);
    // SQLite reads the file lazily: make sure it really is a database now.
    rc = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(h);
        throw ErrorApp(errores::kErrorAcceso, QStringLiteral("El fichero no es una base de datos válida: %1").arg(path));
    }
    // The private constructor takes ownership of h; the Database destructor closes it.
    return Database(h, path);
}

// Opening never creates a file: a missing one is an access error.
static const QString& existente(const QString& path) {
    QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile())
        throw ErrorApp(errores::kErrorAcceso, QStringLiteral("No se encuentra la base de datos: %1").arg(path));
    return path;
}

Database Database::open(const QString& path) { return openWith(existente(path), SQLITE_OPEN_READWRITE); }

Database Database::openReadOnly(const QString& path) { return openWith(existente(path), SQLITE_OPEN_READONLY); }

// A ":memory:" database belongs to this connection alone and is gone when it closes.
Database Database::inMemory() { return openWith(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY); }

Database Database::create(const QString& path) {
    // create refuses an existing path, so it never writes into a file that is already there.
    if (QFileInfo::exists(path))
        throw ErrorApp(errores::kErrorAcceso, QStringLiteral("El fichero ya existe: %1").arg(path));
    return openWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Database::close() {
    if (handle_) {
        // close_v2 defers the real close until statements still outstanding on the handle are
        // finalised.
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
    }
}

static void requireOpen(sqlite3* h) {
    if (!h) throw ErrorApp(errores::kErrorAcceso, QStringLiteral("La conexión con la base de datos está cerrada"));
}

Statement Database::prepare(const QString& sql) {
    requireOpen(handle_);
    return Statement(handle_, sql);
}

void Database::exec(const QString& sql, const Params& params) { prepare(sql).run(params); }

void Database::execScript(const QString& sql) {
    requireOpen(handle_);
    char* err = nullptr;
    // sqlite3_exec runs the statements in turn and stops at the first failure; the statements
    // before it keep their effect.
    int rc = sqlite3_exec(handle_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // err is null when SQLite gave no message; the library's generic text for rc is used
        // instead.
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errstr(rc));
        sqlite3_free(err);
        throw errorFromMessage(rc, msg);
    }
}

Cursor Database::query(const QString& sql, const Params& params) {
    Statement st = prepare(sql);
    st.bind(params);
    return Cursor(std::move(st));
}

std::optional<Row> Database::queryRow(const QString& sql, const Params& params) {
    Cursor c = query(sql, params);
    // An empty result gives nullopt; otherwise only the first row is copied out.
    if (c.eof()) return std::nullopt;
    return c.row();
}

Value Database::scalar(const QString& sql, const Params& params) {
    Cursor c = query(sql, params);
    // An empty result gives a Null Value, which reads as 0 through toInt and as "" through toText.
    return c.eof() ? Value() : c.value(0);
}

std::int64_t Database::count(const QString& sql, const Params& params) {
    // The query becomes a subquery, e.g. "SELECT Id FROM T_Vacas WHERE Sexo = ?" turns into
    // "SELECT count(*) FROM (SELECT Id FROM T_Vacas WHERE Sexo = ?)", with the same parameters in
    // the same order.
    return scalar(QStringLiteral("SELECT count(*) FROM (") + sql + QStringLiteral(")"), params).toInt();
}

void Database::insert(const QString& table, const Fields& fields) {
    QStringList cols, marks;
    Params params;
    // Columns, marks and parameters are pushed in the same order: {{"Id",1},{"Nombre","x"}} gives
    // INSERT INTO "T" ("Id","Nombre") VALUES (?,?) with params 1, "x".
    for (const auto& [name, value] : fields) {
        cols << quoteIdent(name);
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdent(table), cols.join(','), marks.join(',')),
         params);
}

std::int64_t Database::update(const QString& table, const Fields& fields, const Fields& keys) {
    QStringList sets, where;
    Params params;
    // The SET parameters go before the key parameters, matching the order of the ? marks in the
    // finished SQL.
    for (const auto& [name, value] : fields) {
        sets << quoteIdent(name) + QStringLiteral(" = ?");
        params.push_back(value);
    }
    for (const auto& [name, value] : keys) {
        where << quoteIdent(name) + QStringLiteral(" = ?");
        params.push_back(value);
    }
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(quoteIdent(table), sets.join(','));
    // With no keys there is no WHERE clause, and every row of the table is updated.
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    exec(sql, params);
    // The count comes from the UPDATE just run, because exec issued no later statement.
    return changes();
}

Transaction Database::transaction() { return Transaction(*this); }

// SQLite leaves autocommit mode exactly while a transaction is open.
bool Database::inTransaction() const { return handle_ && sqlite3_get_autocommit(handle_) == 0; }

std::int64_t Database::changes() const { return handle_ ? sqlite3_changes64(handle_) : 0; }

bool Database::hasTable(const QString& table) {
    // Views count as tables here, so a view of the given name also returns true.
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') AND name = ?"),
                  {table}).toInt() > 0;
}

QStringList Database::columns(const QString& table) {
    QStringList names;
    for (const auto& r : query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table})) names << r.text(0);
    return names;
}

bool Database::hasColumn(const QString& table, const QString& column) {
    // The comparison is case-insensitive, so "peso" matches a column named "Peso".
    for (const QString& c : columns(table))
        if (c.compare(column, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void Database::backupTo(const QString& target) {
    requireOpen(handle_);
    sqlite3* dest = nullptr;
    // A missing target is created, and an existing one is opened; the backup then replaces its
    // contents.
    int rc = sqlite3_open_v2(target.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(dest);
        throw ErrorApp(errores::kErrorAcceso, QStringLiteral("No se puede crear la copia: %1").arg(target));
    }
    sqlite3_backup* b = sqlite3_backup_init(dest, "main", handle_, "main");
    if (!b) {
        // sqlite3_backup_init reports its failure on the destination connection, so the error is
        // read from dest.
        ErrorApp e = errorFromHandle(dest, sqlite3_errcode(dest));
        sqlite3_close(dest);
        throw e;
    }
    // A page count of -1 copies the whole database in one step; a complete copy returns
    // SQLITE_DONE.
    rc = sqlite3_backup_step(b, -1);
    // The backup object is finished before rc is checked, so it is freed on both the success and
    // the failure path.
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
        ErrorApp e = errorFromHandle(dest, rc);
        sqlite3_close(dest);
        throw e;
    }
    sqlite3_close(dest);
}

Transaction::Transaction(Database& db) : db_(&db) {
    if (db.inTransaction()) {
        static int counter = 0;
        // Names run sp1, sp2 and so on, process-wide, so a nested savepoint never reuses an open
        // name.
        savepoint_ = QStringLiteral("sp%1").arg(++counter);
        db.execScript(QStringLiteral("SAVEPOINT ") + savepoint_);
    } else {
        // IMMEDIATE takes the write lock at the start, so a busy database fails here rather than
        // at the first write.
        db.execScript(QStringLiteral("BEGIN IMMEDIATE"));
    }
}

Transaction::Transaction(Transaction&& o) noexcept : db_(o.db_), savepoint_(std::move(o.savepoint_)), done_(o.done_) {
    // The moved-from object is marked done so that its destructor does not roll back.
    o.done_ = true;
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            // Exceptions are swallowed because a throwing destructor during stack unwinding would
            // end the program.
            rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    if (done_) return;
    // An outermost transaction commits; a savepoint is released, which folds its work into the
    // enclosing transaction.
    db_->execScript(savepoint_.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint_);
    done_ = true;
}

void Transaction::rollback() {
    if (done_) return;
    // done_ is set before the SQL runs, so a rollback that throws is not tried again by the
    // destructor.
    done_ = true;
    if (!db_->isOpen()) return;
    if (savepoint_.isEmpty()) {
        // ROLLBACK is skipped when no transaction is open any more, because it would fail there.
        if (db_->inTransaction()) db_->execScript(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the savepoint's work but keeps the savepoint, and RELEASE then
        // removes it, leaving the outer transaction open.
        db_->execScript(QStringLiteral("ROLLBACK TO ") + savepoint_ + QStringLiteral("; RELEASE ") + savepoint_);
    }
}

}  // namespace db
