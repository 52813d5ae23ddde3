// The one way values enter SQL text: text as a quoted literal with its quotes doubled, numbers as plain
// numerals. No other code pastes a value into a statement.
#pragma once

#include <QString>
#include <cstdint>

// 'text' with every single quote doubled.
QString QuotedStr(const QString& s);

// Plain numerals: no exponent, no grouping, '.' as the decimal point, shortest form that reads back the
// same double. A NaN or infinity raises std::invalid_argument rather than reaching a statement.
QString SqlNum(int v);
QString SqlNum(int64_t v);
QString SqlNum(double v);
