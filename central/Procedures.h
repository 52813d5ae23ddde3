// Stored procedures of the server: C++ functions registered by qualified lower-case name ("qxrt.xxx"),
// called by "{call qxrt.xxx(...)}" or "call qxrt.xxx(...)" inside a request's transaction; and the stock
// recalculation that consumes the kczl_req queue after each committed request that filled it.
#pragma once

#include "platform/data/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace central {

class Database;

// What a procedure may do: run SQLite statements (already SQLite's dialect, "?" placeholders) on its
// database, inside the request's transaction; each select() adds one result set to the reply, in order.
// A procedure fails by throwing std::runtime_error with the database-style message.
class ProcedureContext {
public:
    virtual ~ProcedureContext() = default;
    virtual Database& database() = 0;
    virtual void select(const QString& sqliteSql, const std::vector<data::Value>& binds = {}) = 0;
    virtual void exec(const QString& sqliteSql, const std::vector<data::Value>& binds = {}) = 0;
    // Whether the query yields a row; nothing goes to the reply.
    virtual bool exists(const QString& sqliteSql, const std::vector<data::Value>& binds = {}) = 0;
};

// Arguments: the call's argument values in order (quoted literals unquoted, numerals as text, NULL as Null).
using Procedure = std::function<void(ProcedureContext&, const std::vector<data::Value>& args)>;

class ProcedureRegistry {
public:
    // The registry with the built-in procedures and the default stock recalculation.
    static ProcedureRegistry withBuiltins();

    void add(const QString& qualifiedName, Procedure p);  // name compared in lower case
    const Procedure* find(const QString& qualifiedName) const;

    // Runs for each company named in kczl_req after a committed request added rows there (args: the company
    // id); it must consume that company's queue rows. The default only consumes them.
    void setStockRecalculation(Procedure p) { stock_ = std::move(p); }
    const Procedure& stockRecalculation() const { return stock_; }

    // Runs at the start of every request of the database named (inside its transaction, no arguments).
    void setBeforeRequest(const QString& dbName, Procedure p) { before_.insert(dbName, std::move(p)); }
    const Procedure* beforeRequest(const QString& dbName) const {
        auto it = before_.constFind(dbName);
        return it == before_.constEnd() ? nullptr : &*it;
    }

private:
    QHash<QString, Procedure> procs_;
    Procedure stock_;
    QHash<QString, Procedure> before_;
};

}  // namespace central
