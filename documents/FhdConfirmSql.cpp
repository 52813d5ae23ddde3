// Receipt confirmation of shipments: list queries and confirmation statements.
#include "documents/FhdConfirmSql.h"

#include "common/SqlText.h"
#include "forms/base/uReportConditions.h"

namespace {

// Every value placed in the statements below goes through this quoting helper rather than being
// pasted in raw.
QString Q(const QString& v) { return QuotedStr(v); }

// Open quantity of a shipment line: sl less yssl less fksl, with nulls counted as 0. For example,
// sl 10, yssl 4 and fksl null give 6. It is shared by the list filter, the list totals and the
// open-line count, so the three always agree on what "open" means.
const QString kOpen = QStringLiteral("nvl(fhdmx.sl, 0) - nvl(fhdmx.yssl, 0) - nvl(fhdmx.fksl, 0)");

// Lower bound on the configured start day. The day text is quoted and parsed with the same
// yyyyMMdd format the filter carries.
QString StartDay(const QString& column, const QString& Kssj) {
    return QStringLiteral(" and ") + column + QStringLiteral(">=to_date(") + Q(Kssj) + QStringLiteral(", 'yyyyMMdd') ");
}

}  // namespace

// Two branches joined by union all. Kind 1 takes the customer name from dealer and kind 2 takes it
// from yy. Both keep only suppliers with dealer.wkbz=1 and dealer.did='0', then outer-join the
// per-shipment line totals of the same company.
QString FhdQrListSql(const ShqrFilter& F) {
    // An empty Flag is read as "0", the not-yet-confirmed list.
    const QString d = Q(F.DealerId), flag = Q(F.Flag.isEmpty() ? QStringLiteral("0") : F.Flag);
    // This block is appended to each union branch, because each branch has its own where clause
    // over fhd.
    const QString common = QStringLiteral(" and fhd.did2=") + d + QStringLiteral(" and nvl(fhd.shqrbz,0)=") + flag +
                           StartDay(QStringLiteral("fhd.rq"), F.Kssj);
    ReportConditions c(QStringLiteral("select t.*, mx.slhj, mx.jehj, mx.fkslhj, mx.fkjehj, mx.xsslhj, mx.xsjehj from (select "
                                      "fhd.*, dealer.mc gysmc, dealer2.mc khmc, yy.mc yymc  from fhd, dealer, dealer dealer2 , "
                                      "yy  where fhd.did=dealer.id and dealer.wkbz=1 and dealer.did='0' and fhd.did2 = "
                                      "dealer2.id(+)  and fhd.yyid=yy.id(+) and fhd.lx=1 ") +
                       common +
                       QStringLiteral(" union all  select fhd.*, dealer.mc gysmc, yy.mc khmc, yy2.mc yymc    from fhd, yy, "
                                      "dealer, yy yy2      where  fhd.did=dealer.id and dealer.wkbz=1 and dealer.did='0' and "
                                      "fhd.did2 = yy.id(+)   and fhd.yyid=yy2.id(+)    and fhd.lx=2 ") +
                       common +
                       QStringLiteral(") t ,  (select fhdid, sum(sl) slhj, sum(sl*ssjg) jehj, sum(fksl) fkslhj, sum(fksl*ssjg) "
                                      "fkjehj, sum(xssl) xsslhj, sum(xssl*ssjg) xsjehj from fhdmx where did2=") +
                       d + QStringLiteral(" group by fhdid) mx where t.id = mx.fhdid(+) "));
    // The From/To range goes on the outer t.rq, after the union, so it covers both kinds. Each
    // prefix stops at "to_date(", and ReportConditions supplies the date literal and the rest of
    // the call.
    c.DateFrom(QStringLiteral(" and t.rq>=to_date("), F.From).DateTo(QStringLiteral(" and t.rq<=to_date("), F.To);
    // bm is a column of t (fhd.*), so the ordering works on the union's result.
    return c.text() + QStringLiteral("order by bm ");
}

// The text is built in pieces that only make sense in this order. The exists subquery opened in
// the first part stays open across the Fixed calls until the quantity condition closes it. Then
// the t subquery is closed and the mx totals and wl logistics subqueries follow.
QString ShqrListSql(const ShqrFilter& F, bool SalesNotes) {
    const QString d = Q(F.DealerId);
    // Flag "0" or empty selects the open list; any other value selects the received list.
    const bool open = F.Flag == QLatin1String("0") || F.Flag.isEmpty();
    // The sales-note list adds the sales confirmation time and its truncated day, xsrq.
    QString sql = SalesNotes ? QStringLiteral(" select t.*,trunc(t.xsqrsj) xsrq, mx.slhj, mx.jehj, wl.wlfsdh from ( select "
                                              "fhd.id, fhd.lx, fhd.bm, fhd.tosbz, fhd.tosgbbz, fhd.wlfs,  fhd.wldh,  fhd.xsqrsj, ")
                             : QStringLiteral(" select t.*,mx.slhj, mx.jehj, wl.wlfsdh from ( select fhd.id, fhd.lx, fhd.bm, "
                                              "fhd.tosbz, fhd.tosgbbz, fhd.wlfs,  fhd.wldh,  ");
    // The "1=1" lets every condition added inside the exists start with " and ".
    sql += QStringLiteral("fhd.qzckdh,  fhd.buyer_shdid, fhd.buyer_shdbm, fhd.buyer_shdrq , fhd.did did2, fhd.rq, dealer.id khid, "
                          "dealer.mc gysmc, dealer.wkmc, fhd.xsdid, fhd.xsdbm, fhd.zxdh, fhd.ddbm ,fhd.tsbz, fhd.dhr   from fhd, "
                          "dealer where fhd.lx in (1, 2) and fhd.did=dealer.id  and fhd.did2=") +
           d + QStringLiteral(" and exists(select id from fhdmx where  1=1 ");
    ReportConditions c(sql);
    if (SalesNotes) {
        // Only the sales-note list applies the Kssj start day, and it compares the truncated sales
        // confirmation time rather than the shipment date.
        c.Fixed(QStringLiteral(" and trunc(fhd.xsqrsj)>=to_date(") + Q(F.Kssj) + u',' + Q(QStringLiteral("yyyyMMdd")) + u')');
        // Ties the line subquery to the current shipment and to the company's own lines.
        c.Fixed(QStringLiteral(" and fhdmx.did2 = ") + d + QStringLiteral(" and fhdmx.fhdid = fhd.id "));
        c.DateFrom(QStringLiteral(" and trunc(fhd.xsqrsj)>=to_date("), F.From)
            .DateTo(QStringLiteral(" and trunc(fhd.xsqrsj)<=to_date("), F.To);
    } else {
        c.Fixed(QStringLiteral(" and fhdmx.did2 = ") + d + QStringLiteral(" and fhdmx.fhdid = fhd.id "));
        c.DateFrom(QStringLiteral(" and fhd.rq>=to_date("), F.From).DateTo(QStringLiteral(" and fhd.rq<=to_date("), F.To);
    }
    // This closes the exists. The open list needs a line with open quantity above 0; the received
    // list needs a line with yssl above 0.
    c.Fixed(open ? QStringLiteral(" and ") + kOpen + QStringLiteral(" > 0)") : QStringLiteral(" and fhdmx.yssl>0)"));
    // This is back in the shipment's where clause. Sales notes come from issuers other than '0'
    // and must carry a sales note id, while the head-office list keeps did='0'.
    c.Fixed(SalesNotes ? QStringLiteral(" and fhd.did<>'0' and  length(fhd.xsdid)>0 ") : QStringLiteral(" and fhd.did='0' "));
    c.Fixed(QStringLiteral(")t,  (select fhdid, "));
    // Totals follow the flag. Take a line with sl 10, yssl 4, fksl 0 and ssjg 2.5: the open list
    // gives slhj 6 and jehj 15, and the received list gives slhj 4 and jehj 10.
    c.Fixed(open ? QStringLiteral(" sum(") + kOpen + QStringLiteral(")slhj,  sum((") + kOpen + QStringLiteral(") * ssjg)jehj ")
                 : QStringLiteral(" sum(nvl(fhdmx.yssl, 0))slhj,  sum(nvl(fhdmx.yssl, 0) * ssjg)jehj "));
    // wl joins each shipment's wlfs||wldh pairs into one text. Both mx and wl are outer-joined, so
    // a shipment without fhdwl rows still lists with an empty wlfsdh.
    c.Fixed(QStringLiteral(" from fhdmx where did2 = ") + d +
            QStringLiteral(" group by fhdid)mx, (select fhdid, wmsys.wm_concat(wlfs||wldh) wlfsdh from fhdwl where did2 = ") + d +
            QStringLiteral(" group by fhdid)wl where    t.id = mx.fhdid(+) and t.id = wl.fhdid(+)order by t.id desc "));
    return c.text();
}

// Marks one shipment confirmed with the server time and the operator's id and name; nothing else
// on the row changes.
QString FhdSetShqrSql(const QString& Id, const QString& OperatorId, const QString& OperatorName) {
    return QStringLiteral("update FHD SET SHQRBZ=1, SHQRSJ=sysdate, SHQRCZYID=") + Q(OperatorId) +
           QStringLiteral(", SHQRCZYMC=") + Q(OperatorName) + QStringLiteral(" where id=") + Q(Id);
}

// Counts the shipment's lines whose open quantity is above 0, under the alias c.
QString FhdOpenLinesSql(const QString& Id) {
    return QStringLiteral("select count(*) c from fhdmx where fhdid=") + Q(Id) + QStringLiteral(" and  ") + kOpen +
           QStringLiteral(" > 0");
}

// ODBC call-escape syntax; both arguments are passed as quoted strings.
QString ShdFromFhdCallSql(const QString& Id, const QString& OperatorId) {
    return QStringLiteral("{call qxrt.sc_shd_from_fhd(") + Q(Id) + QStringLiteral(", ") + Q(OperatorId) + QStringLiteral(")}");
}

// Counts the shipment's xxfk rows that have both sfjs=1 and sfhf=1.
QString ClosedComplaintSql(const QString& Id) {
    return QStringLiteral("select count(*) c from xxfk  where fhdid=") + Q(Id) + QStringLiteral(" and sfjs=1 and sfhf=1 ");
}
