/*
 * Builds the system-log query from a SysLogFilter, adding the company filter, the date bounds
 * through ReportConditions and the warehouse limit to one base join.
 */
#include "masterdata/XtrzSql.h"

#include "common/SqlText.h"
#include "forms/base/uReportConditions.h"

QString SelectSysLogSql(const SysLogFilter& f)
{
    // Entries whose company is missing from dealer drop out through the inner join. The czy outer
    // join keeps entries whose operator is gone, with an empty czymc.
    QString sql = QStringLiteral("select x.*, d.bm dbm, d.mc dmc, czy.mc czymc from xtrz x, dealer d, czy where x.did = "
                                 "d.id and x.czyid = czy.id(+)");
    if (!f.CompanyId.isEmpty()) sql += QStringLiteral(" and x.did=") + QuotedStr(f.CompanyId);
    sql += ReportConditions()
               .DateFrom(QStringLiteral(" and x.czsj>=to_date("), f.From)
               .DateTo(QStringLiteral(" and x.czsj<=to_date("), f.To)
               .text();
    // The company "1" sees only entries of dealers with wkbz=1.
    if (f.DealerId == QLatin1String("1")) sql += QStringLiteral(" and d.wkbz=1");
    return sql + QStringLiteral(" order by czsj desc ");
}
