// SQL of the stock ledger and the stock movement summaries of one company over a span of months, composed
// from the shared stock legs, and the month numbers of their year and month combos.
#pragma once

#include "common/StockLegs.h"

#include <QDate>
#include <QString>

struct JxcFilter {
    QString Company;
    int StartMonth = 190000;  // first month of the span (yyyyMM); the blank combos give 190000
    int EndMonth = 0;         // last month; 0: no upper bound
    QDate EndDate;            // movements up to that day 23:59:59; invalid: none
    QString Warehouse, Product, Batch;
    WarehouseClass Class = WarehouseClass::All;
};

// Year value × 100 + month value; the end month is 0 unless both combos hold a real choice.
int SpanStartMonth(const QString& yearValue, const QString& monthValue);
int SpanEndMonth(const QString& yearValue, const QString& monthValue);

// The ledger: per product an opening row ("期初", date 1899-12-30, the balance before the span in qmsl and
// qmje) then every movement line of the span, ordered by product, date and document id.
QString StockLedgerSql(const JxcFilter& f);

// The summary: per product the opening, in (with its returned part), out and average prices; the back-office
// page adds the confirmed sales, shipments, receipts and return requests of the span.
QString StockSummarySql(const JxcFilter& f, bool backOffice);
