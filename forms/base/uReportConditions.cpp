/*
 * Builds the filter texts of report queries. Calls on ReportConditions are chained, and each
 * appends its fragment only when its filter is filled. Each call returns the object itself, so the
 * order of the calls is the order of the fragments. Helpers build the union of a dealer part and a
 * hospital part, the head-office outside-warehouse condition and the back-office check made before
 * a query.
 */
#include "forms/base/uReportConditions.h"

#include "common/SqlText.h"

using namespace Qt::StringLiterals;

ReportConditions& ReportConditions::DateFrom(const QString& head, const QDate& day)
{
    // head must end just after "to_date(", since the literal, the format and the closing
    // parenthesis are added here.
    if (day.isValid()) text_ += head + QuotedStr(day.toString(u"yyyyMMdd"_s)) + u", 'yyyyMMdd')"_s;
    return *this;
}

ReportConditions& ReportConditions::DateTo(const QString& head, const QDate& day)
{
    if (day.isValid())
        text_ += head + QuotedStr(day.toString(u"yyyyMMdd"_s) + u"235959"_s) + u", 'yyyyMMddhh24miss')"_s;
    return *this;
}

ReportConditions& ReportConditions::Text(const QString& head, const QString& text)
{
    // An empty text adds nothing, so a cleared field drops its condition instead of matching empty
    // values.
    if (!text.isEmpty()) text_ += head + QuotedStr(text);
    return *this;
}

ReportConditions& ReportConditions::Contains(const QString& head, const QString& text)
{
    if (!text.isEmpty()) text_ += head + QuotedStr(u'%' + text + u'%');
    return *this;
}

ReportConditions& ReportConditions::Value(const QString& head, int value, int allValue)
{
    // For example, Value(" and x=", 2, -1) appends " and x=2", and a value of -1 appends nothing.
    if (value != allValue) text_ += head + SqlNum(value);
    return *this;
}

ReportConditions& ReportConditions::Fixed(const QString& fragment, bool on)
{
    if (on) text_ += fragment;
    return *this;
}

QString TwoPartUnion(const QString& dealerPart, const QString& hospitalPart, const QString& filters,
                     const QString& order)
{
    // The same filters follow both parts, so they may only name columns that both parts have under
    // the same names.
    return u"select * from ("_s + dealerPart + filters + u" union all "_s + hospitalPart + filters + u")"_s + order;
}

QString HeadOutsideWarehouseCondition(const QString& alias)
{
    return u" and "_s + alias + u".did='0' and "_s + alias + u".wkbz=1"_s;
}

ReportRefusal BackOfficeRefusal(bool companyPicked, bool allOutsideWarehouses, const QDate& from, const QDate& to)
{
    // When a specific company is wanted, only whether one is picked matters. Without one, the user
    // gets a warning, since error is false.
    if (!allOutsideWarehouses)
        return companyPicked ? ReportRefusal{} : ReportRefusal{u"经销商不能为空"_s, false};
    // Without a company every outside warehouse is read: a month at most. An open bound counts as too long.
    if (companyPicked) return {};
    // daysTo gives the number of days between the bounds, so a span of 31 days passes and 32 is
    // refused, as an error box.
    if (!from.isValid() || !to.isValid() || from.daysTo(to) > 31)
        return {u"不选定经销商(外库)查询时,时间跨度不能超过1个月"_s, true};
    return {};
}
