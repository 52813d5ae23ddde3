// The back-office document queries for the head office on the June 2019 documents: a company or every
// outside warehouse under the head office within a month, their fees, transfers and confirmed sales.
#include "reports/ufrmJxsFhmxb.h"

#include "controls/RzBtnEdt.h"
#include "tests/reports/DocReportsFixture.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// The base SetUp loads the June documents and logs in as JXS02. loginHeadOffice runs after it, so
// every test here starts as the head office.
class BackOfficeReportsTest : public DocReportsTest {
protected:
    void SetUp() override
    {
        DocReportsTest::SetUp();
        loginHeadOffice();
    }
};

}  // namespace

// Each case sets the company, the every-outside-warehouse box and the span, then expects either
// box texts or rows. Of the two 'every outside warehouse' cases, June 1 to July 2 (31 days) passes
// while June 1 to July 3 (32 days) is refused. The limit therefore counts days, not calendar
// months.
TEST_F(BackOfficeReportsTest, CompanyOrEveryOutsideWarehouseWithinAMonth)
{
    struct Case {
        const char* name;
        QString company;
        bool all;
        QDate from, to;
        QString box, rows;
    } cases[] = {
        {"a company", QStringLiteral("201"), false, kJune1, kJune30, {},
         QStringLiteral("T33-FH-001,1,宁波医疗科技有限公司 | T33-FH-001,2,宁波医疗科技有限公司 | T33-FH-002,1,宁波医疗科技有限公司 | "
                        "T33-FH-005,1,宁波医疗科技有限公司")},
        {"a company, no span limit", QStringLiteral("201"), false, QDate(2019, 1, 1), kJune30, {}, QString()},
        {"every outside warehouse over 31 days", {}, true, kJune1, QDate(2019, 7, 2), {},
         QStringLiteral("T33-WKFH-001,1,华东外库 | T33-WKFH-002,1,华东外库 | T33-WKFH-003,1,华东外库")},
        {"32 days refused first", {}, true, kJune1, QDate(2019, 7, 3),
         QStringLiteral("不选定经销商(外库)查询时,时间跨度不能超过1个月"), QString()},
        {"no company", {}, false, kJune1, kJune30, QStringLiteral("经销商不能为空"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh page, so rsData's Active state comes only from that case's query.
        auto page = openPage<TfrmJxsFhmxb>();
        page->edtKh->SetSID(c.company);
        page->chkwk->setChecked(c.all);
        page->edtRq1->SetDate(c.from);
        page->edtRq2->SetDate(c.to);
        MessageRecorder boxes;
        page->QueryData();
        EXPECT_EQ(boxes.texts().join(u'|'), c.box);
        // A case with no box and listed rows compares the rows. A case with no box and no rows
        // only needs the query to have opened rsData. A refused case must leave rsData closed.
        if (c.box.isEmpty() && !c.rows.isEmpty()) {
            EXPECT_EQ(Rows(*page->rsData, {QStringLiteral("bm"), QStringLiteral("sh"), QStringLiteral("jxsmc")}), c.rows);
        } else if (c.box.isEmpty()) {
            EXPECT_TRUE(page->rsData->Active());
        } else {
            EXPECT_FALSE(page->rsData->Active());
        }
    }
}

TEST_F(BackOfficeReportsTest, TickingEveryOutsideWarehouseClearsTheCompanyOnShipmentsOnly)
{
    auto shipments = openPage<TfrmJxsFhmxb>();
    shipments->edtKh->SetSID(QStringLiteral("201"));
    shipments->edtKh->SetMC(QStringLiteral("宁波医疗科技有限公司"));
    // click() is used because it emits clicked the way a user's click does, which setChecked does
    // not. Ticking the box must clear both the company id and its shown name.
    shipments->chkwk->click();
    EXPECT_EQ(shipments->edtKh->SID(), QString());
    EXPECT_EQ(shipments->edtKh->text(), QString());

    // Receipts: the box ticked with a company picked lists every outside warehouse.
    auto receipts = openPage<TfrmJxsShmxb>();
    receipts->edtKh->SetSID(QStringLiteral("201"));
    receipts->chkwk->click();
    // On the receipts page, ticking the box keeps the picked company.
    EXPECT_EQ(receipts->edtKh->SID(), QStringLiteral("201"));
    const QStringList fields{QStringLiteral("bm"), QStringLiteral("wkmc"), QStringLiteral("dealermc"), QStringLiteral("sl")};
    const QString rows = QStringLiteral("T33-WKSH-001,华东外库,宁波医疗科技有限公司,2 | T33-WKSH-002,华东外库,宁波医疗科技有限公司,2");
    EXPECT_EQ(Query(*receipts, fields), rows);
    // A refused query keeps the rows on screen.
    receipts->chkwk->setChecked(false);
    receipts->edtKh->SetSID(QString());
    MessageRecorder boxes;
    receipts->QueryData();
    // single() expects exactly one box: the empty-company refusal.
    EXPECT_EQ(boxes.single().text, QStringLiteral("经销商不能为空"));
    // rsData is read directly, without querying again, to see what stays on screen after the
    // refusal.
    EXPECT_EQ(Rows(*receipts->rsData, fields), rows);
    receipts->edtKh->SetSID(QStringLiteral("201"));
    // With the box unticked and company 201 picked, the company's own receipt is listed instead of
    // the outside warehouses' receipts.
    EXPECT_EQ(Query(*receipts, fields), QStringLiteral("T33-SH-001,宁波医疗科技有限公司,Orvane总部,6"));
}

TEST_F(BackOfficeReportsTest, OutsideWarehouseFeesAndConfirmedSales)
{
    auto fees = openPage<TfrmWkFhFyHzb>();
    EXPECT_EQ(Query(*fees, {QStringLiteral("bm"), QStringLiteral("wkmc"), QStringLiteral("dealermc"), QStringLiteral("je")}),
              QStringLiteral("T33-WKFH-001,华东外库,杭州医疗器械有限公司,15.00"));

    auto confirmed = openPage<TfrmCkXsqrmxb>();
    const QStringList fields{QStringLiteral("bm"), QStringLiteral("dealermc"), QStringLiteral("je")};
    EXPECT_EQ(Query(*confirmed, fields),
              QStringLiteral("WK01-T33-WKFH-001,杭州医疗器械有限公司,757.24 | WK01-T33-WKFH-002,宁波市第一医院,860.5"));
    // Setting both confirmation dates to 21 June leaves only the sale confirmed that day.
    confirmed->edtqrsj1->SetDate(QDate(2019, 6, 21));
    confirmed->edtqrsj2->SetDate(QDate(2019, 6, 21));
    EXPECT_EQ(Query(*confirmed, fields), QStringLiteral("WK01-T33-WKFH-001,杭州医疗器械有限公司,757.24"));
}

TEST_F(BackOfficeReportsTest, TransfersByReceiptDateAndSendingWarehouse)
{
    const QStringList fields{QStringLiteral("bm"), QStringLiteral("shdbm"), QStringLiteral("dealermc1"), QStringLiteral("dealermc2")};
    auto page = openPage<TfrmWkDhMxb_hz>();
    page->edtWk1->SetSID(QStringLiteral("201"));
    // T33-DHD-001 appears once for each of its two receipts. T33-DHD-002 has no receipt and still
    // appears, with an empty shdbm.
    EXPECT_EQ(Sorted(Query(*page, fields)),
              QStringLiteral("T33-DHD-001,T33-WKSH-001,宁波医疗科技有限公司,华东外库 | "
                             "T33-DHD-001,T33-WKSH-002,宁波医疗科技有限公司,华东外库 | T33-DHD-002,,宁波医疗科技有限公司,华东外库"));
    // Only the upper receipt date: that whole day and before, and only transfers with a receipt.
    page->edtshrq2->SetDate(QDate(2019, 6, 12));
    // Only the receipt dated 12 June passes. T33-DHD-002 drops out because it has no receipt date.
    EXPECT_EQ(Query(*page, fields), QStringLiteral("T33-DHD-001,T33-WKSH-001,宁波医疗科技有限公司,华东外库"));
    // The upper receipt date is cleared so the warehouse checks below are not limited by it.
    page->edtshrq2->ClearEditorValue();

    // The picker closed (picked or cancelled): the sender's live warehouses, none chosen.
    page->edtWk1ButtonClick();
    QStringList names;
    for (int i = 0; i < page->edtCk1->count(); ++i) names << page->edtCk1->itemText(i);
    names.sort();
    // The combo's order is not asserted: the names are sorted on both sides before comparing.
    EXPECT_EQ(names.join(u','), scalar(QStringLiteral("select group_concat(mc, ',') from (select mc from ck where did='201' "
                                                      "and scbz=0 order by mc)")));
    EXPECT_EQ(page->edtCk1->currentIndex(), -1);
    // Picking the sender's warehouse 201FHCK gives no transfer lines. The entry with data "14" is
    // then expected to give all three.
    page->edtCk1->setCurrentIndex(page->edtCk1->findData(QStringLiteral("201FHCK")));
    EXPECT_EQ(Query(*page, fields), QString());
    page->edtCk1->setCurrentIndex(page->edtCk1->findData(QStringLiteral("14")));
    EXPECT_EQ(Query(*page, fields).count(QStringLiteral("T33-DHD")), 3);
}
