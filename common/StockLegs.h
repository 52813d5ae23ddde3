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

enum class StockLegKind { OpeningStock, Receipt, GoodsOut, ReturnRequest, StocktakeGain, StocktakeLoss, TransferIn, TransferOut };

// Warehouse classes by warehouse id: instrument warehouses hold "QX", consignment warehouses "JCKC".
enum class WarehouseClass { All, NoInstrument, NoInstrumentNoConsignment, InstrumentOnly, ConsignmentOnly };

struct StockLegScope {
    QString Company;  // header and line company; empty: every company but the head office ('0')
    // Bounds on the line's month ndyf (yyyyMM; 0: no bound). BeforeMonth gives the opening legs (ndyf < it).
    int FromMonth = 0;
    int ToMonth = 0;
    int BeforeMonth = 0;
    QDate ToDate;  // the header's rq up to that day 23:59:59; invalid: no bound
    QString Warehouse, Product, Batch;  // exact; empty: any
    QString ProductLike, BatchLike;     // contained in the code or batch; empty: any
    WarehouseClass Class = WarehouseClass::All;
    bool OpeningStock = true;    // the opening-stock leg (never bounded by month or date)
    bool Transfers = true;       // the pages of stock with goods in transit leave transfers out
    bool BatchRequired = false;  // lines without a batch left out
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
