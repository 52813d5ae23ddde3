// Ordering SQL: the order number, the pricing block every order save ends with (merge, kit explosion,
// price rules, kit prices, total), the order blocks, and the cart's statements. Every value goes through
// QuotedStr or SqlNum.
#pragma once

#include "forms/base/uVouchSql.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class TWebDbTool;
namespace data {
class DataSet;
class Query;
}

// The three savers of an order.
enum class OrderForm { Cart, NewOrder, EditedOrder };

// "DD" + yyyyMMdd + three digits per supplier and day; a suffix ("-JCKC") after the 13th character is
// ignored. The cart counts every "DD" number of the supplier and day, the editor's new order leaves device
// orders ("%QX") out; a base-stock order of the editor is numbered by BaseStockYmd (yyyyMMdd) instead of
// the server's day.
DocNumberRule OrderNumberRule(const QString& SupplierId, OrderForm Form, const QString& BaseStockYmd = QString());

struct OrderPricing {
    QString OrderId;
    QString OrderNo;
    QString OrderDid;     // the orderer
    QString SupplierId;
    QString DealerId;     // the logged-in company, whose price classes apply
    bool SupplierIsOutWarehouse = false;
    OrderForm Form = OrderForm::Cart;
};

// "a live kit": a bom row (not deleted) whose code is CodeExpr.
QString LiveKitCondition(const QString& CodeExpr);

// The block appended after the header and the entered lines (ddmx2): merge equal entered lines (their
// shortage summed), plain lines to ddmx, live kits exploded into their components, the price steps (ABC
// discount, own price, trauma class, spine class), the agreed price, each kit priced from its own
// components, prices back to the entered lines, and the order total.
QStringList OrderPricingSql(const OrderPricing& Pricing);
void AddOrderPricing(data::Query& Query, const OrderPricing& Pricing);

// ---- order blocks ---------------------------------------------------------------------------------------

struct OrderBlockInput {
    QString DealerId;
    int DealerType = 0;
    QString JxsShqrts;     // whole days
    QString JxsShqrKssj;   // yyyyMMdd
    QDateTime ServerTime;
    QDateTime ZzzlKsxzsj;  // licences are enforced after it
};

// Statements 1 to 7 (shipments to receive, outside-warehouse shipments to confirm, the four licences,
// rejected licences), one count each.
QStringList OrderBlockSql(const OrderBlockInput& In);
// Months of a consignment dealer without a consumption document (one count); from the 28th the current
// month counts too.
QString ConsignmentMonthsSql(const OrderBlockInput& In);

struct OrderBlockCounts {
    int Unreceived = 0;
    int Unconfirmed = 0;
    int Licences[4] = {1, 1, 1, 1};  // 营业执照, 经营许可证, 二类备案凭证, 开票资料
    int Rejected = 0;
    int ConsignmentMonths = 0;
};
// The messages in their order, each followed by "\r"; ConsignmentLast puts the consignment message after
// the licence messages (the editor's order).
QString OrderBlockMessages(const OrderBlockCounts& Counts, const OrderBlockInput& In, bool ConsignmentLast);

// Runs the blocks (one request; the consignment months inside it unless ConsignmentLast, then in a request
// of their own) and returns the messages, empty when nothing blocks.
QString RunOrderBlockChecks(TWebDbTool& Tool, data::Query& Query, const OrderBlockInput& In, bool ConsignmentLast);

// The refusal of a line by the packing rule ("5件/外包装": multiples of 5); empty when it fits. Row from 1.
QString PackingRuleRefusal(int Row, const QString& Bzyq, int Quantity);

// ---- base stock -----------------------------------------------------------------------------------------

// The supplier an order starts with: a sub-dealer's parent company, else the head office under the
// central-warehouse caption; Editable when the login may pick an outside warehouse instead.
struct OrderSupplierPreset {
    QString Id, Name;
    bool OutWarehouse = false;
    bool Editable = false;
};
OrderSupplierPreset PresetOrderSupplier();
// The base-stock quota (ed) through Erp; false when the ERP database cannot be reached (or there is none).
bool ReadBaseStockQuota(TWebDbTool* Erp, const QString& DealerCode, double& Quota);

// je: the dealer's stock in its base-stock warehouses at its ABC price.
QString BaseStockUsedSql(const QString& DealerId);
// ed (ERP): the dealer's live base-stock quota.
QString BaseStockQuotaSql(const QString& DealerCode);

// ---- cart ------------------------------------------------------------------------------------------------

struct CartLine {
    QString Cpbm;
    int Quantity = 0;
};
// "确认订购": one addgwc call per line with a quantity, then the time of the last add and the discounted
// prices. Empty when no line has a quantity.
QStringList AddToCartSql(const QString& DealerId, const std::vector<CartLine>& Lines);

// The catalogue's four statements: large classes, small classes, the products with their stock and price,
// stocking classes.
QStringList CatalogueSql(const QString& DealerId, const QString& DealerProductLines);
// The cart's rows with their stock.
QString CartSql(const QString& DealerId);

// One cart row as the submission writes it.
struct CartOrderLine {
    QString Cpbm, Cpmc, Gg;
    double Jg = 0;
    int Sl = 0;
    int Qhsl = 0;
};
struct CartOrderHeader {
    QString OrderId, OrderNo, OperatorId, DealerId, SupplierId;
    QString Shrxm, Shrdh, Shrsj, Shyb, Shdz, Bz;
    int Ddlb = 0;
    bool SupplierIsOutWarehouse = false;
};
// Appends the submission's batch: entered lines, header, pricing, "-JCKC" for category 2, the log line of
// the session's operator, the cart emptied, the consignee remembered.
void AddCartOrder(data::Query& Query, const CartOrderHeader& Head, const std::vector<CartOrderLine>& Lines);

// ---- purchase-order list ------------------------------------------------------------------------------

// The dealer's product orders (empty kind counts as 1) with state, category, supplier name and discount
// status; each bound applies when its date is valid, the start day from midnight on.
QString PurchaseOrderListSql(const QString& DealerId, const QDate& From, const QDate& To);
// Deletes an order with its lines; a head-office order leaves a ddscjl row.
QStringList DeleteOrderSql(const QString& OrderId, const QString& SupplierId);

// ---- order editor ------------------------------------------------------------------------------------

struct OrderHead {
    QString Id, Number, OperatorId, OrderDid, SupplierId, DealerId;
    QString Wlfs, Shrxm, Shrdh, Shrsj, Shdz, Bz, Yyid, Ys, Br, Ssrq /* yyyyMMdd */, Zyh, Sfdld, Sfdqxb, Sfdhgz;
    QString BaseStockYmd;  // the order date of a base-stock order (yyyyMMdd)
    int Ddlb = 0;
    bool SupplierIsOutWarehouse = false;
};
struct OrderLine {
    QString Cpbm, Cpmc, Gg;
    double Jg = 0, Ssjg = 0;
    int Sl = 0, Qhsl = 0;
};
// The lines of an order editor's detail table (cpbm, cpmc, gg, jg, ssjg, sl, qhsl), in their order.
std::vector<OrderLine> OrderLinesOf(data::DataSet& Lines);
// The editor's saves: entered lines, header, pricing, the base-stock suffix and date, the consignee memory
// and the log line of the session's operator.
void AddNewOrder(data::Query& Query, const OrderHead& Head, const std::vector<OrderLine>& Lines);
void AddEditedOrder(data::Query& Query, const OrderHead& Head, const std::vector<OrderLine>& Lines);
// The lines of order OrderId from Table (ddmx2 or ddmx) with product data and the orderer's stock, the
// service-package lines after them.
QString OrderLinesSql(const QString& Table, const QString& OrderId);
// A line's shortage against the central available stock: Available - Quantity when that is not positive,
// else 0.
int OrderShortage(int Available, int Quantity);
// " and (cp.bm in (...) or cp.bm in (...))": the quoted codes in IN lists of at most 800 each; empty for
// no codes.
QString OrderCodeLists(const QStringList& Codes);
// The import's completion of its lines: the live products among Codes that have an ABC class and belong to
// the login's product lines, with the dealer's price (ssjg: its own cpjg price, else the list price times
// its ABC factor, the *2 factors for an outside-warehouse supplier), unshipped (wfhsl), central (zzksl), own
// (bdzksl) and in-transit (bdztsl) stock, and the central available stock (kcsl) from which the client
// works out each line's shortage with that line's quantity.
QString OrderImportSql(const QStringList& Codes, const QString& DealerId, const QString& DealerProductLines,
                       bool SupplierIsOutWarehouse);
// The header with supplier, orderer and hospital names and sjsfwk (1: the supplier is an outside warehouse
// under the head office).
QString OrderHeaderSql(const QString& OrderId);
