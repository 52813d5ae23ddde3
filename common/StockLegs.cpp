/*
 * Builds the SQL that totals stock from document lines. A fixed table of leg shapes gives, for
 * each kind of stock movement, its header and line tables, its warehouse, quantity and price
 * columns and its sign; StockLegs turns each shape into a leg whose From text is the FROM and
 * WHERE part, filtered by a StockLegScope. InTransitLegs reshapes the goods-out and return-request
 * legs into positive in-transit legs. UnionOfLegs joins legs with union all around a caller's
 * column list, and CurrentStockSql and StockBalanceSql wrap that union in grouped totals.
 */
#include "common/StockLegs.h"

#include "common/SqlText.h"

using namespace Qt::StringLiterals;

namespace {

// One movement kind; the column fields hold bare column names that StockLegs qualifies with the
// line table.
struct LegShape {
    StockLegKind kind;
    const char16_t* header;
    const char16_t* line;
    const char16_t* warehouse;  // column of the line
    const char16_t* quantity;   // column of the line
    int sign;
    const char16_t* price;      // column of the line the amount is priced at
};

// Table order is leg order and so the order of the union's selects. pdd and dbd appear twice: gain
// and loss read different quantity columns of one line, and a transfer line adds at ckid2 while
// taking away at ckid, so one line moves quantity between two warehouses.
constexpr LegShape kShapes[] = {
    {StockLegKind::OpeningStock, u"qckc", u"qckc", u"ckid", u"sl", 1, u"jg"},
    {StockLegKind::Receipt, u"shd", u"shdmx", u"ckid", u"sl", 1, u"ssjg"},
    {StockLegKind::GoodsOut, u"fhd", u"fhdmx", u"ckid", u"sl", -1, u"ssjg"},
    {StockLegKind::ReturnRequest, u"thd", u"thdmx", u"ckid", u"sl", -1, u"ssjg"},
    {StockLegKind::StocktakeGain, u"pdd", u"pddmx", u"ckid", u"pysl", 1, u"ssjg"},
    {StockLegKind::StocktakeLoss, u"pdd", u"pddmx", u"ckid", u"pksl", -1, u"ssjg"},
    {StockLegKind::TransferIn, u"dbd", u"dbdmx", u"ckid2", u"sl", 1, u"ssjg"},
    {StockLegKind::TransferOut, u"dbd", u"dbdmx", u"ckid", u"sl", -1, u"ssjg"},
};

// The bound runs to 23:59:59 of the day, so a date-time later on that day still counts.
QString dateBound(const QString& column, const QDate& day)
{
    return u" and "_s + column + u"<=to_date("_s + QuotedStr(day.toString(u"yyyyMMdd"_s) + u"235959"_s)
        + u", 'yyyyMMddhh24miss')"_s;
}

}  // namespace

// Matches on the warehouse column's text containing QX or JCKC; All yields empty text, so nothing
// is appended.
QString WarehouseClassCondition(const QString& column, WarehouseClass cls)
{
    switch (cls) {
    case WarehouseClass::All: return QString();
    case WarehouseClass::NoInstrument: return u" and "_s + column + u" not like "_s + QuotedStr(u"%QX%"_s);
    case WarehouseClass::NoInstrumentNoConsignment:
        return u" and "_s + column + u" not like "_s + QuotedStr(u"%QX%"_s) + u" and "_s + column + u" not like "_s
            + QuotedStr(u"%JCKC%"_s);
    case WarehouseClass::InstrumentOnly: return u" and "_s + column + u" like "_s + QuotedStr(u"%QX%"_s);
    case WarehouseClass::ConsignmentOnly: return u" and "_s + column + u" like "_s + QuotedStr(u"%JCKC%"_s);
    }
    // Reached only for a value outside the enum, which then filters nothing.
    return QString();
}

std::vector<StockLeg> StockLegs(const StockLegScope& s)
{
    std::vector<StockLeg> legs;
    for (const LegShape& shape : kShapes) {
        const bool opening = shape.kind == StockLegKind::OpeningStock;
        // Only the opening and transfer legs can be switched off by the scope; the others are
        // always built.
        if (opening && !s.OpeningStock) continue;
        const bool transfer = shape.kind == StockLegKind::TransferIn || shape.kind == StockLegKind::TransferOut;
        if (transfer && !s.Transfers) continue;
        const QString h = QString::fromUtf16(shape.header), l = QString::fromUtf16(shape.line);
        StockLeg leg;
        leg.Kind = shape.kind;
        leg.Header = h;
        leg.Line = l;
        // The amount is quantity times the shape's price column, such as shdmx.sl*shdmx.ssjg, kept
        // unsigned, with the sign held apart in Sign.
        leg.Warehouse = l + u'.' + QString::fromUtf16(shape.warehouse);
        const QString qty = l + u'.' + QString::fromUtf16(shape.quantity);
        leg.Sign = shape.sign;
        leg.Quantity = qty;
        leg.Amount = qty + u'*' + l + u'.' + QString::fromUtf16(shape.price);

        QString w;
        if (opening) {
            // The opening leg has no separate header table, and its rows count when lx is null or
            // 1, or when lx is 2 and zt is 3; the month and date bounds are not applied to it.
            w = u" from qckc where (nvl(qckc.lx, 1)=1 or (qckc.lx=2 and qckc.zt=3))"_s;
            // An empty Company means every company except '0'; the other legs also tie the
            // header's did to the line's did in that case.
            w += s.Company.isEmpty() ? u" and qckc.did<>'0'"_s : u" and qckc.did="_s + QuotedStr(s.Company);
        } else {
            w = u" from "_s + h + u", "_s + l + u" where "_s + l + u'.' + h + u"id = "_s + h + u".id"_s;
            if (s.Company.isEmpty())
                w += u" and "_s + l + u".did<>'0' and "_s + h + u".did = "_s + l + u".did"_s;
            else
                w += u" and "_s + h + u".did="_s + QuotedStr(s.Company) + u" and "_s + l + u".did="_s + QuotedStr(s.Company);
            // This text must stay identical to the one InTransitLegs removes, since it is taken
            // out by exact replacement.
            if (shape.kind == StockLegKind::ReturnRequest)
                w += u" and not exists (select r.id from fhd r where r.thsqdid = thd.id and r.lx = 3)"_s;
            // Each bound applies only when above 0: FromMonth and ToMonth include their month,
            // BeforeMonth excludes it.
            if (s.FromMonth > 0) w += u" and "_s + l + u".ndyf>="_s + SqlNum(s.FromMonth);
            if (s.BeforeMonth > 0) w += u" and "_s + l + u".ndyf<"_s + SqlNum(s.BeforeMonth);
            if (s.ToMonth > 0) w += u" and "_s + l + u".ndyf<="_s + SqlNum(s.ToMonth);
            // FromDate counts from the start of its day; ToDate counts through the end of its day.
            if (s.FromDate.isValid())
                w += u" and "_s + h + u".rq>=to_date("_s + QuotedStr(s.FromDate.toString(u"yyyyMMdd"_s)) + u", 'yyyyMMdd')"_s;
            if (s.ToDate.isValid()) w += dateBound(h + u".rq"_s, s.ToDate);
        }
        // Stocktake lines whose gain or loss is 0 are dropped from that leg.
        if (shape.kind == StockLegKind::StocktakeGain) w += u" and pddmx.pysl<>0"_s;
        if (shape.kind == StockLegKind::StocktakeLoss) w += u" and pddmx.pksl<>0"_s;
        if (!s.Warehouse.isEmpty()) w += u" and "_s + leg.Warehouse + u'=' + QuotedStr(s.Warehouse);
        w += WarehouseClassCondition(leg.Warehouse, s.Class);
        if (!s.Product.isEmpty()) w += u" and "_s + l + u".cpbm="_s + QuotedStr(s.Product);
        if (!s.ProductLike.isEmpty()) w += u" and "_s + l + u".cpbm like "_s + QuotedStr(u'%' + s.ProductLike + u'%');
        if (!s.Batch.isEmpty()) w += u" and "_s + l + u".ph="_s + QuotedStr(s.Batch);
        if (!s.BatchLike.isEmpty()) w += u" and "_s + l + u".ph like "_s + QuotedStr(u'%' + s.BatchLike + u'%');
        if (s.BatchRequired) w += u" and length("_s + l + u".ph)>0"_s;
        // The condition is written against the alias zb., which becomes the leg's header table, so
        // zb.did reads shd.did on the receipt leg and qckc.did on the opening leg.
        if (!s.CompanyCondition.isEmpty()) w += QString(s.CompanyCondition).replace(u"zb."_s, h + u'.');
        leg.From = w;
        legs.push_back(std::move(leg));
    }
    return legs;
}

namespace {

QString dayLiteral(const QDate& day)
{
    return u"to_date("_s + QuotedStr(day.toString(u"yyyyMMdd"_s)) + u", 'yyyyMMdd')"_s;
}

// trunc(column) on or before the day.
QString byDay(const QString& column, const QDate& day)
{
    return u"trunc("_s + column + u")<="_s + dayLiteral(day);
}

}  // namespace

std::vector<StockLeg> InTransitLegs(const StockLegScope& s, const QDate& at)
{
    // With these flags cleared, only receipt, goods-out, return-request and stocktake legs are
    // built, and only goods-out and return-request are kept below.
    StockLegScope scope = s;
    scope.OpeningStock = false;
    scope.Transfers = false;
    scope.BatchRequired = false;
    std::vector<StockLeg> out;
    for (StockLeg& leg : StockLegs(scope)) {
        // One goods-out leg yields two in-transit legs: shipments (lx 1 or 2) and transfers to a
        // warehouse (lx 5), both with sign +1, since in-transit quantity is counted positive.
        if (leg.Kind == StockLegKind::GoodsOut) {
            StockLeg ship = leg;
            ship.Kind = StockLegKind::ShipmentInTransit;
            ship.Sign = 1;
            // With a day, fksl comes off only when fkrq is on or before it, and xssl only when
            // xsqrsj is; fksl of a note with no fkrq comes off with the sales confirmation.
            // Example: sl 10, fksl 3 with fkrq after the day, xssl 5 confirmed by the day gives 10
            // - 0 - 5 = 5.
            if (at.isValid())
                ship.Quantity = u"(fhdmx.sl - (case when "_s + byDay(u"fhd.fkrq"_s, at)
                    + u" then nvl(fhdmx.fksl, 0) else 0 end) - (case when "_s + byDay(u"fhd.xsqrsj"_s, at)
                    + u" then nvl(fhdmx.xssl, 0) + (case when fhd.fkrq is null then nvl(fhdmx.fksl, 0) else 0 end)"
                      u" else 0 end))"_s;
            else
                ship.Quantity = u"(fhdmx.sl - nvl(fhdmx.fksl, 0) - nvl(fhdmx.xssl, 0))"_s;
            ship.Amount = ship.Quantity + u"*fhdmx.ssjg"_s;
            ship.From += u" and fhd.lx in (1,2)"_s;
            StockLeg transfer = leg;
            transfer.Kind = StockLegKind::TransferToWarehouseInTransit;
            transfer.Sign = 1;
            // yssl comes off only once a receipt pointing at the note is dated on or before the
            // day.
            if (at.isValid())
                transfer.Quantity = u"(fhdmx.sl - (case when exists (select shd.id from shd where shd.fhdid = fhd.id and "_s
                    + byDay(u"shd.rq"_s, at) + u") then nvl(fhdmx.yssl, 0) else 0 end))"_s;
            else
                transfer.Quantity = u"(fhdmx.sl - nvl(fhdmx.yssl, 0))"_s;
            transfer.Amount = transfer.Quantity + u"*fhdmx.ssjg"_s;
            transfer.From += u" and fhd.lx=5"_s;
            out.push_back(std::move(ship));
            out.push_back(std::move(transfer));
        } else if (leg.Kind == StockLegKind::ReturnRequest) {
            StockLeg request = leg;
            request.Kind = StockLegKind::ReturnRequestInTransit;
            request.Sign = 1;
            // A request is in transit from its date until it is accepted, whether or not a purchase return
            // has been made from it since.
            const QString rule = u" and not exists (select r.id from fhd r where r.thsqdid = thd.id and r.lx = 3)"_s;
            // Takes out the exclusion StockLegs adds for return requests; if the two texts drift
            // apart, requests with a return would silently drop out here.
            request.From.replace(rule, QString());
            // With a day, a request is in transit while not accepted by that day; without one,
            // only requests with zt=1 count.
            request.From += at.isValid() ? u" and (thd.slsj is null or not "_s + byDay(u"thd.slsj"_s, at) + u')'
                                         : u" and thd.zt=1"_s;
            out.push_back(std::move(request));
        }
    }
    return out;
}

QDate CurrentStockDay(const CurrentStockScope& s)
{
    // CutOffDate wins over CutOffMonth.
    if (s.CutOffDate.isValid()) return s.CutOffDate;
    if (s.CutOffMonth > 0) {
        // CutOffMonth is read as yyyymm and gives that month's last day, so February of a leap
        // year ends on the 29th; a month part outside 1 to 12 gives an invalid date.
        const QDate first(s.CutOffMonth / 100, s.CutOffMonth % 100, 1);
        if (first.isValid()) return first.addMonths(1).addDays(-1);
    }
    return QDate();
}

QString CurrentStockSql(const CurrentStockScope& s)
{
    // Without a company, the result is always split by company.
    const bool perCompany = s.PerCompany || s.Company.isEmpty();
    StockLegScope scope;
    scope.Company = s.Company;
    if (s.Company.isEmpty())
        scope.CompanyCondition = u" and exists(select id from dealer wk where zb.did=wk.id and wk.wkbz=1 and wk.did='0')"_s;
    scope.ToMonth = s.CutOffMonth;
    scope.ToDate = s.CutOffDate;
    scope.Warehouse = s.Warehouse;
    scope.Product = s.Product;
    scope.ProductLike = s.ProductLike;
    scope.BatchLike = s.BatchLike;
    scope.Class = s.Class;
    const QDate day = CurrentStockDay(s);

    // Grouping 1 totals by warehouse and product, 2 adds the batch, 3 adds serial number and
    // barcode.
    QString keys = u"ckid, cpbm"_s;
    if (s.Grouping >= 2) keys += u", ph"_s;
    if (s.Grouping >= 3) keys += u", xlh, txm"_s;
    if (perCompany) keys = u"did, "_s + keys;
    const auto columns = [&](const StockLeg& leg, bool inTransit) {
        const QString l = leg.Line + u'.';
        QString c = l + u"did did, "_s + leg.Warehouse + u" ckid, "_s + l + u"cpbm cpbm, "_s + l + u"ph ph, "_s + l
            + u"xlh xlh, "_s + l + u"txm txm, "_s;
        // Stock legs fill sl with the signed quantity and ztsl with 0, in-transit legs the
        // reverse, so the selects on both sides of the union have the same columns.
        c += inTransit ? u"0 sl, "_s + leg.Quantity + u" ztsl"_s : leg.SignedQuantity() + u" sl, 0 ztsl"_s;
        return c;
    };
    StockLegScope stock = scope;
    // Only Grouping 2 requires a batch on the stock legs.
    stock.BatchRequired = s.Grouping == 2;
    const QString legs = UnionOfLegs(StockLegs(stock), [&](const StockLeg& leg) { return columns(leg, false); })
        + u" union all "_s
        + UnionOfLegs(InTransitLegs(scope, day), [&](const StockLeg& leg) { return columns(leg, true); });

    // Only at Grouping 1 is the in-transit quantity added into je and ssje; at other groupings
    // those amounts cover stock alone, with ztje reported apart.
    const QString inTransitCounts = s.Grouping == 1 ? u" + nvl(a.ztsl, 0)"_s : QString();
    QString sql = u"select "_s;
    if (perCompany) sql += u"a.did, dealer.bm dealerbm, dealer.mc dealermc, "_s;
    sql += u"a.ckid, ck.mc ckmc, a.cpbm, cp.mc cpmc, cp.pp, cp.zczh, cp.zcpm, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, cp.jg, "_s;
    if (s.Grouping >= 2) sql += u"a.ph, "_s;
    if (s.Grouping >= 3) sql += u"a.xlh, a.txm, "_s;
    // ck, cpabc and zk are outer joins, so a product with no warehouse row or discount class still
    // appears, and ssje then prices it with nvl(zk.zk, 1).
    sql += u"a.sl, a.ztsl, a.ztsl * cp.jg ztje, (nvl(a.sl, 0)"_s + inTransitCounts + u") * cp.jg je, cp.jg * zk.zk ssjg, "_s
        u"(nvl(a.sl, 0)"_s + inTransitCounts + u") * cp.jg * nvl(zk.zk, 1) ssje from (select "_s + keys
        + u", sum(sl) sl, sum(ztsl) ztsl from ("_s + legs + u") group by "_s + keys + u")a , cp ,ck, cpabc, dealer_abczk zk"_s;
    if (perCompany) sql += u", dealer"_s;
    // Rows whose stock and in-transit totals are both 0 are dropped.
    sql += u" where (a.sl<>0 or a.ztsl<>0) and a.cpbm = cp.bm and a.ckid = ck.id(+) and a.cpbm=cpabc.cpbm(+) "_s
           u"and cpabc.abc=zk.abc(+) and zk.did(+)="_s;
    // The discount is looked up for each row's company, or for the one requested company.
    sql += perCompany ? u"a.did and a.did = dealer.id"_s : QuotedStr(s.Company);
    if (!s.NameLike.isEmpty()) sql += u" and cp.mc like "_s + QuotedStr(u'%' + s.NameLike + u'%');
    // A product line of "0" applies no filter.
    if (!s.ProductLine.isEmpty() && s.ProductLine != u"0"_s) sql += u" and cp.cpx="_s + QuotedStr(s.ProductLine);
    if (!s.LargeClass.isEmpty()) sql += u" and cp.dl="_s + QuotedStr(s.LargeClass);
    if (!s.SmallClass.isEmpty()) sql += u" and cp.xl="_s + QuotedStr(s.SmallClass);
    sql += u" order by "_s + (perCompany ? u"dealer.bm, "_s : QString()) + u"a.ckid, a.cpbm"_s;
    if (s.Grouping >= 2) sql += u", a.ph"_s;
    if (s.Grouping >= 3) sql += u", a.xlh"_s;
    return sql;
}

// Each leg contributes "select", the caller's columns and its From text; no legs give an empty
// string.
QString UnionOfLegs(const std::vector<StockLeg>& legs, const std::function<QString(const StockLeg&)>& columns)
{
    QString sql;
    for (const StockLeg& leg : legs) {
        if (!sql.isEmpty()) sql += u" union all "_s;
        sql += u"select "_s + columns(leg) + leg.From;
    }
    return sql;
}

// Net quantity per company, warehouse, product and batch; the having clause drops balances that
// net to 0.
QString StockBalanceSql(const StockLegScope& scope)
{
    const QString legs = UnionOfLegs(StockLegs(scope), [](const StockLeg& leg) {
        return leg.Line + u".did, "_s + leg.Warehouse + u" ckid, "_s + leg.Line + u".cpbm, "_s + leg.Line + u".ph, "_s
            + leg.SignedQuantity() + u" sl"_s;
    });
    return u"select did, ckid, cpbm, ph, sum(sl) sl from ("_s + legs
        + u") group by did, ckid, cpbm, ph having sum(sl)<>0"_s;
}
