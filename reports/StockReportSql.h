// SQL of the current-stock reports: the dealers' stock with the goods in transit at a cut-off (summary per
// company and detail per warehouse and product), the shipment lines in transit, and the texts of the stock
// procedures' calls. All composed from the shared stock legs.
#pragma once

#include "common/StockLegs.h"

#include <QDate>
#include <QString>

struct DealerStockFilter {
    QDate CutOff;       // the day the stock and the goods in transit are counted at
    int CutOffMonth = 0;  // detail only: the months up to it (yyyyMM); the day is then the month's end
    QString Company;    // a picked dealer; empty: every company but the head office
    QString Product;    // a picked product code
    QString ProductLike, NameLike, BatchLike;
    QString SmallClass;  // detail only
    WarehouseClass Class = WarehouseClass::All;
    bool ByBatch = false;          // detail only: a row per batch
    bool OutsideWarehouses = false;  // the login '1': outside warehouses of the head office only
    bool DealersOnly = false;       // detail only ("仅查询经销商"): the companies that are not such warehouses
};

// The warehouse-class combos: "全部", then "不含器械库" (or, withConsignment, "不含器械/代销库"), "仅器械库",
// "仅代销库"; the class of an item index.
QStringList WarehouseClassItems(bool withConsignment);
WarehouseClass WarehouseClassOfItem(int index, bool withConsignment);

// Per company: sl, je (stock at the list price), ztsl, ztje (in transit at the list price), with dealerbm and
// dealermc, ordered by the dealer's code.
QString DealerStockSummarySql(const DealerStockFilter& f);

// Per company, warehouse and product (and batch): stock sl, in transit ztsl, the head office's shipments to
// an outside warehouse not received by the day zcfhztsl (warehouse '0'), slhj and je; zero rows left out.
QString DealerStockDetailSql(const DealerStockFilter& f);

// The shipment lines (goods-out kinds 1 and 2, not red) up to the day with what of them was sold (xssl) and
// returned to stock (fksl) by then, and ztsl the rest; only open lines when openOnly.
struct InTransitLinesFilter {
    QDate CutOff;
    QString Company, Product;
    bool HeadOutsideWarehouses = false;  // shipped by an outside warehouse of the head office only
    bool OpenOnly = true;
};
QString InTransitLinesSql(const InTransitLinesFilter& f);

// "{call qxrt.WK_KCMXCX2(...)}" with its fourteen arguments.
struct WkKcmxArgs {
    int Grouping = 1;   // 1, 2, 3
    int CutOffKind = 1;  // 1 month, 2 date
    int WarehouseClass = 0;  // 0 all, 1 without instrument and consignment, 2 instrument only, 3 consignment only
    QString Month;      // yyyyMM
    QString Day;        // yyyyMMdd
    QString Company, Warehouse, ProductLike, NameLike, LargeClass, SmallClass, BatchLike, ProductLine;
    int Flag = 0;       // 1 the company's own stock page, 0 the back office
};
QString WkKcmxCallSql(const WkKcmxArgs& a);

// "{call jxctjb('C','yyyyMMdd','yyyyMMdd')}".
QString JxctjbCallSql(const QString& company, const QDate& from, const QDate& to);
// "{call jxctjb_cw(G,'C','yyyyMM','yyyyMM','P','B')}".
QString JxctjbCwCallSql(int grouping, const QString& company, const QString& fromMonth, const QString& toMonth,
                        const QString& product, const QString& batch);
