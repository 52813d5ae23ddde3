/*
 * Renders values as SQL literals: QuotedStr wraps text in single quotes and doubles each inner
 * quote, so it's becomes 'it''s'; SqlNum prints integers unchanged and finite doubles in shortest
 * fixed form.
 */
#include "common/SqlText.h"

#include <QLocale>
#include <cmath>
#include <stdexcept>

QString QuotedStr(const QString& s)
{
    QString out;
    out.reserve(s.size() + 2);
    out += u'\'';
    for (QChar c : s) {
        if (c == u'\'')
            out += u'\'';
        out += c;
    }
    out += u'\'';
    return out;
}

QString SqlNum(int v)
{
    return QString::number(v);
}

QString SqlNum(int64_t v)
{
    return QString::number(qlonglong(v));
}

QString SqlNum(double v)
{
    if (!std::isfinite(v))
        throw std::invalid_argument("SqlNum: not a finite number");
    if (v == 0)
        return QStringLiteral("0");  // also for -0.0
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}
