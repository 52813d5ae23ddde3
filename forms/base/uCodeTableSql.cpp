/*
 * Master-data SQL and caption maps. CodeTableInfo rows name the table, its category table and two
 * captions; CodeEditCaptions looks up a table name with a case-insensitive match against a fixed
 * list. The builders concatenate statements, passing each value through QuotedStr. Live rows have
 * scbz 0; flbz tells categories (1) from records (null or 0), and sjid/sjids hold the parent and
 * its path. RecordSaveCascadeSql adds the statements a record save needs in other tables, and
 * SessionLogEntry copies the session globals into a log entry.
 */
#include "forms/base/uCodeTableSql.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "forms/base/uSubtree.h"

using namespace Qt::StringLiterals;

namespace CodeTables {
// Fields in order: table, category table, record caption, category caption. YS takes its
// categories from YY and SS from QY.
const CodeTableInfo Ck{u"Ck"_s, u"Ck"_s, u"仓库"_s, u"仓库类别"_s};
const CodeTableInfo Czy{u"CZY"_s, u"CZY"_s, u"操作员"_s, u"操作员"_s};
const CodeTableInfo Ry{u"Ry"_s, u"Ry"_s, u"业务员"_s, u"部门"_s};
const CodeTableInfo Kh{u"DEALER"_s, u"DEALER"_s, u"经销商"_s, u"经销商分类"_s};
const CodeTableInfo YY{u"YY"_s, u"YY"_s, u"医院"_s, u"医院分类"_s};
const CodeTableInfo YS{u"YS"_s, u"YY"_s, u"医生"_s, u"医院"_s};
const CodeTableInfo BOM{u"BOM"_s, u"BOM"_s, u"产品"_s, u"手术类别"_s};
const CodeTableInfo QY{u"QY"_s, u"QY"_s, u"区域"_s, u"区域分类"_s};
const CodeTableInfo SS{u"SS"_s, u"QY"_s, u"省市"_s, u"区域分类"_s};
const CodeTableInfo Zzzl{u"zzzl"_s, u"zzzl"_s, u"证照资料"_s, u"证照资料"_s};
const CodeTableInfo Shdz{u"shrxx"_s, u"shrxx"_s, u"收货人信息"_s, u"收货人信息"_s};
}  // namespace CodeTables

// Shdz has no row here, so its editor gets nullopt.
std::optional<CodeTableInfo> CodeEditCaptions(const QString& TableName)
{
    struct Row {
        const char16_t* table;
        const char16_t* categoryTable;
        const char16_t* record;
        const char16_t* category;
    };
    static const Row rows[] = {
        {u"ck", u"ck", u"仓库", u"仓库类别"},     {u"czy", u"czy", u"操作员", u"操作员"},
        {u"ry", u"ry", u"业务员", u"部门"},        {u"dealer", u"kh", u"经销商", u"经销商分类"},
        {u"yy", u"yy", u"医院", u"医院分类"},      {u"ys", u"yy", u"医生", u"医院"},
        {u"bom", u"bom", u"产品", u"手术类别"},    {u"qy", u"qy", u"区域", u"区域分类"},
        {u"ss", u"qy", u"区域", u"区域分类"},      {u"zzzl", u"zzzl", u"证照资料", u"证照资料"},
    };
    // Example: "DEALER" lowers to "dealer" and matches; the result keeps TableName "DEALER" and
    // takes "kh" as its category table.
    const QString key = TableName.toLower();
    for (const Row& r : rows)
        if (key == QStringView(r.table))
            return CodeTableInfo{TableName, QString::fromUtf16(r.categoryTable), QString::fromUtf16(r.record),
                                 QString::fromUtf16(r.category)};
    return std::nullopt;
}

QString ClassTreeSql(const QString& TableName, const QString& DealerId)
{
    // Ordering by the sjids path before id lists parents ahead of their children.
    return u"select * from "_s + TableName + u" where did= "_s + QuotedStr(DealerId) +
           u" and flbz=1 and scbz=0 order by sjids, id"_s;
}

QString CategoryRecordsSql(const QString& TableName, const QString& DealerId, const QString& CategoryId,
                           const QString& CategoryPath)
{
    // nvl counts a null flbz as a record; SubtreeCondition narrows the rows to the category's
    // subtree.
    return u"select * from "_s + TableName + u" where did="_s + QuotedStr(DealerId) +
           u" and nvl(flbz, 0)=0 and scbz=0 and "_s + SubtreeCondition(CategoryId, CategoryPath) + u" order by bm"_s;
}

QString AllRecordsSql(const QString& TableName, const QString& DealerId)
{
    return u"select * from "_s + TableName + u" where did="_s + QuotedStr(DealerId) +
           u" and nvl(flbz, 0)=0 and scbz=0 order by bm"_s;
}

QString SoftDeleteSql(const QString& TableName, const QString& Id)
{
    // The row stays in the table; every read above skips it through scbz=0.
    return u"update "_s + TableName + u" set scbz=1 where id="_s + QuotedStr(Id);
}

QString RowByIdSql(const QString& TableName, const QString& Id)
{
    return u"select * from "_s + TableName + u" where id="_s + QuotedStr(Id);
}

QStringList RowWithCategorySql(const QString& TableName, const QString& CategoryTable, const QString& Id)
{
    // The second statement finds the category through the row's sjid, so it returns nothing when
    // no row carries that id.
    return {u"select * from "_s + TableName + u"  where id="_s + QuotedStr(Id),
            u"select * from "_s + CategoryTable + u" where id in (select sjid from "_s + TableName +
                u" where id="_s + QuotedStr(Id) + u")"_s};
}

QString InsertCodeRowSql(const QString& TableName, const QString& DealerId, const CodeRow& Row, bool Category)
{
    // The id comes from bid.nextval on the server, and every new row starts live with scbz 0.
    return u"insert into "_s + TableName + u"(id, did, bm, mc, flbz, sjid, sjids, scbz ) values("_s +
           u"bid.nextval, "_s + QuotedStr(DealerId) + u","_s + QuotedStr(Row.Bm) + u","_s + QuotedStr(Row.Mc) +
           u","_s + (Category ? u"1,"_s : u"0,"_s) + QuotedStr(Row.Sjid) + u","_s + QuotedStr(Row.Sjids) +
           u",0)"_s;
}

QString UpdateCodeRowSql(const QString& TableName, const QString& Id, const CodeRow& Row)
{
    // did, flbz and scbz are left as they are; only the parent, path, code and name change.
    return u"update "_s + TableName + u" set "_s + u" sjid="_s + QuotedStr(Row.Sjid) + u","_s + u" sjids = "_s +
           QuotedStr(Row.Sjids) + u","_s + u" bm="_s + QuotedStr(Row.Bm) + u","_s + u" mc="_s + QuotedStr(Row.Mc) +
           u" where id="_s + QuotedStr(Id);
}

QStringList RecordSaveCascadeSql(const QString& TableName, const QString& Id, const CodeRow& Row)
{
    const QString table = TableName.toLower();
    // Both manager columns of the dealer table carry a salesman's name, so each is updated where
    // its id column names this salesman.
    if (table == u"ry")
        return {u"update dealer set dqjlmc="_s + QuotedStr(Row.Mc) + u" where dqjlid="_s + QuotedStr(Id),
                u"update dealer set qyjlmc="_s + QuotedStr(Row.Mc) + u" where qyjlid="_s + QuotedStr(Id)};
    if (table == u"yy")
        return {u"update ys set sjids="_s + QuotedStr(Row.Sjids + u'.' + Id) + u" where sjid="_s + QuotedStr(Id)};
    return {};
}

SysLogEntry SessionLogEntry(const QString& Operation, const QString& DocId, const QString& TableName)
{
    SysLogEntry e;
    e.DealerId = DealerId;
    e.Operation = Operation;
    e.ClientIP = ClientIP;
    e.DocId = DocId;
    e.TableName = TableName;
    e.AppVersion = AppVersion;
    e.MacAddress = MacAddress;
    e.OperatorId = OperatorId;
    return e;
}
