// Expiry dates as the lines of every document carry them (free text typed or imported).
#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Expiry texts in the forms lines carry: "2024-01-05", "2024/01/05", "2024-1-5" (a time part is ignored);
// none for an empty text or one that is no date ("不适用").
std::optional<QDate> ParseExpiry(const QString& Text);
