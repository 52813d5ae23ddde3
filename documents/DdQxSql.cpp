/*
 * Builds SQL text for device orders, incoming orders and outside-warehouse shipments by joining
 * fixed statements with values from QuotedStr or SqlNum. List queries add optional date bounds and
 * filter clauses to a base select. The save functions return ordered statement lists:
 * NewDeviceOrderSql or EditedDeviceOrderSql first, then DeviceOrderTailSql. PriceSql fills line
 * prices once the lines exist, and the tail merges equal lines through ddmx_2.
 */
#include "documents/DdQxSql.h"

#include "common/SqlText.h"
#include "forms/base/uConsigneeMemory.h"

namespace {

// The day format that the to_date patterns below expect.
QString Ymd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

// Seven values, in the order of ddmx's did, sjdid, ddid, bm, cpbm, cpmc and gg columns, as both
// line inserts list them.
QString LineValues(const DeviceOrderHead& h, const DeviceOrderLine& l) {
    return QuotedStr(h.DealerId) + u',' + QuotedStr(h.SupplierId) + u',' + QuotedStr(h.Id) + u',' + QuotedStr(h.Number) +
           u',' + QuotedStr(l.Cpbm) + u',' + QuotedStr(l.Cpmc) + u',' + QuotedStr(l.Gg);
}

// O arrives already quoted. The first statement sets jg and ssjg from cp.jg and zk to 1 on every
// line. The second overwrites ssjg with the cpjg price where the line's dealer has one; its exists
// guard keeps the other lines at the list price instead of setting them to null.
QStringList PriceSql(const QString& O) {
    return {QStringLiteral("update ddmx set (jg, ssjg, zk) = (select cp.jg, cp.jg, 1  from cp  where  ddmx.cpbm = cp.bm  )  "
                           "where ddmx.ddid= ") +
                O,
            QStringLiteral("update ddmx set ssjg=(select jg from cpjg where cpjg.did = ddmx.did and cpjg.cpbm = ddmx.cpbm) "
                           "where ddmx.ddid=") +
                O + QStringLiteral(" and exists (select jg from cpjg where cpjg.did = ddmx.did and cpjg.cpbm = ddmx.cpbm) ")};
}

}  // namespace

QString DeviceOrderListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    QString s = QStringLiteral("select dd.*, ddztlx.mc ddztmc, ddlbztlx.mc ddlbmc, case when nvl(dd.yhbz,0)=0 then '正常'  else "
                               "'优惠-'||case when dd.yhwcbz=1 then '已完成' else '申请中' end end yhlx, (select mc from dealer where "
                               "dealer.id=dd.sjdid) sjdmc    from dd, ztlx ddztlx, "
                               "ztlx ddlbztlx  where  dd.ddzt = ddztlx.z  and ddztlx.lx='订单状态'   and ddlbztlx.lx='订单类别'  "
                               "and dd.ddlb=ddlbztlx.z  and dd.did=") +
                QuotedStr(DealerId) + QStringLiteral(" and dd.lx=2 ");
    // A date alone converts to midnight, so the From day is included from its start.
    if (From.isValid())
        s += QStringLiteral(" and dd.tjsj>=to_date(") + QuotedStr(Ymd(From)) + QStringLiteral(", 'yyyyMMdd')");
    // Appending 235959 moves the bound to the last second of the To day, so that whole day is
    // included.
    if (To.isValid())
        s += QStringLiteral(" and dd.tjsj<=to_date(") + QuotedStr(Ymd(To) + QStringLiteral("235959")) +
             QStringLiteral(", 'yyyyMMddhh24miss')");
    return s + QStringLiteral(" order by dd.bm");
}

DocNumberRule DeviceOrderNumberRule(const QString& SupplierId) {
    DocNumberRule r;
    r.Table = QStringLiteral("dd");
    r.Prefix = QStringLiteral("DD");
    r.DealerId = SupplierId;
    r.OwnerColumn = QStringLiteral("sjdid");
    // Thirteen characters cover "DD", the 8 date digits and the 3-digit sequence, leaving out the
    // "-QX" suffix.
    r.NumberKey = QStringLiteral("substr(bm, 1, 13)");
    r.Suffix = QStringLiteral("-QX");
    r.DateSql = QStringLiteral("to_char(sysdate, 'yyyyMMdd')");
    // Only numbers submitted on the server's current day that match the device-order pattern are
    // grouped together.
    r.GroupCondition = QStringLiteral(" and trunc(tjsj)=trunc(sysdate) and bm like 'DD%QX'");
    return r;
}

QString DeviceProductSql(const QString& Code) {
    return QStringLiteral("select * from cp where cplb='器械产品' and nwmbz=1 and bm=") + QuotedStr(Code);
}

QString DeviceImportSql(const QStringList& Codes, const QString& DealerId, const QString& ProductLines) {
    QStringList parts;
    for (const QString& code : Codes) {
        // The (+) outer join keeps products without a cpjg row for this dealer, and the case then
        // falls back to cp.jg for ssjg.
        QString s = QStringLiteral(" select cp.* , case when cpjg.jg is not null then cpjg.jg else  cp.jg   end ssjg  from cp,  "
                                   "cpjg   where cp.cplb='器械产品' and cp.nwmbz=1 and cp.bm = cpjg.cpbm(+) and  cpjg.did(+)=") +
                    QuotedStr(DealerId) + QStringLiteral(" and cp.bm=") + QuotedStr(code);
        // ProductLines is a comma list; each non-empty entry is trimmed and quoted into an
        // in-list, and "0" adds no condition.
        if (ProductLines != QLatin1String("0")) {
            QStringList lines;
            for (const QString& l : ProductLines.split(u',', Qt::SkipEmptyParts)) lines << QuotedStr(l.trimmed());
            s += QStringLiteral(" and cp.cpx in (") + lines.join(u',') + u')';
        }
        parts << s;
    }
    // Each code gives its own select; an empty Codes list yields an empty string.
    return parts.join(QStringLiteral(" union all  "));
}

QString DeviceCodeCheckSql(const QStringList& Codes) {
    QStringList parts;
    for (const QString& code : Codes)
        parts << QStringLiteral(" select count(*) count from cp  where cplb='器械产品' and  bm=") + QuotedStr(code);
    return parts.join(QStringLiteral(" union all "));
}

QStringList NewDeviceOrderSql(const DeviceOrderHead& h, const std::vector<DeviceOrderLine>& Lines) {
    const QString O = QuotedStr(h.Id);
    QStringList s;
    // Line ids come from did.nextval, and the lines are inserted before the header.
    for (const DeviceOrderLine& l : Lines)
        s << QStringLiteral("insert into ddmx(id, did, sjdid, ddid, bm, cpbm, cpmc, gg, jg, ssjg, sl, qhsl) values(did.nextval,") +
                 LineValues(h, l) + u',' + SqlNum(l.Jg) + u',' + SqlNum(l.Ssjg) + u',' + SqlNum(l.Sl) + u',' + SqlNum(l.Qhsl) +
                 u')';
    // The header starts with ddzt 0, lx 2, tjsj sysdate, jehj 0 and tbbz 0; the total is filled in
    // by DeviceOrderTailSql.
    s << QStringLiteral("insert into dd(id, bm, zdrid,  did, sjdid, shrxm, shrdh, shrsj, shyb, shdz, bz, ddzt, ddlb, lx, tjsj, "
                        "jehj, tbbz) values(") +
             O + u',' + QuotedStr(h.Number) + u',' + QuotedStr(h.OperatorId) + u',' + QuotedStr(h.DealerId) + u',' +
             QuotedStr(h.SupplierId) + u',' + QuotedStr(h.Shrxm) + u',' + QuotedStr(h.Shrdh) + u',' + QuotedStr(h.Shrsj) + u',' +
             QuotedStr(h.Shyb) + u',' + QuotedStr(h.Shdz) + u',' + QuotedStr(h.Bz) + QStringLiteral(",0,") + SqlNum(h.Ddlb) +
             QStringLiteral(",2,sysdate,0,0)");
    // Prices are set only after the lines exist, because PriceSql updates those rows.
    s << PriceSql(O);
    return s;
}

QString DeviceOrderLockedSql(const QString& OrderId) {
    return QStringLiteral("select count(*) c from dd where (nvl(ddzt,0)>0 or nvl(yhbz,0)>0) and id=") + QuotedStr(OrderId);
}

QStringList EditedDeviceOrderSql(const DeviceOrderHead& h, const std::vector<DeviceOrderLine>& Lines, bool PurchaseSide) {
    const QString O = QuotedStr(h.Id);
    QStringList s;
    // A null key fails the whole batch: an order accepted or marked for a discount since it was opened
    // keeps its lines.
    s << QStringLiteral("insert into dd(id, did) select null, null from dual where exists (select 1 from dd where "
                        "(nvl(ddzt,0)>0 or nvl(yhbz,0)>0) and id=") +
             O + u')';
    s << QStringLiteral("update dd set zdrid=") + QuotedStr(h.OperatorId) + QStringLiteral(",shrxm=") + QuotedStr(h.Shrxm) +
             QStringLiteral(",shrdh=") + QuotedStr(h.Shrdh) + QStringLiteral(",shrsj=") + QuotedStr(h.Shrsj) +
             QStringLiteral(",shyb=") + QuotedStr(h.Shyb) + QStringLiteral(",shdz=") + QuotedStr(h.Shdz) +
             QStringLiteral(",ddlb=") + SqlNum(h.Ddlb) + QStringLiteral(",tjsj=sysdate,tbbz=0,lx=2,bz=") + QuotedStr(h.Bz) +
             QStringLiteral(" where id=") + O;
    // The lines are replaced wholesale: every old line of the order is deleted, then the current
    // ones are inserted with new ids.
    s << QStringLiteral("delete from ddmx where ddid=") + O;
    for (const DeviceOrderLine& l : Lines)
        s << QStringLiteral("insert into ddmx(id, did, sjdid, ddid, bm, cpbm, cpmc, gg,  sl, qhsl, jg, ssjg) values(did.nextval,") +
                 LineValues(h, l) + u',' + SqlNum(l.Sl) + u',' + SqlNum(l.Qhsl) + u',' + SqlNum(l.Jg) + u',' + SqlNum(l.Ssjg) +
                 u')';
    // Without PurchaseSide the lines keep the Jg and Ssjg written from the editor.
    if (PurchaseSide) s << PriceSql(O);
    return s;
}

QStringList DeviceOrderTailSql(const DeviceOrderHead& h) {
    const QString O = QuotedStr(h.Id), D = QuotedStr(h.DealerId);
    // The order matters: the total is summed as sl*ssjg, then ddmx_2 is emptied for the dealer,
    // filled with grouped copies of the lines, the lines are deleted and reinserted from it with
    // new ids, and ddmx_2 is emptied again. Two lines for the same product and price with sl 3 and
    // 2 become one line with sl 5. Finally xyjg is set to ssjg.
    return {QStringLiteral("update dd set jehj=(select sum(sl*ssjg) from ddmx where ddid=") + O + QStringLiteral(") where id=") + O,
            ConsigneeMemorySql(QStringLiteral("dd"), h.Id, h.DealerId),
            QStringLiteral("delete from ddmx_2 where did=") + D,
            QStringLiteral("insert into ddmx_2( did, sjdid, ddid, bm, cpbm, cpmc, gg, jg, ssjg, zk,  sl, qhsl)   select did, sjdid, "
                           "ddid, bm, cpbm, cpmc, gg, jg, ssjg, zk, sum(sl), sum(qhsl) from ddmx where ddid=") +
                O + QStringLiteral(" group by did, sjdid, ddid, bm, cpbm, cpmc, gg, jg, ssjg, zk "),
            QStringLiteral("delete from ddmx where ddid=") + O,
            QStringLiteral("insert into ddmx(id, did, sjdid, ddid, bm, cpbm, cpmc, gg, jg, ssjg, zk,  sl, qhsl)   select did.nextval, "
                           "did, sjdid, ddid, bm, cpbm, cpmc, gg, jg, ssjg, zk,  sl, qhsl from ddmx_2 where ddid=") +
                O,
            QStringLiteral("delete from ddmx_2 where did=") + D, QStringLiteral("update ddmx set xyjg=ssjg where ddid=") + O};
}

QString IncomingOrderListSql(const IncomingOrderFilter& F) {
    QString s = QStringLiteral(
        "select dd.*, case when dd.ztjsbz=1 then '暂停' else null end ddztmc2,  d.mc dealermc, qy.mc  qymc, dq.mc dqmc, d.bm "
        "dealerbm, ddztlx.mc ddztmc, ddlbztlx.mc ddlbmc, case when nvl(dd.yhbz,0)=0 then '正常'  else '优惠-'||case when "
        "dd.yhwcbz=1 then '已完成' else '申请中' end end yhlx    from dd, ztlx ddztlx, ztlx ddlbztlx, dealer d, qy, qy dq   "
        "where  dd.did = d.id  and d.qyid = qy.id  and qy.sjid = dq.id(+)  and dd.ddzt = ddztlx.z  and ddztlx.lx='订单状态'   "
        "and ddlbztlx.lx='订单类别'  and dd.ddlb=ddlbztlx.z ");
    // "9" or any other Type value adds no discount condition.
    if (F.Type == QLatin1String("0"))
        s += QStringLiteral(" and nvl(dd.yhbz,0)=0");
    else if (F.Type == QLatin1String("1"))
        s += QStringLiteral(" and nvl(dd.yhbz,0)=1 and nvl(dd.yhwcbz,0)=0 ");
    else if (F.Type == QLatin1String("2"))
        s += QStringLiteral(" and nvl(dd.yhbz,0)=1 and nvl(dd.yhwcbz,0)=1 ");
    // Outside the back office, the login sees only orders where it is the supplier. In the back
    // office, "0" and "1" pick the central supplier, and any other DealerId adds no supplier
    // condition.
    if (!F.BackOffice)
        s += QStringLiteral(" and dd.sjdid=") + QuotedStr(F.DealerId);
    else if (F.DealerId == QLatin1String("0"))
        s += QStringLiteral(" and dd.sjdid=") + QuotedStr(QStringLiteral("0"));
    else if (F.DealerId == QLatin1String("1"))
        s += QStringLiteral(" and dd.sjdid=") + QuotedStr(QStringLiteral("0")) + QStringLiteral(" and d.wkbz=1");
    if (F.From.isValid())
        s += QStringLiteral(" and dd.tjsj>=to_date(") + QuotedStr(Ymd(F.From)) + QStringLiteral(", 'yyyyMMdd')");
    if (F.To.isValid())
        s += QStringLiteral(" and dd.tjsj<=to_date(") + QuotedStr(Ymd(F.To) + QStringLiteral("235959")) +
             QStringLiteral(", 'yyyyMMddhh24miss')");
    // An empty CustomerId leaves every customer in.
    if (!F.CustomerId.isEmpty()) s += QStringLiteral(" and dd.did=") + QuotedStr(F.CustomerId);
    return s + QStringLiteral(" order by dd.bm");
}

QString OutsideShipmentListSql(const QString& WarehouseId, const QString& Type, const QDate& From, const QDate& To) {
    QString t;
    // The same discount filter goes into both branches of the union below.
    if (Type == QLatin1String("0"))
        t = QStringLiteral(" and nvl(fhd.yhbz,0)=0");
    else if (Type == QLatin1String("1"))
        t = QStringLiteral(" and nvl(fhd.yhbz,0)=1 and nvl(fhd.yhwcbz,0)=0 ");
    else if (Type == QLatin1String("2"))
        t = QStringLiteral(" and nvl(fhd.yhbz,0)=1 and nvl(fhd.yhwcbz,0)=1 ");
    const QString W = QuotedStr(WarehouseId);
    // Kind 1 shipments take the customer name from dealer, kind 2 from yy, each through an outer
    // join. The inner join with mx drops shipments that have no lines under fhdmx.did =
    // WarehouseId.
    QString s = QStringLiteral("select fhdzb.bm bm2, fhdzb.*, case when nvl(fhdzb.yhbz,0)=0 then '正常'  else '优惠-'||case when "
                               "fhdzb.yhwcbz=1 then '已完成' else '申请中' end end yhlx,   d.bm dbm, d.mc dmc, mx.jehj, mx.xyjehj  "
                               "from (select fhd.*, dealer.mc khmc   from fhd, dealer, dealer d2   where  fhd.did2 = dealer.id(+) "
                               "and fhd.did = d2.id  and fhd.lx=1  and d2.wkbz=1  and d2.did=0 ") +
                t +
                QStringLiteral(" union all  select fhd.*, yy.mc khmc     from fhd, yy, dealer d2      where  fhd.did2 = yy.id(+) and "
                               "fhd.did=d2.id   and fhd.lx=2 and d2.wkbz=1   and d2.did=0 ") +
                t +
                QStringLiteral(") fhdzb, dealer d, (select fhdid, sum((nvl(sl, 0) )*ssjg) jehj,  sum((nvl(sl, 0) )*xyjg) xyjehj from "
                               "fhdmx where did=") +
                W +
                QStringLiteral(" group by fhdid) mx  where fhdzb.id = mx.fhdid  and d.wkbz=1 and fhdzb.did = d.id and "
                               "fhdzb.did<>'0'");
    // The date bounds work as in the order lists, applied to rq.
    if (From.isValid()) s += QStringLiteral(" and fhdzb.rq>=to_date(") + QuotedStr(Ymd(From)) + QStringLiteral(", 'yyyyMMdd')");
    if (To.isValid())
        s += QStringLiteral(" and fhdzb.rq<=to_date(") + QuotedStr(Ymd(To) + QStringLiteral("235959")) +
             QStringLiteral(", 'yyyyMMddhh24miss')");
    return s + QStringLiteral(" and fhdzb.did=") + W + QStringLiteral("order by fhdzb.bm ");
}

QString OutsideShipmentLinesSql(const QString& ShipmentId) {
    // ysl repeats sl so the form can keep the original quantity beside an edited one.
    return QStringLiteral("select fhdmx.*,  fhdmx.sl ysl, ck.mc ckmc, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho "
                          "from fhdmx, cp, ck  where fhdmx.cpbm = cp.bm and fhdmx.ckid=ck.id and fhdid=") +
           QuotedStr(ShipmentId);
}
