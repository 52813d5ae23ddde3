// Writes the statement tree out as SQLite text that keeps the source dialect's meaning: outer joins from (+),
// rownum before ORDER BY, '' as NULL, null-safe ||, decimal division, date arithmetic in days, sequences.
#include "central/sql/Ast.h"

#include <QSet>

#include <cmath>
#include <map>
#include <set>

namespace sqladapter {

namespace {

// The printer's inferred type of an expression. Unknown leaves an operator as written or sends it
// to a runtime ora_/mss_ function that decides per value.
enum class Ty { Unknown, Text, Num, Date };

QString quoteText(const QString& v)
{
    // Single quotes are doubled: it's becomes 'it''s'.
    return u'\'' + QString(v).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString quoteName(const QString& v, bool quoted)
{
    // Unquoted names pass through as written, keeping their case; quoted ones get double quotes,
    // with inner double quotes doubled.
    if (!quoted) return v;
    return u'"' + QString(v).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

bool isWord(const Expr& e, const char* w)
{
    // Only a single, unquoted name part matches, so a quoted "sysdate" stays a column.
    return e.k == Expr::Name && e.parts.size() == 1 && !e.quoted[0]
        && e.parts[0].compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

// Flattens an AND tree into its non-AND leaves, left to right; an OR stays one leaf, and a null
// where clause adds nothing. For example, a AND (b AND c) gives [a, b, c]. This lets rownum bounds
// and (+) conditions be picked out one by one.
void conjuncts(const Expr* e, std::vector<const Expr*>& out)
{
    if (!e) return;
    if (e->k == Expr::Binary && e->text == QLatin1String("AND")) {
        conjuncts(e->a[0].get(), out);
        conjuncts(e->a[1].get(), out);
        return;
    }
    out.push_back(e);
}

// Visits the expressions of e that belong to the same query block (not those of sub-queries).
template <class F>
void walk(const Expr& e, F&& f)
{
    // f sees e before its children; e.sub, a sub-query, is not entered.
    f(e);
    for (const auto& c : e.a) if (c) walk(*c, f);
    for (const auto& c : e.partition) if (c) walk(*c, f);
    for (const auto& o : e.order) if (o.e) walk(*o.e, f);
}

// In the Oracle dialect these calls are printed with an ora_ prefix, which names the function
// registerFunctions provides. The lookup uses e.text as it stands.
const std::set<QString> kOracleFunctions = {
    QStringLiteral("to_char"), QStringLiteral("to_date"), QStringLiteral("to_number"), QStringLiteral("trunc"),
    QStringLiteral("round"), QStringLiteral("substr"), QStringLiteral("instr"), QStringLiteral("length"),
    QStringLiteral("lpad"), QStringLiteral("rpad"), QStringLiteral("add_months"), QStringLiteral("months_between"),
    QStringLiteral("last_day"), QStringLiteral("greatest"), QStringLiteral("least"), QStringLiteral("upper"),
    QStringLiteral("lower"), QStringLiteral("trim"), QStringLiteral("ltrim"), QStringLiteral("rtrim"),
    QStringLiteral("replace"), QStringLiteral("ceil"), QStringLiteral("floor"), QStringLiteral("mod"),
    QStringLiteral("abs"), QStringLiteral("sign"), QStringLiteral("power"),
};

// These names are printed as aggregates even without OVER; listagg and wm_concat get their own
// ora_ forms.
const std::set<QString> kAggregates = {
    QStringLiteral("count"), QStringLiteral("sum"), QStringLiteral("avg"), QStringLiteral("max"),
    QStringLiteral("min"), QStringLiteral("listagg"), QStringLiteral("wm_concat"),
};

// One Printer serves one translate() call. scope_ is a chain of the query blocks currently being
// printed, innermost first.
class Printer {
public:
    Printer(Dialect d, const Options& o) : d_(d), o_(o) {}

    void statement(const Statement& s, Translated& out);

private:
    struct Scope {
        // A FROM item that is a sub-query has an empty table name, so its columns never get a
        // type.
        std::vector<std::pair<QString, QString>> tables;   // key (alias, lower-case) -> table name
        // Column lookups follow parent, so a correlated sub-query sees the tables of the blocks
        // around it.
        const Scope* parent = nullptr;
    };
    // Pushes a scope for as long as the guard lives. scope_ points into the guard's own storage,
    // so guards must end in reverse order, which nesting them in C++ blocks ensures.
    struct ScopeGuard {
        Printer& p;
        Scope s;
        ScopeGuard(Printer& pr, const std::vector<FromItem>& from) : p(pr)
        {
            for (const FromItem& f : from) s.tables.emplace_back(keyOf(f), f.sub ? QString() : f.table.last());
            s.parent = p.scope_;
            p.scope_ = &s;
        }
        ScopeGuard(Printer& pr, const QString& key, const QString& table) : p(pr)
        {
            s.tables.emplace_back(key, table);
            s.parent = p.scope_;
            p.scope_ = &s;
        }
        ~ScopeGuard() { p.scope_ = s.parent; }
    };

    Dialect d_;
    // A reference: the Options must outlive the Printer, which they do inside translate().
    const Options& o_;
    // Read when the statement runs, not when it is translated: translations are kept and reused.
    const QString now_ = QStringLiteral("ora_sysdate()");
    // Null outside any guard. outerKey dereferences it, so it is called only from from(), under
    // core's guard.
    const Scope* scope_ = nullptr;
    bool oracle() const { return d_ == Dialect::Oracle; }

    static QString keyOf(const FromItem& f)
    {
        // The alias if there is one, else the last part of the table name, in lower case; empty
        // for an unaliased sub-query. For example, "from scm.goods g" gives g, and "from
        // scm.goods" gives goods.
        if (!f.alias.isEmpty()) return f.alias.toLower();
        return f.sub ? QString() : f.table.last().toLower();
    }

    QString sel(const Select& s, int* hidden = nullptr);
    QString core(const Core& c, const std::vector<const Expr*>& where, const QStringList& extra, long long singleLimit);
    QString from(const Core& c, std::vector<const Expr*>& where);
    QString fromItem(const FromItem& f, bool withAlias = true);
    QString tableName(const QStringList& parts, const std::vector<bool>& quoted) const
    {
        // Only the last part is printed; any schema is dropped.
        return quoteName(parts.last(), quoted.back());
    }
    QString orderBy(const std::vector<OrderItem>& order);
    QString ex(const Expr& e);
    QString exList(const std::vector<ExprP>& v, size_t from = 0);
    QString name(const Expr& e);
    QString call(const Expr& e);
    QString binary(const Expr& e);
    QString compare(const Expr& e);
    QString over(const Expr& e);
    Ty ty(const Expr& e);
    Ty columnTy(const Expr& e) const;
    bool plainColumn(const Expr& e) const;
    static long long rownumBound(const Expr& e);
    QString outerKey(const Expr& name, const std::map<QString, int>& index) const;
};

bool Printer::plainColumn(const Expr& e) const
{
    // True only for names that read a column. Pseudo-columns and seq.nextval/currval are excluded,
    // so they get Oracle's column naming and typing rules instead.
    if (e.k != Expr::Name) return false;
    if (isWord(e, "sysdate") || isWord(e, "rownum") || isWord(e, "systimestamp") || isWord(e, "current_date"))
        return false;
    const QString last = e.parts.last().toLower();
    return !(e.parts.size() >= 2 && !e.quoted.back() && (last == QLatin1String("nextval") || last == QLatin1String("currval")));
}

Ty Printer::columnTy(const Expr& e) const
{
    // Without a columnType callback nothing is typed, and all conversions fall to the runtime
    // functions.
    if (!o_.columnType || e.k != Expr::Name) return Ty::Unknown;
    auto conv = [](ColumnType t) {
        switch (t) {
        case ColumnType::Text: return Ty::Text;
        case ColumnType::Number: return Ty::Num;
        case ColumnType::Date: return Ty::Date;
        default: return Ty::Unknown;
        }
    };
    const QString col = e.parts.last();
    // A qualified name looks up its qualifier, innermost scope first; the first key that matches
    // decides, even when the column's type is unknown there.
    if (e.parts.size() >= 2) {
        const QString q = e.parts[e.parts.size() - 2].toLower();
        for (const Scope* s = scope_; s; s = s->parent)
            for (const auto& [key, table] : s->tables)
                if (key == q) return table.isEmpty() ? Ty::Unknown : conv(o_.columnType(table, col));
        return Ty::Unknown;
    }
    // An unqualified name takes the first table, innermost scope first and in FROM order, that
    // knows the column's type.
    for (const Scope* s = scope_; s; s = s->parent)
        for (const auto& [key, table] : s->tables) {
            if (table.isEmpty()) continue;
            const Ty t = conv(o_.columnType(table, col));
            if (t != Ty::Unknown) return t;
        }
    return Ty::Unknown;
}

Ty Printer::ty(const Expr& e)
{
    switch (e.k) {
    // Oracle's '' is NULL, so it has no type.
    case Expr::Str: return oracle() && e.text.isEmpty() ? Ty::Unknown : Ty::Text;
    case Expr::Num: return Ty::Num;
    case Expr::Name:
        if (isWord(e, "sysdate") || isWord(e, "systimestamp") || isWord(e, "current_date")) return Ty::Date;
        // Reaching here means rownum, nextval or currval, all numbers.
        if (!plainColumn(e)) return Ty::Num;
        return columnTy(e);
    case Expr::Paren: return e.a.size() == 1 ? ty(*e.a[0]) : Ty::Unknown;
    // Unary + and - give numbers; NOT gives a condition.
    case Expr::Unary: return e.text == QLatin1String("NOT") ? Ty::Unknown : Ty::Num;
    case Expr::Case:
        // The arguments are [base], when, then, ..., [else], so the then-values sit at 2, 4, ...
        // with a base and at 1, 3, ... without one. The first then-value with a known type
        // decides, then the else.
        for (size_t i = e.hasBase ? 2 : 1; i < e.a.size(); i += 2) {
            const Ty t = ty(*e.a[i]);
            if (t != Ty::Unknown) return t;
        }
        return e.hasElse ? ty(*e.a.back()) : Ty::Unknown;
    case Expr::Binary: {
        const QString& o = e.text;
        if (o == QLatin1String("||")) return Ty::Text;
        if (o == QLatin1String("*") || o == QLatin1String("/") || o == QLatin1String("%")) return Ty::Num;
        if (o == QLatin1String("+") || o == QLatin1String("-")) {
            const Ty l = ty(*e.a[0]), r = ty(*e.a[1]);
            // SQL Server's + concatenates when either side is text, and adds only when both sides
            // are known numbers.
            if (!oracle() && o == QLatin1String("+")) {
                if (l == Ty::Text || r == Ty::Text) return Ty::Text;
                return l == Ty::Num && r == Ty::Num ? Ty::Num : Ty::Unknown;
            }
            // In Oracle, date minus date is a number of days, and date plus or minus a number is a
            // date. A number plus a date is a date too, but a number minus a date is unknown.
            if (l == Ty::Date && r == Ty::Date) return Ty::Num;
            if (l == Ty::Date || (r == Ty::Date && o == QLatin1String("+"))) return Ty::Date;
            if (l == Ty::Num && r == Ty::Num) return Ty::Num;
            return Ty::Unknown;
        }
        return Ty::Unknown;
    }
    case Expr::Call: {
        const QString& f = e.text;
        static const std::set<QString> dates = {QStringLiteral("to_date"), QStringLiteral("add_months"),
            QStringLiteral("last_day"), QStringLiteral("getdate")};
        static const std::set<QString> nums = {QStringLiteral("to_number"), QStringLiteral("length"),
            QStringLiteral("instr"), QStringLiteral("count"), QStringLiteral("sum"), QStringLiteral("avg"),
            QStringLiteral("months_between"), QStringLiteral("ceil"), QStringLiteral("floor"), QStringLiteral("mod"),
            QStringLiteral("abs"), QStringLiteral("sign"), QStringLiteral("power"), QStringLiteral("len"),
            QStringLiteral("charindex"), QStringLiteral("row_number")};
        static const std::set<QString> texts = {QStringLiteral("to_char"), QStringLiteral("substr"),
            QStringLiteral("lpad"), QStringLiteral("rpad"), QStringLiteral("upper"), QStringLiteral("lower"),
            QStringLiteral("trim"), QStringLiteral("ltrim"), QStringLiteral("rtrim"), QStringLiteral("replace"),
            QStringLiteral("concat"), QStringLiteral("listagg"), QStringLiteral("wm_concat"), QStringLiteral("convert")};
        if (dates.count(f)) return Ty::Date;
        if (nums.count(f)) return Ty::Num;
        if (texts.count(f)) return Ty::Text;
        // trunc and round keep their first argument's type: trunc(sysdate) is a Date, and round(x)
        // is a Num when x is one.
        if ((f == QLatin1String("trunc") || f == QLatin1String("round")) && !e.a.empty()) {
            const Ty t = ty(*e.a[0]);
            return t == Ty::Date ? Ty::Date : (t == Ty::Num ? Ty::Num : Ty::Unknown);
        }
        if (f == QLatin1String("nvl") || f == QLatin1String("coalesce") || f == QLatin1String("isnull")
            || f == QLatin1String("greatest") || f == QLatin1String("least") || f == QLatin1String("max")
            || f == QLatin1String("min")) {
            // The nvl family and greatest/least/max/min take the first argument whose type is
            // known.
            for (const auto& x : e.a) {
                const Ty t = ty(*x);
                if (t != Ty::Unknown) return t;
            }
        }
        return Ty::Unknown;
    }
    default: return Ty::Unknown;
    }
}

QString Printer::exList(const std::vector<ExprP>& v, size_t from)
{
    QStringList out;
    for (size_t i = from; i < v.size(); ++i) out << ex(*v[i]);
    return out.join(QStringLiteral(", "));
}

QString Printer::name(const Expr& e)
{
    // Printed as a call, so the time is read when the statement runs.
    if (isWord(e, "sysdate") || isWord(e, "systimestamp") || isWord(e, "current_date")) return now_;
    // A rownum not taken as a bound in WHERE (rownumBound) numbers the result rows with an empty
    // window.
    if (isWord(e, "rownum")) return QStringLiteral("row_number() OVER ()");
    const int n = e.parts.size();
    // seq.nextval becomes ora_nextval('seq'); the part before nextval is lower-cased to match
    // ora_sequences, so schema.seq.nextval also names seq.
    if (n >= 2 && !e.quoted.back()) {
        const QString last = e.parts.last().toLower();
        if (last == QLatin1String("nextval") || last == QLatin1String("currval"))
            return QStringLiteral("ora_%1(%2)").arg(last, quoteText(e.parts[n - 2].toLower()));
    }
    // A schema in front of table.column is Oracle's; SQLite would read it as a database name.
    QStringList out;
    // At most the last two parts are kept: a.b.c prints as b.c.
    for (int i = std::max(0, n - 2); i < n; ++i) out << quoteName(e.parts[i], e.quoted[i]);
    return out.join(u'.');
}

QString Printer::over(const Expr& e)
{
    // Empty for calls without OVER.
    if (!e.window) return {};
    QString s = QStringLiteral(" OVER (");
    if (!e.partition.empty()) s += QStringLiteral("PARTITION BY ") + exList(e.partition);
    // orderBy's text starts with a space, which mid(1) drops. Window orders get the same ora_gbk
    // collation and Oracle NULL placement as a query's ORDER BY.
    if (!e.order.empty()) s += (e.partition.empty() ? QString() : QStringLiteral(" ")) + orderBy(e.order).mid(1);
    return s + u')';
}

// Order of dispatch: listagg and wm_concat, then aggregates and ranking windows, then the nvl
// family, then the dialect's own functions. Anything else keeps its name.
QString Printer::call(const Expr& e)
{
    const QString& f = e.text;
    // A missing argument prints as NULL, so nvl2(a, b) gets ELSE NULL.
    const auto arg = [&](size_t i) { return i < e.a.size() ? ex(*e.a[i]) : QStringLiteral("NULL"); };
    if (e.window || kAggregates.count(f)) {
        if (f == QLatin1String("listagg")) {
            // ora_listagg(value, separator, directions, key...): the aggregate sorts by the keys at the end.
            QString dirs;
            QStringList keys;
            for (const OrderItem& o : e.order) {
                // One letter per sort key: "order by a desc, b" gives 'da'. The keys follow as
                // extra arguments.
                dirs += o.dir == QLatin1String("DESC") ? u'd' : u'a';
                keys << ex(*o.e);
            }
            // Without a separator argument, NULL is passed.
            QString s = QStringLiteral("ora_listagg(%1, %2, '%3'").arg(arg(0), e.a.size() > 1 ? arg(1) : QStringLiteral("NULL"), dirs);
            for (const QString& k : keys) s += QStringLiteral(", ") + k;
            return s + u')';
        }
        if (f == QLatin1String("wm_concat")) return QStringLiteral("ora_wm_concat(%1)").arg(arg(0));
        // Other window calls, such as lag or lead, fall through to the last line below, which adds
        // their OVER too.
        if (!e.window || kAggregates.count(f) || f == QLatin1String("row_number") || f == QLatin1String("rank")
            || f == QLatin1String("dense_rank")) {
            return f + u'(' + (e.distinct ? QStringLiteral("DISTINCT ") : QString()) + exList(e.a) + u')' + over(e);
        }
    }
    if (f == QLatin1String("nvl") || f == QLatin1String("isnull") || f == QLatin1String("coalesce")
        || f == QLatin1String("ifnull")) {
        // Fewer than two arguments raises ORA-00936, or the SQL Server syntax error.
        if (e.a.size() < 2) fail(d_, Fault::MissingExpression);
        return QStringLiteral("coalesce(") + exList(e.a) + u')';
    }
    if (oracle()) {
        if (f == QLatin1String("nvl2"))
            return QStringLiteral("CASE WHEN %1 IS NOT NULL THEN %2 ELSE %3 END").arg(arg(0), arg(1), arg(2));
        if (f == QLatin1String("decode")) {
            // decode matches NULL with NULL, hence IS.
            if (e.a.size() < 3) fail(d_, Fault::MissingExpression);
            const QString x = arg(0);
            QString s = QStringLiteral("CASE");
            size_t i = 1;
            // The pairs follow the tested value, and an odd last argument is the default. For
            // example, decode(a, 1, 'x', 2, 'y', 'z') gives CASE WHEN a IS 1 THEN 'x' WHEN a IS 2
            // THEN 'y' ELSE 'z' END.
            for (; i + 1 < e.a.size(); i += 2) s += QStringLiteral(" WHEN %1 IS %2 THEN %3").arg(x, arg(i), arg(i + 1));
            if (i < e.a.size()) s += QStringLiteral(" ELSE ") + arg(i);
            return s + QStringLiteral(" END");
        }
        // concat goes through the same ora_concat that || uses below.
        if (f == QLatin1String("concat")) return QStringLiteral("ora_concat(") + exList(e.a) + u')';
        if (kOracleFunctions.count(f)) return QStringLiteral("ora_") + f + u'(' + exList(e.a) + u')';
        if (f == QLatin1String("nullif")) return QStringLiteral("nullif(") + exList(e.a) + u')';
    } else {
        // Like sysdate, getdate() reads the clock when the statement runs.
        if (f == QLatin1String("getdate")) return now_;
        if (f == QLatin1String("len")) return QStringLiteral("mss_len(%1)").arg(arg(0));
        if (f == QLatin1String("charindex")) return QStringLiteral("mss_charindex(") + exList(e.a) + u')';
        if (f == QLatin1String("convert")) return QStringLiteral("mss_convert(") + exList(e.a) + u')';
        // SQLite's substr takes the same arguments as substring.
        if (f == QLatin1String("substring")) return QStringLiteral("substr(") + exList(e.a) + u')';
        if (f == QLatin1String("left")) return QStringLiteral("substr(%1, 1, %2)").arg(arg(0), arg(1));
        // A negative start counts from the end: right('abcd', 2) becomes substr('abcd', -(2)),
        // which gives 'cd'.
        if (f == QLatin1String("right")) return QStringLiteral("substr(%1, -(%2))").arg(arg(0), arg(1));
        if (f == QLatin1String("ceiling")) return QStringLiteral("ora_ceil(%1)").arg(arg(0));
        if (f == QLatin1String("year") || f == QLatin1String("month") || f == QLatin1String("day")) {
            const char* fmt = f == QLatin1String("year") ? "%Y" : (f == QLatin1String("month") ? "%m" : "%d");
            // strftime reads the stored date text, and the cast makes the month 3 rather than
            // '03'.
            return QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)").arg(QLatin1String(fmt), arg(0));
        }
        if (f == QLatin1String("round") || f == QLatin1String("floor") || f == QLatin1String("abs"))
            return QStringLiteral("ora_") + f + u'(' + exList(e.a) + u')';
    }
    // Unknown functions keep only the last part of their name, unquoted, so a package or schema
    // prefix is dropped.
    return quoteName(e.parts.last(), false) + u'(' + (e.distinct ? QStringLiteral("DISTINCT ") : QString())
        + exList(e.a) + u')' + over(e);
}

QString Printer::compare(const Expr& e)
{
    const Expr& l = *e.a[0];
    const Expr& r = *e.a[1];
    // The conversion below applies only when one side is known to be a Num and the other a Text;
    // otherwise both sides print as they are.
    const Ty lt = ty(l), rt = ty(r);
    QString ls = ex(l), rs = ex(r);
    if ((lt == Ty::Num && rt == Ty::Text) || (lt == Ty::Text && rt == Ty::Num)) {
        // Oracle (and SQL Server) compare text with a number as numbers.
        const bool leftText = lt == Ty::Text;
        const Expr& t = leftText ? l : r;
        QString& ts = leftText ? ls : rs;
        bool ok = false;
        if (t.k == Expr::Str) {
            const double v = t.text.trimmed().toDouble(&ok);
            (void)v;
            // A text literal that reads as a number is written bare: col = ' 05' with col a Num
            // becomes col = 05. Other literals go through ora_to_number and fail when the
            // statement runs.
            ts = ok ? t.text.trimmed() : QStringLiteral("ora_to_number(%1)").arg(ts);
        } else {
            // The text side becomes a number on every row it is compared on, as Oracle's implicit to_number:
            // '05' equals 5, and a text that is no number fails with ORA-01722 (SQLite's affinity would
            // compare texts, or leave a non-numeral unequal without a word).
            ts = QStringLiteral("ora_to_number(%1)").arg(ts);
        }
    }
    return u'(' + ls + u' ' + e.text + u' ' + rs + u')';
}

QString Printer::binary(const Expr& e)
{
    const QString& o = e.text;
    // AND and OR print as written, in parentheses, so the tree's grouping survives.
    if (o == QLatin1String("AND") || o == QLatin1String("OR"))
        return u'(' + ex(*e.a[0]) + u' ' + o + u' ' + ex(*e.a[1]) + u')';
    if (o == QLatin1String("=") || o == QLatin1String("<>") || o == QLatin1String("<") || o == QLatin1String(">")
        || o == QLatin1String("<=") || o == QLatin1String(">="))
        return compare(e);
    if (o == QLatin1String("LIKE")) {
        QString s = u'(' + ex(*e.a[0]) + (e.neg ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE ")) + ex(*e.a[1]);
        if (e.a.size() > 2) s += QStringLiteral(" ESCAPE ") + ex(*e.a[2]);
        return s + u')';
    }
    // A whole chain becomes one call: a || b || c gives ora_concat(a, b, c).
    if (o == QLatin1String("||")) {
        std::vector<const Expr*> parts;
        std::function<void(const Expr&)> flat = [&](const Expr& x) {
            if (x.k == Expr::Binary && x.text == QLatin1String("||")) { flat(*x.a[0]); flat(*x.a[1]); }
            else parts.push_back(&x);
        };
        flat(e);
        QStringList out;
        for (const Expr* p : parts) out << ex(*p);
        return QStringLiteral("ora_concat(") + out.join(QStringLiteral(", ")) + u')';
    }
    // Both sides are typed before they are printed; the type pair chooses the form below.
    const Ty lt = ty(*e.a[0]), rt = ty(*e.a[1]);
    const QString l = ex(*e.a[0]), r = ex(*e.a[1]);
    if (o == QLatin1String("+") || o == QLatin1String("-")) {
        const bool plus = o == QLatin1String("+");
        if (!oracle() && plus) {
            if (lt == Ty::Num && rt == Ty::Num) return u'(' + l + QStringLiteral(" + ") + r + u')';
            if (lt == Ty::Text && rt == Ty::Text) return u'(' + l + QStringLiteral(" || ") + r + u')';
            // For SQL Server, + with mixed or unknown types is settled per value by mss_add.
            return QStringLiteral("mss_add(%1, %2)").arg(l, r);
        }
        if (lt == Ty::Num && rt == Ty::Num) return u'(' + l + u' ' + o + u' ' + r + u')';
        // Date plus or minus a number adds days: d - 1 becomes ora_date_add(d, -1). The right side
        // is already parenthesized when it is an expression.
        if (lt == Ty::Date && rt == Ty::Num) return QStringLiteral("ora_date_add(%1, %2%3)").arg(l, plus ? QString() : QStringLiteral("-"), r);
        if (lt == Ty::Num && rt == Ty::Date && plus) return QStringLiteral("ora_date_add(%1, %2)").arg(r, l);
        // Date minus date gives the days between them.
        if (lt == Ty::Date && rt == Ty::Date && !plus) return QStringLiteral("ora_days_between(%1, %2)").arg(l, r);
        // With unknown types, ora_add or ora_sub decides per value when the statement runs.
        return QStringLiteral("ora_%1(%2, %3)").arg(plus ? QStringLiteral("add") : QStringLiteral("sub"), l, r);
    }
    // For Oracle, division goes through ora_div, since SQLite divides two integers as integers
    // (1/2 gives 0).
    if (o == QLatin1String("/") && oracle()) return QStringLiteral("ora_div(%1, %2)").arg(l, r);
    return u'(' + l + u' ' + o + u' ' + r + u')';
}

QString Printer::ex(const Expr& e)
{
    switch (e.k) {
    // For Oracle an empty literal is NULL, matching ty() above.
    case Expr::Str: return oracle() && e.text.isEmpty() ? QStringLiteral("NULL") : quoteText(e.text);
    case Expr::Num:
    // Numbers and bind parameters (?, :name, @name) are printed as written.
    case Expr::Param: return e.text;
    case Expr::Null: return QStringLiteral("NULL");
    case Expr::Name: return name(e);
    case Expr::Star: {
        if (e.parts.isEmpty()) return QStringLiteral("*");
        // t.* keeps only the last part of its qualifier.
        return quoteName(e.parts.last(), false) + QStringLiteral(".*");
    }
    case Expr::Call: return call(e);
    case Expr::Unary:
        if (e.text == QLatin1String("NOT")) return QStringLiteral("(NOT ") + ex(*e.a[0]) + u')';
        if (e.text == QLatin1String("+")) return ex(*e.a[0]);
        return QStringLiteral("(- ") + ex(*e.a[0]) + u')';
    case Expr::Binary: return binary(e);
    case Expr::IsNull: return u'(' + ex(*e.a[0]) + (e.neg ? QStringLiteral(" IS NOT NULL)") : QStringLiteral(" IS NULL)"));
    case Expr::In: {
        // The sub-query is printed as it stands; no number conversion is applied to it.
        if (e.sub) {
            return u'(' + ex(*e.a[0]) + (e.neg ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) + sel(*e.sub)
                + QStringLiteral("))");
        }
        // A list that mixes texts and numbers compares as numbers, as "=" does.
        bool numeric = ty(*e.a[0]) == Ty::Num;
        for (size_t i = 1; i < e.a.size() && !numeric; ++i) numeric = ty(*e.a[i]) == Ty::Num;
        QStringList items;
        for (size_t i = 0; i < e.a.size(); ++i) {
            const Expr& x = *e.a[i];
            QString s = ex(x);
            if (numeric && ty(x) == Ty::Text) {
                bool numeral = false;
                if (x.k == Expr::Str) x.text.trimmed().toDouble(&numeral);
                s = numeral ? x.text.trimmed() : QStringLiteral("ora_to_number(%1)").arg(s);
            }
            items << s;
        }
        // The first printed item is the tested value; the rest form the list.
        const QString head = items.takeFirst();
        return u'(' + head + (e.neg ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) + items.join(QStringLiteral(", "))
            + QStringLiteral("))");
    }
    case Expr::Between:
        return u'(' + ex(*e.a[0]) + (e.neg ? QStringLiteral(" NOT BETWEEN ") : QStringLiteral(" BETWEEN ")) + ex(*e.a[1])
            + QStringLiteral(" AND ") + ex(*e.a[2]) + u')';
    case Expr::Exists: return QStringLiteral("EXISTS (") + sel(*e.sub) + u')';
    case Expr::Case: {
        QString s = QStringLiteral("CASE");
        size_t i = 0;
        if (e.hasBase) s += u' ' + ex(*e.a[i++]);
        const size_t pairsEnd = e.hasElse ? e.a.size() - 1 : e.a.size();
        for (; i + 2 <= pairsEnd; i += 2) s += QStringLiteral(" WHEN ") + ex(*e.a[i]) + QStringLiteral(" THEN ") + ex(*e.a[i + 1]);
        if (e.hasElse) s += QStringLiteral(" ELSE ") + ex(*e.a.back());
        return s + QStringLiteral(" END");
    }
    case Expr::Paren: return u'(' + exList(e.a) + u')';
    case Expr::Subq: {
        // A scalar sub-query of more than one row fails in Oracle (ORA-01427); SQLite would take the first.
        int hidden = 0;
        // hidden counts the order helper columns sel appends, so the WITH column list can name
        // every column.
        const QString q = sel(*e.sub, &hidden);
        const std::vector<SelItem>& items = e.sub->cores.front().items;
        for (const SelItem& it : items)
            if (it.e->k == Expr::Star) return u'(' + q + u')';  // columns not known here
        QStringList values, cols;
        for (size_t i = 1; i <= items.size(); ++i) values << QStringLiteral("ora_v%1").arg(i);
        cols = values;
        for (int i = 1; i <= hidden; ++i) cols << QStringLiteral("ora_h%1").arg(i);
        const QString with = QStringLiteral("WITH ora_q(%1) AS (%2) ").arg(cols.join(QStringLiteral(", ")), q);
        // The inner LIMIT 2 reads at most two rows, which is enough for ora_single to tell one row
        // from several.
        if (values.size() == 1)
            return u'(' + with + QStringLiteral("SELECT ora_single(ora_v1) FROM (SELECT ora_v1 FROM ora_q LIMIT 2))");
        // A row of several values (update ... set (a, b) = (select x, y ...)).
        return u'(' + with + QStringLiteral("SELECT %1 FROM ora_q WHERE ora_single_row((SELECT count(*) FROM "
                                            "(SELECT 1 FROM ora_q LIMIT 2))))").arg(values.join(QStringLiteral(", ")));
    }
    case Expr::Cast: {
        // a[1] is the type name. INT types map to INTEGER, numeric ones to NUMERIC, DATE to
        // ora_to_date without a format, and anything else, such as VARCHAR(20), to TEXT.
        const QString t = e.a[1]->text.toUpper();
        QString st = QStringLiteral("TEXT");
        if (t.startsWith(QLatin1String("INT")) || t.startsWith(QLatin1String("SMALLINT")) || t.startsWith(QLatin1String("BIGINT")))
            st = QStringLiteral("INTEGER");
        else if (t.startsWith(QLatin1String("NUM")) || t.startsWith(QLatin1String("DEC")) || t.startsWith(QLatin1String("FLOAT"))
                 || t.startsWith(QLatin1String("REAL")) || t.startsWith(QLatin1String("DOUBLE")) || t.startsWith(QLatin1String("MONEY")))
            st = QStringLiteral("NUMERIC");
        else if (t.startsWith(QLatin1String("DATE")))
            return QStringLiteral("ora_to_date(%1)").arg(ex(*e.a[0]));
        return QStringLiteral("CAST(%1 AS %2)").arg(ex(*e.a[0]), st);
    }
    // A type name prints as a text literal, so functions such as mss_convert get it as an ordinary
    // argument.
    case Expr::TypeName: return quoteText(e.text);
    }
    return {};
}

QString Printer::orderBy(const std::vector<OrderItem>& order)
{
    QStringList out;
    for (const OrderItem& o : order) {
        QString s = ex(*o.e);
        // Positional numbers such as ORDER BY 2 get no collation; every other term sorts by
        // ora_gbk.
        if (o.e->k != Expr::Num) s += QStringLiteral(" COLLATE ora_gbk");
        if (!o.dir.isEmpty()) s += u' ' + o.dir;
        if (!o.nulls.isEmpty()) s += u' ' + o.nulls;
        // Oracle sorts NULL as the largest value; SQLite as the smallest.
        else if (oracle()) s += o.dir == QLatin1String("DESC") ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST");
        out << s;
    }
    return QStringLiteral(" ORDER BY ") + out.join(QStringLiteral(", "));
}

QString Printer::fromItem(const FromItem& f, bool withAlias)
{
    // A sub-query is printed in parentheses; a table loses its schema through tableName.
    QString s = f.sub ? u'(' + sel(*f.sub) + u')' : tableName(f.table, f.quoted);
    if (withAlias && !f.alias.isEmpty()) s += u' ' + quoteName(f.alias, false);
    return s;
}

QString Printer::outerKey(const Expr& n, const std::map<QString, int>& index) const
{
    // A qualified column gives its qualifier in lower case, which the caller checks against the
    // FROM keys.
    if (n.parts.size() >= 2) return n.parts[n.parts.size() - 2].toLower();
    if (!o_.columnType) return {};
    // An unqualified column goes to the first FROM key, in std::map's sorted key order, whose
    // table declares it. Without columnType it belongs to no table.
    for (const auto& [key, i] : index) {
        for (const auto& [k, table] : scope_->tables)
            if (k == key && !table.isEmpty() && o_.columnType(table, n.parts.last()) != ColumnType::Unknown) return key;
        (void)i;
    }
    return {};
}

QString Printer::from(const Core& c, std::vector<const Expr*>& where)
{
    bool commaOnly = true;
    // Any explicit JOIN turns the (+) rewrite off; the FROM is then printed as written.
    for (const FromItem& f : c.from) if (!f.join.isEmpty()) commaOnly = false;
    bool anyOuter = false;
    // Only the marks in the WHERE conditions count; a (+) inside an ON clause never starts the
    // rewrite.
    for (const Expr* w : where) walk(*w, [&](const Expr& x) { if (x.k == Expr::Name && x.outer) anyOuter = true; });
    QString s;
    if (!commaOnly || !anyOuter) {
        for (size_t i = 0; i < c.from.size(); ++i) {
            const FromItem& f = c.from[i];
            if (i > 0) s += f.join.isEmpty() ? QStringLiteral(", ") : u' ' + f.join + u' ';
            s += fromItem(f);
            if (f.on) s += QStringLiteral(" ON ") + ex(*f.on);
            if (!f.usingCols.isEmpty()) s += QStringLiteral(" USING (") + f.usingCols.join(QStringLiteral(", ")) + u')';
        }
        return s;
    }
    // (+) outer joins: every condition that marks a table moves into that table's LEFT JOIN ... ON, and the
    // table is placed after the tables its conditions mention.
    const int n = int(c.from.size());
    std::map<QString, int> index;
    for (int i = 0; i < n; ++i) {
        const QString k = keyOf(c.from[i]);
        // An unaliased sub-query has no key and cannot be outer-joined.
        if (!k.isEmpty()) index[k] = i;
    }
    std::vector<std::vector<const Expr*>> on(n);
    std::vector<std::set<int>> deps(n);
    std::vector<bool> outer(n, false);
    // rest collects the conditions that stay in WHERE. At the end it replaces the caller's list,
    // so the conditions moved into ON are not printed twice.
    std::vector<const Expr*> rest;
    for (const Expr* w : where) {
        QSet<QString> marked;
        walk(*w, [&](const Expr& x) {
            if (x.k == Expr::Name && x.outer) {
                const QString k = outerKey(x, index);
                if (!k.isEmpty()) marked.insert(k);
            }
        });
        // A condition with no (+) mark stays in WHERE.
        if (marked.isEmpty()) { rest.push_back(w); continue; }
        // Marks on columns of two different tables in one condition raise ORA-01468.
        if (marked.size() > 1) fail(d_, Fault::OuterJoinTwoTables);
        const auto it = index.find(*marked.begin());
        // A qualifier that names no FROM item leaves the condition in WHERE.
        if (it == index.end()) { rest.push_back(w); continue; }
        const int t = it->second;
        outer[t] = true;
        on[t].push_back(w);
        // The outer table must follow every other FROM item that the condition names by qualifier.
        // Unqualified names add no order.
        walk(*w, [&](const Expr& x) {
            if (x.k != Expr::Name || x.parts.size() < 2) return;
            const auto j = index.find(x.parts[x.parts.size() - 2].toLower());
            if (j != index.end() && j->second != t) deps[t].insert(j->second);
        });
    }
    std::vector<bool> placed(n, false);
    int count = 0;
    // Tables with no (+) condition come first, comma-separated, in their FROM order.
    for (int i = 0; i < n; ++i) {
        if (outer[i]) continue;
        s += (count++ ? QStringLiteral(", ") : QString()) + fromItem(c.from[i]);
        placed[i] = true;
    }
    // When every table is outer-joined, none can come first, and ORA-01416 is raised.
    if (count == 0) fail(d_, Fault::OuterJoinCycle);
    // Each pass places the outer tables whose dependencies are all placed. For example, with from
    // a, b, c where b.x(+) = a.x and c.y(+) = b.y, a comes first, then b and c in the same pass,
    // giving a LEFT JOIN b ON ... LEFT JOIN c ON .... A pass that places nothing means a cycle,
    // and ORA-01416 is raised.
    while (count < n) {
        bool progress = false;
        for (int i = 0; i < n; ++i) {
            if (placed[i]) continue;
            bool ready = true;
            for (int d : deps[i]) if (!placed[d]) ready = false;
            if (!ready) continue;
            QStringList conds;
            for (const Expr* w : on[i]) conds << ex(*w);
            s += QStringLiteral(" LEFT JOIN ") + fromItem(c.from[i]) + QStringLiteral(" ON ") + conds.join(QStringLiteral(" AND "));
            placed[i] = true;
            ++count;
            progress = true;
        }
        if (!progress) fail(d_, Fault::OuterJoinCycle);
    }
    where = rest;
    return s;
}

QString Printer::core(const Core& c, const std::vector<const Expr*>& whereIn, const QStringList& extra, long long singleLimit)
{
    // The guard makes this block's tables visible for typing the items, WHERE, GROUP BY and
    // HAVING.
    ScopeGuard guard(*this, c.from);
    QStringList items;
    // "*" over a comma list keeps Oracle's column order even when outer joins reorder the tables.
    bool expandStar = c.from.size() > 1;
    for (const FromItem& f : c.from) if (!f.join.isEmpty() || (f.sub && f.alias.isEmpty())) expandStar = false;
    for (const SelItem& it : c.items) {
        if (expandStar && it.e->k == Expr::Star && it.e->parts.isEmpty()) {
            QStringList all;
            for (const FromItem& f : c.from)
                all << (f.alias.isEmpty() ? tableName(f.table, f.quoted) : quoteName(f.alias, false)) + QStringLiteral(".*");
            items << all.join(QStringLiteral(", "));
            continue;
        }
        QString s = ex(*it.e);
        // An explicit alias is always quoted, so its case is kept as written.
        if (!it.alias.isEmpty()) s += QStringLiteral(" AS ") + quoteName(it.alias, true);
        else if (oracle() && it.e->k != Expr::Star && !plainColumn(*it.e))
            s += QStringLiteral(" AS ") + quoteName(it.source, true);   // Oracle's name of an unnamed column
        items << s;
    }
    // The order helpers go last, so the caller can drop the last hiddenColumns columns.
    items << extra;
    QString s = QStringLiteral("SELECT ") + (c.distinct ? QStringLiteral("DISTINCT ") : QString()) + items.join(QStringLiteral(", "));
    std::vector<const Expr*> where = whereIn;
    // This path has one table. Every WHERE condition moves into the limited inner query, and the
    // outer WHERE is emptied. For example, select * from t where a = 1 and rownum <= 5 order by b
    // gives SELECT * FROM (SELECT * FROM t t WHERE (a = 1) LIMIT 5 OFFSET 0) t, with ORDER BY
    // added afterwards by sel.
    if (singleLimit >= 0) {
        // rownum counts the rows of the table that pass the other conditions, before grouping and sorting.
        // OFFSET 0 keeps SQLite from merging the limited sub-query into the sorted outer one.
        const FromItem& f = c.from[0];
        QString key = keyOf(f);
        // An unaliased sub-query gets the name ora_rn, so the outer query has something to
        // qualify.
        if (key.isEmpty()) key = QStringLiteral("ora_rn");
        QString inner = QStringLiteral("SELECT * FROM ") + fromItem(f, false) + u' ' + quoteName(key, false);
        QStringList conds;
        for (const Expr* w : where) conds << ex(*w);
        if (!conds.isEmpty()) inner += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
        s += QStringLiteral(" FROM (") + inner + QStringLiteral(" LIMIT ") + QString::number(singleLimit) + QStringLiteral(" OFFSET 0) ") + quoteName(key, false);
        where.clear();
    } else if (!c.from.empty()) {
        s += QStringLiteral(" FROM ") + from(c, where);
    }
    QStringList conds;
    for (const Expr* w : where) conds << ex(*w);
    if (!conds.isEmpty()) s += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
    if (!c.group.empty()) s += QStringLiteral(" GROUP BY ") + exList(c.group);
    if (c.having) s += QStringLiteral(" HAVING ") + ex(*c.having);
    return s;
}

// Returns -1 when the condition is not a rownum bound, so it stays in WHERE. It returns the
// greatest row count allowed when it is a bound, and -2 when the condition always holds, so it is
// dropped. A bound written as 5 >= rownum is first turned around into rownum <= 5.
long long Printer::rownumBound(const Expr& e)
{
    if (e.k != Expr::Binary || e.a.size() != 2) return -1;
    QString o = e.text;
    const Expr* l = e.a[0].get();
    const Expr* r = e.a[1].get();
    if (isWord(*r, "rownum")) {
        std::swap(l, r);
        if (o == QLatin1String("<")) o = QStringLiteral(">");
        else if (o == QLatin1String(">")) o = QStringLiteral("<");
        else if (o == QLatin1String("<=")) o = QStringLiteral(">=");
        else if (o == QLatin1String(">=")) o = QStringLiteral("<=");
    }
    if (!isWord(*l, "rownum") || r->k != Expr::Num) return -1;
    const double v = r->text.toDouble();
    if (o == QLatin1String("<=")) return v < 1 ? 0 : (long long)v;
    // For example, rownum < 10 gives 9, and rownum < 2.5 gives ceil(2.5) - 1, which is 2.
    if (o == QLatin1String("<")) return v <= 1 ? 0 : (long long)std::ceil(v) - 1;
    // rownum = 1 keeps one row; any other value keeps none.
    if (o == QLatin1String("=")) return v == 1 ? 1 : 0;
    // rownum > 0 always holds (-2); rownum > 1 keeps no rows (0), since the first row's rownum is
    // 1.
    if (o == QLatin1String(">")) return v < 1 ? -2 : 0;
    if (o == QLatin1String(">=")) return v <= 1 ? -2 : 0;
    return -1;
}

QString Printer::sel(const Select& s, int* hidden)
{
    QString out;
    QString tail;
    for (size_t i = 0; i < s.cores.size(); ++i) {
        const Core& c = s.cores[i];
        if (i > 0) {
            // SQLite takes at most 500 queries in one compound; the operators are left-associative, so the
            // queries so far can become one sub-query.
            if (i % 400 == 0) out = QStringLiteral("SELECT * FROM (") + out + u')';
            // MINUS becomes SQLite's EXCEPT; the other operators print as parsed.
            out += u' ' + (s.ops[i - 1] == QLatin1String("MINUS") ? QStringLiteral("EXCEPT") : s.ops[i - 1]) + u' ';
        }
        std::vector<const Expr*> all, where;
        conjuncts(c.where.get(), all);
        long long limit = -1;
        for (const Expr* w : all) {
            // Bounds are read only for Oracle. When several bounds apply, the smallest wins, and
            // conditions that always hold disappear.
            const long long b = oracle() ? rownumBound(*w) : -1;
            if (b == -1) where.push_back(w);
            else if (b >= 0) limit = limit < 0 ? b : std::min(limit, b);
        }
        if (c.top) {
            // For SQL Server TOP in a single query, the LIMIT goes in tail, after ORDER BY. In a
            // compound, each TOP query is limited inside its own sub-query.
            if (s.cores.size() == 1) { out += core(c, where, {}, -1); tail = QStringLiteral(" LIMIT ") + ex(*c.top); }
            else out += QStringLiteral("SELECT * FROM (") + core(c, where, {}, -1) + QStringLiteral(" LIMIT ") + ex(*c.top) + u')';
            continue;
        }
        if (limit < 0) { out += core(c, where, {}, -1); continue; }
        // A single table takes the limit inside core, before any grouping or sorting.
        if (c.from.size() == 1) { out += core(c, where, {}, limit); continue; }
        // Several tables: limit the joined rows, then sort outside; order terms that are not result columns
        // travel as hidden trailing columns.
        QStringList extra;
        // For several tables with ORDER BY, the joined rows are limited first and then sorted
        // outside. Each order term must then name a column of the limited result.
        if (s.cores.size() == 1 && !s.order.empty()) {
            QStringList terms;
            ScopeGuard guard(*this, c.from);
            for (const OrderItem& o : s.order) {
                QString t;
                const Expr& e = *o.e;
                if (e.k == Expr::Num) t = e.text;
                else if (e.k == Expr::Name && plainColumn(e)) {
                    const QString last = e.parts.last();
                    // A term matches an item alias first. After that it matches an unaliased
                    // column with the same last name part. With a * among the items, the column is
                    // taken to be in the result.
                    for (const SelItem& it : c.items) {
                        if (t.isEmpty() && it.alias.compare(last, Qt::CaseInsensitive) == 0) t = quoteName(it.alias, true);
                    }
                    for (const SelItem& it : c.items) {
                        if (t.isEmpty() && it.alias.isEmpty() && it.e->k == Expr::Name
                            && it.e->parts.last().compare(last, Qt::CaseInsensitive) == 0) t = quoteName(last, e.quoted.back());
                        if (t.isEmpty() && it.e->k == Expr::Star) t = quoteName(last, e.quoted.back());
                    }
                }
                if (t.isEmpty()) {
                    // An unmatched term becomes a hidden column. For example, order by upper(name)
                    // adds ora_upper(name) AS ora_ord1 and sorts by ora_ord1.
                    t = QStringLiteral("ora_ord%1").arg(extra.size() + 1);
                    extra << ex(e) + QStringLiteral(" AS ") + t;
                }
                if (e.k != Expr::Num) t += QStringLiteral(" COLLATE ora_gbk");
                if (!o.dir.isEmpty()) t += u' ' + o.dir;
                // Oracle's NULL placement is always added here, since limits exist only for
                // Oracle.
                t += o.nulls.isEmpty() ? (o.dir == QLatin1String("DESC") ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST"))
                                       : u' ' + o.nulls;
                terms << t;
            }
            // Only the top-level select passes hidden, so only its helper count reaches the
            // caller.
            if (hidden) *hidden = int(extra.size());
            // Returns at once: the ORDER BY is spent and there is no tail.
            return QStringLiteral("SELECT * FROM (") + core(c, where, extra, -1) + QStringLiteral(" LIMIT ") + QString::number(limit)
                + QStringLiteral(" OFFSET 0) ORDER BY ") + terms.join(QStringLiteral(", "));
        }
        // A compound, or a query with no ORDER BY, wraps each limited query on its own.
        out += QStringLiteral("SELECT * FROM (") + core(c, where, {}, -1) + QStringLiteral(" LIMIT ") + QString::number(limit) + QStringLiteral(" OFFSET 0)");
    }
    if (!s.order.empty()) {
        // The order terms see the first query's tables, as Oracle lets them.
        if (s.cores.size() == 1) {
            ScopeGuard guard(*this, s.cores[0].from);
            out += orderBy(s.order);
        } else {
            out += orderBy(s.order);
        }
    }
    // tail holds TOP's LIMIT, which must follow the ORDER BY.
    return out + tail;
}

void Printer::statement(const Statement& s, Translated& out)
{
    out.kind = s.kind;
    switch (s.kind) {
    case StatementKind::Select:
        // hiddenColumns is set only for a SELECT; every other kind leaves it 0.
        out.sql = sel(*s.select, &out.hiddenColumns);
        return;
    case StatementKind::Insert: {
        QString q = QStringLiteral("INSERT INTO ") + tableName(s.table, s.tableQuoted);
        // Column names are printed as parsed.
        if (!s.columns.isEmpty()) q += QStringLiteral(" (") + s.columns.join(QStringLiteral(", ")) + u')';
        if (s.select) {
            q += u' ' + sel(*s.select);
        } else {
            QStringList rows;
            // Each row of a multi-row VALUES gets its own parentheses.
            for (const auto& row : s.values) rows << u'(' + exList(row) + u')';
            q += QStringLiteral(" VALUES ") + rows.join(QStringLiteral(", "));
        }
        out.sql = q;
        return;
    }
    case StatementKind::Update:
    case StatementKind::Delete: {
        const QString table = s.table.last();
        // The target is registered under its alias, or else its table name, in lower case, so
        // columns in SET and WHERE get their types.
        ScopeGuard guard(*this, (s.alias.isEmpty() ? table : s.alias).toLower(), table);
        QString q = s.kind == StatementKind::Update ? QStringLiteral("UPDATE ") : QStringLiteral("DELETE FROM ");
        q += tableName(s.table, s.tableQuoted);
        if (!s.alias.isEmpty()) q += QStringLiteral(" AS ") + quoteName(s.alias, false);
        if (s.kind == StatementKind::Update) {
            QStringList sets;
            for (const SetItem& it : s.sets) {
                // A column list such as (a, b) = (select x, y ...) is printed as a row-value
                // assignment; the Subq case supplies the row.
                const QString lhs = it.cols.size() == 1 ? it.cols[0] : u'(' + it.cols.join(QStringLiteral(", ")) + u')';
                sets << lhs + QStringLiteral(" = ") + ex(*it.value);
            }
            q += QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
        }
        if (s.where) q += QStringLiteral(" WHERE ") + ex(*s.where);
        out.sql = q;
        return;
    }
    case StatementKind::Call:
        // A call produces no SQL; the caller reads the arguments with literalValue.
        out.procedure = s.procedure;
        out.callArgs = s.callArgs;
        return;
    case StatementKind::Other:
        // Other statements pass through as written, except a sequence definition. That becomes a
        // row with value 0, and INSERT OR IGNORE keeps the value of a sequence that already
        // exists.
        out.sql = s.sequence.isEmpty() ? s.raw
            : QStringLiteral("INSERT OR IGNORE INTO ora_sequences (name, value) VALUES (%1, 0)").arg(quoteText(s.sequence));
        return;
    }
}

} // namespace

Translated translate(const QString& statement, Dialect dialect, const Options& options)
{
    // The parentheses are checked on the tokens, so parentheses inside literals and comments do
    // not count.
    const std::vector<Token> tokens = tokenize(statement, dialect);
    int depth = 0;
    for (const Token& t : tokens) {
        if (t.type != Tk::Op) continue;
        if (t.text == QLatin1String("(")) ++depth;
        else if (t.text == QLatin1String(")") && --depth < 0) fail(dialect, Fault::NotEnded, statement.mid(t.pos, 30));
    }
    // An unclosed ( raises ORA-00907 or the SQL Server ')' error.
    if (depth > 0) fail(dialect, Fault::MissingRightParen);
    const Statement s = parseStatement(statement, tokens, dialect);
    Translated out;
    Printer(dialect, options).statement(s, out);
    return out;
}

namespace {

// ASCII only, unlike the tokenizer: names with other characters make the fast path decline, and
// the statement takes translate().
bool asciiIdentStart(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool asciiIdentPart(QChar c) { return asciiIdentStart(c) || (c >= u'0' && c <= u'9'); }
// Only these four blanks count; any other space character makes the fast path decline.
bool space(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// A cursor over the narrow form translateLiteralInsert takes; any step that does not fit returns false.
struct LiteralInsertReader {
    QStringView s;
    qsizetype i = 0;
    void blanks() { while (i < s.size() && space(s[i])) ++i; }
    bool op(QChar c)
    {
        blanks();
        if (i >= s.size() || s[i] != c) return false;
        ++i;
        return true;
    }
    QStringView word()
    {
        blanks();
        const qsizetype b = i;
        // With no name at i, an empty view is returned, with i left after the blanks.
        if (i >= s.size() || !asciiIdentStart(s[i])) return {};
        while (i < s.size() && asciiIdentPart(s[i])) ++i;
        return s.mid(b, i - b);
    }
    bool keyword(const char* w)
    {
        const qsizetype b = i;
        const QStringView got = word();
        if (got.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) return true;
        // On a mismatch, i goes back to before the blanks, so the caller can try again.
        i = b;
        return false;
    }
    // 'text' (doubled quotes inside) or an unsigned decimal such as 12 or 12.5; as the printer writes it.
    bool literal(Dialect dialect, QString& out)
    {
        blanks();
        if (i >= s.size()) return false;
        const qsizetype b = i;
        if (s[i] == u'\'') {
            for (++i;; ++i) {
                // An unterminated literal declines, so translate() reports the error.
                if (i >= s.size()) return false;
                if (s[i] != u'\'') continue;
                if (i + 1 < s.size() && s[i + 1] == u'\'') {
                    ++i;
                    continue;
                }
                break;
            }
            ++i;
            // i - b == 2 means just two quotes: Oracle's '' becomes NULL. Other literals are
            // copied with their quotes as written, which matches quoteText's output.
            if (dialect == Dialect::Oracle && i - b == 2) out += QLatin1String("NULL");
            else out += s.mid(b, i - b);
            return true;
        }
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ++i;
        // No digits means no literal, so a sign or a leading dot (.5) declines.
        if (i == b) return false;
        // A dot belongs to the number only when a digit follows it.
        if (i + 1 < s.size() && s[i] == u'.' && s[i + 1] >= u'0' && s[i + 1] <= u'9') {
            ++i;
            while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ++i;
        }
        // A number running into a name or a quote is not one token; leave it to the tokenizer.
        if (i < s.size() && (asciiIdentPart(s[i]) || s[i] == u'.' || s[i] == u'\'' || s[i] == u'$' || s[i] == u'#'))
            return false;
        out += s.mid(b, i - b);
        return true;
    }
    // A literal, null, or a sequence's next or current value written as seq.nextval (as the printer writes
    // them); shipments and stocktakes draw every line's id so.
    bool value(Dialect dialect, QString& out)
    {
        const qsizetype b = i;
        if (literal(dialect, out)) return true;
        i = b;
        const QStringView first = word();
        if (first.isEmpty()) return false;
        // A bare word is accepted only when it is null, in any case.
        if (i >= s.size() || s[i] != u'.') {
            if (first.compare(QLatin1String("null"), Qt::CaseInsensitive) != 0) return false;
            out += QLatin1String("NULL");
            return true;
        }
        // null.x declines.
        if (first.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) return false;
        ++i;
        // schema.seq.nextval declines, because the second word is then seq, not nextval; such
        // qualified sequences take translate().
        if (i >= s.size() || !asciiIdentStart(s[i])) return false;
        const qsizetype w = i;
        while (i < s.size() && asciiIdentPart(s[i])) ++i;
        const QStringView second = s.mid(w, i - w);
        const bool next = second.compare(QLatin1String("nextval"), Qt::CaseInsensitive) == 0;
        if (!next && second.compare(QLatin1String("currval"), Qt::CaseInsensitive) != 0) return false;
        // seq.nextval followed by a dot, a parenthesis, $ or # declines.
        if (i < s.size() && (s[i] == u'.' || s[i] == u'(' || s[i] == u'$' || s[i] == u'#')) return false;
        out += next ? QLatin1String("ora_nextval('") : QLatin1String("ora_currval('");
        // Lower-cased as Printer::name does, to match the names in ora_sequences.
        out += first.toString().toLower();
        out += QLatin1String("')");
        return true;
    }
};

} // namespace

std::optional<Translated> translateLiteralInsert(const QString& statement, Dialect dialect)
{
    LiteralInsertReader r{statement};
    if (!r.keyword("insert") || !r.keyword("into")) return std::nullopt;
    const QStringView table = r.word();
    // The table name must be followed at once by a blank or (, so a schema-qualified s.t declines.
    if (table.isEmpty() || r.i >= statement.size() || !(space(statement[r.i]) || statement[r.i] == u'('))
        return std::nullopt;
    // insert into values ... and insert into select ... decline.
    if (table.compare(QLatin1String("values"), Qt::CaseInsensitive) == 0
        || table.compare(QLatin1String("select"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    QString sql;
    // The output is about as long as the input, so one reservation avoids regrowing.
    sql.reserve(statement.size() + 16);
    sql += QLatin1String("INSERT INTO ");
    sql += table;
    sql += QLatin1String(" (");
    // A column list is required; insert into t values (...) declines.
    if (!r.op(u'(')) return std::nullopt;
    int columns = 0;
    do {
        const QStringView c = r.word();
        if (c.isEmpty() || c.compare(QLatin1String("select"), Qt::CaseInsensitive) == 0) return std::nullopt;
        if (columns++) sql += QLatin1String(", ");
        sql += c;
    } while (r.op(u','));
    if (!r.op(u')') || !r.keyword("values") || !r.op(u'(')) return std::nullopt;
    sql += QLatin1String(") VALUES (");
    int values = 0;
    do {
        if (values++) sql += QLatin1String(", ");
        // Each value is appended in the printer's form, or the whole statement declines.
        if (!r.value(dialect, sql)) return std::nullopt;
    } while (r.op(u','));
    if (!r.op(u')')) return std::nullopt;
    r.blanks();
    // The whole text must be consumed, so a trailing ; or anything else declines.
    if (r.i != statement.size()) return std::nullopt;
    sql += u')';
    Translated out;
    out.kind = StatementKind::Insert;
    out.sql = std::move(sql);
    return out;
}

} // namespace sqladapter
