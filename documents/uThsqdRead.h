// What both return-request lists share: a request read again before a decision, and the red rows.
#pragma once

#include "documents/ThsqdSql.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

// The request Id as it stands now, into Header (its row; empty when it is gone) and State.
void ReadReturnRequest(const QString& Id, data::Query& Header, ThsqdState& State);
// Rows of Rows with hzbz 1 (red requests) are drawn in red.
void DrawRedRequests(ui::DBGrid& Grid, data::DataSet& Rows);
// The month values of a request's closed-month query: the company, its closed month and the stock month.
struct ClosedMonths {
    QString CompanyId;
    int Closed = 0;
    int Stock = 0;
};
ClosedMonths ReadClosedMonths(const QString& Id);
