// The report layer: the filter conditions, the back-office checks, the picked-record edits and the print
// guard, as every report page uses them.
#include "forms/base/uReportConditions.h"

#include "controls/RzBtnEdt.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "reports/ufrmJxcMxb.h"
#include "tests/reports/ReportsFixture.h"

#include <QTest>
#include <functional>

namespace {

// A named case: build chains filters onto a fresh ReportConditions, and expected is its whole
// text().
struct ConditionCase {
    const char* name;
    std::function<void(ReportConditions&)> build;
    QString expected;
};

TEST(ReportConditions, EachFilledFilterAddsItsFragmentAndEmptyOnesNothing)
{
    // Date fragments end at the open to_date( and the builder adds the date and its format: the
    // start day as '20260301', 'yyyyMMdd', the end day as '20260331235959', 'yyyyMMddhh24miss', so
    // the end bound keeps that whole last day.
    const QString from = QStringLiteral(" and fhd.rq>=to_date(");
    const QString to = QStringLiteral(" and fhd.rq<=to_date(");
    const ConditionCase cases[] = {
        {"both dates empty", [&](ReportConditions& c) { c.DateFrom(from, QDate()).DateTo(to, QDate()); }, QString()},
        {"only the end date: the whole day",
         [&](ReportConditions& c) { c.DateFrom(from, QDate()).DateTo(to, QDate(2026, 3, 31)); },
         QStringLiteral(" and fhd.rq<=to_date('20260331235959', 'yyyyMMddhh24miss')")},
        {"one day: from its start to its end",
         [&](ReportConditions& c) { c.DateFrom(from, QDate(2026, 3, 1)).DateTo(to, QDate(2026, 3, 1)); },
         QStringLiteral(" and fhd.rq>=to_date('20260301', 'yyyyMMdd') and fhd.rq<=to_date('20260301235959', "
                        "'yyyyMMddhh24miss')")},
        {"a quote in typed text is doubled",
         [](ReportConditions& c) { c.Contains(QStringLiteral(" and fhd.bm like "), QStringLiteral("O'Neil")); },
         QStringLiteral(" and fhd.bm like '%O''Neil%'")},
        {"exact text and picked id",
         [](ReportConditions& c) {
             // An empty text adds nothing; a filled one is quoted, with its single quote doubled.
             c.Text(QStringLiteral(" and fhd.did2="), QStringLiteral("2'01")).Text(QStringLiteral(" and ph="), QString());
         },
         QStringLiteral(" and fhd.did2='2''01'")},
        {"value combo: a numeral, nothing on its all value",
         [](ReportConditions& c) {
             // The last argument is the value that means all: 1 against -1 adds its fragment,
             // while 0 against 0 adds nothing.
             c.Value(QStringLiteral(" and fhd.xsqrbz="), 1, -1).Value(QStringLiteral(" and thd.zt="), 0, 0);
         },
         QStringLiteral(" and fhd.xsqrbz=1")},
        {"class combo text, check box while ticked",
         [](ReportConditions& c) {
             // Fixed appends its fragment only when the flag is true.
             c.Text(QStringLiteral(" and cp.xl ="), QStringLiteral("创伤")).Fixed(HeadOutsideWarehouseCondition(QStringLiteral("jxs")), true)
                 .Fixed(QStringLiteral(" and never"), false);
         },
         QStringLiteral(" and cp.xl ='创伤' and jxs.did='0' and jxs.wkbz=1")},
    };
    // A fresh builder per case, so no fragment carries into the next.
    for (const ConditionCase& c : cases) {
        ReportConditions conditions;
        c.build(conditions);
        EXPECT_EQ(conditions.text(), c.expected) << c.name;
    }
}

TEST(ReportConditions, TwoPartUnionAppendsTheFiltersToBothParts)
{
    // The same filters follow both selects, the two parts are joined by union all and wrapped in
    // an outer select, and the order by goes outside so it sorts the combined rows.
    EXPECT_EQ(TwoPartUnion(QStringLiteral("select d.bm dealerbm from fhd, dealer d where fhd.lx =1"),
                           QStringLiteral("select y.bm from fhd, yy y where fhd.lx =2"), QStringLiteral(" and fhd.did='200'"),
                           QStringLiteral(" order by bm, rq")),
              QStringLiteral("select * from (select d.bm dealerbm from fhd, dealer d where fhd.lx =1 and fhd.did='200' "
                             "union all select y.bm from fhd, yy y where fhd.lx =2 and fhd.did='200') order by bm, rq"));
}

TEST(ReportConditions, BackOfficeChecksBeforeAQuery)
{
    // company and allOutside are the picks on the page; message is the expected text, and error
    // says whether it counts as an error.
    struct Case {
        const char* name;
        bool company, allOutside;
        QDate from, to;
        QString message;
        bool error;
    } const cases[] = {
        {"no company", false, false, QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("经销商不能为空"), false},
        {"a company", true, false, QDate(2025, 1, 1), QDate(2026, 3, 31), QString(), false},
        {"all outside warehouses, 31 days", false, true, QDate(2026, 3, 1), QDate(2026, 4, 1), QString(), false},
        {"all outside warehouses, 32 days", false, true, QDate(2026, 3, 1), QDate(2026, 4, 2),
         QStringLiteral("不选定经销商(外库)查询时,时间跨度不能超过1个月"), true},
        {"all outside warehouses, open start", false, true, QDate(), QDate(2026, 4, 2),
         QStringLiteral("不选定经销商(外库)查询时,时间跨度不能超过1个月"), true},
    };
    // A missing company gives its message without the error flag; with all outside warehouses,
    // March 1 to April 1 passes, April 2 is refused, and an open start is refused as well.
    for (const Case& c : cases) {
        const ReportRefusal r = BackOfficeRefusal(c.company, c.allOutside, c.from, c.to);
        EXPECT_EQ(r.message, c.message) << c.name;
        EXPECT_EQ(r.error, c.error) << c.name;
    }
}

using ReportLayerTest = ReportsTest;

TEST_F(ReportLayerTest, ACancelledPickerKeepsTheRecordAndAClearedEditDropsIt)
{
    loginDealer();
    auto page = openPage<TfrmJxcMxb>();
    // The script takes the picker's first record and presses OK, returning the picker's result as
    // the modal result.
    const auto pickFirst = [](QDialog& d) {
        auto& picker = static_cast<TfrmSelectBaseCode&>(d);
        picker.rsData.First();
        picker.BtOkClick();
        return int(picker.result());
    };
    {
        // The braces bound each script to the one dialog opened inside them.
        ModalScript pick(pickFirst);
        page->edtCkButtonClick();
    }
    const QString picked = page->edtCk->SID();
    ASSERT_FALSE(picked.isEmpty());
    {
        ModalScript cancel([](QDialog&) { return int(QDialog::Rejected); });
        page->edtCkButtonClick();
    }
    // A rejected picker leaves the earlier pick in place.
    EXPECT_EQ(page->edtCk->SID(), picked);
    page->QueryData();
    EXPECT_TRUE(page->rsData->SQL.join(u' ').contains(QStringLiteral(".ckid='") + picked + u'\''));
    page->edtCk->selectAll();
    // Deleting the selected text clears the SID, so the next query drops the warehouse filter.
    QTest::keyClick(page->edtCk, Qt::Key_Delete);
    EXPECT_EQ(page->edtCk->SID(), QString());
    page->QueryData();
    EXPECT_FALSE(page->rsData->SQL.join(u' ').contains(QStringLiteral(".ckid=")));
}

TEST_F(ReportLayerTest, PrintingBeforeTheFirstQueryAsksForAQuery)
{
    loginDealer();
    auto page = openPage<TfrmJxcMxb>();
    MessageRecorder boxes;
    page->PrintPreviewClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("请先查询再打印"));
}

TEST_F(ReportLayerTest, AnEditorNotAvailableYetIsRefusedWithAMessage)
{
    loginDealer();
    auto page = openPage<TfrmJxcMxb>();
    MessageRecorder boxes;
    // A class name the page cannot open is refused with a message rather than opening anything.
    page->OpenSourceDocument(QStringLiteral("TfrmNoSuchEdit"), QStringLiteral("1"), 1);
    EXPECT_EQ(boxes.single().text, QStringLiteral("该类单据暂不能在此查看"));
}

}  // namespace
