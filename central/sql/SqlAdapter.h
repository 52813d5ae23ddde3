// The SQL dialect adapter of the stand-in central server: turns the Oracle (or SQL Server) text the client
// sends into SQLite text with the same meaning, and registers the functions that text relies on.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <functional>
#include <optional>
#include <stdexcept>

struct sqlite3;

namespace sqladapter {

enum class Dialect { Oracle, SqlServer };

enum class StatementKind { Select, Insert, Update, Delete, Call, Other };

enum class ColumnType { Unknown, Text, Number, Date };

// A statement the adapter cannot read; what() is the database's own message, e.g.
// "ORA-00936: 缺失表达式".
class SqlError : public std::runtime_error {
public:
    explicit SqlError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

struct Options {
    // Declared type of table.column (names as written, any case); Unknown when not known. Lets the adapter
    // tell date arithmetic from number arithmetic and compare text columns with numbers as Oracle does.
    std::function<ColumnType(QStringView table, QStringView column)> columnType;
};

struct Translated {
    QString sql;                 // SQLite text (empty for calls)
    StatementKind kind = StatementKind::Other;
    QString procedure;           // calls: qualified name, lower-case ("qxrt.get_cpxx_by_txm")
    QStringList callArgs;        // calls: argument texts as written ("'6901'", "12")
    int hiddenColumns = 0;       // trailing result columns that are not the caller's (ordering helpers)
};

// Column types read from the declared types of the database's tables (PRAGMA table_info, cached per
// table): CHAR/CLOB/TEXT -> Text, DATE/TIME -> Date, NUMBER/INT/DEC/FLOAT/REAL -> Number. The function keeps
// db; use it only while db is open and its tables stay as they are.
std::function<ColumnType(QStringView table, QStringView column)> schemaColumnTypes(sqlite3* db);

// Throws SqlError on text it cannot parse (unbalanced parentheses, unterminated literal, ...).
Translated translate(const QString& statement, Dialect dialect, const Options& options = {});

// The translation of an insert of one row of plain literals into plain column names ("insert into t(a, b)
// values('x', 1.5)"), read without building the statement tree; the same text translate() gives. Empty for
// any other statement, which then takes translate(). Imports send thousands of these, each once.
std::optional<Translated> translateLiteralInsert(const QString& statement, Dialect dialect);

// The value of one call argument as written: 'text' (quotes undone; '' is NULL for Oracle), a number
// (qint64 or double, a leading minus allowed) or NULL (a null QVariant). Throws SqlError for anything else.
QVariant literalValue(const QString& argument, Dialect dialect);

// Registers, once per connection, the functions and the collation (ora_gbk: text in GBK byte order, as
// the Oracle database sorts it) that translated text calls, and for Oracle makes LIKE case-sensitive.
// Sequences live in the table ora_sequences(name primary key, value), value being the last number handed
// out (0 for a new sequence, names in lower case); nextval of a name without a row raises ORA-02289.
// What the caller keeps to: dates are stored and bound as 'YYYY-MM-DD HH:MM:SS' text; for Oracle an empty
// text parameter is bound as NULL; REAL results go through oracleNumber; the last hiddenColumns result
// columns are dropped. sysdate, systimestamp, current_date and getdate() read now (the server's clock) on
// each call of ora_sysdate(); a caller that wants one time per statement makes now return that.
void registerFunctions(sqlite3* db, Dialect dialect, std::function<QDateTime()> now);

// A number as Oracle's NUMBER gives it: doubles rounded to 15 significant digits (no binary residue such as
// 0.30000000000000004), integral values as qint64. centrald applies this to every REAL it reads.
QVariant oracleNumber(double value);

// Oracle's text of a number (0.5 -> ".5", 3.0 -> "3"), as to_char and || write it.
QString oracleNumberText(double value);

} // namespace sqladapter
