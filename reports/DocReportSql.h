// SELECTs of the document reports: each takes the company whose documents are listed (a dealer page's own
// company; ignored by the back-office pages, which read every outside warehouse) and the filter text the
// page composed, and returns the whole statement.
#pragma once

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
