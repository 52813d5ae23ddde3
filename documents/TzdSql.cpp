// Shipment notices: list and load.
#include "documents/TzdSql.h"

#include "common/SqlText.h"
#include "forms/base/uReportConditions.h"

QString TzdListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    const QString d = QuotedStr(DealerId);
    // Kind 1 notices take the customer name from dealer and kind 2 from yy. The outer joins keep a
    // notice whose names are missing. mx totals the quantity per notice, and its outer join leaves
    // slhj null for a notice without lines.
    ReportConditions c(QStringLiteral("select t.*, mx.slhj  from (select tzd.*, dealer.mc khmc, yy.mc yymc  from tzd, dealer , yy "
                                      " where  tzd.did2 = dealer.id(+) and tzd.yyid=yy.id(+)  and tzd.lx=1  and tzd.did=") +
                       d +
                       QStringLiteral(" union all  select tzd.*, yy.mc khmc, yy2.mc yymc    from tzd, yy, yy yy2       where  "
                                      "tzd.did2 = yy.id(+)  and tzd.yyid=yy2.id(+)    and tzd.lx=2  and tzd.did=") +
                       d +
                       QStringLiteral(") t ,  (select tzdid, sum(sl) slhj  from tzdmx where did=") + d +
                       QStringLiteral(" group by tzdid) mx where t.id = mx.tzdid(+) "));
    // The date bounds apply to the union's result, so both kinds are filtered alike.
    c.DateFrom(QStringLiteral(" and t.rq>=to_date("), From).DateTo(QStringLiteral(" and t.rq<=to_date("), To);
    return c.text() + QStringLiteral("order by bm ");
}

QStringList TzdLoadSql(int Lx, const QString& Id) {
    const QString id = QuotedStr(Id);
    // Unlike the list, the customer join here is inner: a notice whose customer row is missing
    // returns no header.
    const QString head =
        Lx == 2 ? QStringLiteral("select tzd.*, yy.mc khmc, yy.bm khbm,   yy2.mc yymc  from tzd, yy,   yy yy2    where    tzd.did2 "
                                 "= yy.id and tzd.yyid=yy2.id(+) and tzd.id=")
                : QStringLiteral("select tzd.*, d.mc khmc, d.bm khbm,  yy.mc yymc  from tzd, dealer d,   yy  where    tzd.did2 = "
                                 "d.id and tzd.yyid=yy.id(+) and  tzd.id=");
    // The inner join with cp drops lines whose product code has no cp row.
    return {head + id, QStringLiteral("select tzdmx.*,    cp.mc cpmc, cp.zcpm, cp.pp, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho from "
                                      "tzdmx, cp  where tzdmx.cpbm = cp.bm   and tzdid=") +
                           id + QStringLiteral(" order by tzdmx.xh")};
}
