// Device-order SQL: the list, the number of the day, the product look-ups of the editor and the save
// batches with the line merge through ddmx_2. Every value goes through QuotedStr or SqlNum.
#pragma once

#include "documents/OrderSql.h"
#include "forms/base/uVouchSql.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The company's device orders (kind 2) with state, category, supplier name and discount status; each bound applies when
// its date is valid, the start day from midnight on.
QString DeviceOrderListSql(const QString& DealerId, const QDate& From, const QDate& To);

// "DD" + yyyyMMdd + three digits + "-QX": only the supplier's device orders of the server's day count.
DocNumberRule DeviceOrderNumberRule(const QString& SupplierId);

// An instrument product of the catalogue (cplb 器械产品, nwmbz 1) by its code.
QString DeviceProductSql(const QString& Code);
// One row per code, in order, with the company's price as ssjg where it has one; ProductLines "0" = all.
QString DeviceImportSql(const QStringList& Codes, const QString& DealerId, const QString& ProductLines);
// One count per code, in order: is it an instrument product at all.
QString DeviceCodeCheckSql(const QStringList& Codes);

struct DeviceOrderHead {
    QString Id, Number, OperatorId, DealerId, SupplierId;
    QString Shrxm, Shrdh, Shrsj, Shyb, Shdz, Bz;
    int Ddlb = 0;
};
// A line as the order editor keeps it.
using DeviceOrderLine = OrderLine;

// A new order: its lines, the header, the prices (list price, the company's own price winning) and the
// total. The log line, then DeviceOrderTailSql follow.
QStringList NewDeviceOrderSql(const DeviceOrderHead& Head, const std::vector<DeviceOrderLine>& Lines);
// An edited order: first a statement that fails the batch when the order was accepted or marked for a
// discount meanwhile, then the header, its lines anew and (PurchaseSide) the prices. The log line, then
// DeviceOrderTailSql follow.
QStringList EditedDeviceOrderSql(const DeviceOrderHead& Head, const std::vector<DeviceOrderLine>& Lines, bool PurchaseSide);
// The total, the consignee memory and the merge of equal lines through ddmx_2 (the agreed price set to the
// actual one).
QStringList DeviceOrderTailSql(const DeviceOrderHead& Head);
// The state count the edit guard and the editor read: c above 0 when the order can no longer be changed.
QString DeviceOrderLockedSql(const QString& OrderId);

// ---- incoming orders ---------------------------------------------------------------------------------

struct IncomingOrderFilter {
    QString DealerId;      // the login
    bool BackOffice = false;
    QString Type;          // "9" all, "0" normal, "1" discount open, "2" discount finished
    QDate From, To;
    QString CustomerId;    // empty: every customer
};
// The orders placed with the login (head office: "0" every order to the central warehouse, "1" those of the
// outside warehouses, others no supplier condition), with customer, region, state and discount status.
QString IncomingOrderListSql(const IncomingOrderFilter& F);

// ---- outside-warehouse shipments -----------------------------------------------------------------------

// The shipments of the head-level outside warehouse WarehouseId to dealers (kind 1) and hospitals (kind 2)
// with its own lines' totals (jehj at the actual, xyjehj at the agreed price) and the discount status;
// Type as for incoming orders; each date bound applies when valid, the end day to 23:59:59.
QString OutsideShipmentListSql(const QString& WarehouseId, const QString& Type, const QDate& From, const QDate& To);
// The lines of a shipment with warehouse and product.
QString OutsideShipmentLinesSql(const QString& ShipmentId);
