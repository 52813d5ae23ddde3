/*
 * Builds the SQL text for the ABC class, purchase-price class and price-list pages as plain
 * strings that the caller runs. Every value enters through QuotedStr. AbcClashSql is the duplicate
 * test for a class code and name. SaveAbcSql then either inserts the class or rewrites it and
 * renames it in the tables that name it.
 */
#include "masterdata/PriceClassSql.h"

#include "common/SqlText.h"

using namespace Qt::StringLiterals;

QString AbcClashSql(const QString& Code, const QString& Name, const QString& OldCode)
{
    // An empty old code is NULL to the server: a new class compares with every row.
    const QString others = OldCode.isEmpty() ? QString() : u" and bm<>"_s + QuotedStr(OldCode);
    // One row with two counts. For example, editing class "A" to code "B" counts the other rows
    // with bm='B', leaving out the row with bm='A'.
    return u"select (select count(*) from abc where bm="_s + QuotedStr(Code) + others +
           u") bm, (select count(*) from abc where mc="_s + QuotedStr(Name) + others + u") mc from dual"_s;
}

QStringList SaveAbcSql(const QString& Code, const QString& Name, const QString& Remark, const QString& OldCode)
{
    if (OldCode.isEmpty())
        return {u"insert into ABC ( bm, mc, bz) values("_s + QuotedStr(Code) + u","_s + QuotedStr(Name) + u","_s +
                QuotedStr(Remark) + u")"_s};
    // The four referencing-table updates come before the ABC update. Their oldName subquery looks
    // up mc by OldCode, which no longer matches once ABC's bm or mc has been rewritten.
    QStringList sql;
    const QString oldName = u"(select mc from abc where bm="_s + QuotedStr(OldCode) + u")"_s;
    for (const char16_t* table : {u"cpabc", u"dealer_abczk", u"dealer_abczk2", u"cpabcjg"})
        sql << u"update "_s + QString::fromUtf16(table) + u" set abc="_s + QuotedStr(Name) + u" where abc="_s + oldName;
    sql << u"update ABC set  bm="_s + QuotedStr(Code) + u", mc="_s + QuotedStr(Name) + u", bz="_s + QuotedStr(Remark) +
               u" where bm="_s + QuotedStr(OldCode);
    return sql;
}

QString SaveDcjgSql(const QString& Table, const QString& Id, const QString& Code, const QString& Name)
{
    // An empty Id inserts a row whose id comes from the bid sequence. Any other Id updates that
    // row in Table.
    if (Id.isEmpty())
        return u"insert into "_s + Table + u" (id, bm, mc) values(bid.nextval, "_s + QuotedStr(Code) + u", "_s +
               QuotedStr(Name) + u")"_s;
    return u"update "_s + Table + u" set bm="_s + QuotedStr(Code) + u", mc="_s + QuotedStr(Name) + u" where id="_s +
           QuotedStr(Id);
}

QString PriceListSql(const PriceListFilter& f)
{
    // The (+) outer join keeps price rows whose product is not in cp, with empty product columns.
    // Any cp filter added below drops those rows again.
    QString sql = u"select c.cpbm, cp.mc cpmc, cp.dl, cp.xl, cp.gg, cp.xh, cp.jg ccjg, c.jg  from "_s + f.ListTable +
                  u" c , cp where c.cpbm=cp.bm(+) "_s;
    // Dl and Xl count as unset when they are empty or hold the "全部" choice.
    auto chosen = [](const QString& v) { return !v.isEmpty() && v != u"全部"; };
    // ClassId has no "全部" case: only an empty id leaves the class open.
    if (!f.ClassId.isEmpty())
        sql += u" and c.jgid="_s + QuotedStr(f.ClassId);
    if (chosen(f.Dl))
        sql += u" and cp.dl="_s + QuotedStr(f.Dl);
    if (chosen(f.Xl))
        sql += u" and cp.xl="_s + QuotedStr(f.Xl);
    // Code and name are matched anywhere in the field: "12" becomes like '%12%'.
    if (!f.Cpbm.isEmpty())
        sql += u" and cp.bm like "_s + QuotedStr(u'%' + f.Cpbm + u'%');
    if (!f.Cpmc.isEmpty())
        sql += u" and cp.mc like "_s + QuotedStr(u'%' + f.Cpmc + u'%');
    return sql;
}
