/*
 * Assembles the SQL text of the document reports (opening stock, stocktakes, transfers, orders,
 * shipments, receipts, returns, fees and sales notes) and a few lookups, by string concatenation.
 * Most reports come in a company form, restricted to the company id spliced in through QuotedStr.
 * A second form spans all companies or only dealers flagged wkbz=1. Where the customer may be a
 * dealer or a hospital, a shared helper builds one part per customer table, and both parts, the
 * filters and the ordering go to TwoPartUnion. Filters appended directly after the conditions must
 * be empty or begin with a conjunction.
 */
#include "reports/DocReportSql.h"

#include "common/SqlText.h"
#include "forms/base/uReportConditions.h"
#include "forms/base/uSubtree.h"

using namespace Qt::StringLiterals;

namespace {

// The company and outside forms share these opening-stock columns. The outside form only puts the
// warehouse dealer's code and name in front of them.
const QString kOpeningStockColumns =
    u"zb.bm, zb.rq, zb.czrq, czy.mc czymc, zb.bz, mx.cpbm, mx.ph, mx.xlh, mx.txm, mx.yxq, mx.scrq, mx.sl, mx.jg, "
    u"ck.mc ckmc, cp.mc cpmc, cp.gg, cp.xh xho, cp.dl, cp.xl, cp.zczh, cp.bzyq, cp.fjxx cpfjxx"_s;
// Only the operator (czy) is outer-joined, so a header without an operator is still listed with
// czymc null. A line whose product or warehouse row is missing drops out.
const QString kOpeningStockJoins = u"zb.id = mx.zbid and mx.cpbm = cp.bm and mx.ckid = ck.id and zb.czyid = czy.id(+)"_s;

const QString kStocktakeColumns =
    u"pdd.bm, pdd.rq, pdd.zdrq, pdd.bz, ck.bm ckbm, ck.mc ckmc, mx.cpbm, mx.ph, mx.xlh, mx.txm, mx.yxq, mx.scrq, "
    u"mx.pysl, mx.pksl, mx.jg, cp.mc cpmc, cp.cplb, cp.gg, cp.xh xho, cp.dl, cp.xl, cp.zczh, cp.bzyq, cp.fjxx cpfjxx"_s;
// Every join is an inner join: a stocktake line whose product or warehouse row is missing is not
// listed.
const QString kStocktakeJoins = u"pdd.id = mx.pddid and mx.cpbm = cp.bm and mx.ckid = ck.id"_s;

// The product columns of the shipment and receipt reports.
const QString kProductColumns = u"cp.mc cpmc, cp.zczh, cp.bhlb, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, cp.jg"_s;

// One part of the shipment report: the customer from dealer (kind 1) or yy (kind 2).
QString shipmentPart(const QString& company, const QString& party, int kind)
{
    // party is spliced in both as a table name and as the column prefix, so it must be a table
    // with bm, mc, qymc and id. Its columns are aliased dealerbm and dealermc whichever table it
    // is, so the two parts of the union line up. sjfhsl passes fksl through nvl: sl 10 with fksl
    // null gives 10 rather than null.
    return u"select fhd.id, fhd.lx, fhd.bm, fhd.qzckdh, fhd.rq, fhd.bz, ck.bm ckbm, ck.mc ckmc, "_s + party +
           u".bm dealerbm, "_s + party + u".mc dealermc, "_s + party +
           u".qymc, bm.mc bmmc, ry.mc rymc, fhdmx.ddbm, fhdmx.cpbm, fhdmx.ph, fhdmx.xlh, fhdmx.txm, fhdmx.scrq, "
           u"fhdmx.yxq, fhdmx.ssjg, fhdmx.xyjg, fhdmx.jgyh, fhdmx.sl, fhdmx.yssl, fhdmx.fksl, "_s +
           kProductColumns +
           u", fhdmx.sl*fhdmx.xyjg xyje, fhdmx.sl*fhdmx.ssjg ssje, fhdmx.sl-nvl(fhdmx.fksl, 0) sjfhsl "
           u"from fhd, fhdmx, cp, ck, "_s + party +
           u", Ry bm, ry where fhd.id = fhdmx.fhdid and fhdmx.cpbm = cp.bm and fhdmx.ckid=ck.id and fhd.did2 = "_s +
           party + u".id and fhd.bmid=bm.id(+) and fhd.ryid=ry.id(+) and fhd.did="_s + QuotedStr(company) +
           u" and fhd.lx ="_s + SqlNum(kind);
}

// One part of the sales-return report: kind 2 from a dealer, kind 3 from a hospital.
QString salesReturnPart(const QString& company, const QString& party, int kind)
{
    // Has the same shape as the shipment parts. Its callers pass shd.lx 2 and 3, so the lx 1 rows
    // of ReceiptLinesSql never appear here.
    return u"select shd.bm, shd.rq, ck.bm ckbm, ck.mc ckmc, "_s + party + u".bm dealerbm, "_s + party +
           u".mc dealermc, shdmx.cpbm, cp.mc cpmc, cp.zczh, shdmx.ph, shdmx.xlh, shdmx.txm, cp.bhlb, cp.dl, cp.xl, "
           u"cp.cplb, cp.gg, cp.xh, cp.jg, shdmx.ssjg, shdmx.sl from shd, shdmx, cp, ck, "_s + party +
           u" where shd.id = shdmx.shdid and shdmx.cpbm = cp.bm and shdmx.ckid = ck.id and shd.did2 = "_s + party +
           u".id and shd.did="_s + QuotedStr(company) + u" and shd.lx ="_s + SqlNum(kind) + u" "_s;
}

// fhfy.je>0 leaves out zero and negative fees, and a null je also fails that comparison, so fee
// rows without an amount are not listed.
QString feePart(const QString& company, const QString& party, int kind)
{
    return u"select fhd.bm, fhd.rq, fhd.rrsj, "_s + party + u".bm dealerbm, "_s + party +
           u".mc dealermc, fhfy.fylb, fhfy.czry, fhfy.fhnr, fhfy.je from fhd, fhfy, "_s + party +
           u" where fhfy.je>0 and fhd.id = fhfy.fhdid and fhd.did2 = "_s + party + u".id and fhd.did="_s +
           QuotedStr(company) + u" and fhd.lx ="_s + SqlNum(kind);
}

// Must name every non-aggregate column of kProductSums (all eight cp columns), or the database
// rejects the grouped query.
const QString kProductGroup = u" group by cp.bm , cp.mc , cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh"_s;
// Ends with a comma and a space because the callers append their aggregate columns directly after
// it.
const QString kProductSums = u"cp.bm cpbm, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, "_s;

}  // namespace

QString OpeningStockLinesSql(const QString& company, const QString& filters)
{
    return u"select "_s + kOpeningStockColumns + u" from qczb zb, qckc mx, cp, ck, czy where "_s + kOpeningStockJoins +
           u"  AND ZB.DID="_s + QuotedStr(company) + filters;
}

// Instead of one company, takes every opening-stock header owned by a dealer flagged wkbz=1, and
// returns that dealer's code and name as wkbm and wkmc.
QString OutsideOpeningStockLinesSql(const QString& filters)
{
    return u"select wk.bm wkbm, wk.mc wkmc, "_s + kOpeningStockColumns +
           u" from qczb zb, qckc mx, cp, ck, czy, dealer wk where "_s + kOpeningStockJoins +
           u"  AND ZB.DID=wk.ID and wk.wkbz=1 "_s + filters;
}

// Company form of the stocktake lines: pdd.DID must equal the quoted company.
QString StocktakeLinesSql(const QString& company, const QString& filters)
{
    return u"select "_s + kStocktakeColumns + u" from pdd, pddmx mx, cp, ck where "_s + kStocktakeJoins +
           u"    AND pdd.DID="_s + QuotedStr(company) + filters;
}

// Follows the same scheme as the outside opening stock: headers whose DID is a wkbz=1 dealer, with
// that dealer's code and name in front.
QString OutsideStocktakeLinesSql(const QString& filters)
{
    return u"select wk.bm wkbm, wk.mc wkmc, "_s + kStocktakeColumns + u" from pdd, pddmx mx, cp, ck, dealer wk where "_s +
           kStocktakeJoins + u"    AND pdd.DID=wk.id and wk.wkbz=1 "_s + filters;
}

// ck is joined twice, as ck for the line's ckid and as ck2 for ckid2, which yields ckbm/ckmc and
// ckbm2/ckmc2. Both joins are inner, so a line missing either warehouse row is dropped.
QString TransferLinesSql(const QString& company, const QString& filters)
{
    return u"select dbd.bm, dbd.rq, dbd.zdrq, dbd.bz, ck.bm ckbm, ck.mc ckmc, ck2.bm  ckbm2, ck2.mc ckmc2, "
           u"dbdmx.cpbm, dbdmx.ph, dbdmx.txm, dbdmx.xlh, dbdmx.scrq, dbdmx.yxq, dbdmx.sl, cp.mc cpmc, cp.gg, "
           u"cp.xh xho, cp.dl, cp.xl, cp.cplb, cp.zczh from dbd, dbdmx, cp, ck, ck ck2 where dbd.id = dbdmx.dbdid "
           u"and dbdmx.cpbm = cp.bm    and dbdmx.ckid = ck.id and dbdmx.ckid2 = ck2.id  and dbd.did="_s +
           QuotedStr(company) + filters;
}

// Dealer customers are fhd.lx 1 and hospital customers fhd.lx 2. The fee, summary and back-office
// shipment queries below use the same numbers.
QString ShipmentLinesSql(const QString& company, const QString& filters)
{
    return TwoPartUnion(shipmentPart(company, u"dealer"_s, 1), shipmentPart(company, u"yy"_s, 2), filters,
                        u" order by bm, rq"_s);
}

namespace {

// The order columns.
QString orderLineColumns()
{
    // Shared by both order reports. ssje and xyje are quantity times price per line, so a null
    // quantity or price gives a null amount.
    return u"dd.id, dd.bm, dd.tjsj rq, dealer.bm dealerbm, dealer.mc dealermc, ddmx.cpbm, cp.mc cpmc, cp.zczh, "
           u"cp.bhlb, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, cp.jg, ddmx.xyjg, ddmx.jgyh, ddmx.ssjg, ddmx.sl, "
           u"ddmx.sl*ddmx.ssjg ssje, ddmx.sl*ddmx.xyjg xyje"_s;
}

}  // namespace

// Here the company is dd.did and the dealer joins through dd.sjdid. The left join to dd_zzfh keeps
// lines with no match, with zzsl null. It matches on order code and product code, so two dd_zzfh
// rows for one pair repeat the line.
QString PurchaseOrderLinesSql(const QString& company, const QString& filters)
{
    return u"select "_s + orderLineColumns() +
           u", z.zzsl, ddmx.sjfhsl from dd inner join ddmx on dd.id = ddmx.ddid inner join cp on ddmx.cpbm = cp.bm "
           u"inner join dealer on dd.sjdid = dealer.id left join dd_zzfh z on dd.bm = z.ddbm and ddmx.cpbm = z.cpbm "
           u"where  1=1 and dd.did="_s +
           QuotedStr(company) + filters;
}

// Sales orders reverse the purchase roles: the company is dd.sjdid and the dealer joins through
// dd.did. The outer select lets the ordering use the alias rq. wfhsl counts a null sl or sjfhsl as
// 0, so sl 10 with sjfhsl null gives 10.
QString SalesOrderLinesSql(const QString& company, const QString& filters)
{
    // Service-package lines join here once the order lines carry their package (ddmx.fwbid).
    return u"select * from (select "_s + orderLineColumns() +
           u", ddmx.sjfhsl, nvl(ddmx.sl, 0) - nvl(ddmx.sjfhsl, 0) wfhsl from dd, ddmx, cp, dealer "
           u"where dd.id = ddmx.ddid and ddmx.cpbm = cp.bm and dd.did = dealer.id and dd.sjdid="_s +
           QuotedStr(company) + filters + u") order by rq desc , bm desc"_s;
}

// Purchase returns: thd.did is the company and thd.did2 the dealer. The query has no ordering of
// its own.
QString PurchaseReturnLinesSql(const QString& company, const QString& filters)
{
    return u"select thd.bm, thd.rq, ck.bm ckbm, ck.mc ckmc, dealer.bm dealerbm, dealer.mc dealermc, thdmx.cpbm, cp.mc cpmc, "
           u"cp.zczh, thdmx.ph, thdmx.xlh, thdmx.txm, cp.bhlb, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, cp.jg, thdmx.ssjg, "
           u"thdmx.sl from thd, thdmx, cp, ck, dealer where thd.id = thdmx.thdid and thdmx.cpbm = cp.bm "
           u"and thdmx.ckid = ck.id and thd.did2 = dealer.id and thd.did="_s +
           QuotedStr(company) + filters;
}

QString SalesReturnLinesSql(const QString& company, const QString& filters)
{
    return TwoPartUnion(salesReturnPart(company, u"dealer"_s, 2), salesReturnPart(company, u"yy"_s, 3), filters,
                        u" order by bm"_s);
}

// Receipts are shd.lx 1, with the company as shd.did and the sender as shd.did2, sorted by
// document code and then line xh. The filters sit before the ordering.
QString ReceiptLinesSql(const QString& company, const QString& filters)
{
    return u"select shd.id, shd.lx, shd.bm, shd.rq, ck.bm ckbm, ck.mc ckmc, dealer.bm dealerbm, dealer.mc dealermc, "
           u"shdmx.cpbm, cp.mc cpmc, cp.zczh, cp.zcpm, shdmx.ph, shdmx.xlh, shdmx.txm, shdmx.scrq, shdmx.yxq, cp.bhlb, "
           u"cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, cp.jg, shdmx.ssjg, shdmx.sl, shdmx.ddbm, shd.fhdbm "
           u"from shd, shdmx, cp, ck, dealer where shd.id = shdmx.shdid and shdmx.cpbm = cp.bm and shdmx.ckid = ck.id "
           u"and shd.did2 = dealer.id and shd.did="_s +
           QuotedStr(company) + u" and shd.lx =1 "_s + filters + u" order by shd.bm, shdmx.xh"_s;
}

QString SupplierShipmentLinesSql(const QString& company, const QString& filters)
{
    return u"select fhd.id, fhd.lx, fhd.bm, fhd.shqrsj, fhd.shqrczymc, fhd.qzckdh, fhd.rq, fhd.bz, ck.bm ckbm, "
           u"ck.mc ckmc, dealer.bm gysbm, dealer.mc gysmc, bm.mc bmmc, ry.mc rymc, fhdmx.ddbm, fhdmx.cpbm, "
           u"cp.mc cpmc, cp.zczh, fhdmx.ph, fhdmx.xlh, fhdmx.txm, cp.bhlb, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, cp.jg, "
           u"fhdmx.ssjg, fhdmx.sl, fhdmx.yssl, fhdmx.fksl, fhdmx.sl-nvl(fhdmx.fksl, 0) sjfhsl "
           u"from fhd, fhdmx, cp, ck, dealer, Ry bm, ry where fhd.id = fhdmx.fhdid and fhdmx.cpbm = cp.bm "
           u"and fhdmx.ckid=ck.id and fhd.did = dealer.id and fhd.bmid=bm.id(+) and fhd.ryid=ry.id(+) and fhd.did2="_s +
           QuotedStr(company) + u" and fhd.lx =1"_s + filters + u" order by fhd.bm, fhd.rq"_s;
}

// Each grouping is its own query that sums the shipment quantity (sl) and quantity times ssjg
// (je), restricted by own to the company as shipper. In every case the filters come before the
// group by, so they may only add where conditions.
QString ShipmentSummarySql(const QString& company, ShipmentGrouping by, const QString& filters)
{
    const QString sums = u"sum(fhdmx.sl) sl, sum(fhdmx.sl * fhdmx.ssjg) je"_s;
    const QString own = u" and fhd.did="_s + QuotedStr(company);
    switch (by) {
    // Product grouping needs no customer table, so both customer kinds, lx 1 and 2, are summed in
    // one query.
    case ShipmentGrouping::Product:
        return u"select "_s + kProductSums + sums +
               u" from fhd, fhdmx, cp where fhd.id = fhdmx.fhdid and fhdmx.cpbm = cp.bm and fhd.lx in (1, 2)"_s + own +
               filters + kProductGroup + u" order by cp.bm"_s;
    // Customer names come from two tables, so each kind is summed on its own and the two results
    // are joined by union all. A dealer and a hospital with one name therefore stay two rows. The
    // filters are spliced into both halves, and the outer select orders the combined rows by name.
    case ShipmentGrouping::Customer:
        // Grouped by the customer's id: two customers of one name stay two rows.
        return u"select * from (select dealer.mc khmc, "_s + sums +
               u" from fhd, fhdmx, dealer where fhd.id = fhdmx.fhdid and fhd.did2 = dealer.id and fhd.lx=1"_s + own +
               filters + u" group  by dealer.id, dealer.mc  union all  select yy.mc khmc, "_s + sums +
               u" from fhd, fhdmx, yy where fhd.id = fhdmx.fhdid and fhd.did2 = yy.id and fhd.lx=2"_s + own + filters +
               u" group  by yy.id, yy.mc ) order by khmc "_s;
    // The grouping is on ry.bm and ry.mc, not ry.id, so two salesmen with the same code and name
    // merge into one row.
    case ShipmentGrouping::Salesman:
        // Shipments without a salesman count under an empty one, so the totals agree with the other groupings.
        return u"select ry.bm rybm, ry.mc rymc, "_s + sums +
               u" from fhd, fhdmx, ry where fhd.id = fhdmx.fhdid and fhd.ryid = ry.id(+) and fhd.lx in (1, 2)"_s + own +
               filters + u" group by ry.bm, ry.mc  order by ry.bm "_s;
    }
    // Reached only when by holds none of the three enumerators; the caller then gets an empty
    // query text.
    return {};
}

// Per-product sums of the company's receipts (shd.lx 1), with the filters placed before the group
// by.
QString ReceiptSummarySql(const QString& company, const QString& filters)
{
    return u"select "_s + kProductSums +
           u"sum(shdmx.sl) sl, sum(shdmx.sl * shdmx.ssjg) je from shd, shdmx, cp where shd.id = shdmx.shdid "
           u"and shdmx.cpbm = cp.bm and shd.lx = 1 and shd.did="_s +
           QuotedStr(company) + filters + kProductGroup + u" order by cp.bm"_s;
}

// Fee lines of the company's shipments, dealer customers as kind 1 and hospitals as kind 2, sorted
// by code and then date.
QString ShipmentFeeLinesSql(const QString& company, const QString& filters)
{
    return TwoPartUnion(feePart(company, u"dealer"_s, 1), feePart(company, u"yy"_s, 2), filters,
                        u" order by bm, rq"_s);
}

// Outside transfers are the company's fhd.lx 5 rows. shd is outer-joined on shd.fhdid, so a
// transfer not yet received is listed with shdbm and shdrq null, and a transfer with several
// receipts appears once per receipt.
QString OutsideTransferLinesSql(const QString& company, const QString& filters)
{
    return u"select fhd.bm, fhd.rq, shd.bm shdbm, shd.rq shdrq, dealer.bm dealerbm, dealer.mc dealermc, fhd.zdrq, "
           u"fhd.bz, mx.cpbm, mx.ph, mx.xlh, mx.txm, mx.yxq, mx.scrq, mx.sl, mx.yssl, mx.jg, ck.mc ckmc, cp.mc cpmc, "
           u"cp.cplb, cp.gg, cp.xh xho, cp.dl, cp.xl, cp.zczh, cp.bzyq, cp.fjxx cpfjxx "
           u"from fhd, fhdmx mx, dealer, ck, cp, shd where fhd.id = mx.fhdid and fhd.did2 = dealer.id "
           u"and mx.ckid = ck.id and mx.cpbm = cp.bm and fhd.id=shd.fhdid(+) and fhd.lx=5 AND fhd.DID="_s +
           QuotedStr(company) + filters;
}

// Uses bracket-quoted identifiers, unlike the other queries. The dealer code condition is always
// present. An invalid date skips its bound, and an empty orderNo skips its condition. With from
// and to both day D, the bounds are >= D and < D+1, which covers the whole day.
QString ShipmentNoticeSql(const QString& dealerCode, const QDate& from, const QDate& to, const QString& orderNo)
{
    QString sql = u"select * from [发货通知单_主表] where [经销商编号]="_s + QuotedStr(dealerCode);
    if (from.isValid()) sql += u" and [实际发货日期]>="_s + QuotedStr(from.toString(u"yyyy-MM-dd"_s));
    // The shipping date carries a time of day: the end day ends before the next one starts.
    if (to.isValid()) sql += u" and [实际发货日期]<"_s + QuotedStr(to.addDays(1).toString(u"yyyy-MM-dd"_s));
    if (!orderNo.isEmpty()) sql += u" and [订单编号] ="_s + QuotedStr(orderNo);
    return sql + u" order by [实际发货日期] desc"_s;
}

QString LabelDataSql(const QString& productCode, const QString& batch)
{
    // The 1=1 lets the optional product condition start with "and". The batch condition is
    // appended whatever batch holds.
    QString sql = u"select * from [标签合格证数据汇总_明细]  where 1=1 "_s;
    if (!productCode.isEmpty()) sql += u"  and 产品编码="_s + QuotedStr(productCode);
    return sql + u" and 批号="_s + QuotedStr(batch);
}

namespace {

// Spans all companies with no company restriction: the shipper joins as jxs and the customer table
// as party. fhdmx.xh is selected as sh so that CompanyShipmentLinesSql can order by it after the
// union.
QString companyShipmentPart(const QString& party, int kind)
{
    return u"select fhd.id, fhd.lx, fhd.bm, fhdmx.xh sh, fhd.rq, ck.bm ckbm, ck.mc ckmc, jxs.bm jxsbm, jxs.mc jxsmc, "_s +
           party + u".bm dealerbm, "_s + party +
           u".mc dealermc, bm.mc bmmc, ry.mc rymc, fhdmx.cpbm, cp.mc cpmc, cp.zczh, fhdmx.ph, fhdmx.xlh, fhdmx.txm, "
           u"cp.bhlb, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, cp.jg, fhdmx.ssjg, fhdmx.xyjg, fhdmx.jgyh, fhdmx.sl, "
           u"fhdmx.sl*fhdmx.ssjg ssje, fhdmx.sl*fhdmx.xyjg xyje, fhdmx.fksl, fhdmx.sl-nvl(fhdmx.fksl, 0) sjfhsl "
           u"from fhd, fhdmx, cp, ck, dealer jxs, "_s +
           party +
           u", Ry bm, ry where fhd.id = fhdmx.fhdid and fhdmx.cpbm = cp.bm and fhdmx.ckid=ck.id and fhd.did = jxs.id "
           u"and fhd.did2 = "_s +
           party + u".id and fhd.bmid=bm.id(+) and fhd.ryid=ry.id(+) and fhd.lx ="_s + SqlNum(kind);
}

QString outsideFeePart(const QString& party, int kind)
{
    // The shipper dealer is aliased ck here, not the warehouse table, and must have wkbz=1 and did
    // '0'. Its code and name come out as wkbm and wkmc.
    return u"select fhd.bm, fhd.rq, fhd.rrsj, ck.bm wkbm, ck.mc wkmc, "_s + party + u".bm dealerbm, "_s + party +
           u".mc dealermc, fhfy.fylb, fhfy.czry, fhfy.fhnr, fhfy.sl, fhfy.dj, fhfy.je from fhd, fhfy, dealer ck, "_s +
           party + u" where fhfy.je>0 and fhd.id = fhfy.fhdid and fhd.did=ck.id and ck.wkbz=1 and ck.did='0' and fhd.did2 = "_s +
           party + u".id and fhd.lx ="_s + SqlNum(kind);
}

QString confirmedPart(const QString& party, int kind)
{
    // Takes the outside warehouses' shipments with xsqrbz=1, excluding shipper '0'. bm gets the
    // warehouse code and a hyphen in front: W01 and F100 give W01-F100, so equal codes from
    // different warehouses stay apart. je is ssjg times the quantity net of fksl, with nulls
    // counted as 0.
    return u"select ck.bm||'-'||fhd.bm bm, fhd.rq, ck.bm ckbm, ck.mc ckmc, "_s + party + u".bm dealerbm, "_s + party +
           u".mc dealermc, bm.mc bmmc, ry.mc rymc, fhdmx.cpbm, cp.mc cpmc, cp.zczh, fhdmx.ph, fhdmx.xlh, fhdmx.txm, "
           u"cp.bhlb, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, cp.jg, fhdmx.ssjg, fhdmx.sl, fhdmx.fksl, "
           u"fhdmx.sl-nvl(fhdmx.fksl, 0) sjfhsl, (nvl(fhdmx.sl, 0)-nvl(fhdmx.fksl, 0))*fhdmx.ssjg je "
           u"from fhd, fhdmx, cp, dealer ck, "_s +
           party +
           u", Ry bm, ry where fhd.id = fhdmx.fhdid and fhdmx.cpbm = cp.bm and fhd.did = ck.id and ck.did='0' "
           u"and ck.wkbz=1 and fhd.did<>'0' and fhd.xsqrbz=1 and fhd.did2 = "_s +
           party + u".id and fhd.bmid=bm.id(+) and fhd.ryid=ry.id(+) and fhd.lx ="_s + SqlNum(kind);
}

// The sales-note line columns both sales reports show after the customer's and the staff's.
const QString kSalesLineColumns =
    u"bm.mc bmmc, ry.mc rymc, xsdmx.cpbm, cp.mc cpmc, cp.zczh, cp.zcpm, xsdmx.ph, xsdmx.xlh, xsdmx.txm, "
    u"xsdmx.scrq, cp.bhlb, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, xsdmx.yxq, cp.jg, xsdmx.ssjg, xsdmx.xyjg, "
    u"xsdmx.jgyh, xsdmx.sl"_s;

// A customer's associated main dealer: its region's name and its managers.
const QString kMainDealer =
    u"(select d.id did, qy.mc qymc, d.qyjlmc, d.dqjlmc from dealer d, qy where d.qyid = qy.id(+)) zbm"_s;

// One part of the sales report; party is the customer's table, the dealer part with its main dealer.
QString salesNotePart(const QString& company, bool dealer)
{
    // The hospital part has no main dealer, so it selects nulls under the same aliases. Both parts
    // of the union need the same columns in the same order.
    const QString party = dealer ? u"dealer"_s : u"yy"_s;
    const QString mainDealer = dealer ? u"dealer.gldbm, dealer.gldmc, zbm.qymc zbmqymc, zbm.qyjlmc, zbm.dqjlmc, "_s
                                      : u"null gldbm, null gldmc, null zbmqymc, null qyjlmc, null dqjlmc, "_s;
    // kMainDealer joins only in the dealer part, outer-joined on gldid, so a dealer without a main
    // dealer still appears with nulls. The note's shipment (fhd) and hospital (ssyy) are
    // outer-joined too. The owning dealer wk joins through xsd.did as an inner join. xsd.lx is 1
    // for dealers and 2 for hospitals.
    return u"select xsd.id, xsd.bm, xsd.lx, xsd.rq, xsd.bz, fhd.bm fhdbm, fhd.rq fhdrq, ck.bm ckbm, ck.mc ckmc, "_s +
           party + u".bm dealerbm, "_s + party + u".mc dealermc, "_s + mainDealer +
           u"wk.wkqyjlmc, ssyy.bm ssyybm, ssyy.mc ssyymc, "_s + kSalesLineColumns +
           u", xsdmx.sl * xsdmx.ssjg je, xsdmx.sl * xsdmx.xyjg xyje from xsd, xsdmx, cp, ck, fhd, yy ssyy, dealer wk, "_s +
           party + (dealer ? u", "_s + kMainDealer : QString()) +
           u", Ry bm, ry where xsd.id = xsdmx.xsdid and xsdmx.cpbm = cp.bm and xsdmx.ckid = ck.id "
           u"and xsd.fhdid = fhd.id(+) and xsd.yyid = ssyy.id(+) and xsd.did = wk.id and xsd.did2 = "_s +
           party + u".id"_s + (dealer ? u" and dealer.gldid = zbm.did(+) "_s : QString()) +
           u" and xsd.bmid = bm.id(+) and xsd.ryid = ry.id(+) and xsd.did="_s + QuotedStr(company) +
           u" and xsd.lx ="_s + SqlNum(dealer ? 1 : 2);
}

// One part of the outside warehouses' sales report.
QString outsideSalesPart(bool dealer)
{
    // In the dealer part the note's hospital is yy. In the hospital part the customer itself is
    // yy, so the note's hospital joins a second copy, yy2. Either way its columns come out as yybm
    // and yymc.
    const QString party = dealer ? u"dealer"_s : u"yy"_s;
    const QString hospital = dealer ? u"yy"_s : u"yy2"_s;
    const QString mainDealer = dealer ? u"dealer.gldbm, dealer.gldmc, wk.wkmc, zbm.qymc zbmqymc, zbm.qyjlmc, zbm.dqjlmc, "_s
                                      : u"null gldbm, null gldmc, wk.wkmc, null zbmqymc, null qyjlmc, null dqjlmc, "_s;
    // There is no company restriction: every note whose owner wk has did '0' and wkbz=1 is taken,
    // except those owned by '0'.
    return u"select xsd.id, xsd.lx, xsd.bm, xsd.fhdbm, xsd.rq, wk.bm wkbm, wk.mc wkmc2, ck.mc ckmc, "_s + party +
           u".bm dealerbm, "_s + party + u".mc dealermc, "_s + mainDealer +
           u"wk.dsqymc, wk.wkjksj, wk.wkyg, wk.zhjl, wk.wkqyjlmc, "_s + hospital + u".bm yybm, "_s + hospital +
           u".mc yymc, "_s + kSalesLineColumns +
           u", nvl(xsdmx.sl, 0)*xsdmx.ssjg je, nvl(xsdmx.sl, 0)*xsdmx.xyjg xyje, xsd.bz "
           u"from xsd, xsdmx, cp, ck, dealer wk, "_s +
           (dealer ? u"dealer, yy, "_s + kMainDealer : u"yy, yy yy2"_s) +
           u", Ry bm, ry where xsd.id = xsdmx.xsdid and xsdmx.cpbm = cp.bm and xsdmx.ckid = ck.id "
           u"and xsd.did = wk.id and wk.did='0' and wk.wkbz=1 and xsd.did<>'0' and xsd.did2 = "_s +
           party + u".id and xsd.yyid="_s + hospital + u".id(+)"_s +
           (dealer ? u" and dealer.gldid = zbm.did(+) "_s : QString()) +
           u" and xsd.bmid = bm.id(+) and xsd.ryid = ry.id(+)"_s + (dealer ? u" and xsd.lx =1"_s : u" and xsd.lx =2 "_s);
}

}  // namespace

// Dealer part first, hospital part second, sorted by code and then date.
QString SalesNoteLinesSql(const QString& company, const QString& filters)
{
    return TwoPartUnion(salesNotePart(company, true), salesNotePart(company, false), filters, u" order by bm, rq"_s);
}

// dealerOnly is appended only to the dealer part, so it must be empty or a condition beginning
// with a conjunction that is valid against that part's tables.
QString OutsideSalesNoteLinesSql(const QString& filters, const QString& dealerOnly)
{
    // A hospital has no managers: with a manager chosen its sales have no place in the result.
    const QString hospitals = dealerOnly.isEmpty() ? outsideSalesPart(false) : outsideSalesPart(false) + u" and 1=0"_s;
    // When dealerOnly is set, the hospital part carries 1=0. The union then keeps matching column
    // lists but returns only dealer rows.
    return TwoPartUnion(outsideSalesPart(true) + dealerOnly, hospitals, filters, u" order by bm, rq"_s);
}

QString HeadReturnRequestLinesSql(const QString& filters)
{
    // Lists return requests with thd.did2 '0' from dealers jxs with did '0'. The status name comes
    // from the ztlx rows of one fixed lx, matched on thd.zt. A request whose status has no such
    // row is dropped by the inner join.
    return u"select jxs.bm jxsbm, jxs.mc jxsmc, thd.bm, thd.rq, zt.mc ztmc, ck.bm ckbm, ck.mc ckmc, thd.zdrq, thd.bz, "
           u"mx.cpbm, mx.ph, mx.xlh, mx.txm, mx.yxq, mx.scrq, mx.sl, mx.jg, cp.mc cpmc, cp.cplb, cp.gg, cp.xh xho, "
           u"cp.dl, cp.xl, cp.zczh, cp.bzyq, cp.fjxx cpfjxx from thd, THDMX mx, cp, ck, dealer jxs, ztlx zt "
           u"where thd.id = mx.thdid and mx.cpbm = cp.bm and mx.ckid = ck.id and thd.did2='0' "
           u"and THD.DID=jxs.id  and jxs.did='0' and thd.zt = zt.z and zt.lx='退换货状态'"_s +
           filters;
}

// Sorted by document code and then the line number sh.
QString CompanyShipmentLinesSql(const QString& filters)
{
    return TwoPartUnion(companyShipmentPart(u"dealer"_s, 1), companyShipmentPart(u"yy"_s, 2), filters,
                        u" order by bm, sh"_s);
}

QString CompanyReceiptLinesSql(const QString& filters)
{
    // Lists all companies' receipts (shd.lx 1), with the receiving company as wk and the sender as
    // dealer, sorted by code and then line xh.
    return u"select shd.bm, shd.rq, wk.bm wkbm, wk.mc wkmc, ck.bm ckbm, ck.mc ckmc, dealer.bm dealerbm, shd.fhdbm, "
           u"dealer.mc dealermc, shdmx.cpbm, cp.mc cpmc, cp.zczh, shdmx.ph, shdmx.xlh, shdmx.txm, cp.bhlb, cp.dl, cp.xl, "
           u"cp.cplb, cp.gg, cp.xh, cp.jg, shdmx.ssjg, shdmx.sl, shdmx.ddbm, shdmx.scrq, shdmx.yxq "
           u"from shd, shdmx, cp, ck, dealer wk, dealer where shd.id = shdmx.shdid and shdmx.cpbm = cp.bm "
           u"and shdmx.ckid = ck.id and shd.did=wk.id and shd.did2 = dealer.id and shd.lx =1"_s +
           filters + u" order by shd.bm, shdmx.xh"_s;
}

QString OutsideWarehouseFeeLinesSql(const QString& filters)
{
    // Fee lines of all outside warehouses, dealer customers as kind 1 and hospitals as kind 2.
    return TwoPartUnion(outsideFeePart(u"dealer"_s, 1), outsideFeePart(u"yy"_s, 2), filters, u" order by bm, rq"_s);
}

QString CompanyTransferLinesSql(const QString& filters)
{
    // Lists all companies' transfers (fhd.lx 5) with sender d and receiver d2. shd.fhdid(+)=fhd.id
    // is the outer join of OutsideTransferLinesSql written the other way round: transfers without
    // a receipt stay, with shdbm null.
    return u"select fhd.bm, fhd.rq, shd.bm shdbm, shd.rq shdrq, fhd.zdrq, d.bm dealerbm1, d.mc dealermc1, "
           u"d2.bm dealerbm2, d2.mc dealermc2, fhd.bz, mx.cpbm, mx.ph, mx.xlh, mx.txm, mx.yxq, mx.scrq, mx.sl, mx.yssl, "
           u"mx.jg, ck.mc ckmc, cp.mc cpmc, cp.gg, cp.xh xho, cp.dl, cp.cplb, cp.xl, cp.zczh, cp.bzyq, cp.fjxx cpfjxx "
           u"from fhd, dealer d, dealer d2, fhdmx mx, ck, cp, shd where fhd.lx=5 and fhd.did=d.id and fhd.did2 = d2.id "
           u"and fhd.id = mx.fhdid and mx.ckid = ck.id and mx.cpbm = cp.bm and shd.fhdid(+)=fhd.id"_s +
           filters;
}

QString ConfirmedOutsideShipmentLinesSql(const QString& filters)
{
    // Sorted by the warehouse-prefixed code and then date.
    return TwoPartUnion(confirmedPart(u"dealer"_s, 1), confirmedPart(u"yy"_s, 2), filters, u" order by bm, rq"_s);
}

QString LiveWarehousesSql(const QString& company)
{
    // The company's warehouses with scbz=0. The whole row is selected, so the columns follow the
    // ck table.
    return u"select * from ck where did="_s + QuotedStr(company) + u" and scbz=0"_s;
}

QString DealerMasterSql(const QString& filters)
{
    // The parent is outer-joined: a company whose parent row is missing is still listed.
    return u"select sjd.bm sjdbm, sjd.mc sjdmc, d.bm dbm, d.xbm, d.mc dmc, dq.mc dqmc, dcjg.mc dcjgmc, "
           u"dcjg2.mc dcjgmc2, jzdcjg.mc jzdcjgmc, jzdcjg2.mc jzdcjgmc2, d.gldbm, d.gldmc, qy.mc qymc, d.dqjlmc, "
           u"d.qyjlmc, d.xszjmc, d.zhjl, d.jzjl, d.djrq, d.wkxz, d.xsms1, d.xsms2, dhwk.dhwkmc, "
           u"case d.cpxs when '1' then 'Orvane' when '2' then 'Belmira' when '1,2' then 'Orvane+Belmira' "
           u"when '0' then '全部' end cpxmc, case when d.scbz=1 then '停用' else '正常' end scbz, "
           u"case when d.czxz=1 then '限制' else '正常' end czxz, case when d.wkbz=1 then '外库' else '经销商' end wkbz, "
           u"case when d.fhqr_fxbz=1 then '是' else '否' end fhqr_fxbz, "
           u"case when d.zdshbz=1 then '是' else '否' end zdshbz, "
           u"case d.ddjzbz when 0 then '不限制' when 1 then '限制订单' when 2 then '限制植入物订单' "
           u"when 3 then '限制器械订单' end ddjzzt "
           u"from dealer d, dealer sjd, qy, qy dq, dcjg, dcjg dcjg2, dcjg2 jzdcjg, dcjg2 jzdcjg2, "
           u"(select dw.did, listagg(wk.wkmc, ',') within group (order by wk.bm) dhwkmc from dealer_wk dw, dealer wk "
           u"where dw.wkid = wk.id group by dw.did) dhwk "
           u"where d.did = sjd.id(+) and d.qyid=qy.id(+) and qy.sjid=dq.id(+) and d.dcjgid=dcjg.id(+) "
           u"and d.dcjgid2=dcjg2.id(+) and D.jzdcjgid=jzdcjg.id(+) and D.jzdcjgid2=jzdcjg2.id(+) and d.id=dhwk.did(+)"_s +
           filters + u" order by d.bm"_s;
}

QString RegionSubtreeCondition(const QString& regionId, const QString& path)
{
    // An empty regionId gives no condition at all. Otherwise the condition is the region itself or
    // any region under it, built by SubtreeCondition on the qy alias. The parentheses keep the or
    // from reaching the surrounding conditions.
    if (regionId.isEmpty()) return {};
    return u" and (qy.id="_s + QuotedStr(regionId) + u" or "_s + SubtreeCondition(regionId, path, u"qy."_s) + u")"_s;
}

QString ShippingQuotaSql(const QString& company, const QString& filters)
{
    // Company '0' sees all dealers with scbz=0. Any other company sees its own dealers, those
    // linked to it as their warehouse in dealer_wk, and dealer '0'. These alternatives share one
    // parenthesis so the or cannot bypass scbz=0.
    QString sql = u" select bm, mc, ysk, sffx, fhed from dealer   where scbz=0 "_s;
    if (company != u"0"_s)
        sql += u"  and (did="_s + QuotedStr(company) + u" or (exists(select * from dealer_wk dw where dw.wkid="_s +
               QuotedStr(company) + u" and dw.did=dealer.id) or id='0'))"_s;
    return sql + filters;
}
