// The consumption list 代销库存消耗清单 of an approved consumption voucher: title and month above, one band
// per line (code, name, batch, model, size (规格), quantity, price, amount), the sums and the signature
// lines below. The lines come from the dataset link "frDBDataSet1".
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

struct ConsumptionListTitle {
    int Year = 0;
    int Month = 0;
    QString DealerName;
    QDate Date;
};

report::Report ConsumptionListReport();
// Prepares the list of Lines (fields cpbm, cpmc, ph, xh, gg, sl, jg, je) under the title variables:
// title = year年month月 + dealer + 代销库存消耗清单, ny = year年month月, rq = the voucher date (yyyy-MM-dd).
report::PreparedReport PrepareConsumptionList(data::DataSet& Lines, const ConsumptionListTitle& Title);
