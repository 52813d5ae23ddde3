// The statement tree the adapter reads the client's SQL into before writing it out for SQLite.
#pragma once

#include "central/sql/Tokenizer.h"

#include <memory>
#include <vector>

namespace sqladapter {

struct Select;
struct Expr;
using ExprP = std::unique_ptr<Expr>;

struct OrderItem {
    ExprP e;
    QString dir;    // "", "ASC" or "DESC"
    QString nulls;  // "", "NULLS FIRST" or "NULLS LAST"
};

struct Expr {
    enum Kind { Str, Num, Null, Param, Name, Star, Call, Unary, Binary, IsNull, In, Between, Exists, Case, Paren,
                Subq, Cast, TypeName };
    Kind k;
    QString text;             // Str value, Num/Param text, Call name (lower-case), operator (upper-case), type
    QStringList parts;        // Name parts, Star qualifier, Call qualified name
    std::vector<bool> quoted; // per part of a Name
    bool outer = false;       // Name followed by (+)
    bool neg = false;         // NOT IN / NOT BETWEEN / IS NOT NULL / NOT LIKE
    bool distinct = false;    // Call with DISTINCT
    bool hasBase = false;     // Case with an operand
    bool hasElse = false;     // Case with ELSE
    bool window = false;      // Call with OVER (...)
    std::vector<ExprP> a;     // operands, arguments; Case: [base] when, then, ..., [else]
    std::vector<ExprP> partition;       // OVER (PARTITION BY ...)
    std::vector<OrderItem> order;       // WITHIN GROUP / OVER ORDER BY
    std::unique_ptr<Select> sub;        // Subq, Exists, In over a query
    explicit Expr(Kind kind) : k(kind) {}
};

struct SelItem {
    ExprP e;
    QString alias;
    bool aliasQuoted = false;
    QString source;           // the item as written, for Oracle's name of an unnamed column
};

struct FromItem {
    QString join;             // "" for the first item and comma lists, else "LEFT JOIN", "JOIN", ...
    QStringList table;
    std::vector<bool> quoted;
    std::unique_ptr<Select> sub;
    QString alias;
    ExprP on;
    QStringList usingCols;
};

struct Core {
    bool distinct = false;
    ExprP top;                // SQL Server TOP n
    std::vector<SelItem> items;
    std::vector<FromItem> from;
    ExprP where;
    std::vector<ExprP> group;
    ExprP having;
};

struct Select {
    std::vector<Core> cores;
    QStringList ops;          // between cores: UNION, UNION ALL, MINUS, INTERSECT, EXCEPT
    std::vector<OrderItem> order;
};

struct SetItem {
    QStringList cols;
    bool tuple = false;
    ExprP value;
};

struct Statement {
    StatementKind kind = StatementKind::Other;
    // Insert / Update / Delete
    QStringList table;
    std::vector<bool> tableQuoted;
    QString alias;
    QStringList columns;
    std::vector<std::vector<ExprP>> values;
    std::unique_ptr<Select> select;   // Select, INSERT ... SELECT
    std::vector<SetItem> sets;
    ExprP where;
    // Call
    QString procedure;
    QStringList callArgs;
    // Other
    QString raw;
    QString sequence;                 // CREATE SEQUENCE name
};

Statement parseStatement(const QString& sql, const std::vector<Token>& tokens, Dialect dialect);

} // namespace sqladapter
