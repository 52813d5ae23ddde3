#include "masterdata/XtrzSql.h"

#include "common/SqlText.h"

QString SelectSysLogSql(const SysLogFilter& f)
{
    QString sql = QStringLiteral("select x.*, d.bm dbm, d.mc dmc, czy.mc czymc from xtrz x, dealer d, czy where x.did = "
                                 "d.id and x.czyid = czy.id(+)");
    if (!f.CompanyId.isEmpty()) sql += QStringLiteral(" and x.did=") + QuotedStr(f.CompanyId);
    if (f.From.isValid())
        sql += QStringLiteral(" and x.czsj>=to_date(") + QuotedStr(f.From.toString(QStringLiteral("yyyyMMdd")))
            + QStringLiteral(", 'yyyyMMdd')");
    if (f.To.isValid())
        sql += QStringLiteral(" and x.czsj<=to_date(")
            + QuotedStr(f.To.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("235959"))
            + QStringLiteral(", 'yyyyMMddhh24miss')");
    if (f.DealerId == QLatin1String("1")) sql += QStringLiteral(" and d.wkbz=1");
    return sql + QStringLiteral(" order by czsj desc ");
}
