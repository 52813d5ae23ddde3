/*
 * Builds the product ABC class list, the filter text of its grid, the class assignment statements,
 * and the SQL and checks of the ABC price entries. Each function returns text only.
 * SetProductClassSql's statements must run in their list order.
 */
#include "masterdata/CpAbcSql.h"

#include "common/SqlText.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString CpAbcListSql()
{
    // The (+) outer join keeps products with no cpabc row, whose abc is then null.
    return u"select cp.*, cpabc.abc from cp, cpabc where cp.bm = cpabc.cpbm(+) and length(cp.bm) >0 and cp.scbz=0 "
           "order by cpbm"_s;
}

QString CpAbcFilterText(const CpAbcFilter& f)
{
    // An empty box and "全部" both add no condition.
    const auto chosen = [](const QString& v) { return !v.isEmpty() && v != u"全部"; };
    QStringList parts;
    if (!f.Cpbm.isEmpty())
        parts << u" bm like "_s + QuotedStr(u'*' + f.Cpbm + u'*');
    if (!f.Cpmc.isEmpty())
        parts << u" mc like "_s + QuotedStr(u'*' + f.Cpmc + u'*');
    if (chosen(f.Dl))
        parts << u" dl="_s + QuotedStr(f.Dl);
    if (chosen(f.Xl))
        parts << u" xl="_s + QuotedStr(f.Xl);
    // 空白 narrows the other conditions like any class would, rather than replacing them.
    if (f.Abc == u"空白")
        parts << u" abc=null"_s;
    else if (chosen(f.Abc))
        parts << u" abc="_s + QuotedStr(f.Abc);
    return parts.join(u" and "_s);
}

QStringList SetProductClassSql(const QString& ProductCode, const QString& ClassName, const SysLogEntry& Log)
{
    // The first insert gives every coded product a cpabc row, so the update always finds
    // ProductCode's row, even for a product never classified before.
    return {u"insert into cpabc(cpbm) select bm from cp where length(bm)>0 and not exists(select cpbm from cpabc "
            "where cpbm=cp.bm)"_s,
            u"update cpabc set abc="_s + QuotedStr(ClassName) + u" where cpbm="_s + QuotedStr(ProductCode),
            SysLogLine(Log)};
}

QString CpAbcJgListSql()
{
    return u"select * from CPABCJG order by bm"_s;
}

QString SaveCpAbcJgSql(const CpAbcJgRecord& r)
{
    // An empty Id means a new entry.
    if (r.Id.isEmpty())
        return u"insert into cpabcjg(id, bm, mc, abc, zk) values(bid.nextval,"_s + QuotedStr(r.Bm) + u","_s +
               QuotedStr(r.Mc) + u","_s + QuotedStr(r.Abc) + u","_s + SqlNum(r.Zk) + u")"_s;
    return u"update cpabcjg set BM="_s + QuotedStr(r.Bm) + u", MC="_s + QuotedStr(r.Mc) + u", ABC="_s +
           QuotedStr(r.Abc) + u", ZK="_s + SqlNum(r.Zk) + u" WHERE ID="_s + QuotedStr(r.Id);
}

QString DeleteCpAbcJgSql(const QString& Id)
{
    return u"delete from CPABCJG where id="_s + QuotedStr(Id);
}

QString CpAbcJgErrors(const CpAbcJgRecord& r)
{
    QString text;
    if (r.Bm.isEmpty())
        text += u"价格编码不能为空！"_s;
    if (r.Mc.isEmpty())
        text += u"价格名称不能为空！"_s;
    if (r.Abc.isEmpty())
        text += u"ABC分类不能为空！"_s;
    // The check is on the discount in hundredths: 0.004 becomes 0.4, rounds to 0 and is refused,
    // while 0.005 becomes 0.5 and rounds away from zero to 1.
    if (std::round(r.Zk * 100) == 0)
        text += u"折扣不能为0"_s;
    return text;
}
