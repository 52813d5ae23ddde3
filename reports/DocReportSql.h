// SELECTs of the document reports: each takes the company whose documents are listed (a dealer page's own
// company; ignored by the back-office pages, which read every outside warehouse) and the filter text the
// page composed, and returns the whole statement.
#pragma once

#include <QDate>
#include <QString>

// Opening stock, stocktakes and transfers, line by line.
QString OpeningStockLinesSql(const QString& company, const QString& filters);
QString OutsideOpeningStockLinesSql(const QString& filters);
QString StocktakeLinesSql(const QString& company, const QString& filters);
QString OutsideStocktakeLinesSql(const QString& filters);
QString TransferLinesSql(const QString& company, const QString& filters);

// Goods-out lines of kinds 1 and 2 shipped by the company, the customer a dealer or a hospital.
QString ShipmentLinesSql(const QString& company, const QString& filters);
// Orders the company placed with its supplier.
QString PurchaseOrderLinesSql(const QString& company, const QString& filters);
// Orders placed with the company.
QString SalesOrderLinesSql(const QString& company, const QString& filters);
QString PurchaseReturnLinesSql(const QString& company, const QString& filters);
// Receipt notes of kinds 2 (from a dealer) and 3 (from a hospital).
QString SalesReturnLinesSql(const QString& company, const QString& filters);
// Receipt notes of kind 1.
QString ReceiptLinesSql(const QString& company, const QString& filters);
// Goods-out notes of kind 1 addressed to the company.
QString SupplierShipmentLinesSql(const QString& company, const QString& filters);

// The shipment summary by its grouping; the receipt summary by product.
enum class ShipmentGrouping { Product, Customer, Salesman };
QString ShipmentSummarySql(const QString& company, ShipmentGrouping by, const QString& filters);
QString ReceiptSummarySql(const QString& company, const QString& filters);

// Fee lines with an amount of the company's shipments.
QString ShipmentFeeLinesSql(const QString& company, const QString& filters);
// Transfers to outside warehouses (goods-out kind 5), once per line and receipt note made from it.
QString OutsideTransferLinesSql(const QString& company, const QString& filters);

// The ERP's shipment notices of a dealer code, newest first; each date bound is left out when invalid, and
// the end day counts whole.
QString ShipmentNoticeSql(const QString& dealerCode, const QDate& from, const QDate& to, const QString& orderNo);
// The ERP's label data of a batch (and of a product, when given).
QString LabelDataSql(const QString& productCode, const QString& batch);

// Back-office shipments (kinds 1 and 2) of any company, the shipping company as jxs.
QString CompanyShipmentLinesSql(const QString& filters);
// Back-office receipts (kind 1) of any company, the receiving company as wk.
QString CompanyReceiptLinesSql(const QString& filters);
// Fee lines with an amount of the shipments of outside warehouses directly under the head office.
QString OutsideWarehouseFeeLinesSql(const QString& filters);
// Transfers (goods-out kind 5) of any company, once per line and receipt note made from it.
QString CompanyTransferLinesSql(const QString& filters);
// Sales-confirmed shipments of outside warehouses directly under the head office, numbered with the
// warehouse's code in front.
QString ConfirmedOutsideShipmentLinesSql(const QString& filters);
// Sales-note lines of the company, the customer a dealer (with its associated main dealer's region and
// managers) or a hospital; notes whose source shipment is gone are listed too.
QString SalesNoteLinesSql(const QString& company, const QString& filters);
// Sales-note lines of the outside warehouses directly under the head office; dealerOnly conditions (the
// customer's managers) go into the dealer part, and with them the hospital customers are left out.
QString OutsideSalesNoteLinesSql(const QString& filters, const QString& dealerOnly);
// Return-request lines addressed to the head office by the companies directly under it, with the state's name.
QString HeadReturnRequestLinesSql(const QString& filters);
// The live warehouses of a company.
QString LiveWarehousesSql(const QString& company);

// Every company with its parent (when it has one), region, price classes and transfer outside warehouses,
// the flags decoded; deleted companies included.
QString DealerMasterSql(const QString& filters);
// The region picked and every region below it (path: the path of the rows directly below it).
QString RegionSubtreeCondition(const QString& regionId, const QString& path);
// Receivable, release flag and shipping quota of the live companies the company serves (all of them for the
// head office), the head office's row included.
QString ShippingQuotaSql(const QString& company, const QString& filters);
