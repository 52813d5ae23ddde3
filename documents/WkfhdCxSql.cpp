// Transfer-out list and the outside-warehouse shipment queries.
#include "documents/WkfhdCxSql.h"

#include "common/SqlText.h"
#include "forms/base/uReportConditions.h"

namespace {

QString Q(const QString& v) { return QuotedStr(v); }

}  // namespace

QString DhdListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    // These are kind 5 documents sent by the company. slhj is the quantity, jehj the sum of
    // quantity times ssjg, and shsl the received quantity (yssl). A document without lines keeps
    // null totals.
    ReportConditions c(QStringLiteral("select fhd.*, d.mc dealermc, mx.slhj, mx.jehj, mx.shsl  from fhd, dealer d,   (select "
                                      "fhdid, sum(sl) slhj, sum(sl*ssjg) jehj,  sum(yssl) shsl  from fhdmx where did=") +
                       Q(DealerId) +
                       QStringLiteral(" group by fhdid) mx where fhd.id = mx.fhdid(+) and fhd.did2=d.id and fhd.lx=5  and "
                                      "fhd.did=") +
                       Q(DealerId));
    c.DateFrom(QStringLiteral(" and fhd.rq>=to_date("), From).DateTo(QStringLiteral(" and fhd.rq<=to_date("), To);
    return c.text() + QStringLiteral(" order by fhd.bm ");
}

QString FhdRowSql(const QString& Id) { return QStringLiteral("select * from fhd where id=") + Q(Id); }

QString ShdOfFhdCountSql(const QString& Id) { return QStringLiteral("SELECT COUNT(*) CNT FROM SHD WHERE  fhdid=") + Q(Id); }

QStringList DhdDeleteSql(const QString& Id) {
    // The header and its lines are deleted in one list, matched by the same id.
    return {QStringLiteral("delete from fhd where id=") + Q(Id), QStringLiteral("delete from fhdmx where fhdid=") + Q(Id)};
}

QString WkfhdCxSql(const WkfhdCxFilter& F) {
    // Both branches take only documents sent by head-level outside warehouses (wkbz=1, did='0').
    // Kind 1 names the customer from dealer and kind 2 from yy. yhlx turns the discount flags into
    // a display text.
    ReportConditions c(QStringLiteral(
        "select t.* ,case when nvl(t.yhbz,0)=0 then '正常'  else '优惠-'||case when t.yhwcbz=1 then '已完成' else '申请中' end "
        "end yhlx  from (select fhd.*, wk.bm wkbm, wk.wkmc wkmc, dealer.mc khmc,  yy.mc yymc  from fhd, dealer , yy, dealer wk "
        "  where fhd.did=wk.id and wk.wkbz=1 and wk.did='0' and fhd.did2 = dealer.id(+) and fhd.yyid=yy.id(+)  and fhd.lx=1  "
        " union all  select fhd.*, wk.bm wkbm, wk.wkmc wkmc, yy.mc khmc, yy2.mc yymc    from fhd, yy, yy yy2, dealer wk       "
        " where  fhd.did=wk.id and wk.wkbz=1 and wk.did='0' and fhd.did2 = yy.id(+)  and fhd.yyid=yy2.id(+)    and fhd.lx=2  ) "
        "t    where 1=1 "));
    c.DateFrom(QStringLiteral(" and t.rq>=to_date("), F.From).DateTo(QStringLiteral(" and t.rq<=to_date("), F.To);
    // Only "0" and "1" filter; "全部" or any other text leaves every confirmation state. nvl counts
    // a null xsqrbz as unconfirmed.
    if (F.Xsqrbz == QLatin1String("0") || F.Xsqrbz == QLatin1String("1"))
        c.Fixed(QStringLiteral(" and nvl(t.xsqrbz, 0)=") + SqlNum(F.Xsqrbz.toInt()));
    // The second argument decides whether the text is added: Fkbz "0" keeps documents not returned
    // to stock, "1" those that were, and anything else both.
    c.Fixed(QStringLiteral(" and  t.fkdid is  null "), F.Fkbz == QLatin1String("0"));
    c.Fixed(QStringLiteral(" and t.fkdid is not null "), F.Fkbz == QLatin1String("1"));
    c.DateFrom(QStringLiteral(" and t.xsqrsj>=to_date("), F.QrFrom).DateTo(QStringLiteral(" and t.xsqrsj<=to_date("), F.QrTo);
    c.Text(QStringLiteral(" and t.did="), F.WarehouseId);
    return c.text() + QStringLiteral("order by bm ");
}

QString WkfhdCxLinesSql(const QString& Id) {
    // ysl repeats sl, so the form gets a second column holding the shipped quantity. The joins
    // with cp and ck are inner.
    return QStringLiteral("select fhdmx.*,  fhdmx.sl ysl, ck.mc ckmc, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho  "
                          "from fhdmx, cp, ck  where fhdmx.cpbm = cp.bm and fhdmx.ckid=ck.id  and fhdid=") +
           Q(Id) + QStringLiteral(" order by fhdmx.xh ");
}

QString ZcFhztcxSql(const ZtFilter& F) {
    // The cut-off is the end of its day: shipments of that day count, receipts of that day are in time.
    const QString cutoff =
        QStringLiteral("to_date(") + Q(F.Cutoff.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("235959")) +
        QStringLiteral(", 'yyyyMMddhh24miss')");
    // The first branch takes lines shipped by the cut-off with no receipt at all. The second takes
    // those whose receipt is dated after the cut-off, so a receipt one second past 23:59:59 still
    // leaves the line in transit. Both skip documents with tsbz set or a qzckdh starting with
    // "QT".
    ReportConditions c(
        QStringLiteral("select * from (select d.id did, D.WKMC, d2.id did2,   D2.WKMC WKMC2, FHD.RQ FHDRQ, NULL SHDRQ, FHD.BM FHDBM, "
                       "FHD.QZCKDH, FHDMX.CPBM,  FHDMX.PH, FHDMX.JG, FHDMX.SL,  FHDMX.YSSL  from fhd, dealer d2, fhdmx, DEALER D "
                       "  where fhd.did2 = d2.id and d2.wkbz=1 and d2.did='0' and  fhd.rq<=") +
        cutoff +
        QStringLiteral("  AND FHD.DID = D.ID  and fhd.tsbz is null   and fhd.id = fhdmx.fhdid   and fhd.qzckdh not like 'QT%' AND "
                       "NOT EXISTS(SELECT ID FROM SHD WHERE SHD.FHDID = FHD.ID)  UNION ALL  select d.id did, D.WKMC,  d2.id did2, "
                       "D2.WKMC WKMC2, FHD.RQ FHDRQ, SHD.RQ SHDRQ, FHD.BM FHDBM, FHD.QZCKDH, FHDMX.CPBM,  FHDMX.PH, FHDMX.JG, "
                       "FHDMX.SL,  FHDMX.YSSL    from fhd, dealer d2, fhdmx , SHD, DEALER D   where fhd.did2 = d2.id and "
                       "d2.wkbz=1 and d2.did='0'  and fhd.rq<=") +
        cutoff + QStringLiteral("  AND FHD.DID = D.ID   AND FHD.ID = SHD.FHDID AND SHD.RQ>") + cutoff +
        QStringLiteral("  and fhd.tsbz is null    and fhd.qzckdh not like 'QT%'  and fhd.id = fhdmx.fhdid  )a where 1=1"));
    // These filters use the outer query's aliases did and did2, the sender and the receiver.
    c.Text(QStringLiteral(" and did="), F.SenderId).Text(QStringLiteral(" and did2="), F.ReceiverId);
    c.Contains(QStringLiteral(" and cpbm like "), F.Cpbm).Contains(QStringLiteral(" and ph like "), F.Ph);
    // The rows carry only the product code: a typed name narrows them to the products so named.
    c.Fixed(QStringLiteral(" and cpbm in (select bm from cp where mc like ") + Q(u'%' + F.Cpmc + u'%') + u')',
            !F.Cpmc.isEmpty());
    return c.text();
}
