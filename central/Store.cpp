// SQLite connection set-up, the server-side helper functions and the transaction guard.
#include "central/Store.h"

#include "central/Dialect.h"
#include "platform/text/Gbk.h"

#include <QFile>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <strings.h>

namespace central {

namespace {

QString valueText(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

// ora_check_length(table, column, value, column, value, ...): Oracle's ORA-12899 for a text longer than its
// column's declared VARCHAR2 length in GBK bytes.
void checkLength(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // The user data is the database's catalog, handed over when the function is registered, so
    // declared lengths come from the same catalog the server keeps.
    auto* catalog = static_cast<Catalog*>(sqlite3_user_data(ctx));
    const QString table = valueText(argv[0]);
    // Arguments after the table come in column/value pairs; a lone trailing argument is ignored.
    // For example, argc 5 checks the pairs at 1,2 and 3,4.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (sqlite3_value_type(argv[i + 1]) == SQLITE_NULL) continue;
        const QString column = valueText(argv[i]);
        const auto type = catalog->column(table, column);
        // Columns the catalog does not know, non-text columns and text columns without a positive
        // declared length are never checked.
        if (!type || type->kind != ColumnKind::Text || type->length <= 0) continue;
        const int n = text::gbkLength(valueText(argv[i + 1]));
        // For example, a column declared 10 long holding a value of 12 GBK bytes fails with actual
        // 12 and maximum 10; the first failing pair ends the call.
        if (n > type->length) {
            const QString msg = QStringLiteral("ORA-12899: 列 \"QXRT\".\"%1\".\"%2\" 的值太大 (实际值: %3, 最大值: %4)")
                                    .arg(table.toUpper(), column.toUpper())
                                    .arg(n)
                                    .arg(type->length);
            const QByteArray u = msg.toUtf8();
            sqlite3_result_error(ctx, u.constData(), int(u.size()));
            return;
        }
    }
    // When every pair fits, the call yields NULL, so a statement can run it only for its error.
    sqlite3_result_null(ctx);
}

// NULL gives NULL; any other value is measured as text in GBK bytes.
void gbkLengthFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int(ctx, text::gbkLength(valueText(argv[0])));
}

// Names are compared case-insensitively; the authorizer passes a null name for some actions, which
// matches nothing.
bool oneOf(const char* name, std::initializer_list<const char*> names) {
    if (!name) return false;
    for (const char* n : names)
        if (strcasecmp(name, n) == 0) return true;
    return false;
}

// Pragmas that only read the schema; the adapter's column lookups use them inside client statements.
bool readOnlyPragma(const char* name) {
    return oneOf(name, {"table_info", "table_xinfo", "index_list", "index_info", "index_xinfo", "foreign_key_list"});
}

bool schemaTable(const char* name) {
    return oneOf(name, {"sqlite_master", "sqlite_schema", "sqlite_temp_master", "sqlite_temp_schema"});
}

bool reachesFiles(const char* function) {
    return oneOf(function, {"load_extension", "readfile", "writefile", "edit", "fts3_tokenizer"});
}

int authorize(void* user, int action, const char* a3, const char* a4, const char*, const char*) {
    auto* rights = static_cast<Database::Rights*>(user);
    if (!rights->client) return SQLITE_OK;
    bool deny = false;
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    // Transaction control and savepoints are refused because the request's TransactionGuard owns
    // the transaction.
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        deny = true;
        break;
    case SQLITE_PRAGMA:
        deny = !readOnlyPragma(a3);
        break;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        // Writes to the schema tables pass only while the statement is a create, drop or alter,
        // when SQLite writes them itself.
        deny = !rights->schemaChange && schemaTable(a3);
        break;
    case SQLITE_FUNCTION:
        deny = reachesFiles(a4);
        break;
    default:
        break;
    }
    // The flag stays set until the scope ends, so refused() can tell a rights refusal from any
    // other prepare error.
    if (deny) rights->denied = true;
    return deny ? SQLITE_DENY : SQLITE_OK;
}

// The first keyword of the statement at p, lower case, after blanks, semicolons and comments.
QByteArray leadingKeyword(const char* p, const char* end) {
    // Blanks, semicolons, opening parentheses, line comments and block comments are skipped; an
    // unclosed block comment runs to the end and yields an empty word.
    while (p < end) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ';' || *p == '(') {
            ++p;
        } else if (end - p >= 2 && p[0] == '-' && p[1] == '-') {
            while (p < end && *p != '\n') ++p;
        } else if (end - p >= 2 && p[0] == '/' && p[1] == '*') {
            const char* close = nullptr;
            for (const char* q = p + 2; q + 1 < end; ++q)
                if (q[0] == '*' && q[1] == '/') {
                    close = q;
                    break;
                }
            p = close ? close + 2 : end;
        } else {
            break;
        }
    }
    QByteArray word;
    while (p < end && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || *p == '_')) word += char(*p++ | 0x20);
    return word;
}

}  // namespace

// The rights live in the Database; while this scope lasts its statements are a client's, with no
// schema change and nothing denied yet.
ClientRights::ClientRights(Database& db) : rights_(db.rights()) { rights_ = {true, false, false}; }

// Resetting to defaults makes the statements prepared afterwards the adapter's own again.
ClientRights::~ClientRights() { rights_ = {}; }

// Called for each statement, so a create earlier in a batch does not let a later statement write
// the schema table. For example "-- note\n DROP TABLE t" gives "drop".
bool ClientRights::admit(const char* sql, const char* end) {
    const QByteArray word = leadingKeyword(sql, end);
    rights_.schemaChange = word == "create" || word == "drop" || word == "alter";
    if (word != "vacuum") return true;
    rights_.denied = true;
    return false;
}

bool ClientRights::refused(const char* sqliteMessage) const {
    // Without writable_schema SQLite refuses a write to its schema table before asking the authorizer.
    return rights_.denied || (sqliteMessage && std::strncmp(sqliteMessage, "table sqlite_", 13) == 0 &&
                              std::strstr(sqliteMessage, "may not be modified"));
}

namespace {
// SQLite's memory statistics take a process-wide mutex on every allocation, which stepping makes many of;
// nothing here reads them. Only possible before SQLite's first use in the process (refused after it).
void turnOffMemoryStatistics() {
    // The once flag makes the configuration call run only on the first Database in the process.
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}
}  // namespace

Database::Database(QString name, DbDialect dialect, const QString& path, const QString& schemaScript,
                   const QStringList& seedScripts, const Clock& clock)
    : name_(std::move(name)), dialect_(dialect), translations_(std::make_unique<TranslationCache>()), clock_(clock) {
    turnOffMemoryStatistics();
    // Existence is checked before opening, because opening with SQLITE_OPEN_CREATE makes the file.
    const bool fresh = !QFile::exists(path);
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // A failed open can leave db_ null; closing a null handle does nothing.
        const std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw SchemaError("cannot open " + path.toStdString() + ": " + msg);
    }
    sqlite3_busy_timeout(db_, 10000);
    execSqlite(db_, QStringLiteral("pragma journal_mode=WAL; pragma synchronous=NORMAL; pragma foreign_keys=OFF;"
                                   "pragma case_sensitive_like=ON;"));
    // Functions, limits and the authorizer are in place before the scripts run; the scripts run
    // outside any ClientRights scope, so the authorizer lets them through.
    registerFunctions();
    confine();
    // Schema and seed run in one transaction; on any failure the connection is closed and the file
    // with its WAL and shared-memory files is removed, so the next start creates it again instead
    // of loading a half-built database.
    if (fresh) {
        try {
            TransactionGuard tx(db_);
            catalog_.applyDdl(db_, schemaScript);
            for (const QString& seed : seedScripts)
                for (const QString& stmt : splitScript(seed)) execSqlite(db_, stmt);
            tx.commit();
            created_ = true;
        } catch (...) {
            sqlite3_close(db_);
            db_ = nullptr;
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-wal"));
            QFile::remove(path + QStringLiteral("-shm"));
            throw;
        }
    } else {
        // An existing file's catalog is read from the database rather than from the DDL.
        catalog_.load(db_);
    }
}

Database::~Database() {
    // Every kept and control statement is finalized first; SQLite will not close a connection that
    // still has prepared statements.
    for (const auto& c : std::as_const(statements_)) sqlite3_finalize(c.st);
    for (sqlite3_stmt* st : controls_) sqlite3_finalize(st);
    if (db_) sqlite3_close(db_);
}

sqlite3_stmt* Database::takeStatement(const QByteArray& sqliteText, std::shared_ptr<ResultShape>* shape) {
    auto it = statements_.find(sqliteText);
    // A missing or in-use entry gives nullptr, and the caller then prepares its own copy.
    if (it == statements_.end() || it->busy) return nullptr;
    it->busy = true;
    if (shape) *shape = it->shape;
    return it->st;
}

void Database::giveStatement(const QByteArray& sqliteText, sqlite3_stmt* st, std::shared_ptr<ResultShape> shape) {
    // Every returned statement is reset and unbound, whichever branch follows.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    auto it = statements_.find(sqliteText);
    if (it != statements_.end()) {
        if (it->st == st) {
            it->busy = false;
            if (shape) it->shape = std::move(shape);
            return;
        }
        sqlite3_finalize(st);  // a second copy, made while the kept one was in use
        return;
    }
    // At the limit only idle entries are dropped; busy ones stay, so the cache can briefly exceed
    // the limit.
    if (statements_.size() >= kMaxStatements) {
        dropIdleStatements();
    }
    statements_.insert(sqliteText, CachedStatement{st, false, std::move(shape)});
}

void Database::registerFunctions() {
    sqlite3_create_function_v2(db_, "ora_check_length", -1, SQLITE_UTF8, &catalog_, checkLength, nullptr, nullptr,
                               nullptr);
    // The lambda reads now() at call time, so the dialect's time functions see a pinned statement
    // time.
    registerDialectFunctions(db_, dialect_, [this] { return now(); });
    sqlite3_create_function_v2(db_, "ora_gbk_length", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, gbkLengthFn,
                               nullptr, nullptr, nullptr);
}

// The connection's own limits, whatever a statement asks for: no attached files, no extensions, no
// writable schema; and the authorizer of the client statements.
void Database::confine() {
    sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_set_authorizer(db_, authorize, &rights_);
}

namespace {

// Deferred: a request that only reads takes no write lock. Only this connection writes (its mutex orders
// the requests), so a read never has to give way to another writer when it turns into a write.
constexpr const char* kControlSql[] = {"begin", "commit", "rollback", "pragma schema_version"};

}  // namespace

// Prepared on first use and kept in controls_, indexed by the enum; after a failed prepare the
// slot is null again, so a later call retries.
sqlite3_stmt* Database::control(Control which) {
    sqlite3_stmt*& st = controls_[int(which)];
    if (!st && sqlite3_prepare_v2(db_, kControlSql[int(which)], -1, &st, nullptr) != SQLITE_OK) {
        st = nullptr;
        throw SchemaError(std::string(sqlite3_errmsg(db_)) + " in: " + kControlSql[int(which)]);
    }
    return st;
}

void Database::dropIdleStatements() {
    for (auto i = statements_.begin(); i != statements_.end();) {
        if (i->busy) {
            ++i;
            continue;
        }
        sqlite3_finalize(i->st);
        i = statements_.erase(i);
    }
}

void Database::forgetStatementsOnSchemaChange() {
    sqlite3_stmt* st = control(Control::SchemaVersion);
    // A missing row gives -1. Because schemaVersion_ starts at -1, the first successful reading
    // always drops the idle statements.
    const int version = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_reset(st);
    if (version == schemaVersion_) return;
    dropIdleStatements();
    schemaVersion_ = version;
}

TransactionGuard::TransactionGuard(sqlite3* db) : db_(db) {
    execSqlite(db_, QString::fromLatin1(kControlSql[0]));
}

TransactionGuard::TransactionGuard(Database& db) : db_(db.handle()), owner_(&db) {
    run(kControlSql[0], Database::Control::Begin);
}

// Through the prepared statement where there is a database, with execSqlite's error.
void TransactionGuard::run(const char* sql, Database::Control which) {
    if (!owner_) {
        execSqlite(db_, QString::fromLatin1(sql));
        return;
    }
    sqlite3_stmt* st = owner_->control(which);
    const int rc = sqlite3_step(st);
    // The message is read before the reset so that the reset cannot replace it.
    const std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) throw SchemaError(error + " in: " + sql);
}

// After a successful commit nothing happens; otherwise the transaction is rolled back, and no
// exception leaves the destructor.
TransactionGuard::~TransactionGuard() {
    if (done_) return;
    if (!owner_) {
        sqlite3_exec(db_, "rollback", nullptr, nullptr, nullptr);
        return;
    }
    try {
        run(kControlSql[2], Database::Control::Rollback);
    } catch (...) {
        sqlite3_exec(db_, "rollback", nullptr, nullptr, nullptr);  // never leave a transaction open
    }
}

void TransactionGuard::commit() {
    run(kControlSql[1], Database::Control::Commit);
    // done_ is set only after the commit succeeded, so a failed commit is rolled back by the
    // destructor.
    done_ = true;
}

}  // namespace central
