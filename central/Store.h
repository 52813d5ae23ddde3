// One SQLite database of the server (mirovell, esapp, dhpt): its connection, dialect, declared-type catalog
// and the lock that serialises requests on it; and the RAII transaction guard every request runs under.
#pragma once

#include "central/Catalog.h"

#include <QString>
#include <mutex>

struct sqlite3;

namespace central {

enum class DbDialect { Oracle, SqlServer };

class Database {
public:
    // Opens path; a database that does not exist yet is created from the schema script (DDL) and the seed
    // scripts (rows), all or nothing.
    Database(QString name, DbDialect dialect, const QString& path, const QString& schemaScript,
             const QStringList& seedScripts);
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
    // half-applied batch and no write is lost to a busy error.
    std::mutex& mutex() { return mutex_; }

private:
    void registerFunctions();
    QString name_;
    DbDialect dialect_;
    sqlite3* db_ = nullptr;
    bool created_ = false;
    Catalog catalog_;
    std::mutex mutex_;
};

// Begins a transaction; rolls it back on destruction unless commit() succeeded.
class TransactionGuard {
public:
    explicit TransactionGuard(sqlite3* db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    void commit();
    bool committed() const { return done_; }

private:
    sqlite3* db_;
    bool done_ = false;
};

}  // namespace central
