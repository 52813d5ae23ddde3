// One SQLite database of the server (mirovell, esapp, dhpt): its connection, dialect, declared-type catalog
// and the lock that serialises requests on it; and the RAII transaction guard every request runs under.
#pragma once

#include "central/Catalog.h"
#include "central/Clock.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

namespace central {

enum class DbDialect { Oracle, SqlServer };
class TranslationCache;
struct ResultShape;  // Results.h

class Database {
public:
    // Opens path; a database that does not exist yet is created from the schema script (DDL) and the seed
    // scripts (rows), all or nothing.
    // clock is the server's and outlives the database.
    Database(QString name, DbDialect dialect, const QString& path, const QString& schemaScript,
             const QStringList& seedScripts, const Clock& clock);
    // True when this instance created the file.
    bool created() const { return created_; }
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& name() const { return name_; }
    DbDialect dialect() const { return dialect_; }
    sqlite3* handle() const { return db_; }
    Catalog& catalog() { return catalog_; }
    // Held for the whole of a request: one writer and one reader at a time, so no request sees another's
    // half-applied batch and no write is lost to a busy error. Every use of handle() holds it (the
    // connection is opened without SQLite's own locking).
    std::mutex& mutex() { return mutex_; }

    // Prepared statements of single-statement SQLite texts run before, so that the requests that repeat
    // them (logins, pickers, lists) skip SQLite's parser and planner. take() hands one out (nullptr when
    // there is none free); give() returns it, reset and unbound, or keeps a new one. Under mutex().
    // A kept statement comes with the shape of its result, when it has one (writeResultSet).
    sqlite3_stmt* takeStatement(const QByteArray& sqliteText, std::shared_ptr<ResultShape>* shape = nullptr);
    void giveStatement(const QByteArray& sqliteText, sqlite3_stmt* st, std::shared_ptr<ResultShape> shape = {});
    // "begin", "commit" and "rollback", prepared once: every request runs two of them. Under mutex().
    enum class Control { Begin, Commit, Rollback, SchemaVersion };
    sqlite3_stmt* control(Control which);
    // Kept statements describe their columns as they were prepared, until SQLite prepares them again on
    // their next step: after a schema change made outside the requests (a script, another connection) they
    // are dropped, so that the next request prepares and describes them afresh. Under mutex().
    void forgetStatementsOnSchemaChange();
    // The adapter's translations of the client statements seen before (Dialect.h). Under mutex().
    TranslationCache& translations() { return *translations_; }

    // The server's time as this database's statements see it: while a StatementTime is alive, the time
    // of the statement's first reading, kept for the rest of it (Oracle's sysdate stands still within a
    // statement), else the clock's. Statements that never read it never read the clock (a local-time
    // reading costs a time-zone file check, which showed in imports of thousands of lines). Under mutex().
    QDateTime now() const {
        if (!pinning_) return clock_.now();
        if (!pinned_.isValid()) pinned_ = clock_.now();
        return pinned_;
    }
    class StatementTime {
    public:
        explicit StatementTime(Database& db) : db_(db), outermost_(!db.pinning_) { db.pinning_ = true; }
        ~StatementTime() {
            if (!outermost_) return;
            db_.pinning_ = false;
            db_.pinned_ = QDateTime();
        }
        StatementTime(const StatementTime&) = delete;
        StatementTime& operator=(const StatementTime&) = delete;

    private:
        Database& db_;
        bool outermost_;
    };
    // The rights of the statements being prepared: a client's (ClientRights alive) or the adapter's own.
    struct Rights {
        bool client = false;
        bool schemaChange = false;  // create/drop/alter: SQLite writes its schema table itself
        bool denied = false;        // the authorizer refused something since the scope began
    };
    Rights& rights() { return rights_; }

private:
    void registerFunctions();
    void confine();
    void dropIdleStatements();
    Rights rights_;
    QString name_;
    DbDialect dialect_;
    sqlite3* db_ = nullptr;
    bool created_ = false;
    Catalog catalog_;
    std::mutex mutex_;
    static constexpr qsizetype kMaxStatements = 512;
    struct CachedStatement {
        sqlite3_stmt* st = nullptr;
        bool busy = false;
        std::shared_ptr<ResultShape> shape;
    };
    QHash<QByteArray, CachedStatement> statements_;
    sqlite3_stmt* controls_[4] = {nullptr, nullptr, nullptr, nullptr};
    int schemaVersion_ = -1;
    std::unique_ptr<TranslationCache> translations_;
    const Clock& clock_;
    mutable QDateTime pinned_;
    bool pinning_ = false;
};

// While alive, statements prepared on the database are a client's: the authorizer keeps them inside their
// database and the request's transaction (no attach/detach, vacuum, pragma other than a few that only read,
// transaction control, writes to the schema table, file-reaching functions). Under Database::mutex().
class ClientRights {
public:
    explicit ClientRights(Database& db);
    ~ClientRights();
    ClientRights(const ClientRights&) = delete;
    ClientRights& operator=(const ClientRights&) = delete;
    // Before preparing the statement that starts at sql: false when it is refused outright (vacuum).
    bool admit(const char* sql, const char* end);
    // After a failed prepare: whether the failure was a refusal of the client's rights.
    bool refused(const char* sqliteMessage) const;

private:
    Database::Rights& rights_;
};

// Begins a transaction; rolls it back on destruction unless commit() succeeded.
class TransactionGuard {
public:
    explicit TransactionGuard(sqlite3* db);
    // The same through the database's prepared transaction statements.
    explicit TransactionGuard(Database& db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    void commit();
    bool committed() const { return done_; }

private:
    void run(const char* sql, Database::Control which);
    sqlite3* db_;
    Database* owner_ = nullptr;
    bool done_ = false;
};

}  // namespace central
