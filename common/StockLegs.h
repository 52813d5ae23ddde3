// The stock legs: every movement that changes a company's stock, as one SELECT part per kind of document
// line, with the period, company, warehouse and product conditions of a report. The ledger, the movement
// summaries, the current-stock pages and the server's stock procedures compose their SQL from these parts,
// so they all count what the stock recalculation counts:
//   opening stock (qckc of kind 1 or none, or consignment kind 2 once approved, zt 3)   in
//   receipts (shdmx)                                                                    in
//   goods out of every kind (fhdmx), purchase returns (kind 3) included                 out
//   return requests (thdmx) while no purchase return names them (fhd.thsqdid)           out
//   stocktake gains (pddmx.pysl) in and losses (pddmx.pksl) out
//   transfers (dbdmx) out of ckid and into ckid2
// Red documents carry negated quantities, so every leg just sums. Pure text: no server, no widgets.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

enum class StockLegKind {
    OpeningStock, Receipt, GoodsOut, ReturnRequest, StocktakeGain, StocktakeLoss, TransferIn, TransferOut,
    // goods in transit
    ShipmentInTransit, TransferToWarehouseInTransit, ReturnRequestInTransit
};

// Warehouse classes by warehouse id: instrument warehouses hold "QX", consignment warehouses "JCKC".
enum class WarehouseClass { All, NoInstrument, NoInstrumentNoConsignment, InstrumentOnly, ConsignmentOnly };

struct StockLegScope {
    QString Company;  // header and line company; empty: every company but the head office ('0')
    // Bounds on the line's month ndyf (yyyyMM; 0: no bound). BeforeMonth gives the opening legs (ndyf < it).
    int FromMonth = 0;
    int ToMonth = 0;
    int BeforeMonth = 0;
    QDate FromDate;  // the header's rq from that day 00:00:00; invalid: no bound
    QDate ToDate;  // the header's rq up to that day 23:59:59; invalid: no bound
    QString Warehouse, Product, Batch;  // exact; empty: any
    QString ProductLike, BatchLike;     // contained in the code or batch; empty: any
    WarehouseClass Class = WarehouseClass::All;
    bool OpeningStock = true;    // the opening-stock leg (never bounded by month or date)
    bool Transfers = true;       // the pages of stock with goods in transit leave transfers out
    bool BatchRequired = false;  // lines without a batch left out
    // A further condition on the leg's company, written on the header alias "zb." (replaced by each leg's
    // header): " and exists(select id from dealer wk where zb.did=wk.id and ...)".
    QString CompanyCondition;
};

struct StockLeg {
    StockLegKind Kind;
    QString Header;     // "shd", "fhd", ...; "qckc" for opening stock
    QString Line;       // "shdmx", "fhdmx", ...; "qckc"
    QString Warehouse;  // the warehouse the leg moves: "dbdmx.ckid2" for transfers in
    int Sign;           // 1 in, -1 out
    QString Quantity;   // the line's quantity column: "shdmx.sl", "pddmx.pksl"
    QString Amount;     // quantity times the line's settled price (opening stock: its price jg)
    QString From;       // " from <header>, <line> where <join, company, scope conditions>"
    QString SignedQuantity() const { return Sign < 0 ? QStringLiteral("-") + Quantity : Quantity; }
    QString SignedAmount() const { return Sign < 0 ? QStringLiteral("-") + Amount : Amount; }
};

// The legs of the scope in the order above.
std::vector<StockLeg> StockLegs(const StockLegScope& scope);

// "select <columns(leg)><leg.From>" of every leg, joined by " union all ".
QString UnionOfLegs(const std::vector<StockLeg>& legs, const std::function<QString(const StockLeg&)>& columns);

// The warehouse-class condition on a warehouse column (" and c like '%QX%'", ...); empty for All.
QString WarehouseClassCondition(const QString& column, WarehouseClass cls);

// The signed stock per company, warehouse, product and batch of the scope:
// "select did, ckid, cpbm, ph, sum(sl) sl from (...) group by did, ckid, cpbm, ph", zero sums left out.
QString StockBalanceSql(const StockLegScope& scope);

// The goods that have left the scope's companies and are not yet received, returned or sold, at the end of
// the day `at`: shipments to dealers and hospitals (goods-out kinds 1 and 2) less what came back to stock and
// what was confirmed sold by then, transfers out to an outside warehouse (kind 5) less what a receipt dated
// by then took in, and return requests not yet accepted by then. Without a day the documents' present state
// counts (sl less returned and sold; sl less received; requests in state 1). The scope's bounds apply to the
// documents; transfers and opening stock have no leg here, and batches are never required.
std::vector<StockLeg> InTransitLegs(const StockLegScope& scope, const QDate& at);

// The stock on hand with the goods in transit, per warehouse and product (and batch; and serial and barcode),
// for one company or for every outside warehouse directly under the head office.
struct CurrentStockScope {
    QString Company;      // empty: every outside warehouse directly under the head office, a row per company
    int Grouping = 1;     // 1 product, 2 product and batch (lines without a batch left out), 3 and serial, barcode
    int CutOffMonth = 0;  // yyyyMM: movements of the months up to it (the line's ndyf); 0: none
    QDate CutOffDate;     // movements up to that day (the header's rq); invalid: none
    WarehouseClass Class = WarehouseClass::All;
    QString Warehouse;    // exact
    QString Product;      // exact code
    QString ProductLike, NameLike, BatchLike;  // contained
    QString LargeClass, SmallClass;            // exact
    QString ProductLine;  // cp.cpx; empty or "0": every line
    bool PerCompany = false;  // the company's code and name on every row (also with one company)
};

// The day the goods in transit are counted at: the cut-off date, or the last day of the cut-off month.
QDate CurrentStockDay(const CurrentStockScope& scope);

// Columns: [did, dealerbm, dealermc,] ckid, ckmc, cpbm, cpmc, pp, zczh, zcpm, dl, xl, cplb, gg, xh, jg,
// [ph, [xlh, txm,]] sl, ztsl, ztje, je, ssjg, ssje. je and ssje count the goods in transit with the stock in
// grouping 1 only (in the others the goods in transit have no batch of their own in the stock). ssjg is the
// list price at the company's discount of the product's ABC class (empty without one), ssje at 1 then.
QString CurrentStockSql(const CurrentStockScope& scope);
