// The packing-list report "装箱汇总单": header fields of the ERP packing list, one line per packed product,
// the quantity sum and the dealer's signature block with the mailing note.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/report/Report.h"

// The company's mark in the page header, beside the title.
const QImage& PackingListMark();
// The layout; its detail band is bound to the dataset link "rsmxdata". CompanyName heads the page, the
// note asks for the stamped copy at MailingAddress.
report::Report PackingListReport(const QString& CompanyName, const QString& MailingAddress);
// The report of the current row of Head (a bracketed name takes that row's column of the same name) with Lines.
report::PreparedReport PreparePackingList(data::DataSet& Head, data::DataSet& Lines, const QString& CompanyName,
                                          const QString& MailingAddress);
