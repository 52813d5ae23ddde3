// The stock of a company evaluated from scratch from its documents, written apart from the server's
// recalculation so that the two can be compared: kc, kcmx and kc2 as sorted text rows.
#pragma once

#include "tests/support/CentraldStarter.h"

#include <QString>

namespace testsupport {

// Signed quantity per warehouse, product, batch and serial of every counted line of the company.
inline QString StockLegs(const QString& company)
{
    const QString c = QStringLiteral("'") + QString(company).replace(u'\'', QStringLiteral("''")) + u'\'';
    return QStringLiteral(
               "select ckid, cpbm, ph, xlh, sl q, 0 ym from qckc where did=%1 and (lx is null or lx=1 or (lx=2 and zt=3)) "
               "union all select ckid, cpbm, ph, xlh, sl, ndyf from shdmx where did=%1 "
               "union all select ckid, cpbm, ph, xlh, -sl, ndyf from fhdmx where did=%1 "
               "union all select ckid, cpbm, ph, xlh, -sl, ndyf from dbdmx where did=%1 "
               "union all select ckid2, cpbm, ph, xlh, sl, ndyf from dbdmx where did=%1 "
               "union all select ckid, cpbm, ph, xlh, pysl - pksl, ndyf from pddmx where did=%1 "
               "union all select ckid, cpbm, ph, xlh, -sl, ndyf from thdmx where did=%1 "
               "and thdid in (select id from thd) and thdid not in (select thsqdid from fhd where lx=3 and thsqdid is not null)")
        .arg(c);
}

// "ckid,cpbm,ph,sl" rows of the formula joined by " | ", in order.
inline QString FormulaKc(CentraldInstance& server, const QString& company)
{
    return server.scalar(QStringLiteral("mirovell"),
                         QStringLiteral("select group_concat(r, ' | ') from (select ckid || ',' || cpbm || ',' || "
                                        "coalesce(ph, '-') || ',' || sum(q) r from (%1) group by ckid, cpbm, "
                                        "coalesce(ph, '') having sum(q) <> 0 order by ckid, cpbm, coalesce(ph, ''))")
                             .arg(StockLegs(company)));
}

// The same rows as the server keeps them in kc.
inline QString StoredKc(CentraldInstance& server, const QString& company)
{
    return server.scalar(QStringLiteral("mirovell"),
                         QStringLiteral("select group_concat(r, ' | ') from (select ckid || ',' || cpbm || ',' || "
                                        "coalesce(ph, '-') || ',' || sl r from kc where did='%1' order by ckid, cpbm, "
                                        "coalesce(ph, ''))")
                             .arg(company));
}

// "ckid,cpbm,ph,xlh,net" of the real serials by the formula, and as kcmx keeps them (sl - cksl).
inline QString FormulaKcmx(CentraldInstance& server, const QString& company)
{
    return server.scalar(QStringLiteral("mirovell"),
                         QStringLiteral("select group_concat(r, ' | ') from (select ckid || ',' || cpbm || ',' || "
                                        "coalesce(ph, '-') || ',' || xlh || ',' || sum(q) r from (%1) where xlh is not "
                                        "null and xlh not in ('', '/', '\\') group by ckid, cpbm, coalesce(ph, ''), xlh "
                                        "order by ckid, cpbm, coalesce(ph, ''), xlh)")
                             .arg(StockLegs(company)));
}
inline QString StoredKcmx(CentraldInstance& server, const QString& company)
{
    return server.scalar(QStringLiteral("mirovell"),
                         QStringLiteral("select group_concat(r, ' | ') from (select ckid || ',' || cpbm || ',' || "
                                        "coalesce(ph, '-') || ',' || xlh || ',' || (coalesce(sl, 0) - coalesce(cksl, 0)) r "
                                        "from kcmx where did='%1' order by ckid, cpbm, coalesce(ph, ''), xlh)")
                             .arg(company));
}

// "ndyf,cpbm,sl" of kc2 by the formula for the months up to LastMonth (yyyyMM), and as stored.
inline QString FormulaKc2(CentraldInstance& server, const QString& company, int LastMonth)
{
    return server.scalar(
        QStringLiteral("mirovell"),
        QStringLiteral("with legs as (%1), first(m) as (select min(case when ym > 0 then ym end) from legs union "
                       "select min(ndyf) from qckc where did='%2' and ndyf > 0), "
                       "months(m) as (select min(m) from first union all select case when m %% 100 = 12 then m + 89 "
                       "else m + 1 end from months where m < %3) "
                       "select group_concat(r, ' | ') from (select months.m || ',' || cpbm || ',' || sum(q) r from "
                       "months, legs where months.m <= %3 and legs.ym <= months.m group by months.m, cpbm "
                       "having sum(q) <> 0 order by months.m, cpbm)")
            .arg(StockLegs(company), company)
            .arg(LastMonth)
            .replace(QStringLiteral("%%"), QStringLiteral("%")));
}
inline QString StoredKc2(CentraldInstance& server, const QString& company)
{
    return server.scalar(QStringLiteral("mirovell"),
                         QStringLiteral("select group_concat(r, ' | ') from (select ndyf || ',' || cpbm || ',' || sl r "
                                        "from kc2 where did='%1' order by ndyf, cpbm)")
                             .arg(company));
}

}  // namespace testsupport
