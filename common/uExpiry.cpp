/*
 * Turns expiry text into a date when it reads as year, month and day joined by dashes or slashes.
 */
#include "common/uExpiry.h"

#include <QRegularExpression>

std::optional<QDate> ParseExpiry(const QString& Text) {
    static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[ T].*)?$)"));
    const QRegularExpressionMatch m = form.match(Text);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // QDate rejects impossible days, so 2024-02-30 gives none.
    if (!d.isValid()) return std::nullopt;
    return d;
}
