// SQL of the sales-confirmation lists: the company's sales notes, the outside warehouses' sales notes with
// their invoicing, and the sales-confirmed shipments of the outside warehouses with their review mark.
// Every value goes through QuotedStr or SqlNum.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct XsdListFilter {
    QDate From, To;
    QString Party;  // the customer (own notes) or the outside warehouse (back office); empty: all
};
// The company's own notes with their quantity and amount (slhj, jehj), by number.
QString XsqrdListSql(const QString& DealerId, const XsdListFilter& Filter);

enum class InvoiceFilter { All, NotInvoiced, Invoiced };
// The notes of the outside warehouses directly under the head office.
QString WkXsdListSql(const XsdListFilter& Filter, InvoiceFilter Invoiced);

enum class ReviewFilter { All, NotReviewed, Reviewed };
struct FhdKpFilter {
    QDate From, To;            // shipment date
    QDate ConfirmFrom, ConfirmTo;  // sales-confirmation date (the confirmation list only)
    QString Warehouse;
    ReviewFilter Review = ReviewFilter::All;
};
// Sales-confirmed shipments of the head office's outside warehouses, jehj net of returned quantities.
QString FhdKpListSql(const FhdKpFilter& Filter);
// Lines of one shipment.
QString FhdKpLinesSql(const QString& FhdId);

QString XsdRowSql(const QString& Id);
QString InvoiceRequestSql(const QString& Id);
// The invoice of the note deleted and the note's mark cleared, while the note carries that invoice.
QStringList CancelInvoiceSql(const QString& NoteId, const QString& InvoiceId);
QString ReviewShipmentSql(const QString& FhdId, const QString& OperatorId);
QString UndoReviewShipmentSql(const QString& FhdId);
