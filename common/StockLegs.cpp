#include "common/StockLegs.h"

#include "common/SqlText.h"

using namespace Qt::StringLiterals;

namespace {

struct LegShape {
    StockLegKind kind;
    const char16_t* header;
    const char16_t* line;
    const char16_t* warehouse;  // column of the line
    const char16_t* quantity;   // column of the line
    int sign;
    const char16_t* price;      // column of the line the amount is priced at
};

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

QString dateBound(const QString& column, const QDate& day)
{
    return u" and "_s + column + u"<=to_date("_s + QuotedStr(day.toString(u"yyyyMMdd"_s) + u"235959"_s)
        + u", 'yyyyMMddhh24miss')"_s;
}

}  // namespace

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
    return QString();
}

std::vector<StockLeg> StockLegs(const StockLegScope& s)
{
    std::vector<StockLeg> legs;
    for (const LegShape& shape : kShapes) {
        const bool opening = shape.kind == StockLegKind::OpeningStock;
        if (opening && !s.OpeningStock) continue;
        const bool transfer = shape.kind == StockLegKind::TransferIn || shape.kind == StockLegKind::TransferOut;
        if (transfer && !s.Transfers) continue;
        const QString h = QString::fromUtf16(shape.header), l = QString::fromUtf16(shape.line);
        StockLeg leg;
        leg.Kind = shape.kind;
        leg.Header = h;
        leg.Line = l;
        leg.Warehouse = l + u'.' + QString::fromUtf16(shape.warehouse);
        const QString qty = l + u'.' + QString::fromUtf16(shape.quantity);
        leg.Sign = shape.sign;
        leg.Quantity = qty;
        leg.Amount = qty + u'*' + l + u'.' + QString::fromUtf16(shape.price);

        QString w;
        if (opening) {
            w = u" from qckc where (nvl(qckc.lx, 1)=1 or (qckc.lx=2 and qckc.zt=3))"_s;
            w += s.Company.isEmpty() ? u" and qckc.did<>'0'"_s : u" and qckc.did="_s + QuotedStr(s.Company);
        } else {
            w = u" from "_s + h + u", "_s + l + u" where "_s + l + u'.' + h + u"id = "_s + h + u".id"_s;
            if (s.Company.isEmpty())
                w += u" and "_s + l + u".did<>'0' and "_s + h + u".did = "_s + l + u".did"_s;
            else
                w += u" and "_s + h + u".did="_s + QuotedStr(s.Company) + u" and "_s + l + u".did="_s + QuotedStr(s.Company);
            if (shape.kind == StockLegKind::ReturnRequest)
                w += u" and not exists (select r.id from fhd r where r.thsqdid = thd.id and r.lx = 3)"_s;
            if (s.FromMonth > 0) w += u" and "_s + l + u".ndyf>="_s + SqlNum(s.FromMonth);
            if (s.BeforeMonth > 0) w += u" and "_s + l + u".ndyf<"_s + SqlNum(s.BeforeMonth);
            if (s.ToMonth > 0) w += u" and "_s + l + u".ndyf<="_s + SqlNum(s.ToMonth);
            if (s.ToDate.isValid()) w += dateBound(h + u".rq"_s, s.ToDate);
        }
        if (shape.kind == StockLegKind::StocktakeGain) w += u" and pddmx.pysl<>0"_s;
        if (shape.kind == StockLegKind::StocktakeLoss) w += u" and pddmx.pksl<>0"_s;
        if (!s.Warehouse.isEmpty()) w += u" and "_s + leg.Warehouse + u'=' + QuotedStr(s.Warehouse);
        w += WarehouseClassCondition(leg.Warehouse, s.Class);
        if (!s.Product.isEmpty()) w += u" and "_s + l + u".cpbm="_s + QuotedStr(s.Product);
        if (!s.ProductLike.isEmpty()) w += u" and "_s + l + u".cpbm like "_s + QuotedStr(u'%' + s.ProductLike + u'%');
        if (!s.Batch.isEmpty()) w += u" and "_s + l + u".ph="_s + QuotedStr(s.Batch);
        if (!s.BatchLike.isEmpty()) w += u" and "_s + l + u".ph like "_s + QuotedStr(u'%' + s.BatchLike + u'%');
        if (s.BatchRequired) w += u" and length("_s + l + u".ph)>0"_s;
        leg.From = w;
        legs.push_back(std::move(leg));
    }
    return legs;
}

QString UnionOfLegs(const std::vector<StockLeg>& legs, const std::function<QString(const StockLeg&)>& columns)
{
    QString sql;
    for (const StockLeg& leg : legs) {
        if (!sql.isEmpty()) sql += u" union all "_s;
        sql += u"select "_s + columns(leg) + leg.From;
    }
    return sql;
}

QString StockBalanceSql(const StockLegScope& scope)
{
    const QString legs = UnionOfLegs(StockLegs(scope), [](const StockLeg& leg) {
        return leg.Line + u".did, "_s + leg.Warehouse + u" ckid, "_s + leg.Line + u".cpbm, "_s + leg.Line + u".ph, "_s
            + leg.SignedQuantity() + u" sl"_s;
    });
    return u"select did, ckid, cpbm, ph, sum(sl) sl from ("_s + legs
        + u") group by did, ckid, cpbm, ph having sum(sl)<>0"_s;
}
