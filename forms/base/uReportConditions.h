// The filter conditions of the report pages: each filled filter appends one fragment that starts with
// " and ", every text as a quoted literal and every combo value as a numeral; an empty filter appends nothing.
// The heads are the pages' own fragments (" and fhd.rq>=to_date(", " and cpbm="), so each page keeps its text.
#pragma once

#include <QDate>
#include <QString>

class ReportConditions {
public:
    ReportConditions() = default;
    explicit ReportConditions(QString start) : text_(std::move(start)) {}

    // head + 'yyyyMMdd' + ", 'yyyyMMdd')": the day from 00:00:00. Nothing for an invalid date.
    ReportConditions& DateFrom(const QString& head, const QDate& day);
    // head + 'yyyyMMdd235959' + ", 'yyyyMMddhh24miss')": the whole day up to 23:59:59.
    ReportConditions& DateTo(const QString& head, const QDate& day);
    // head + 'text' (a picked record's id, an exact text); nothing for an empty text.
    ReportConditions& Text(const QString& head, const QString& text);
    // head + '%text%'; nothing for an empty text.
    ReportConditions& Contains(const QString& head, const QString& text);
    // head + the numeral, unless value is the combo's "全部" value.
    ReportConditions& Value(const QString& head, int value, int allValue);
    // A fixed fragment while on (a ticked check box).
    ReportConditions& Fixed(const QString& fragment, bool on = true);

    const QString& text() const { return text_; }
    operator const QString&() const { return text_; }

private:
    QString text_;
};

// One text over a document kind with two kinds of other party: "select * from (" A filters " union all " B
// filters ")" order. Part B must give the hospital's code and name under part A's aliases (dealerbm,
// dealermc), since the union takes its names from part A; filters on part A's columns alone go into A.
QString TwoPartUnion(const QString& dealerPart, const QString& hospitalPart, const QString& filters,
                     const QString& order);

// The company is an outside warehouse directly under the head office: " and <alias>.did='0' and <alias>.wkbz=1".
QString HeadOutsideWarehouseCondition(const QString& alias);

// The checks of the back-office pages before a query: a company is needed unless every outside warehouse is
// asked for, and then the span is at most 31 days. Empty message: the query may run.
struct ReportRefusal {
    QString message;
    bool error = false;  // an error box rather than a warning
    explicit operator bool() const { return !message.isEmpty(); }
};
ReportRefusal BackOfficeRefusal(bool companyPicked, bool allOutsideWarehouses, const QDate& from, const QDate& to);
