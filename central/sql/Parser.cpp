// Recursive-descent reader of the SQL the client sends (Oracle and SQL Server shapes) into the statement tree.
#include "central/sql/Ast.h"

#include <set>

namespace sqladapter {

namespace {

// Lowercase words that may not serve as a bare alias or as a plain name. reserved() lowercases an
// unquoted identifier before the lookup, so SELECT and Select both match, while a quoted
// identifier never counts as reserved. In "select a from t", this set is what stops "from" from
// being taken as the alias of a.
const std::set<QString> kReserved = {
    QStringLiteral("select"), QStringLiteral("from"), QStringLiteral("where"), QStringLiteral("group"),
    QStringLiteral("order"), QStringLiteral("having"), QStringLiteral("union"), QStringLiteral("all"),
    QStringLiteral("minus"), QStringLiteral("intersect"), QStringLiteral("except"), QStringLiteral("on"),
    QStringLiteral("join"), QStringLiteral("inner"), QStringLiteral("left"), QStringLiteral("right"),
    QStringLiteral("full"), QStringLiteral("outer"), QStringLiteral("cross"), QStringLiteral("using"),
    QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not"), QStringLiteral("in"), QStringLiteral("is"),
    QStringLiteral("null"), QStringLiteral("like"), QStringLiteral("between"), QStringLiteral("exists"),
    QStringLiteral("case"), QStringLiteral("when"), QStringLiteral("then"), QStringLiteral("else"),
    QStringLiteral("end"), QStringLiteral("as"), QStringLiteral("distinct"), QStringLiteral("connect"),
    QStringLiteral("start"), QStringLiteral("for"), QStringLiteral("into"), QStringLiteral("values"),
    QStringLiteral("set"), QStringLiteral("natural"), QStringLiteral("escape"), QStringLiteral("by"),
    QStringLiteral("with"), QStringLiteral("asc"), QStringLiteral("desc"), QStringLiteral("nulls"),
};

// Walks the token vector with a single cursor i_, one method per grammar rule. Each method
// consumes the tokens of its construct and returns an owned tree node. Any mismatch ends parsing
// through error(), which never returns.
class Parser {
public:
    // Only references are stored, so the source text and token vector must outlive the parser.
    // parseStatement keeps both alive for the whole call.
    Parser(const QString& src, const std::vector<Token>& t, Dialect d) : src_(src), t_(t), d_(d) {}

    Statement statement();

private:
    // Token pos and end values are offsets into this text. It is used for error snippets, call
    // arguments and the raw text of unparsed statements.
    const QString& src_;
    const std::vector<Token>& t_;
    Dialect d_;
    // Index of the next unconsumed token. Each accept/expect helper and many rules advance it
    // directly.
    size_t i_ = 0;

    // Lookahead past the end is clamped to the last token. Repeated peeks at the end therefore
    // keep returning that token instead of indexing out of range, provided the vector is not
    // empty.
    const Token& peek(size_t k = 0) const { return t_[std::min(i_ + k, t_.size() - 1)]; }
    bool kw(const char* w, size_t k = 0) const
    {
        const Token& t = peek(k);
        // Keywords arrive as plain identifiers and are matched case-insensitively. A quoted
        // identifier never matches a keyword.
        return t.type == Tk::Ident && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool op(const char* o, size_t k = 0) const
    {
        const Token& t = peek(k);
        return t.type == Tk::Op && t.text == QLatin1String(o);
    }
    bool acceptKw(const char* w) { if (kw(w)) { ++i_; return true; } return false; }
    bool acceptOp(const char* o) { if (op(o)) { ++i_; return true; } return false; }
    // The fault carries up to 30 characters of source starting at the offending token, or an empty
    // string when the cursor is already at the end token.
    [[noreturn]] void error(Fault f) const { fail(d_, f, peek().type == Tk::End ? QString() : src_.mid(peek().pos, 30)); }
    void expectKw(const char* w) { if (!acceptKw(w)) error(Fault::MissingKeyword); }
    void expectOp(const char* o)
    {
        if (acceptOp(o)) return;
        // A missing ")" gets its own fault. Every other missing operator reports
        // MissingExpression.
        if (QLatin1String(o) == QLatin1String(")")) error(Fault::MissingRightParen);
        error(Fault::MissingExpression);
    }
    bool atName() const { return peek().type == Tk::Ident || peek().type == Tk::QIdent; }
    bool reserved(size_t k = 0) const
    {
        return peek(k).type == Tk::Ident && kReserved.count(peek(k).text.toLower()) > 0;
    }
    // True for "select", "(select" and "((select", so that nested parentheses around a query are
    // still recognised as a query rather than an expression.
    bool startsSelect() const { return kw("select") || (op("(") && (kw("select", 1) || (op("(", 1) && kw("select", 2)))); }

    // Reads a dotted name such as a.b."C" into parts [a, b, C] with quoted flags [false, false,
    // true]. Each segment after a dot must also be a name.
    void name(QStringList& parts, std::vector<bool>& quoted)
    {
        if (!atName()) error(Fault::BadTable);
        do {
            if (!atName()) error(Fault::BadTable);
            quoted.push_back(peek().type == Tk::QIdent);
            parts << peek().text;
            ++i_;
        } while (acceptOp("."));
    }
    QString ident()
    {
        if (!atName()) error(Fault::MissingExpression);
        return t_[i_++].text;
    }

    std::unique_ptr<Select> select();
    // A parenthesised query inside a compound, as "select * from (query)".
    static Core wrapped(std::unique_ptr<Select> inner)
    {
        Core c;
        c.items.push_back(SelItem{std::make_unique<Expr>(Expr::Star), {}, false, {}});
        FromItem f;
        f.sub = std::move(inner);
        c.from.push_back(std::move(f));
        return c;
    }
    Core core();
    void fromList(Core& c);
    FromItem fromItem();
    std::vector<OrderItem> orderList();

    ExprP expr() { return orExpr(); }
    ExprP orExpr();
    ExprP andExpr();
    ExprP notExpr();
    ExprP cmpExpr();
    ExprP addExpr();
    ExprP mulExpr();
    ExprP level(std::initializer_list<const char*> ops, ExprP (Parser::*next)());
    ExprP unary();
    ExprP primary();
    ExprP call(QStringList parts);
    ExprP typeName();

    // The result holds the left operand in a[0] and the right operand in a[1]; text holds the
    // operator.
    static ExprP bin(QString o, ExprP l, ExprP r)
    {
        auto e = std::make_unique<Expr>(Expr::Binary);
        e->text = std::move(o);
        e->a.push_back(std::move(l));
        e->a.push_back(std::move(r));
        return e;
    }
    QString callArg(size_t from, size_t to) const
    {
        // Returns the exact source span from the first token's start to the last token's end,
        // trimmed. The span is taken from the source, so original spacing and case survive. It
        // requires to > from.
        return src_.mid(t_[from].pos, t_[to - 1].end - t_[from].pos).trimmed();
    }
    void callTail(Statement& s);
};

std::unique_ptr<Select> Parser::select()
{
    auto s = std::make_unique<Select>();
    // A leading "(" must open a query. "(1) union ..." is rejected here, before any recursion.
    if (op("(") && !kw("select", 1) && !op("(", 1)) error(Fault::MissingExpression);
    if (acceptOp("(")) {
        // "(select ...) union ..." : a parenthesised first query.
        auto inner = select();
        expectOp(")");
        // Without a following set operator or ORDER, the parenthesised query is returned as is and
        // the new Select s is dropped. So "(select 1)" parses exactly like "select 1".
        if (!(kw("union") || kw("minus") || kw("intersect") || kw("except") || kw("order"))) return inner;
        s->cores.push_back(wrapped(std::move(inner)));
    } else {
        s->cores.push_back(core());
    }
    // Each set operator appends one entry to ops and one core. After the loop, cores.size() is
    // always ops.size() + 1.
    for (;;) {
        QString o;
        if (acceptKw("union")) o = acceptKw("all") ? QStringLiteral("UNION ALL") : QStringLiteral("UNION");
        else if (acceptKw("minus")) o = QStringLiteral("MINUS");
        else if (acceptKw("intersect")) o = QStringLiteral("INTERSECT");
        else if (acceptKw("except")) o = QStringLiteral("EXCEPT");
        else break;
        s->ops << o;
        if (op("(")) {
            ++i_;
            auto inner = select();
            expectOp(")");
            s->cores.push_back(wrapped(std::move(inner)));
        } else {
            s->cores.push_back(core());
        }
    }
    // This ORDER BY belongs to the whole compound and is stored on the Select, not on any one
    // core.
    if (kw("order") && kw("by", 1)) {
        i_ += 2;
        s->order = orderList();
    }
    // The rest of the clause is skipped up to the end token, a ")" or a ";", so the lock options
    // leave no trace in the tree.
    if (acceptKw("for")) {
        // FOR UPDATE [OF ...] [NOWAIT]: SQLite locks the whole database anyway.
        expectKw("update");
        while (peek().type != Tk::End && !op(")") && !op(";")) ++i_;
    }
    return s;
}

Core Parser::core()
{
    Core c;
    expectKw("select");
    // The keyword "unique" is accepted as a synonym for DISTINCT. An explicit ALL is consumed and
    // changes nothing.
    if (acceptKw("distinct") || acceptKw("unique")) c.distinct = true;
    else acceptKw("all");
    // TOP is read only in the SQL Server dialect, either as a parenthesised expression or as a
    // single primary such as 10 or a parameter.
    if (d_ == Dialect::SqlServer && acceptKw("top")) {
        if (acceptOp("(")) { c.top = expr(); expectOp(")"); }
        else c.top = primary();
    }
    do {
        SelItem it;
        const size_t b = i_;
        if (op("*")) {
            ++i_;
            it.e = std::make_unique<Expr>(Expr::Star);
        } else {
            it.e = expr();
        }
        // Rebuilds the item's text from the tokens it consumed, joined with no spaces. Names and
        // operators are uppercased, quoted identifiers keep their case, and string literals are
        // requoted with doubled apostrophes. So "a + b" becomes "A+B", and a Str token it's
        // becomes 'it''s'.
        for (size_t k = b; k < i_; ++k) {
            const Token& t = t_[k];
            if (t.type == Tk::Str) it.source += u'\'' + QString(t.text).replace(u'\'', QStringLiteral("''")) + u'\'';
            else if (t.type == Tk::QIdent) it.source += t.text;
            else it.source += t.text.toUpper();
        }
        if (acceptKw("as")) {
            it.aliasQuoted = peek().type == Tk::QIdent;
            // A string literal after AS is taken as the alias and flagged as quoted.
            if (peek().type == Tk::Str) { it.alias = t_[i_++].text; it.aliasQuoted = true; }
            else it.alias = ident();
        } else if ((peek().type == Tk::Ident && !reserved()) || peek().type == Tk::QIdent) {
            it.aliasQuoted = peek().type == Tk::QIdent;
            it.alias = ident();
        }
        c.items.push_back(std::move(it));
    } while (acceptOp(","));
    // SELECT ... INTO is rejected outright, before any FROM is looked for.
    if (kw("into")) error(Fault::MissingFrom);
    if (acceptKw("from")) fromList(c);
    else if (d_ == Dialect::Oracle) error(Fault::MissingFrom);
    if (acceptKw("where")) c.where = expr();
    // CONNECT BY and START WITH hierarchical clauses are refused.
    if (kw("connect") || kw("start")) error(Fault::BadStatement);
    // Two passes let HAVING come either after GROUP BY or before it.
    for (int round = 0; round < 2; ++round) {
        if (kw("group") && kw("by", 1)) {
            i_ += 2;
            do c.group.push_back(expr()); while (acceptOp(","));
        }
        if (acceptKw("having")) c.having = expr();
    }
    return c;
}

void Parser::fromList(Core& c)
{
    c.from.push_back(fromItem());
    for (;;) {
        if (acceptOp(",")) { c.from.push_back(fromItem()); continue; }
        QString j;
        // Entries separated by a comma keep an empty join string. Explicit joins store a
        // normalised keyword, so "left outer join" is stored as "LEFT JOIN", and OUTER moves the
        // cursor three tokens instead of two.
        if (kw("join")) j = QStringLiteral("JOIN"), i_ += 1;
        else if (kw("inner") && kw("join", 1)) j = QStringLiteral("JOIN"), i_ += 2;
        else if (kw("cross") && kw("join", 1)) j = QStringLiteral("CROSS JOIN"), i_ += 2;
        else if ((kw("left") || kw("right") || kw("full")) && (kw("join", 1) || (kw("outer", 1) && kw("join", 2)))) {
            j = peek().text.toUpper() + QStringLiteral(" JOIN");
            i_ += kw("outer", 1) ? 3 : 2;
        } else break;
        FromItem f = fromItem();
        f.join = j;
        // ON and USING are both optional, so a join with neither clause, such as a CROSS JOIN, is
        // accepted.
        if (acceptKw("on")) f.on = expr();
        else if (acceptKw("using")) {
            expectOp("(");
            do f.usingCols << ident(); while (acceptOp(","));
            expectOp(")");
        }
        c.from.push_back(std::move(f));
    }
}

FromItem Parser::fromItem()
{
    FromItem f;
    if (op("(")) {
        ++i_;
        // A parenthesised FROM entry must be a derived query; a parenthesised join is reported as
        // BadTable.
        if (!startsSelect()) error(Fault::BadTable);
        f.sub = select();
        expectOp(")");
    } else {
        name(f.table, f.quoted);
    }
    // The alias rule is the same as for select items: AS followed by a name, or a bare
    // non-reserved or quoted identifier.
    if (acceptKw("as")) f.alias = ident();
    else if ((peek().type == Tk::Ident && !reserved()) || peek().type == Tk::QIdent) f.alias = ident();
    // SQL Server table hints: WITH (NOLOCK)
    if (d_ == Dialect::SqlServer && kw("with") && op("(", 1)) {
        // The hint tokens are skipped up to the first ")", which is then consumed. Reaching the
        // end token first raises MissingRightParen.
        while (!op(")")) { if (peek().type == Tk::End) error(Fault::MissingRightParen); ++i_; }
        ++i_;
    }
    return f;
}

std::vector<OrderItem> Parser::orderList()
{
    std::vector<OrderItem> out;
    do {
        OrderItem o;
        // Direction and NULLS placement are optional and stay empty when absent. After NULLS, only
        // FIRST or LAST is allowed.
        o.e = expr();
        if (acceptKw("asc")) o.dir = QStringLiteral("ASC");
        else if (acceptKw("desc")) o.dir = QStringLiteral("DESC");
        if (acceptKw("nulls")) {
            if (acceptKw("first")) o.nulls = QStringLiteral("NULLS FIRST");
            else { expectKw("last"); o.nulls = QStringLiteral("NULLS LAST"); }
        }
        out.push_back(std::move(o));
    } while (acceptOp(","));
    return out;
}

// Precedence from loosest to tightest runs OR, AND, NOT, comparison, additive, multiplicative,
// unary sign, primary. Each binary level folds to the left, so "a or b or c" builds OR(OR(a,b),c).
ExprP Parser::orExpr()
{
    ExprP l = andExpr();
    while (acceptKw("or")) l = bin(QStringLiteral("OR"), std::move(l), andExpr());
    return l;
}

ExprP Parser::andExpr()
{
    ExprP l = notExpr();
    while (acceptKw("and")) l = bin(QStringLiteral("AND"), std::move(l), notExpr());
    return l;
}

ExprP Parser::notExpr()
{
    if (acceptKw("not")) {
        auto e = std::make_unique<Expr>(Expr::Unary);
        e->text = QStringLiteral("NOT");
        // NOT recurses into itself, so "not not x" nests two Unary nodes above one comparison.
        e->a.push_back(notExpr());
        return e;
    }
    return cmpExpr();
}

ExprP Parser::cmpExpr()
{
    ExprP l = addExpr();
    // Matching is on the whole token text, so "<" does not match a "<=" token. "!=" and "^=" are
    // normalised to "<>".
    static const char* const cmps[] = {"=", "<>", "!=", "^=", "<", ">", "<=", ">="};
    for (const char* c : cmps) {
        if (op(c)) {
            ++i_;
            QString o = QString::fromLatin1(c);
            if (o == QLatin1String("!=") || o == QLatin1String("^=")) o = QStringLiteral("<>");
            // "= any (...)" and friends are not used by the client.
            return bin(o, std::move(l), addExpr());
        }
    }
    bool neg = false;
    // NOT is consumed only when LIKE, IN or BETWEEN follows. Otherwise it stays for notExpr or the
    // caller.
    if (kw("not") && (kw("like", 1) || kw("in", 1) || kw("between", 1))) { neg = true; ++i_; }
    if (acceptKw("like")) {
        ExprP e = bin(QStringLiteral("LIKE"), std::move(l), addExpr());
        e->neg = neg;
        // An ESCAPE operand becomes a third child after the left and right sides.
        if (acceptKw("escape")) e->a.push_back(addExpr());
        return e;
    }
    if (acceptKw("in")) {
        auto e = std::make_unique<Expr>(Expr::In);
        e->neg = neg;
        e->a.push_back(std::move(l));
        expectOp("(");
        // IN holds either a subquery in sub or a value list in a[1..]. In both cases a[0] is the
        // tested expression.
        if (startsSelect()) {
            e->sub = select();
        } else {
            do e->a.push_back(expr()); while (acceptOp(","));
        }
        expectOp(")");
        return e;
    }
    if (acceptKw("between")) {
        auto e = std::make_unique<Expr>(Expr::Between);
        e->neg = neg;
        e->a.push_back(std::move(l));
        // Both bounds are parsed at the additive level, so the AND between them is never taken as
        // a logical AND.
        e->a.push_back(addExpr());
        expectKw("and");
        e->a.push_back(addExpr());
        return e;
    }
    if (acceptKw("is")) {
        auto e = std::make_unique<Expr>(Expr::IsNull);
        // The layout is IsNull with neg set for IS NOT NULL. Anything but NULL after IS raises
        // MissingKeyword.
        e->neg = acceptKw("not");
        expectKw("null");
        e->a.push_back(std::move(l));
        return e;
    }
    return l;
}

// "||" concatenation binds like + and -, so "a || b + c" folds left to (a || b) + c.
ExprP Parser::addExpr() { return level({"+", "-", "||"}, &Parser::mulExpr); }

ExprP Parser::mulExpr() { return level({"*", "/", "%"}, &Parser::unary); }

// Generic left-fold over one precedence level; next is the tighter rule. With "a - b + c" it
// returns bin("+", bin("-", a, b), c), and the operator text is copied from the token.
ExprP Parser::level(std::initializer_list<const char*> ops, ExprP (Parser::*next)())
{
    ExprP l = (this->*next)();
    for (;;) {
        bool found = false;
        for (const char* o : ops) found = found || op(o);
        if (!found) return l;
        QString o = t_[i_++].text;
        l = bin(o, std::move(l), (this->*next)());
    }
}

ExprP Parser::unary()
{
    // Signs nest recursively, so "- -5" is Unary(-, Unary(-, 5)) rather than a single literal.
    if (op("-") || op("+")) {
        auto e = std::make_unique<Expr>(Expr::Unary);
        e->text = t_[i_++].text;
        e->a.push_back(unary());
        return e;
    }
    return primary();
}

ExprP Parser::primary()
{
    const Token& t = peek();
    if (t.type == Tk::Num) { ++i_; auto e = std::make_unique<Expr>(Expr::Num); e->text = t.text; return e; }
    if (t.type == Tk::Str) { ++i_; auto e = std::make_unique<Expr>(Expr::Str); e->text = t.text; return e; }
    if (t.type == Tk::Param) { ++i_; auto e = std::make_unique<Expr>(Expr::Param); e->text = t.text; return e; }
    // After "(", a query becomes a Subq node. Otherwise one or more comma-separated expressions
    // become a Paren node, which is how row tuples such as (a, b) are kept.
    if (op("(")) {
        ++i_;
        if (startsSelect()) {
            auto e = std::make_unique<Expr>(Expr::Subq);
            e->sub = select();
            expectOp(")");
            return e;
        }
        auto e = std::make_unique<Expr>(Expr::Paren);
        do e->a.push_back(expr()); while (acceptOp(","));
        expectOp(")");
        return e;
    }
    if (t.type == Tk::Ident) {
        if (kw("null")) { ++i_; return std::make_unique<Expr>(Expr::Null); }
        if (kw("case")) {
            ++i_;
            auto e = std::make_unique<Expr>(Expr::Case);
            // Children are laid out as an optional base operand, then WHEN/THEN pairs, then an
            // optional ELSE value. The hasBase and hasElse flags tell a reader where the pairs
            // start and whether the last child is the default.
            if (!kw("when")) { e->hasBase = true; e->a.push_back(expr()); }
            // A CASE with no WHEN at all raises MissingKeyword.
            if (!kw("when")) error(Fault::MissingKeyword);
            while (acceptKw("when")) {
                e->a.push_back(expr());
                expectKw("then");
                e->a.push_back(expr());
            }
            if (acceptKw("else")) { e->hasElse = true; e->a.push_back(expr()); }
            expectKw("end");
            return e;
        }
        if (kw("exists") && op("(", 1)) {
            i_ += 2;
            auto e = std::make_unique<Expr>(Expr::Exists);
            if (!startsSelect()) error(Fault::MissingExpression);
            e->sub = select();
            expectOp(")");
            return e;
        }
        // A reserved word may still start a function call when "(" follows, as in left(s, 3).
        // Otherwise it cannot be an operand.
        if (reserved() && !op("(", 1)) error(Fault::MissingExpression);
    }
    if (atName()) {
        auto e = std::make_unique<Expr>(Expr::Name);
        for (;;) {
            e->quoted.push_back(peek().type == Tk::QIdent);
            e->parts << t_[i_++].text;
            // After a dot, "*" ends the name as a Star node that carries the qualifier parts, so
            // "t.*" gives Star with parts [t].
            if (!op(".")) break;
            ++i_;
            if (op("*")) {
                ++i_;
                auto s = std::make_unique<Expr>(Expr::Star);
                s->parts = e->parts;
                return s;
            }
            if (!atName()) error(Fault::MissingExpression);
        }
        if (op("(")) return call(e->parts);
        // A following "(+)" operator token marks the column with the Oracle outer-join flag.
        if (acceptOp("(+)")) e->outer = true;
        return e;
    }
    error(Fault::MissingExpression);
}

ExprP Parser::typeName()
{
    auto e = std::make_unique<Expr>(Expr::TypeName);
    QString s = ident();
    while (atName() && !reserved()) s += u' ' + ident();   // "double precision"
    if (acceptOp("(")) {
        s += u'(';
        bool first = true;
        // Tokens inside the parentheses are copied with no spaces, so numeric(10, 2) becomes
        // "numeric(10,2)". The end token raises MissingRightParen instead of looping forever.
        while (!acceptOp(")")) {
            if (peek().type == Tk::End) error(Fault::MissingRightParen);
            if (!first && op(",")) { s += u','; ++i_; continue; }
            s += t_[i_++].text;
            first = false;
        }
        s += u')';
    }
    e->text = s;
    return e;
}

ExprP Parser::call(QStringList parts)
{
    auto e = std::make_unique<Expr>(Expr::Call);
    e->parts = parts;
    // The function is identified by its last name part in lower case, so "dbo.Cast" and "CAST"
    // both select the cast branch.
    e->text = parts.last().toLower();
    expectOp("(");
    const QString& f = e->text;
    if (f == QLatin1String("cast")) {
        // CAST is recoded as a Cast node whose children are the value and a TypeName node.
        e->k = Expr::Cast;
        e->a.push_back(expr());
        expectKw("as");
        e->a.push_back(typeName());
        expectOp(")");
        return e;
    }
    // SQL Server CONVERT puts the type first; any further comma-separated arguments follow it as
    // children.
    if (f == QLatin1String("convert") && d_ == Dialect::SqlServer) {
        e->a.push_back(typeName());
        while (acceptOp(",")) e->a.push_back(expr());
        expectOp(")");
        return e;
    }
    // The rewrite applies when a side keyword follows or the argument list is not empty. For
    // example, TRIM(LEADING 'x' FROM s) becomes ltrim with children [s, 'x'].
    if (f == QLatin1String("trim") && (kw("leading") || kw("trailing") || kw("both") || !op(")"))) {
        // TRIM([LEADING|TRAILING|BOTH] [set] FROM s) becomes ltrim / rtrim / trim (s, set).
        QString side;
        if (acceptKw("leading")) side = QStringLiteral("ltrim");
        else if (acceptKw("trailing")) side = QStringLiteral("rtrim");
        else if (acceptKw("both")) side = QStringLiteral("trim");
        ExprP set;
        if (!kw("from")) set = expr();
        if (acceptKw("from")) {
            e->text = side.isEmpty() ? QStringLiteral("trim") : side;
            e->a.push_back(expr());
            if (set) e->a.push_back(std::move(set));
            expectOp(")");
            return e;
        }
        // A side keyword without FROM raises MissingKeyword. Otherwise the call is an ordinary
        // trim with comma-separated arguments.
        if (!side.isEmpty()) error(Fault::MissingKeyword);
        e->a.push_back(std::move(set));
        while (acceptOp(",")) e->a.push_back(expr());
        expectOp(")");
        return e;
    }
    if (!op(")")) {
        // DISTINCT is flagged on the call, and "*" is allowed as an argument, as in count(*).
        // Empty parentheses leave no children.
        if (acceptKw("distinct")) e->distinct = true;
        else acceptKw("all");
        do {
            if (op("*")) { ++i_; e->a.push_back(std::make_unique<Expr>(Expr::Star)); }
            else e->a.push_back(expr());
        } while (acceptOp(","));
    }
    expectOp(")");
    // WITHIN GROUP keeps its ordering in the same order field that an OVER clause uses.
    if (kw("within") && kw("group", 1)) {
        i_ += 2;
        expectOp("(");
        expectKw("order");
        expectKw("by");
        e->order = orderList();
        expectOp(")");
    }
    // Inside OVER only PARTITION BY and ORDER BY are read. Any other content, such as a frame
    // clause, reaches expectOp(")") and raises MissingExpression.
    if (kw("over") && op("(", 1)) {
        i_ += 2;
        e->window = true;
        if (kw("partition") && kw("by", 1)) {
            i_ += 2;
            do e->partition.push_back(expr()); while (acceptOp(","));
        }
        if (kw("order") && kw("by", 1)) {
            i_ += 2;
            e->order = orderList();
        }
        expectOp(")");
    }
    return e;
}

void Parser::callTail(Statement& s)
{
    s.kind = StatementKind::Call;
    QStringList parts;
    std::vector<bool> q;
    name(parts, q);
    // The procedure name is the dotted name joined and lowercased, so "Pkg.Proc" becomes
    // "pkg.proc".
    s.procedure = parts.join(u'.').toLower();
    if (acceptOp("(")) {
        if (!op(")")) {
            do {
                const size_t b = i_;
                // Each argument is parsed only to find where it ends. The tree is discarded, and
                // the argument's source text is kept instead.
                expr();
                s.callArgs << callArg(b, i_);
            } while (acceptOp(","));
        }
        expectOp(")");
    } else if (d_ == Dialect::SqlServer) {
        // EXEC p a, b
        while (peek().type != Tk::End && !op(";")) {
            const size_t b = i_;
            expr();
            s.callArgs << callArg(b, i_);
            if (!acceptOp(",")) break;
        }
    }
}

Statement Parser::statement()
{
    Statement s;
    // Escape form "{call p(...)}", with an optional "?" accepted before CALL.
    if (acceptOp("{")) {
        acceptOp("?") ;
        expectKw("call");
        callTail(s);
        expectOp("}");
    } else if (kw("call") || ((kw("exec") || kw("execute")) && d_ == Dialect::SqlServer)) {
        ++i_;
        callTail(s);
    } else if (startsSelect()) {
        s.kind = StatementKind::Select;
        s.select = select();
    } else if (acceptKw("insert")) {
        s.kind = StatementKind::Insert;
        acceptKw("into");
        name(s.table, s.tableQuoted);
        if (peek().type == Tk::Ident && !reserved()) s.alias = ident();
        // A column list is read only when the "(" does not open a query, so "insert into t (select
        // ...)" goes straight to the query branch.
        if (op("(") && !startsSelect()) {
            ++i_;
            do s.columns << ident(); while (acceptOp(","));
            expectOp(")");
        }
        // VALUES may list several rows, each a parenthesised expression list stored in order.
        if (acceptKw("values")) {
            do {
                expectOp("(");
                std::vector<ExprP> row;
                do row.push_back(expr()); while (acceptOp(","));
                expectOp(")");
                s.values.push_back(std::move(row));
            } while (acceptOp(","));
        } else if (startsSelect()) {
            s.select = select();
        } else {
            // With neither VALUES nor a query, the fault is raised with no source snippet.
            fail(d_, Fault::MissingKeyword);
        }
    } else if (acceptKw("update")) {
        s.kind = StatementKind::Update;
        name(s.table, s.tableQuoted);
        if (peek().type == Tk::Ident && !reserved()) s.alias = ident();
        expectKw("set");
        do {
            SetItem it;
            // A tuple assignment such as (a, b) = (...) stores both columns with tuple set. Only
            // the last part of each name is kept, so t.col is stored as col.
            if (acceptOp("(")) {
                it.tuple = true;
                do {
                    QStringList p; std::vector<bool> q; name(p, q); it.cols << p.last();
                } while (acceptOp(","));
                expectOp(")");
            } else {
                QStringList p; std::vector<bool> q; name(p, q); it.cols << p.last();
            }
            if (!acceptOp("=")) error(Fault::MissingEquals);
            it.value = expr();
            s.sets.push_back(std::move(it));
        } while (acceptOp(","));
        if (acceptKw("where")) s.where = expr();
    } else if (acceptKw("delete")) {
        s.kind = StatementKind::Delete;
        acceptKw("from");
        name(s.table, s.tableQuoted);
        if (peek().type == Tk::Ident && !reserved()) s.alias = ident();
        if (acceptKw("where")) s.where = expr();
    } else if (peek().type == Tk::End) {
        error(Fault::BadStatement);
    } else {
        s.kind = StatementKind::Other;
        // CREATE SEQUENCE records only the lowercased last part of the name. It returns at once,
        // so any tokens after the name are not checked.
        if (kw("create") && kw("sequence", 1)) {
            i_ += 2;
            QStringList p; std::vector<bool> q; name(p, q);
            s.sequence = p.last().toLower();
            return s;
        }
        // Other statements keep their source text up to the first ";" token, trimmed. They also
        // return early and skip the trailing-token check.
        int end = src_.size();
        for (const Token& t : t_) if (t.type == Tk::Op && t.text == QLatin1String(";")) { end = t.pos; break; }
        s.raw = src_.left(end).trimmed();
        return s;
    }
    // One trailing ";" is allowed. Any token after it raises NotEnded.
    acceptOp(";");
    if (peek().type != Tk::End) {
        if (op(")")) error(Fault::NotEnded);
        error(Fault::NotEnded);
    }
    return s;
}

} // namespace

// Entry point; the parser borrows sql and tokens only for the length of this call.
Statement parseStatement(const QString& sql, const std::vector<Token>& tokens, Dialect dialect)
{
    Parser p(sql, tokens, dialect);
    return p.statement();
}

} // namespace sqladapter
