// The shipment list (goods-out kinds 1 and 2 of the company) and its document print: the list query with
// the line totals, the lines of one shipment, the delete batch and the stored "发货通知单" layout.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct FhdListFilter {
    QString DealerId;
    QDate From, To;               // empty: open
    QString CustomerId;           // empty: every customer
    QString ReceiptConfirmation;  // "9" every, "0", "1"
    bool OutWarehouse = false;    // the sales-confirmation filter applies to outside warehouses only
    QString SalesConfirmation;    // "全部", "0", "1"
    QDate ConfirmedFrom, ConfirmedTo;
};
QString FhdListSql(const FhdListFilter& Filter);
QString FhdListLinesSql(const QString& FhdId);

// Removes the shipment with its lines, fees and notice; an order it was made from gets its shipped
// quantities from the remaining shipments, and goes back to accepted when none remains.
QStringList FhdListDeleteSql(const QString& FhdId, const QString& OrderId);

// The layout of the printed notice: header fields of the list row (dataset link "frxDBDataset1"), the line
// band ("frxDBDataset2"), the total row, the signature footer and the page numbers.
report::Report FhdNoticeReport(const QString& SupplierUnit);
// Prepares it for one row (Row's current record only) and the lines; any variable named as a column of the
// row takes that column's text.
report::PreparedReport PrepareFhdNotice(data::DataSet& Row, data::DataSet& Lines, const QString& SupplierUnit);

// ---- receipts, sales returns, purchase returns -------------------------------------------------------------

// The company's receipts (kind 1) whose date and lines fall in the months From..To (year * 100 + month).
QString ShdListSql(const QString& DealerId, int From, int To);
// Rolls back what the receipt wrote into the shipment lines' yssl and clears the shipment's buyer columns
// and receipt date (when it came from one), deletes it, then the linked consignment receipt (when any).
QStringList ShdListDeleteSql(const QString& DealerId, const QString& ShdId, const QString& FhdId, const QString& LinkedShdId);
// The company's sales returns (kind 2, names from dealer) and returns to stock (kind 3, names from yy).
QString XsThdListSql(const QString& DealerId, const QDate& From, const QDate& To, const QString& CustomerId);
// The company's purchase returns (goods-out kind 3) with the supplier's name.
QString CgThdListSql(const QString& DealerId, const QDate& From, const QDate& To);
