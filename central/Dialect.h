// The bridge to the dialect adapter: a client statement in its database's dialect becomes SQLite text, or a
// procedure call with its arguments.
#pragma once

#include "central/Store.h"
#include "platform/data/Value.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace central {

struct TranslatedStatement {
    QString sql;                        // SQLite text (empty for a call)
    bool isCall = false;
    QString procedure;                  // qualified, lower case
    std::vector<data::Value> callArgs;  // literal arguments
    int hiddenColumns = 0;              // trailing result columns that are the adapter's, not the client's
    bool oneOff = false;                // a text not expected again (a literal row insert): nothing of it is kept
};

// A statement the adapter cannot take; what() is the database-style message.
class TranslateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The catalog's declared types let the adapter tell dates from numbers and texts.
TranslatedStatement translateStatement(const QString& sql, DbDialect dialect, const Catalog& catalog);
// now: the time sysdate and getdate() give (see sqladapter::registerFunctions).
void registerDialectFunctions(sqlite3* db, DbDialect dialect, std::function<QDateTime()> now);

// Translations of one database's client statements, kept while its catalog stays as it was: the same text
// always translates the same way, and the requests repeat their statements. Literal row inserts, which
// imports send by the thousand and never repeat, are read on a fast path and not kept, so that they neither
// fill the cache nor push out the statements that do repeat.
class TranslationCache {
public:
    TranslatedStatement translate(const QString& sql, DbDialect dialect, const Catalog& catalog);

private:
    static constexpr qsizetype kMaxEntries = 4096;
    QHash<QString, TranslatedStatement> map_;
    quint64 generation_ = 0;
};

}  // namespace central
