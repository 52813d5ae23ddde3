/*
 * Composes the current-stock SELECTs and the stored-procedure call texts. legScope bounds the
 * shared stock legs by a cut-off month or day, and countingDay gives the day the goods in transit
 * are counted at. stockAndInTransit unions stock legs and in-transit legs into one column layout.
 * The summary groups that layout per company; the detail groups it per company, warehouse and
 * product. The in-transit line report and the procedure calls build their text directly from their
 * own filters.
 */
#include "reports/StockReportSql.h"

#include "common/SqlText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keeps a leg only when its company is not an outside warehouse directly under the head office
// (wkbz 1 with parent '0'). The leg's select must provide the zb alias this refers to.
const QString kNotHeadOutsideWarehouse =
    u" and exists(select id from dealer wk where zb.did=wk.id and not ( wk.wkbz=1 and wk.did='0'))"_s;

StockLegScope legScope(const DealerStockFilter& f)
{
    StockLegScope s;
    s.Company = f.Company;
    // A cut-off month takes over: the day bound is cleared, so only the month bound applies.
    s.ToDate = f.CutOffMonth > 0 ? QDate() : f.CutOff;
    s.ToMonth = f.CutOffMonth;
    s.Product = f.Product;
    s.ProductLike = f.ProductLike;
    s.BatchLike = f.BatchLike;
    s.Class = f.Class;
    s.Transfers = false;  // moving goods between its own warehouses changes no company's stock here
    if (f.DealersOnly) s.CompanyCondition = kNotHeadOutsideWarehouse;
    return s;
}

QDate countingDay(const DealerStockFilter& f)
{
    if (f.CutOffMonth > 0) {
        // The first of the month plus one month minus one day gives the month's last day. Month 04
        // gives the 30th; month 02 of a leap year gives the 29th.
        const QDate first(f.CutOffMonth / 100, f.CutOffMonth % 100, 1);
        return first.addMonths(1).addDays(-1);
    }
    return f.CutOff;
}

// The legs of stock and goods in transit with the columns [did, ckid, cpbm, (ph,)] sl, ztsl.
QString stockAndInTransit(const DealerStockFilter& f, bool detail)
{
    const StockLegScope scope = legScope(f);
    // Stock legs put their signed quantity in sl, and in-transit legs put their quantity in ztsl.
    // The detail form adds ckid, the batch when ByBatch, and a zero zcfhztsl, so the union lines
    // up with the head-office part of DealerStockDetailSql.
    const auto columns = [&](const StockLeg& leg, bool inTransit) {
        QString c = leg.Line + u".did did, "_s;
        if (detail) c += leg.Warehouse + u" ckid, "_s;
        c += leg.Line + u".cpbm cpbm, "_s;
        if (detail && f.ByBatch) c += leg.Line + u".ph ph, "_s;
        c += inTransit ? u"0 sl, "_s + leg.Quantity + u" ztsl"_s : leg.SignedQuantity() + u" sl, 0 ztsl"_s;
        if (detail) c += u", 0 zcfhztsl"_s;
        return c;
    };
    return UnionOfLegs(StockLegs(scope), [&](const StockLeg& l) { return columns(l, false); }) + u" union all "_s
        + UnionOfLegs(InTransitLegs(scope, countingDay(f)), [&](const StockLeg& l) { return columns(l, true); });
}

}  // namespace

QStringList WarehouseClassItems(bool withConsignment)
{
    // The item order must match the array in WarehouseClassOfItem, which maps a combo index back
    // to a class.
    return {u"全部"_s, withConsignment ? u"不含器械/代销库"_s : u"不含器械库"_s, u"仅器械库"_s, u"仅代销库"_s};
}

WarehouseClass WarehouseClassOfItem(int index, bool withConsignment)
{
    const WarehouseClass classes[] = {WarehouseClass::All,
                                      withConsignment ? WarehouseClass::NoInstrumentNoConsignment : WarehouseClass::NoInstrument,
                                      WarehouseClass::InstrumentOnly, WarehouseClass::ConsignmentOnly};
    // An index outside 0..3 is clamped: -1 gives All and 7 gives ConsignmentOnly.
    return classes[std::clamp(index, 0, 3)];
}

QString DealerStockSummarySql(const DealerStockFilter& f)
{
    QString sql = u"select  dealer.bm dealerbm, dealer.mc dealermc, a.* from ( select b.did,  sum(b.sl) sl, "_s
                  u"sum(b.sl*cp.jg) je, sum(b.ztsl) ztsl, sum(b.ztsl* cp.jg) ztje  from ("_s
        + stockAndInTransit(f, false) + u") b, cp where b.cpbm = cp.bm"_s;
    if (!f.NameLike.isEmpty()) sql += u" and cp.mc like "_s + QuotedStr(u'%' + f.NameLike + u'%');
    sql += u" group by b.did ) a, dealer where a.did = dealer.id "_s;
    // Here only the wkbz flag is tested; the detail also requires the head office as parent.
    if (f.OutsideWarehouses) sql += u" and dealer.wkbz=1"_s;
    return sql + u" order by dealer.bm"_s;
}

QString DealerStockDetailSql(const DealerStockFilter& f)
{
    const QString ph = f.ByBatch ? u"ph, "_s : QString();
    const QDate day = countingDay(f);
    // The head office's shipments to its outside warehouses that no receipt has taken in by the day, counted
    // for the receiving company under warehouse '0'.
    QString head = u"select fhd.did2 did, '0' ckid, fhdmx.cpbm cpbm, "_s + (f.ByBatch ? u"fhdmx.ph ph, "_s : QString())
        + u"0 sl, 0 ztsl, fhdmx.sl zcfhztsl from fhd, fhdmx, dealer d2 where fhdmx.fhdid = fhd.id and fhd.did='0' "_s
          u"and fhdmx.did='0' and fhd.did2 = d2.id and d2.wkbz=1 and d2.did='0'  and nvl(d2.for_ipo,0) = 0 "_s
          u"and fhd.tsbz is null and not exists (select shd.id from shd where shd.fhdid = fhd.id and trunc(shd.rq)<=to_date("_s
        + QuotedStr(day.toString(u"yyyyMMdd"_s)) + u", 'yyyyMMdd'))"_s;
    if (!f.Product.isEmpty()) head += u" and fhdmx.cpbm ="_s + QuotedStr(f.Product);
    if (!f.Company.isEmpty()) head += u" and fhd.did2="_s + QuotedStr(f.Company);
    // With a cut-off month, the line's ndyf month bounds it; otherwise its date must fall by
    // 23:59:59 of the day.
    if (f.CutOffMonth > 0)
        head += u" and fhdmx.ndyf<="_s + SqlNum(f.CutOffMonth);
    else
        head += u" and fhd.rq<=to_date("_s + QuotedStr(day.toString(u"yyyyMMdd"_s) + u"235959"_s)
            + u", 'yyyyMMddhh24miss')"_s;
    if (!f.ProductLike.isEmpty()) head += u" and fhdmx.cpbm like "_s + QuotedStr(u'%' + f.ProductLike + u'%');
    if (!f.BatchLike.isEmpty()) head += u" and fhdmx.ph like "_s + QuotedStr(u'%' + f.BatchLike + u'%');

    // ck is outer-joined, so a row whose ckid matches no warehouse still appears, with a null
    // ckmc. je values sl plus ztsl only. Rows whose three quantities are all zero are left out.
    QString sql = u"select  dealer.bm dealerbm, dealer.mc dealermc, dealer.wkmc, ck.mc ckmc, cp.bm, cp.mc cpmc, "_s
                  u"cp.zczh, cp.gg, cp.xh, cp.dl, cp.xl, "_s
        + (f.ByBatch ? QString() : u"cp.cplb, "_s)
        + u"cp.jg,  a.*, (nvl(a.sl, 0) + nvl(a.ztsl,0)) * cp.jg je from ( select did, ckid, cpbm, "_s + ph
        + u"sum(sl) sl, sum(ztsl) ztsl, sum(zcfhztsl) zcfhztsl, sum(sl)+sum(ztsl)+sum(zcfhztsl) slhj from ("_s
        + stockAndInTransit(f, true) + u" union all "_s + head + u") group by did, ckid, cpbm"_s
        + (f.ByBatch ? u", ph"_s : QString())
        + u" ) a, dealer, cp, ck  where (a.sl<>0 or a.ztsl<>0 or a.zcfhztsl<>0)  and a.did = dealer.id and "_s
          u"a.cpbm = cp.bm and a.ckid = ck.id(+) "_s;
    if (!f.NameLike.isEmpty()) sql += u" and cp.mc like "_s + QuotedStr(u'%' + f.NameLike + u'%');
    if (!f.SmallClass.isEmpty()) sql += u" and cp.xl ="_s + QuotedStr(f.SmallClass);
    if (f.OutsideWarehouses) sql += u" and dealer.wkbz=1 and dealer.did='0'"_s;
    return sql + u" order by dealer.bm, a.ckid, a.cpbm"_s + (f.ByBatch ? u", a.ph"_s : QString());
}

QString InTransitLinesSql(const InTransitLinesFilter& f)
{
    // e is the cut-off day at midnight, used against truncated dates. The shipment date itself is
    // bounded by the day's 23:59:59.
    const QString e = u"to_date("_s + QuotedStr(f.CutOff.toString(u"yyyyMMdd"_s)) + u", 'yyyyMMdd')"_s;
    QString c;
    if (!f.Company.isEmpty()) c += u" and fhd.did="_s + QuotedStr(f.Company);
    c += u" and fhd.rq<=to_date("_s + QuotedStr(f.CutOff.toString(u"yyyyMMdd"_s) + u"235959"_s)
        + u", 'yyyyMMddhh24miss') "_s;
    if (!f.Product.isEmpty()) c += u" and fhdmx.cpbm="_s + QuotedStr(f.Product);
    if (f.HeadOutsideWarehouses) c += u" and jxs.wkbz=1 and jxs.did='0'"_s;
    // Kind 1 names its customer from dealer through did2; kind 2 names it from yy through yyid.
    // Outer joins keep a line whose customer, warehouse, department or salesman is missing. Sold
    // and returned quantities count only when their confirmation or return date is on or before
    // the day.
    const auto part = [&](int kind) {
        const QString customer = kind == 1 ? u"dealer"_s : u"yy"_s;
        const QString customerJoin = kind == 1 ? u"fhd.did2 = dealer.id(+)"_s : u"fhd.yyid = yy.id(+)"_s;
        return u"select fhd.id, fhd.lx, fhd.bm, fhdmx.xh sh, fhd.rq, ck.bm ckbm, ck.mc ckmc, jxs.bm jxsbm, jxs.mc jxsmc, "_s
            + customer + u".bm dealerbm, "_s + customer
            + u".mc dealermc, bm.mc bmmc, ry.mc rymc, fhdmx.cpbm, cp.mc cpmc, cp.zczh, fhdmx.ph, fhdmx.xlh, fhdmx.txm, "_s
              u"cp.bhlb, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, cp.jg, fhdmx.ssjg, fhdmx.sl, case when trunc(fhd.xsqrsj)<="_s
            + e + u" then nvl(fhdmx.xssl, 0) else 0 end xssl, case when trunc(fhd.fkrq)<="_s + e
            + u" then nvl(fhdmx.fksl, 0) else 0 end fksl from fhd, fhdmx, ck, dealer jxs, "_s + customer
            + u", ry bm, ry, cp where fhdmx.fhdid = fhd.id and fhdmx.ckid = ck.id(+) and fhd.did = jxs.id and "_s
            + customerJoin + u" and fhd.bmid = bm.id(+) and fhd.ryid = ry.id(+) and fhdmx.cpbm = cp.bm and fhd.lx="_s
            + SqlNum(kind) + u" and nvl(fhd.hzbz, 0) = 0"_s + c;
    };
    // ztsl is what is still out: sl 10 with xssl 6 and fksl 1 gives 3. The 1=1 lets the optional
    // condition start with and.
    QString sql = u"select t.*, t.sl-t.xssl-t.fksl ztsl from ("_s + part(1) + u" union all "_s + part(2)
        + u") t  where 1=1 "_s;
    if (f.OpenOnly) sql += u" and t.sl-t.xssl-t.fksl <>0 "_s;
    return sql + u" order by t.bm, t.sh"_s;
}

QString WkKcmxCallSql(const WkKcmxArgs& a)
{
    // The list order is the procedure's parameter order: numbers go in bare and texts quoted,
    // fourteen in all.
    const QStringList args{SqlNum(a.Grouping),       SqlNum(a.CutOffKind),     SqlNum(a.WarehouseClass),
                           QuotedStr(a.Month),       QuotedStr(a.Day),         QuotedStr(a.Company),
                           QuotedStr(a.Warehouse),   QuotedStr(a.ProductLike), QuotedStr(a.NameLike),
                           QuotedStr(a.LargeClass),  QuotedStr(a.SmallClass),  QuotedStr(a.BatchLike),
                           QuotedStr(a.ProductLine), SqlNum(a.Flag)};
    return u"{call qxrt.WK_KCMXCX2("_s + args.join(u',') + u")}"_s;
}

QString JxctjbCallSql(const QString& company, const QDate& from, const QDate& to)
{
    return u"{call jxctjb("_s + QuotedStr(company) + u',' + QuotedStr(from.toString(u"yyyyMMdd"_s)) + u','
        + QuotedStr(to.toString(u"yyyyMMdd"_s)) + u")}"_s;
}

QString JxctjbCwCallSql(int grouping, const QString& company, const QString& fromMonth, const QString& toMonth,
                        const QString& product, const QString& batch)
{
    return u"{call jxctjb_cw("_s + SqlNum(grouping) + u',' + QuotedStr(company) + u',' + QuotedStr(fromMonth) + u','
        + QuotedStr(toMonth) + u',' + QuotedStr(product) + u',' + QuotedStr(batch) + u")}"_s;
}
