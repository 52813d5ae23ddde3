// Bridge to the dialect adapter.
#include "central/Dialect.h"

#include <QRegularExpression>

namespace central {

namespace {

// Arguments of a call: quoted literals, numerals, null.
std::vector<data::Value> parseArgs(const QString& s) {
    std::vector<data::Value> out;
    qsizetype i = 0;
    auto skip = [&] {
        while (i < s.size() && s[i].isSpace()) ++i;
    };
    skip();
    if (i >= s.size()) return out;
    for (;;) {
        skip();
        if (i < s.size() && s[i] == u'\'') {
            QString v;
            ++i;
            for (;;) {
                if (i >= s.size()) throw TranslateError("ORA-01756: 引号内的字符串没有正确结束");
                if (s[i] == u'\'') {
                    if (i + 1 < s.size() && s[i + 1] == u'\'') {
                        v += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                v += s[i++];
            }
            out.emplace_back(v.isEmpty() ? data::Value{data::Null{}} : data::Value{v});
        } else {
            const qsizetype start = i;
            while (i < s.size() && s[i] != u',') ++i;
            const QString tok = s.mid(start, i - start).trimmed();
            if (tok.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0 || tok.isEmpty())
                out.emplace_back(data::Null{});
            else
                out.emplace_back(tok);
        }
        skip();
        if (i >= s.size()) break;
        if (s[i] != u',') throw TranslateError("ORA-00907: 缺失右括号");
        ++i;
    }
    return out;
}

}  // namespace

TranslatedStatement translateStatement(const QString& sql, DbDialect) {
    static const QRegularExpression call(
        QStringLiteral(R"(^\s*\{?\s*(?:call|exec|execute)\s+([A-Za-z0-9_.$#]+)\s*(?:\((.*)\))?\s*\}?\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    TranslatedStatement t;
    const auto m = call.match(sql);
    if (m.hasMatch()) {
        t.isCall = true;
        t.procedure = m.captured(1).toLower();
        t.callArgs = parseArgs(m.captured(2));
        return t;
    }
    t.sql = sql;
    return t;
}

void registerDialectFunctions(sqlite3*, DbDialect) {}

}  // namespace central
