/*
 * Builds the operator page's statements: operator lists, menu rights read through an outer join
 * and written as a delete followed by inserts, password updates, code uniqueness and operator
 * saves. Every write that is logged appends its system-log line last, through withLog.
 * BuildRightsTree and the two node-text helpers turn query rows into the checkable tree and back
 * into codes for SaveRightsSql.
 */
#include "masterdata/CzySql.h"

#include "common/SqlText.h"

namespace {

// Takes the entry by value, so the caller's Log is unchanged. DocNo is always cleared.
SysLogEntry withLog(SysLogEntry e, const QString& op, const QString& docId, const QString& table)
{
    e.Operation = op;
    e.DocId = docId;
    e.DocNo.clear();
    e.TableName = table;
    return e;
}

}  // namespace

QString SelectOperatorsSql(const QString& DealerId)
{
    return QStringLiteral("select * from czy where did=") + QuotedStr(DealerId)
        + QStringLiteral(" and flbz=0 and scbz=0 and glybz=0  and bm<>'tsczy' order by bm");
}

QString SelectOperatorSql(const QString& OperatorId)
{
    return QStringLiteral("select * from czy where id=") + QuotedStr(OperatorId);
}

QString SelectRightsSql(const QString& OperatorId, bool IsBackOffice)
{
    // czyid(+) puts the operator condition inside the outer join, so ungranted entries still
    // appear with a null czyid.
    QString sql = QStringLiteral("select xtcd.*, czyqx.czyid from xtcd, czyqx where  xtcd.bm = czyqx.cdbm(+) and "
                                 "czyqx.czyid(+)=")
        + QuotedStr(OperatorId);
    if (!IsBackOffice) sql += QStringLiteral(" and xtcd.bm not like '99%'");
    return sql + QStringLiteral(" order by xtcd.bm");
}

std::vector<RightsGroup> BuildRightsTree(const std::vector<MenuEntry>& rows)
{
    std::vector<RightsGroup> groups;
    // Rows must arrive in code order, because only the most recent group is tried. A row seen
    // before any group, or a code of one character, is dropped.
    for (const MenuEntry& row : rows) {
        if (row.bm.size() == 2) {
            groups.push_back({row, {}});
        } else if (row.bm.size() > 2 && !groups.empty() && row.bm.contains(groups.back().group.bm)) {
            groups.back().items.push_back(row);
        }
    }
    return groups;
}

QString RightsNodeText(const MenuEntry& e)
{
    return QStringLiteral("【") + e.bm + QStringLiteral("】") + e.mc;
}

QString RightsNodeCode(const QString& NodeText)
{
    const qsizetype open = NodeText.indexOf(u'【');
    // When there is no 【, the search starts at 0, but the open < 0 test returns empty anyway.
    // "【0101】仓库设置" gives "0101".
    const qsizetype close = NodeText.indexOf(u'】', open + 1);
    if (open < 0 || close < 0) return {};
    return NodeText.mid(open + 1, close - open - 1);
}

QStringList SaveRightsSql(const QString& OperatorId, const QStringList& CheckedCodes)
{
    // The delete comes first, so an empty CheckedCodes revokes every right.
    QStringList sql{QStringLiteral("delete from czyqx where czyid=") + QuotedStr(OperatorId)};
    for (const QString& code : CheckedCodes)
        sql << QStringLiteral("insert into czyqx(czyid, cdbm) values(") + QuotedStr(OperatorId) + QStringLiteral(",")
                + QuotedStr(code) + QStringLiteral(")");
    return sql;
}

QStringList ResetPasswordSql(const QString& OperatorId, const QString& CodeCipher, const SysLogEntry& Log)
{
    return {QStringLiteral("update czy set mm=") + QuotedStr(CodeCipher) + QStringLiteral(" where id=")
                + QuotedStr(OperatorId),
            SysLogLine(withLog(Log, QStringLiteral("操作员重置密码"), OperatorId, QStringLiteral("czy")))};
}

QStringList ChangePasswordSql(const QString& OperatorId, const QString& NewCipher, const SysLogEntry& Log)
{
    // This builds the same statement as the reset, differing only in the log operation.
    return {QStringLiteral("update czy set mm=") + QuotedStr(NewCipher) + QStringLiteral(" where id=")
                + QuotedStr(OperatorId),
            SysLogLine(withLog(Log, QStringLiteral("修改密码"), OperatorId, QStringLiteral("czy")))};
}

QString OperatorCodeCountSql(const QString& DealerId, const QString& Code, int Mode, const QString& RecordId)
{
    QString sql = QStringLiteral("select count(*) cnt from czy where did=") + QuotedStr(DealerId)
        + QStringLiteral(" and bm=") + QuotedStr(Code);
    // Only Mode 1 leaves RecordId out. There is no scbz filter, so deleted operators still hold
    // their codes.
    if (Mode == 1) sql += QStringLiteral(" and id<>") + QuotedStr(RecordId);
    return sql;
}

QString CheckOperator(const QString& Caption, const QString& Code, const QString& Name)
{
    // Unlike the warehouse check, no code is reserved here.
    if (Code.trimmed().isEmpty()) return Caption + QStringLiteral("编码不能为空");
    if (Name.trimmed().isEmpty()) return Caption + QStringLiteral("名称不能为空");
    return {};
}

QStringList SaveOperatorSql(const OperatorRecord& r, const SysLogEntry& Log)
{
    const QString c = QStringLiteral(",");
    // A new operator's mm is CodeCipher, and its log has no DocId because the id comes from
    // bid.nextval.
    if (r.Mode == 0)
        return {QStringLiteral("insert into ") + r.TableName
                    + QStringLiteral("(id, did, bm, mc, flbz, sjid, sjids, scbz, glybz, mm ) values(bid.nextval, ")
                    + QuotedStr(r.DealerId) + c + QuotedStr(r.Code) + c + QuotedStr(r.Name) + QStringLiteral(",0,")
                    + QuotedStr(r.CategoryId) + c + QuotedStr(r.CategoryPath) + QStringLiteral(",0,0,")
                    + QuotedStr(r.CodeCipher) + QStringLiteral(")"),
                SysLogLine(withLog(Log, QStringLiteral("新增操作员"), QString(), QStringLiteral("czy")))};
    // The update never touches mm, so editing keeps the operator's password.
    return {QStringLiteral("update ") + r.TableName + QStringLiteral(" set  sjid=") + QuotedStr(r.CategoryId) + c
                + QStringLiteral(" sjids = ") + QuotedStr(r.CategoryPath) + c + QStringLiteral(" bm=")
                + QuotedStr(r.Code) + c + QStringLiteral(" mc=") + QuotedStr(r.Name) + QStringLiteral(" where id=")
                + QuotedStr(r.RecordId),
            SysLogLine(withLog(Log, QStringLiteral("修改操作员"), r.RecordId, QStringLiteral("czy")))};
}
