// Declared column types of a database, as its Oracle DDL states them, and the loader that maps that DDL to
// SQLite. The declared types decide the recordset column types and Oracle's length check.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace central {

enum class ColumnKind { Text, Number, Date, Blob };

struct ColumnType {
    QString name;        // lower case
    ColumnKind kind = ColumnKind::Text;
    int length = 0;      // Text: VARCHAR2(n), counted in GBK bytes; 0 = unbounded (CLOB)
    int precision = 0;   // Number: 0 = open precision (plain NUMBER)
    int scale = 0;
    bool notNull = false;
};

struct TableType {
    QString name;  // lower case
    std::vector<ColumnType> columns;
    const ColumnType* column(const QString& lowerName) const;
};

class SchemaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses "VARCHAR2(20)", "NUMBER(12,2)", "NUMBER", "DATE", "CLOB", "BLOB" (case ignored).
std::optional<ColumnType> parseColumnType(const QString& name, const QString& typeText);

// Splits a script into statements at semicolons outside quoted literals; "--" comments are dropped.
QStringList splitScript(const QString& script);

class Catalog {
public:
    // Runs a DDL script (create table, create sequence, create index) and a data script on db.
    // The tables' declared types are recorded in oracle_columns so that a reopened database knows them.
    void applyDdl(sqlite3* db, const QString& script);
    // Reads oracle_columns of an existing database.
    void load(sqlite3* db);

    const TableType* table(const QString& name) const;  // any case
    std::optional<ColumnType> column(const QString& table, const QString& column) const;

    // "alter table T modify (c VARCHAR2(n))": changes a declared length; refuses when stored values are longer
    // (Oracle's ORA-01441). Returns false when sql is not such a statement.
    bool alterModify(sqlite3* db, const QString& sql);

    // Changes whenever a declared type may have changed (what the adapter's translations depend on).
    quint64 generation() const { return generation_; }

private:
    void createTable(sqlite3* db, const QString& stmt);
    void createSequence(sqlite3* db, const QString& stmt);
    void record(sqlite3* db, const TableType& t);
    static void installLengthCheck(sqlite3* db, const TableType& t);
    QHash<QString, TableType> tables_;
    quint64 generation_ = 0;
};

// Runs plain SQLite text (no results); throws SchemaError with SQLite's message.
void execSqlite(sqlite3* db, const QString& sql);

}  // namespace central
