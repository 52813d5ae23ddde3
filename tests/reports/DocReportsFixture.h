// The document report tests' fixture: the demo data with JXS02's and WK01's June 2019 documents
// (DocReports.sql) over it, logged in as JXS02, and a query of a page over a date range.
#pragma once

#include "controls/RzEdit.h"
#include "tests/reports/ReportsFixture.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

inline const QDate kJune1(2019, 6, 1), kJune30(2019, 6, 30);

// A row of a page's table of filter cases: what is set on the page, the span, the rows it gives.
template <class Page>
struct Case {
    const char* name;
    std::function<void(Page&)> set;
    QDate from, to;
    QString rows;
};

// Each case on a fresh page from open: its filters set, queried over its span, the rows compared.
template <class Page>
void RunCases(const std::vector<Case<Page>>& cases, const QStringList& fields,
              const std::function<std::unique_ptr<Page>()>& open)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = open();
        if (c.set) c.set(*page);
        page->edtRq1->SetDate(c.from);
        page->edtRq2->SetDate(c.to);
        MessageRecorder boxes;
        page->QueryData();
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(Rows(*page->rsData, fields).toStdString(), c.rows.toStdString());
    }
}

class DocReportsTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        QFile file(QStringLiteral(DOC_REPORTS_SQL));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << DOC_REPORTS_SQL;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("insert")) exec(QString::fromUtf8(line));
        loginAs(QStringLiteral("JXS02"), QStringLiteral("999"), QStringLiteral("jxs2002"));
    }

    // The page queried over [from, to] with its other filters as they stand; the rows as Rows gives them.
    template <class Page>
    QString Query(Page& page, const QStringList& fields, const QDate& from = kJune1, const QDate& to = kJune30)
    {
        page.edtRq1->SetDate(from);
        page.edtRq2->SetDate(to);
        MessageRecorder boxes;
        page.QueryData();
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
        return Rows(*page.rsData, fields);
    }
};

// Rows in a fixed order, for the pages that give them in the server's order.
inline QString Sorted(const QString& rows)
{
    QStringList list = rows.split(QStringLiteral(" | "), Qt::SkipEmptyParts);
    std::sort(list.begin(), list.end());
    return list.join(QStringLiteral(" | "));
}

