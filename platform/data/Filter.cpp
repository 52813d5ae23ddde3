// Filter expressions: field op constant, `like` with * and % wildcards, and/or, parentheses, `= null`.
// Texts are quoted with single quotes (a quote inside doubled); dates may also be written as #...#.
#include "platform/data/Filter.h"

#include "platform/data/DataSet.h"

namespace data::detail {

// Comparison operators of a parsed condition. Like is the only one that matches against a pattern
// rather than comparing with a converted key.
enum class Op { Eq, Ne, Lt, Gt, Le, Ge, Like };
enum class LitType { Text, Number, Null, Date };

// Node of the parsed tree. And and Or nodes use only a and b; a Cmp node uses field, op, litType
// and lit. For a Cmp node, lit is the constant's token text: quotes are already removed and
// doubled quotes collapsed, and a date has no # marks.
struct FilterNode {
    enum Type { And, Or, Cmp } type = Cmp;
    std::shared_ptr<const FilterNode> a, b;
    QString field;
    Op op = Op::Eq;
    LitType litType = LitType::Text;
    QString lit;
};

namespace {

// pos is the offset of the token's first character, and syntax reports it one-based. For example,
// a fault at offset 0 is reported at position 1.
struct Token {
    enum Type { End, LParen, RParen, Ident, Text, Number, Date, Op } type = End;
    QString text;
    qsizetype pos = 0;
};

[[noreturn]] void syntax(qsizetype pos, const QString& what) {
    throw DataSetError(QStringLiteral("Invalid filter expression at position %1: %2").arg(pos + 1).arg(what).toStdString());
}

std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        if (c == u'(' || c == u')') {
            out.push_back({c == u'(' ? Token::LParen : Token::RParen, QString(c), start});
            ++i;
        } else if (c == u'\'') {
            QString t;
            ++i;
            for (;;) {
                if (i >= n) syntax(start, QStringLiteral("unterminated text"));
                if (s[i] == u'\'') {
                    if (i + 1 < n && s[i + 1] == u'\'') {
                        t += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t += s[i++];
            }
            out.push_back({Token::Text, t, start});
        } else if (c == u'#') {
            const qsizetype close = s.indexOf(u'#', i + 1);
            if (close < 0) syntax(start, QStringLiteral("unterminated date"));
            out.push_back({Token::Date, s.mid(i + 1, close - i - 1), start});
            i = close + 1;
        } else if (c == u'[') {
            const qsizetype close = s.indexOf(u']', i + 1);
            if (close < 0) syntax(start, QStringLiteral("unterminated field name"));
            out.push_back({Token::Ident, s.mid(i + 1, close - i - 1).trimmed(), start});
            i = close + 1;
        } else if (c.isDigit() || ((c == u'-' || c == u'+' || c == u'.') && i + 1 < n && (s[i + 1].isDigit() || s[i + 1] == u'.'))) {
            ++i;
            while (i < n && (s[i].isDigit() || s[i] == u'.')) ++i;
            out.push_back({Token::Number, s.mid(start, i - start), start});
        } else if (c.isLetter() || c == u'_') {
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u'$')) ++i;
            out.push_back({Token::Ident, s.mid(start, i - start), start});
        } else if (c == u'<' || c == u'>' || c == u'=') {
            ++i;
            if (i < n && ((c == u'<' && (s[i] == u'>' || s[i] == u'=')) || (c == u'>' && s[i] == u'='))) ++i;
            out.push_back({Token::Op, s.mid(start, i - start), start});
        } else {
            syntax(start, QStringLiteral("unexpected '%1'").arg(c));
        }
    }
    // The End token is a sentinel at offset n. peek can never read past the vector, and a fault at
    // the end of the text gets a position.
    out.push_back({Token::End, {}, n});
    return out;
}

bool isWord(const Token& t, const char* w) {
    return t.type == Token::Ident && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

// Recursive descent parser in which and binds tighter than or, and each chain groups to the left.
// For example, a=1 or b=2 and c=3 becomes Or(a=1, And(b=2, c=3)). Each advance of at_ follows a
// check that the current token is not End.
class Parser {
public:
    explicit Parser(std::vector<Token> t) : toks_(std::move(t)) {}

    std::shared_ptr<const FilterNode> expression() {
        auto left = conjunction();
        while (isWord(peek(), "or")) {
            ++at_;
            auto n = std::make_shared<FilterNode>();
            n->type = FilterNode::Or;
            n->a = left;
            n->b = conjunction();
            left = n;
        }
        return left;
    }
    const Token& peek() const { return toks_[at_]; }

private:
    std::shared_ptr<const FilterNode> conjunction() {
        auto left = primary();
        while (isWord(peek(), "and")) {
            ++at_;
            auto n = std::make_shared<FilterNode>();
            n->type = FilterNode::And;
            n->a = left;
            n->b = primary();
            left = n;
        }
        return left;
    }

    // Parses either a parenthesized expression or a single comparison of the form field, operator,
    // constant. The grammar has no negation.
    std::shared_ptr<const FilterNode> primary() {
        const Token& t = peek();
        if (t.type == Token::LParen) {
            ++at_;
            auto e = expression();
            if (peek().type != Token::RParen) syntax(peek().pos, QStringLiteral("')' expected"));
            ++at_;
            return e;
        }
        // A name equal to one of these keywords is refused even when it was written in brackets,
        // because isWord looks only at the token text.
        if (t.type != Token::Ident || isWord(t, "and") || isWord(t, "or") || isWord(t, "like") || isWord(t, "null"))
            syntax(t.pos, QStringLiteral("field name expected"));
        auto n = std::make_shared<FilterNode>();
        n->field = t.text;
        ++at_;
        const Token& o = peek();
        // Once the token is known to be an Op, the only texts left for the final branch are the
        // six operators the tokenizer produces, so that branch is >=.
        if (isWord(o, "like")) n->op = Op::Like;
        else if (o.type != Token::Op) syntax(o.pos, QStringLiteral("comparison expected"));
        else if (o.text == u"=") n->op = Op::Eq;
        else if (o.text == u"<>") n->op = Op::Ne;
        else if (o.text == u"<") n->op = Op::Lt;
        else if (o.text == u">") n->op = Op::Gt;
        else if (o.text == u"<=") n->op = Op::Le;
        else n->op = Op::Ge;
        ++at_;
        const Token& v = peek();
        switch (v.type) {
        case Token::Text: n->litType = LitType::Text; break;
        case Token::Date: n->litType = LitType::Date; break;
        case Token::Number:
            // The number is checked here so that the error carries its position. Its value is
            // parsed again at bind time.
            if (!Decimal::fromString(v.text)) syntax(v.pos, QStringLiteral("bad number '%1'").arg(v.text));
            n->litType = LitType::Number;
            break;
        case Token::Ident:
            // true and false are stored as text constants, and the column's own conversion
            // interprets them at bind time.
            if (isWord(v, "null")) n->litType = LitType::Null;
            else if (isWord(v, "true") || isWord(v, "false")) n->litType = LitType::Text;
            else syntax(v.pos, QStringLiteral("constant expected"));
            break;
        default: syntax(v.pos, QStringLiteral("constant expected"));
        }
        // A null constant is allowed only with = or <>, so like null is refused here as well.
        if (n->litType == LitType::Null && n->op != Op::Eq && n->op != Op::Ne)
            syntax(v.pos, QStringLiteral("null can only be compared with = or <>"));
        n->lit = v.text;
        ++at_;
        return n;
    }

    std::vector<Token> toks_;
    size_t at_ = 0;
};

}  // namespace

// A vector of size 1 holds only the End token, which means the text was empty or only whitespace.
// The result then has no root.
FilterExpr FilterExpr::parse(const QString& text) {
    FilterExpr e;
    auto toks = tokenize(text);
    if (toks.size() == 1) return e;
    Parser p(std::move(toks));
    e.root_ = p.expression();
    // Leftover tokens are refused. For example, a=1 b=2 fails at b, and a=1) fails at the extra ).
    if (p.peek().type != Token::End) syntax(p.peek().pos, QStringLiteral("unexpected '%1'").arg(p.peek().text));
    return e;
}

// col points into the columns vector that was given to bind. key holds the constant converted to
// the column's comparison form, and pattern holds the like pattern as comparison bytes. nullTest
// marks the = null and <> null cases.
struct FilterExpr::Bound::Node {
    FilterNode::Type type = FilterNode::Cmp;
    std::shared_ptr<const Node> a, b;
    const Column* col = nullptr;
    Op op = Op::Eq;
    bool nullTest = false;
    Key key;
    std::string pattern;
};

namespace {

using BoundNode = FilterExpr::Bound;

bool isNumericType(FieldType t) {
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Currency || t == FieldType::Decimal;
}

// And and Or short-circuit, so the right side is skipped once the left side decides the result.
bool evaluate(const auto& n, uint32_t row) {
    switch (n.type) {
    case FilterNode::And: return evaluate(*n.a, row) && evaluate(*n.b, row);
    case FilterNode::Or: return evaluate(*n.a, row) || evaluate(*n.b, row);
    case FilterNode::Cmp: break;
    }
    const Column& c = *n.col;
    const bool null = c.isNull(row);
    // = null is true for a null cell, and <> null is true for a non-null one.
    if (n.nullTest) return (n.op == Op::Eq) == null;
    // A null cell fails every other comparison, <> included. So field <> 'x' leaves out rows where
    // the field is null.
    if (null) return false;
    if (n.op == Op::Like) {
        std::string scratch;
        // Text and byte columns match their stored key bytes directly. Other kinds are first
        // formatted as a string and then turned into comparison bytes.
        if (c.kind == Kind::Text || c.kind == Kind::Bytes) return likeGbk(c.textKey(row, scratch), n.pattern);
        return likeGbk(comparisonBytes(c.string(row)), n.pattern);
    }
    const int r = c.compareKey(row, n.key);
    switch (n.op) {
    case Op::Eq: return r == 0;
    case Op::Ne: return r != 0;
    case Op::Lt: return r < 0;
    case Op::Gt: return r > 0;
    case Op::Le: return r <= 0;
    case Op::Ge: return r >= 0;
    case Op::Like: break;
    }
    return false;
}

}  // namespace

// root_ is dereferenced without a check, so call this only when empty() is false.
bool FilterExpr::Bound::matches(uint32_t row) const { return evaluate(*root_, row); }

namespace {

// Mirrors the parsed tree node by node. fieldIndex returns a negative index for an unknown name,
// and that index becomes an error.
template <typename NodeT>
std::shared_ptr<const NodeT> bindNode(const FilterNode& f, const std::vector<Column>& cols,
                                      const std::function<int(QStringView)>& fieldIndex) {
    auto n = std::make_shared<NodeT>();
    n->type = f.type;
    if (f.type != FilterNode::Cmp) {
        n->a = bindNode<NodeT>(*f.a, cols, fieldIndex);
        n->b = bindNode<NodeT>(*f.b, cols, fieldIndex);
        return n;
    }
    const int idx = fieldIndex(f.field);
    if (idx < 0) throw DataSetError("Field '" + f.field.toStdString() + "' not found");
    const Column& c = cols[static_cast<size_t>(idx)];
    n->col = &c;
    n->op = f.op;
    // The null test returns before the blob check below, which is why a blob can still be compared
    // with null.
    if (f.litType == LitType::Null) {
        n->nullTest = true;
        return n;
    }
    const auto bad = [&](const std::string& why) {
        throw DataSetError("Filter on field '" + c.def.name.toStdString() + "': " + why);
    };
    // A like pattern is converted the same way whatever the column kind is.
    if (f.op == Op::Like) {
        n->pattern = comparisonBytes(f.lit);
        return n;
    }
    if (c.kind == Kind::Bytes) bad("a blob can only be compared with null");
    try {
        // Any literal goes through decimal parsing here, so a quoted '12.5' works, while a date or
        // true fails as not a number.
        if (isNumericType(c.def.type)) {
            // Exact comparison with the constant as written: no rounding to the field's scale.
            auto d = Decimal::fromString(f.lit);
            if (!d) bad("'" + f.lit.toStdString() + "' is not a number");
            n->key.kind = Kind::Dec;
            n->key.dec = *d;
            return n;
        }
        // The dereference cannot fail, because primary already parsed every Number literal. Text,
        // date and true/false literals stay text, and the column's normalize converts them to its
        // type.
        const Value lit = f.litType == LitType::Number ? Value(*Decimal::fromString(f.lit)) : Value(f.lit);
        const Value v = c.normalize(lit);
        // A constant that normalizes to null is refused, for example an empty text ''.
        if (isNull(v)) bad("empty constant");
        n->key = c.keyOf(v);
    } catch (const std::invalid_argument& e) {
        bad(e.what());
    } catch (const std::overflow_error& e) {
        bad(e.what());
    }
    return n;
}

}  // namespace

// An empty expression binds to an empty Bound.
FilterExpr::Bound FilterExpr::bind(const std::vector<Column>& columns,
                                   const std::function<int(QStringView)>& fieldIndex) const {
    Bound b;
    if (root_) b.root_ = bindNode<Bound::Node>(*root_, columns, fieldIndex);
    return b;
}

}  // namespace data::detail
