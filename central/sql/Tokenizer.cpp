// Tokenizer of the client's SQL text and the adapter's error messages.
#include "central/sql/Tokenizer.h"

namespace sqladapter {

// The message is stored as UTF-8 in std::runtime_error, and message() decodes it back with
// fromUtf8, so the Chinese wording survives the round trip through what().
SqlError::SqlError(const QString& message) : std::runtime_error(message.toStdString()) {}

// Always throws. SQL Server messages quote near, the text around the fault. Oracle messages carry
// only the code and its wording, so near is unused for Oracle. Faults that have no SQL Server
// wording of their own get the generic syntax error naming near.
void fail(Dialect dialect, Fault fault, const QString& near)
{
    if (dialect == Dialect::SqlServer) {
        switch (fault) {
        case Fault::UnterminatedString: throw SqlError(QStringLiteral("字符串 '%1' 后的引号不完整。").arg(near));
        case Fault::UnterminatedName: throw SqlError(QStringLiteral("以 '%1' 开头的标识符太长或缺少右括号。").arg(near));
        case Fault::MissingRightParen: throw SqlError(QStringLiteral("'%1' 附近有语法错误。应为 ')'。").arg(near));
        default: throw SqlError(QStringLiteral("'%1' 附近有语法错误。").arg(near));
        }
    }
    switch (fault) {
    case Fault::UnterminatedString: throw SqlError(QStringLiteral("ORA-01756: 引号内的字符串没有正确结束"));
    case Fault::UnterminatedName: throw SqlError(QStringLiteral("ORA-01740: 标识符中缺失双引号"));
    case Fault::BadCharacter: throw SqlError(QStringLiteral("ORA-00911: 无效字符"));
    case Fault::MissingRightParen: throw SqlError(QStringLiteral("ORA-00907: 缺失右括号"));
    case Fault::NotEnded: throw SqlError(QStringLiteral("ORA-00933: SQL 命令未正确结束"));
    case Fault::MissingExpression: throw SqlError(QStringLiteral("ORA-00936: 缺失表达式"));
    case Fault::MissingFrom: throw SqlError(QStringLiteral("ORA-00923: 未找到要求的 FROM 关键字"));
    case Fault::BadTable: throw SqlError(QStringLiteral("ORA-00903: 表名无效"));
    case Fault::BadStatement: throw SqlError(QStringLiteral("ORA-00900: 无效 SQL 语句"));
    case Fault::MissingKeyword: throw SqlError(QStringLiteral("ORA-00905: 缺失关键字"));
    case Fault::MissingEquals: throw SqlError(QStringLiteral("ORA-00927: 缺失等号"));
    case Fault::OuterJoinTwoTables: throw SqlError(QStringLiteral("ORA-01468: 一个谓词只能引用一个外部联接的表"));
    case Fault::OuterJoinCycle: throw SqlError(QStringLiteral("ORA-01416: 两个表无法彼此外部联接"));
    }
    // Reached only for a fault value outside the listed enumerators; it keeps the [[noreturn]]
    // promise.
    throw SqlError(QStringLiteral("ORA-00900: 无效 SQL 语句"));
}

static bool identStart(QChar c)
{
    // Any character at or above 0x80 may start a name, so Chinese table and column names tokenize
    // as Ident.
    return c.isLetter() || c == u'_' || c.unicode() >= 0x80;
}

static bool identPart(QChar c)
{
    // $ and # may appear inside a name but never start one.
    return identStart(c) || c.isDigit() || c == u'$' || c == u'#';
}

// A single left-to-right pass. Each token records its start offset and the offset just past it,
// which callers use to cut the original text.
std::vector<Token> tokenize(const QString& s, Dialect dialect)
{
    std::vector<Token> out;
    const int n = s.size();
    int i = 0;
    auto push = [&](Tk t, QString text, int b, int e) { out.push_back(Token{t, std::move(text), b, e}); };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) { ++i; continue; }
        // A -- comment runs up to the newline; the newline itself is skipped as space on the next
        // turn.
        if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n') ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const int e = s.indexOf(QStringLiteral("*/"), i + 2);
            i = e < 0 ? n : e + 2;
            continue;
        }
        const int b = i;
        // N'...' is SQL Server's national literal; the same text for us.
        const bool national = dialect == Dialect::SqlServer && (c == u'N' || c == u'n') && i + 1 < n && s[i + 1] == u'\'';
        if (c == u'\'' || national) {
            if (national) ++i;
            QString v;
            ++i;
            for (;;) {
                // near is up to 20 characters starting at the opening quote.
                if (i >= n) fail(dialect, Fault::UnterminatedString, s.mid(b, 20));
                if (s[i] == u'\'') {
                    // A doubled quote inside the literal is one quote: 'it''s' gives it's.
                    if (i + 1 < n && s[i + 1] == u'\'') { v += u'\''; i += 2; continue; }
                    ++i;
                    break;
                }
                v += s[i++];
            }
            // For '' nothing is appended, so v stays a null QString; literalValue relies on that.
            push(Tk::Str, v, b, i);
            continue;
        }
        // Brackets delimit names only for SQL Server; inside them ]] stands for one ].
        if (c == u'"' || (c == u'[' && dialect == Dialect::SqlServer)) {
            const QChar close = c == u'"' ? u'"' : u']';
            QString v;
            ++i;
            for (;;) {
                if (i >= n) fail(dialect, Fault::UnterminatedName, s.mid(b, 20));
                if (s[i] == close) {
                    if (i + 1 < n && s[i + 1] == close) { v += close; i += 2; continue; }
                    ++i;
                    break;
                }
                v += s[i++];
            }
            push(Tk::QIdent, v, b, i);
            continue;
        }
        // A number may start with its dot: .5 is one Num token.
        if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && s[i].isDigit()) ++i;
            // A dot followed by another dot is not a decimal point: 1..2 gives Num 1 and then
            // operators.
            if (i < n && s[i] == u'.' && !(i + 1 < n && s[i + 1] == u'.')) {
                ++i;
                while (i < n && s[i].isDigit()) ++i;
            }
            // The exponent is taken only when digits follow it: 2E-3 is one token, while 1e gives
            // Num 1 and then the name e.
            if (i < n && (s[i] == u'e' || s[i] == u'E')) {
                int j = i + 1;
                if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
                if (j < n && s[j].isDigit()) {
                    i = j;
                    while (i < n && s[i].isDigit()) ++i;
                }
            }
            push(Tk::Num, s.mid(b, i - b), b, i);
            continue;
        }
        if (identStart(c)) {
            while (i < n && identPart(s[i])) ++i;
            push(Tk::Ident, s.mid(b, i - b), b, i);
            continue;
        }
        // :name and @name are bind parameters. A lone : or @ falls through to BadCharacter.
        if ((c == u':' || c == u'@') && i + 1 < n && identStart(s[i + 1])) {
            ++i;
            while (i < n && identPart(s[i])) ++i;
            push(Tk::Param, s.mid(b, i - b), b, i);
            continue;
        }
        if (c == u'?') { push(Tk::Param, QStringLiteral("?"), b, ++i); continue; }
        // "( + )" with any blanks becomes one Op token "(+)" ending after the ); otherwise ( is
        // handled as a plain operator below.
        if (c == u'(') {
            // "(+)" may carry blanks inside.
            int j = i + 1;
            while (j < n && s[j].isSpace()) ++j;
            if (j < n && s[j] == u'+') {
                int k = j + 1;
                while (k < n && s[k].isSpace()) ++k;
                if (k < n && s[k] == u')') { push(Tk::Op, QStringLiteral("(+)"), b, k + 1); i = k + 1; continue; }
            }
        }
        // Two-character operators are tried before single ones so that <= is not split into < and
        // =.
        static const char* const two[] = {"||", "<=", ">=", "<>", "!=", "^="};
        bool matched = false;
        for (const char* t : two) {
            if (i + 1 < n && s[i] == QLatin1Char(t[0]) && s[i + 1] == QLatin1Char(t[1])) {
                push(Tk::Op, QString::fromLatin1(t, 2), b, i + 2);
                i += 2;
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (QStringLiteral("(),.*/+-=<>;{}%").contains(c)) {
            push(Tk::Op, QString(c), b, ++i);
            continue;
        }
        // Anything else, such as : ! or a backtick, raises ORA-00911 naming that character.
        fail(dialect, Fault::BadCharacter, QString(c));
    }
    // The closing End token lets parsers look one token ahead without a bounds check.
    push(Tk::End, {}, n, n);
    return out;
}

QVariant literalValue(const QString& argument, Dialect dialect)
{
    const std::vector<Token> t = tokenize(argument, dialect);
    size_t i = 0;
    bool negative = false;
    // One leading sign is allowed; a + sign changes nothing.
    if (t[i].type == Tk::Op && (t[i].text == QLatin1String("-") || t[i].text == QLatin1String("+"))) {
        negative = t[i].text == QLatin1String("-");
        ++i;
    }
    // Exactly one value token and End must remain. For example, -12 tokenizes as -, 12, End,
    // giving size 3, which equals i (1) plus 2. By contrast 1+2 or 'a' 'b' fail.
    if (t.size() != i + 2) fail(dialect, Fault::MissingExpression, argument);
    const Token& v = t[i];
    if (v.type == Tk::Str && !negative) {
        if (dialect == Dialect::Oracle && v.text.isEmpty()) return {};
        // SQL Server's '' has a null QString value from the tokenizer, so an explicit empty,
        // non-null text is returned instead.
        return v.text.isNull() ? QStringLiteral("") : v.text;
    }
    // Only an unquoted null, in any case, means NULL; a quoted "null" is a QIdent and fails.
    if (v.type == Tk::Ident && !negative && v.text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) return {};
    if (v.type == Tk::Num) {
        bool ok = false;
        // Integers are tried as qint64 first; 12.5, 1e3 or a value too large for qint64 fall back
        // to double.
        const qint64 n = v.text.toLongLong(&ok);
        if (ok) return negative ? -n : n;
        const double d = v.text.toDouble(&ok);
        if (ok) return negative ? -d : d;
    }
    // A signed text, a name, a parameter or an unparsable number all end here.
    fail(dialect, Fault::MissingExpression, argument);
}

} // namespace sqladapter
