/*
 * Builds the stock ledger and stock summary SELECTs from the shared stock legs. Each filter
 * becomes two scopes: the legs before the start month, which give the opening balance, and the
 * legs of the span. UnionOfLegs joins one select per leg, using a lambda that gives that leg's
 * columns. Every per-leg select must list the same columns in the same order, because the legs are
 * glued with union all.
 */
#include "reports/JxcSql.h"

#include "common/SqlText.h"

using namespace Qt::StringLiterals;

namespace {

// A positive sign means the leg adds stock, so its quantity goes to the in columns; every other
// leg goes to the out columns.
bool isIn(const StockLeg& leg)
{
    return leg.Sign > 0;
}

StockLegScope openingScope(const JxcFilter& f)
{
    StockLegScope s;
    s.Company = f.Company;
    s.BeforeMonth = f.StartMonth;
    s.Warehouse = f.Warehouse;
    s.Product = f.Product;
    s.Batch = f.Batch;
    s.Class = f.Class;
    return s;
}

// Starts from the opening scope and swaps its upper bound for the span's. BeforeMonth 0 drops the
// copied bound, the span runs from StartMonth to EndMonth and up to EndDate, and OpeningStock is
// switched off.
StockLegScope periodScope(const JxcFilter& f)
{
    StockLegScope s = openingScope(f);
    s.BeforeMonth = 0;
    s.FromMonth = f.StartMonth;
    s.ToMonth = f.EndMonth;
    s.ToDate = f.EndDate;
    s.OpeningStock = false;
    return s;
}

// The movement text of a ledger row.
QString movementText(const StockLeg& leg)
{
    // Receipt and goods-out legs cover several document kinds, so their label is a CASE on the
    // header's lx, evaluated per row; every other kind has one fixed label.
    switch (leg.Kind) {
    case StockLegKind::Receipt:
        return u"case shd.lx when 1 then '收货' when 2 then '销售退货' when 3 then '返库' end"_s;
    case StockLegKind::GoodsOut:
        return u"case fhd.lx when 1 then '发货' when 2 then '发货' when 3 then '采购退货' when 4 then '报损' "
               u"when 5 then '外库调拨' end"_s;
    case StockLegKind::ReturnRequest: return u"'采购退货'"_s;
    case StockLegKind::StocktakeGain: return u"'盘盈'"_s;
    case StockLegKind::StocktakeLoss: return u"'盘亏'"_s;
    case StockLegKind::TransferIn: return u"'调入'"_s;
    case StockLegKind::TransferOut: return u"'调出'"_s;
    default: break;  // the opening row
    }
    return u"'期初'"_s;
}

// Kinds without a sub-kind column give the constant 0, so the djzlx column still exists in every
// select.
QString subKind(const StockLeg& leg)
{
    switch (leg.Kind) {
    case StockLegKind::Receipt: return u"shd.lx"_s;
    case StockLegKind::GoodsOut: return u"fhd.lx"_s;
    case StockLegKind::ReturnRequest: return u"thd.thlx"_s;
    default: return u"0"_s;
    }
}

}  // namespace

// Year value times 100 plus month value, e.g. "1900" and "00" give 190000.
int SpanStartMonth(const QString& yearValue, const QString& monthValue)
{
    return yearValue.toInt() * 100 + monthValue.toInt();
}

int SpanEndMonth(const QString& yearValue, const QString& monthValue)
{
    // Either combo blank, or on its "1900" or "00" item, means no upper bound and gives 0.
    if (yearValue.isEmpty() || yearValue == u"1900"_s || monthValue.isEmpty() || monthValue == u"00"_s) return 0;
    return yearValue.toInt() * 100 + monthValue.toInt();
}

QString StockLedgerSql(const JxcFilter& f)
{
    // Signed quantity and amount, so the sum per product is the balance before the span.
    const QString opening = UnionOfLegs(StockLegs(openingScope(f)), [](const StockLeg& leg) {
        return leg.Line + u".cpbm, "_s + leg.SignedQuantity() + u" sl, "_s + leg.SignedAmount() + u" je"_s;
    });
    const QString moves = UnionOfLegs(StockLegs(periodScope(f)), [](const StockLeg& leg) {
        const QString h = leg.Header, l = leg.Line;
        // Movements carry the unsigned quantity and amount in either the in pair or the out pair,
        // with the other pair 0.
        const QString in = isIn(leg) ? leg.Quantity + u" rksl, "_s + leg.Amount + u" rkje, 0 cksl, 0 ckje"_s
                                     : u"0 rksl, 0 rkje, "_s + leg.Quantity + u" cksl, "_s + leg.Amount + u" ckje"_s;
        return h + u".id, "_s + h + u".bm djbm, "_s + QuotedStr(h) + u" djlx, "_s + subKind(leg) + u" djzlx, "_s + l
            + u".cpbm, "_s + h + u".rq, "_s + l + u".ph, "_s + l + u".xlh, "_s + l + u".txm, "_s + movementText(leg)
            + u" lx, "_s + in;
    });
    // The opening row has id '0' and the earliest date, so under the final order by cpbm, rq, id
    // it sorts before its product's movements. Movement rows give 0 for qmsl and qmje. A product
    // with no leg before the span gets no opening row, since the grouped subquery has no row for
    // it.
    return u"select * from ( select '0' id, null djbm,  null djlx, null djzlx, cp.bm cpbm, cp.mc cpmc, cp.jg, "
           u"cp.zczh, cp.gg, cp.xh,  null ph, null xlh, null txm, to_date('18991230', 'yyyymmdd') rq, '期初' lx, "
           u"0 rksl, 0 rkje, 0 cksl, 0 ckje, a.qmsl, a.qmje from (select cpbm, sum(sl) qmsl, sum(je) qmje from ("_s
        + opening
        + u") group by cpbm) a, cp where a.cpbm = cp.bm union all select a.id, djbm,  djlx ,  djzlx, cp.bm cpbm, "
          u"cp.mc cpmc, cp.jg, cp.zczh, cp.gg, cp.xh, a.ph, a.xlh, a.txm, a.rq, a.lx, a.rksl, a.rkje, a.cksl, "
          u"a.ckje, 0, 0 from ( "_s
        + moves + u" ) a, cp where a.cpbm = cp.bm   ) order by cpbm, rq, id "_s;
}

QString StockSummarySql(const JxcFilter& f, bool backOffice)
{
    // Every leg gives the same columns; a leg fills only its own.
    const QStringList sums = backOffice
        ? QStringList{u"qcsl"_s, u"qcje"_s, u"rksl"_s, u"rkje"_s, u"fksl"_s, u"fkje"_s, u"cksl"_s, u"ckje"_s,
                      u"xsqrsl"_s, u"xsqrje"_s, u"fhsl"_s, u"fhje"_s, u"shsl"_s, u"shje"_s, u"thsl"_s, u"thje"_s}
        : QStringList{u"qcsl"_s, u"qcje"_s, u"rksl"_s, u"rkje"_s, u"fksl"_s, u"fkje"_s, u"cksl"_s, u"ckje"_s};
    // Puts cpbm first, then every column of sums in list order, with 0 where the leg sets none;
    // this keeps each union member aligned. Entries set outside the list are dropped, so the
    // back-office columns simply vanish on the dealer page.
    auto row = [&sums](const StockLeg& leg, const QHash<QString, QString>& set) {
        QString cols = leg.Line + u".cpbm"_s;
        for (const QString& c : sums) cols += u", "_s + set.value(c, u"0"_s) + u' ' + c;
        return cols;
    };
    const QString opening = UnionOfLegs(StockLegs(openingScope(f)), [&](const StockLeg& leg) {
        return row(leg, {{u"qcsl"_s, leg.SignedQuantity()}, {u"qcje"_s, leg.SignedAmount()}});
    });
    const QString period = UnionOfLegs(StockLegs(periodScope(f)), [&](const StockLeg& leg) {
        QHash<QString, QString> set;
        if (isIn(leg)) {
            set[u"rksl"_s] = leg.Quantity;
            set[u"rkje"_s] = leg.Amount;
        } else {
            set[u"cksl"_s] = leg.Quantity;
            set[u"ckje"_s] = leg.Amount;
        }
        // Receipts of kinds 2 and 3 also count as the returned part (fk), and kind 1 as received
        // (sh). A sales-confirmed goods-out line counts its quantity less fksl, priced at ssjg.
        if (leg.Kind == StockLegKind::Receipt) {
            set[u"fksl"_s] = u"case when shd.lx in (2, 3) then "_s + leg.Quantity + u" else 0 end"_s;
            set[u"fkje"_s] = u"case when shd.lx in (2, 3) then "_s + leg.Amount + u" else 0 end"_s;
            set[u"shsl"_s] = u"case when shd.lx = 1 then "_s + leg.Quantity + u" else 0 end"_s;
            set[u"shje"_s] = u"case when shd.lx = 1 then "_s + leg.Amount + u" else 0 end"_s;
        } else if (leg.Kind == StockLegKind::GoodsOut) {
            set[u"xsqrsl"_s] = u"case when fhd.xsqrbz = 1 then fhdmx.sl-nvl(fhdmx.fksl,0) else 0 end"_s;
            set[u"xsqrje"_s] = u"case when fhd.xsqrbz = 1 then (fhdmx.sl-nvl(fhdmx.fksl,0))*fhdmx.ssjg else 0 end"_s;
            set[u"fhsl"_s] = u"case when fhd.lx in (1, 2) then "_s + leg.Quantity + u" else 0 end"_s;
            set[u"fhje"_s] = u"case when fhd.lx in (1, 2) then "_s + leg.Amount + u" else 0 end"_s;
        } else if (leg.Kind == StockLegKind::ReturnRequest) {
            set[u"thsl"_s] = leg.Quantity;
            set[u"thje"_s] = leg.Amount;
        }
        return row(leg, set);
    });
    // The average is guarded against a zero quantity: rksl 10 and rkje 250 give rkjg 25, and a
    // zero sum gives 0.
    auto avg = [](const QString& q, const QString& a, const QString& name) {
        return u"case when sum("_s + q + u") = 0 then 0 else sum("_s + a + u") / sum("_s + q + u") end "_s + name;
    };
    QString cols;
    for (const QString& c : sums) cols += u", sum("_s + c + u") "_s + c;
    cols += u", "_s + avg(u"qcsl"_s, u"qcje"_s, u"qcjg"_s) + u", "_s + avg(u"rksl"_s, u"rkje"_s, u"rkjg"_s) + u", "_s
        + avg(u"cksl"_s, u"ckje"_s, u"ckjg"_s);
    return u"select  cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, a.* from ( select cpbm"_s + cols
        + u" from ("_s + opening + u" union all "_s + period
        + u") group by cpbm ) a, cp where a.cpbm = cp.bm order by cp.bm"_s;
}
