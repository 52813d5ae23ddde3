// Outside-warehouse transfer-out documents and the back office's shipment queries: the transfer-out list,
// the shipments of head-level outside warehouses with their lines, and the lines in transit to them on a
// cut-off day. Every value goes through QuotedStr.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The company's kind-5 documents with their totals.
QString DhdListSql(const QString& DealerId, const QDate& From, const QDate& To);
QString FhdRowSql(const QString& Id);
// CNT: receipts made from the document.
QString ShdOfFhdCountSql(const QString& Id);
// The delete of a kind-5 document and its lines (without the log line and the stock request).
QStringList DhdDeleteSql(const QString& Id);

struct WkfhdCxFilter {
    QDate From, To;            // shipment date
    QString Xsqrbz = QStringLiteral("全部");  // "0", "1" or "全部"
    QString Fkbz = QStringLiteral("全部");    // returned to stock: "0", "1" or "全部"
    QDate QrFrom, QrTo;        // sales confirmation time
    QString WarehouseId;       // the sending outside warehouse; empty: all
};
QString WkfhdCxSql(const WkfhdCxFilter& F);
QString WkfhdCxLinesSql(const QString& Id);

struct ZtFilter {
    QDate Cutoff;
    QString SenderId, ReceiverId, Cpbm, Cpmc, Ph;
};
// Lines shipped to head-level outside warehouses up to the end of the cut-off day and not received by then.
QString ZcFhztcxSql(const ZtFilter& F);
