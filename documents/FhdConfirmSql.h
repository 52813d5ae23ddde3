// Receipt confirmation of shipments: the lists of shipments a company confirms (outside-warehouse
// shipments, sales-note shipments of outside warehouses, head-office shipments) and the statements of the
// confirmation and the complaint check. Every value goes through QuotedStr.
#pragma once

#include <QDate>
#include <QString>

struct ShqrFilter {
    QString DealerId;
    QString Kssj;  // JXS_SHQR_KSSJ, yyyyMMdd: shipments count from this day; empty lists nothing
    QString Flag;  // "0" not yet confirmed / received, "1" confirmed / received
    QDate From, To;
};

// Outside-warehouse shipments to the company (dealer and hospital customers), with line totals.
QString FhdQrListSql(const ShqrFilter& F);

// The two receipt lists: sales-note shipments of outside warehouses (SalesNotes, filtered by the sales
// confirmation day) or shipments of the head office (filtered by the shipment date). Flag "0" lists
// shipments with an open line and totals the open quantity, else those with a received line and totals it.
QString ShqrListSql(const ShqrFilter& F, bool SalesNotes);

// The outside-warehouse confirmation: the flag, the time and the operator.
QString FhdSetShqrSql(const QString& Id, const QString& OperatorId, const QString& OperatorName);
// c: the shipment's lines still open.
QString FhdOpenLinesSql(const QString& Id);
// The server books the receipt of the open lines.
QString ShdFromFhdCallSql(const QString& Id, const QString& OperatorId);
// c: closing replies of the shipment's complaint.
QString ClosedComplaintSql(const QString& Id);
