// Error text translation table.
#include "central/DbErrors.h"

#include <QRegularExpression>

namespace central {

namespace {

// "t.col" -> "T"."COL"
QString oracleName(const QString& name) {
    QStringList parts = name.split(u'.');
    for (auto& p : parts) p = u'"' + p.toUpper() + u'"';
    return parts.join(u'.');
}

// The statement without its quoted literals, so that names are looked for in the SQL alone.
QString withoutLiterals(const QString& sql) {
    QString out;
    out.reserve(sql.size());
    bool inLiteral = false;
    // A quote toggles the state, so a doubled quote inside a literal turns it off and on again and
    // the literal stays dropped. For example, "set a='x.y' where k.qty=1" becomes "set a= where
    // k.qty=1", so the dot in the literal is never read as a qualifier.
    for (QChar c : sql) {
        if (c == u'\'') inLiteral = !inLiteral;
        else if (!inLiteral) out += c;
    }
    return out;
}

// A column as the statement wrote it: "q.col" when SQLite gave only "col" and the statement qualifies it.
QString qualifiedAsWritten(const QString& column, const QString& statement) {
    if (column.contains(u'.') || statement.isEmpty()) return column;
    // Group 1 is an identifier, then a dot, then the column, each optionally quoted and spaced.
    // The leading group needs the start of the text or a character that is not a word character,
    // dot or quote, so the tail of a longer dotted name does not match. The look-ahead rules out a
    // longer column name. For "qty" in "update kc k set k.qty = 0", only the first match counts
    // and it gives "k.qty".
    const QRegularExpression written(
        QStringLiteral(R"re((?:^|[^\w."])"?(\w+)"?\s*\.\s*"?%1"?(?![\w"]))re").arg(QRegularExpression::escape(column)),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = written.match(withoutLiterals(statement));
    return m.hasMatch() ? m.captured(1) + u'.' + column : column;
}

QString oracleMessage(const QString& m, const QString& statement) {
    static const QRegularExpression noTable(QStringLiteral(R"(^no such table: (\S+))"));
    static const QRegularExpression noColumn(QStringLiteral(R"re(^no such column: "?([^"\s]+)"?)re"));
    static const QRegularExpression notAColumn(QStringLiteral(R"(^table \S+ has no column named (\S+))"));
    static const QRegularExpression unique(QStringLiteral(R"(^UNIQUE constraint failed: ([A-Za-z0-9_]+)\.)"));
    static const QRegularExpression notNull(QStringLiteral(R"(^NOT NULL constraint failed: (\S+))"));
    static const QRegularExpression noFunction(QStringLiteral(R"(^no such function: (\S+))"));
    static const QRegularExpression ambiguous(QStringLiteral(R"(^ambiguous column name: (\S+))"));
    QRegularExpressionMatch r;
    if ((r = noTable.match(m)).hasMatch()) return QStringLiteral("ORA-00942: 表或视图不存在");
    // When noColumn fails, r is overwritten by notAColumn's match, so captured(1) comes from
    // whichever pattern matched.
    if ((r = noColumn.match(m)).hasMatch() || (r = notAColumn.match(m)).hasMatch())
        return QStringLiteral("ORA-00904: %1: 标识符无效").arg(oracleName(qualifiedAsWritten(r.captured(1), statement)));
    if ((r = noFunction.match(m)).hasMatch())
        return QStringLiteral("ORA-00904: %1: 标识符无效").arg(oracleName(r.captured(1)));
    if ((r = ambiguous.match(m)).hasMatch()) return QStringLiteral("ORA-00918: 未明确定义列");
    // Only the table part before the dot is kept: "UNIQUE constraint failed: spxx.spbh" gives
    // "(QXRT.PK_SPXX)".
    if ((r = unique.match(m)).hasMatch())
        return QStringLiteral("ORA-00001: 违反唯一约束条件 (QXRT.PK_%1)").arg(r.captured(1).toUpper());
    if (m.startsWith(QLatin1String("PRIMARY KEY must be unique")))
        return QStringLiteral("ORA-00001: 违反唯一约束条件");
    if ((r = notNull.match(m)).hasMatch())
        return QStringLiteral("ORA-01400: 无法将 NULL 插入 (\"QXRT\".%1)").arg(oracleName(r.captured(1)));
    if (m.contains(QLatin1String("syntax error")) || m.contains(QLatin1String("incomplete input")))
        return QStringLiteral("ORA-00933: SQL 命令未正确结束");
    if (m.startsWith(QLatin1String("wrong number of arguments to function")))
        return QStringLiteral("ORA-00909: 参数个数无效");
    if (m.contains(QLatin1String("unrecognized token")))
        return QStringLiteral("ORA-00911: 无效字符");
    if (m.contains(QLatin1String("values for")) && m.contains(QLatin1String("columns")))
        return QStringLiteral("ORA-00913: 值过多");
    // The tests run in order and the first that fits decides; any text none of them fits is kept
    // whole inside an ORA-00600.
    return QStringLiteral("ORA-00600: 内部错误代码, 参数: [%1]").arg(m);
}

QString sqlServerMessage(const QString& m) {
    static const QRegularExpression noTable(QStringLiteral(R"(^no such table: (\S+))"));
    static const QRegularExpression noColumn(QStringLiteral(R"re(^(?:no such column: "?([^"\s]+)"?|table \S+ has no column named (\S+)))re"));
    static const QRegularExpression unique(QStringLiteral(R"(^UNIQUE constraint failed: ([A-Za-z0-9_]+)\.)"));
    static const QRegularExpression notNull(QStringLiteral(R"(^NOT NULL constraint failed: ([A-Za-z0-9_]+)\.(\S+))"));
    QRegularExpressionMatch r;
    if ((r = noTable.match(m)).hasMatch()) return QStringLiteral("对象名 '%1' 无效。").arg(r.captured(1));
    if ((r = noColumn.match(m)).hasMatch())
        return QStringLiteral("列名 '%1' 无效。").arg(r.captured(r.lastCapturedIndex()).section(u'.', -1));
    if ((r = unique.match(m)).hasMatch())
        return QStringLiteral("违反了 PRIMARY KEY 约束。不能在对象 'dbo.%1' 中插入重复键。").arg(r.captured(1));
    if ((r = notNull.match(m)).hasMatch())
        return QStringLiteral("不能将值 NULL 插入列 '%2'，表 'dbo.%1'；列不允许有 Null 值。INSERT 失败。")
            .arg(r.captured(1), r.captured(2));
    if (m.contains(QLatin1String("syntax error")) || m.contains(QLatin1String("incomplete input")))
        return QStringLiteral("语法错误。");
    // Unrecognised texts go back unchanged.
    return m;
}

}  // namespace

QString databaseMessage(DbDialect dialect, const QString& sqliteMessage, const QString& statement) {
    static const QRegularExpression already(QStringLiteral(R"(^(ORA|PLS)-\d{5}:)"));
    // Texts already in Oracle form, such as an adapter error carried by TranslateError, pass
    // unchanged whatever the dialect.
    if (already.match(sqliteMessage).hasMatch()) return sqliteMessage;
    return dialect == DbDialect::Oracle ? oracleMessage(sqliteMessage, statement) : sqlServerMessage(sqliteMessage);
}

}  // namespace central
