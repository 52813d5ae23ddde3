#include "central/ProcStockReports.h"

#include "central/Dialect.h"
#include "central/Store.h"
#include "common/SqlText.h"
#include "common/StockLegs.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace central {

namespace {

QString text(const std::vector<data::Value>& args, size_t i)
{
    return i < args.size() ? data::valueToString(args[i]).trimmed() : QString();
}

int number(const std::vector<data::Value>& args, size_t i)
{
    return text(args, i).toInt();
}

void arity(const std::vector<data::Value>& args, size_t n, const char* name)
{
    if (args.size() != n)
        throw std::runtime_error(std::string("PLS-00306: 调用 '") + name + "' 时参数个数或类型错误");
}

QDate day(const QString& yyyyMMdd, const char* what)
{
    const QDate d = QDate::fromString(yyyyMMdd.left(8), u"yyyyMMdd"_s);
    if (!d.isValid()) throw std::runtime_error(std::string("ORA-01843: 无效的月份 (") + what + ")");
    return d;
}

int month(const QString& yyyyMM, const char* what)
{
    const int m = yyyyMM.toInt();
    if (m < 190001 || m % 100 < 1 || m % 100 > 12)
        throw std::runtime_error(std::string("ORA-01843: 无效的月份 (") + what + ")");
    return m;
}

// Runs a text of the Oracle dialect as the client's would run: translated, then selected as a result set.
void selectOracle(ProcedureContext& ctx, const QString& oracleSql)
{
    Database& db = ctx.database();
    const TranslatedStatement t = translateStatement(oracleSql, db.dialect(), db.catalog());
    ctx.select(t.sql);
}

// qxrt.WK_KCMXCX2(grouping, cut-off kind, warehouse class, month, day, company, warehouse, code, name,
// large class, small class, batch, product line, flag):
//   grouping 1 product, 2 and batch, 3 and serial and barcode;
//   cut-off kind 1: the movements of the months up to argument 4 (the line's ndyf), the goods in transit at
//   that month's end; 2: the movements up to the day of argument 5 (the header's rq) and in transit then;
//   warehouse class 0 all, 1 neither instrument nor consignment warehouses, 2 instrument only, 3 consignment only;
//   an empty company (argument 6) stands for every outside warehouse directly under the head office;
//   the texts 8, 9 and 12 are contained in the code, name and batch, 10 and 11 are exact classes, 13 a
//   product line ("0" or empty: all);
//   flag 1 (the company's own page): rows per warehouse and product; 0 (the back office): the company's code
//   and name on every row as well.
void wkKcmxcx2(ProcedureContext& ctx, const std::vector<data::Value>& args)
{
    arity(args, 14, "WK_KCMXCX2");
    CurrentStockScope s;
    s.Grouping = std::clamp(number(args, 0), 1, 3);
    if (number(args, 1) == 2)
        s.CutOffDate = day(text(args, 4), "截止日期");
    else
        s.CutOffMonth = month(text(args, 3), "截止年月");
    constexpr WarehouseClass classes[] = {WarehouseClass::All, WarehouseClass::NoInstrumentNoConsignment,
                                          WarehouseClass::InstrumentOnly, WarehouseClass::ConsignmentOnly};
    s.Class = classes[std::clamp(number(args, 2), 0, 3)];
    s.Company = text(args, 5);
    s.Warehouse = text(args, 6);
    s.ProductLike = text(args, 7);
    s.NameLike = text(args, 8);
    s.LargeClass = text(args, 9);
    s.SmallClass = text(args, 10);
    s.BatchLike = text(args, 11);
    s.ProductLine = text(args, 12);
    s.PerCompany = number(args, 13) == 0;
    selectOracle(ctx, CurrentStockSql(s));
}

// The quantities of jxctjb, in the order of its result.
const QStringList& jxcNames()
{
    static const QStringList names{u"QCZKSL"_s, u"QCZTSL"_s, u"BQSHSL"_s, u"BQFHSL"_s, u"BQFKSL"_s, u"BQXSSL"_s,
                                   u"BQBSSL"_s, u"BQDCSL"_s, u"BQDCSHSL"_s, u"BQPYSL"_s, u"BQPKSL"_s, u"BQCGTHSL"_s,
                                   u"BQCGTHSLSL"_s, u"QMZTSL"_s, u"QMZKSL"_s};
    return names;
}

// "<line>.cpbm cpbm, nvl(<line>.ph, ' ') ph" and every quantity, 0 but those given.
QString jxcColumns(const QString& line, const QHash<QString, QString>& values)
{
    QString s = line + u".cpbm cpbm, nvl("_s + line + u".ph, ' ') ph"_s;
    for (const QString& n : jxcNames()) s += u", "_s + values.value(n, u"0"_s) + u' ' + n;
    return s;
}

// The span's movement of one stock leg: receipts (returns to stock, kind 3, apart), goods out by kind
// (purchase returns with the return requests), stocktake gains and losses. Transfers stay inside the company.
QHash<QString, QString> movement(const StockLeg& leg)
{
    const QString q = leg.Quantity;
    const auto when = [&](const QString& test) { return u"case when "_s + test + u" then "_s + q + u" else 0 end"_s; };
    switch (leg.Kind) {
    case StockLegKind::Receipt: return {{u"BQSHSL"_s, when(u"nvl(shd.lx, 1)<>3"_s)}, {u"BQFKSL"_s, when(u"shd.lx=3"_s)}};
    case StockLegKind::GoodsOut:
        return {{u"BQFHSL"_s, when(u"nvl(fhd.lx, 1) not in (3,4,5)"_s)},
                {u"BQBSSL"_s, when(u"fhd.lx=4"_s)},
                {u"BQDCSL"_s, when(u"fhd.lx=5"_s)},
                {u"BQCGTHSL"_s, when(u"fhd.lx=3"_s)}};
    case StockLegKind::ReturnRequest: return {{u"BQCGTHSL"_s, q}};
    case StockLegKind::StocktakeGain: return {{u"BQPYSL"_s, q}};
    case StockLegKind::StocktakeLoss: return {{u"BQPKSL"_s, q}};
    default: return {};
    }
}

QString dayText(const QDate& d)
{
    return u"to_date("_s + QuotedStr(d.toString(u"yyyyMMdd"_s)) + u", 'yyyyMMdd')"_s;
}

// jxctjb(company, from yyyyMMdd, to yyyyMMdd): per product and batch of the company the stock and the goods
// in transit at the start (the end of the day before from) and at the end of to, and the span's movements:
// receipts, shipments, returns to stock, confirmed sales, losses, transfers out to outside warehouses and
// their receipts, stocktake gains and losses, purchase returns (requests and returns made from them) and
// the requests accepted. A batch-less line shows under the batch ' '.
void jxctjb(ProcedureContext& ctx, const std::vector<data::Value>& args)
{
    arity(args, 3, "JXCTJB");
    const QString company = text(args, 0);
    const QDate from = day(text(args, 1), "开始日期"), to = day(text(args, 2), "截止日期");
    const QDate before = from.addDays(-1);
    StockLegScope opening;
    opening.Company = company;
    opening.ToDate = before;
    StockLegScope closing = opening;
    closing.ToDate = to;
    StockLegScope span = closing;
    span.FromDate = from;
    span.OpeningStock = false;
    span.Transfers = false;

    QStringList parts;
    parts << UnionOfLegs(StockLegs(opening), [](const StockLeg& l) { return jxcColumns(l.Line, {{u"QCZKSL"_s, l.SignedQuantity()}}); });
    parts << UnionOfLegs(InTransitLegs(opening, before), [](const StockLeg& l) { return jxcColumns(l.Line, {{u"QCZTSL"_s, l.Quantity}}); });
    parts << UnionOfLegs(StockLegs(span), [](const StockLeg& l) { return jxcColumns(l.Line, movement(l)); });
    parts << UnionOfLegs(InTransitLegs(closing, to), [](const StockLeg& l) { return jxcColumns(l.Line, {{u"QMZTSL"_s, l.Quantity}}); });
    parts << UnionOfLegs(StockLegs(closing), [](const StockLeg& l) { return jxcColumns(l.Line, {{u"QMZKSL"_s, l.SignedQuantity()}}); });

    const QString c = QuotedStr(company);
    const auto inSpan = [&](const QString& col) {
        return u"trunc("_s + col + u")>="_s + dayText(from) + u" and trunc("_s + col + u")<="_s + dayText(to);
    };
    // What left the goods in transit in the span without moving stock: confirmed sales, the receipts of the
    // transfers out (on the first receipt's day) and the accepted requests.
    const QString lines = u" from fhd, fhdmx where fhdmx.fhdid = fhd.id and fhd.did="_s + c + u" and fhdmx.did="_s + c;
    parts << u"select "_s + jxcColumns(u"fhdmx"_s, {{u"BQXSSL"_s, u"nvl(fhdmx.xssl, 0)"_s}}) + lines
            + u" and fhd.lx in (1,2) and "_s + inSpan(u"fhd.xsqrsj"_s);
    parts << u"select "_s + jxcColumns(u"fhdmx"_s, {{u"BQDCSHSL"_s, u"nvl(fhdmx.yssl, 0)"_s}}) + lines
            + u" and fhd.lx=5 and exists (select shd.id from shd where shd.fhdid = fhd.id and "_s + inSpan(u"shd.rq"_s)
            + u") and not exists (select shd.id from shd where shd.fhdid = fhd.id and trunc(shd.rq)<"_s + dayText(from) + u')';
    parts << u"select "_s + jxcColumns(u"thdmx"_s, {{u"BQCGTHSLSL"_s, u"thdmx.sl"_s}})
            + u" from thd, thdmx where thdmx.thdid = thd.id and thd.did="_s + c + u" and thdmx.did="_s + c + u" and "_s
            + inSpan(u"thd.slsj"_s);

    QString sums;
    QString any;
    for (const QString& n : jxcNames()) {
        sums += u", sum("_s + n + u") "_s + n;
        any += (any.isEmpty() ? QString() : u" or "_s) + u"sum("_s + n + u")<>0"_s;
    }
    selectOracle(ctx, u"select dealer.bm DBM, u.cpbm CPBM, u.ph PH"_s + sums.replace(u"sum("_s, u"sum(u."_s)
                          + u" from ("_s + parts.join(u" union all "_s) + u") u, dealer where dealer.id="_s + c
                          + u" group by dealer.bm, u.cpbm, u.ph having "_s + any + u" order by u.cpbm, u.ph"_s);
}

// jxctjb_cw(grouping, company, from yyyyMM, to yyyyMM, code, batch): per product (and batch for grouping 2)
// the opening before the first month, what came in and went out in the months of the span, and the
// closing, quantity and amount (the lines' settled prices; opening stock at its price).
void jxctjbCw(ProcedureContext& ctx, const std::vector<data::Value>& args)
{
    arity(args, 6, "JXCTJB_CW");
    const bool byBatch = number(args, 0) == 2;
    StockLegScope scope;
    scope.Company = text(args, 1);
    const int first = month(text(args, 2), "开始年月"), last = month(text(args, 3), "终止年月");
    scope.ProductLike = text(args, 4);
    scope.BatchLike = text(args, 5);
    StockLegScope opening = scope;
    opening.BeforeMonth = first;
    StockLegScope span = scope;
    span.FromMonth = first;
    span.ToMonth = last;
    span.OpeningStock = false;
    const auto cols = [&](const StockLeg& l, bool open) {
        QString s = l.Line + u".cpbm cpbm, "_s + (byBatch ? u"nvl("_s + l.Line + u".ph, ' ')"_s : u"' '"_s) + u" ph, "_s;
        const QString q = l.SignedQuantity(), a = l.SignedAmount();
        if (open) return s + q + u" qcsl, "_s + a + u" qcje, 0 rksl, 0 rkje, 0 cksl, 0 ckje"_s;
        if (l.Sign > 0) return s + u"0 qcsl, 0 qcje, "_s + l.Quantity + u" rksl, "_s + l.Amount + u" rkje, 0 cksl, 0 ckje"_s;
        return s + u"0 qcsl, 0 qcje, 0 rksl, 0 rkje, "_s + l.Quantity + u" cksl, "_s + l.Amount + u" ckje"_s;
    };
    const QString legs = UnionOfLegs(StockLegs(opening), [&](const StockLeg& l) { return cols(l, true); })
        + u" union all "_s + UnionOfLegs(StockLegs(span), [&](const StockLeg& l) { return cols(l, false); });
    selectOracle(ctx, u"select a.cpbm, cp.mc cpmc, cp.gg, cp.xh, "_s + (byBatch ? u"a.ph, "_s : QString())
                          + u"a.qcsl, a.qcje, a.rksl, a.rkje, a.cksl, a.ckje, a.qcsl + a.rksl - a.cksl qmsl, "_s
                            u"a.qcje + a.rkje - a.ckje qmje from (select cpbm, ph, sum(nvl(qcsl, 0)) qcsl, sum(nvl(qcje, 0)) qcje, "_s
                            u"sum(nvl(rksl, 0)) rksl, sum(nvl(rkje, 0)) rkje, sum(nvl(cksl, 0)) cksl, sum(nvl(ckje, 0)) ckje from ("_s
                          + legs + u") group by cpbm, ph) a, cp where a.cpbm = cp.bm(+) and (a.qcsl<>0 or a.rksl<>0 or "_s
                            u"a.cksl<>0) order by a.cpbm"_s + (byBatch ? u", a.ph"_s : QString()));
}

}  // namespace

void AddStockReportProcedures(ProcedureRegistry& registry)
{
    registry.add(u"qxrt.wk_kcmxcx2"_s, wkKcmxcx2);
    registry.add(u"jxctjb"_s, jxctjb);
    registry.add(u"jxctjb_cw"_s, jxctjbCw);
}

}  // namespace central
