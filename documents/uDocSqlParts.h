// Small pieces of the receipt-side and sales-note statements: dates and year-months as the save batches
// write them. Values only through QuotedStr and SqlNum.
#pragma once

#include "common/SqlText.h"

#include <QDate>
#include <QString>
#include <optional>

namespace docsql {

inline QString Ymd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
// yyyyMM as a numeral.
inline QString Ym(const QDate& d) { return SqlNum(d.year() * 100 + d.month()); }
// to_date('yyyyMMdd', 'yyyyMMdd'), or null for no date.
inline QString DateSql(const QDate& d) {
    return d.isValid() ? QStringLiteral("to_date(") + QuotedStr(Ymd(d)) + QStringLiteral(", 'yyyyMMdd')")
                       : QStringLiteral("null");
}
inline QString NumOrNull(const std::optional<double>& v) { return v ? SqlNum(*v) : QStringLiteral("null"); }
inline QString IntOrNull(const std::optional<int>& v) { return v ? SqlNum(*v) : QStringLiteral("null"); }

}  // namespace docsql
