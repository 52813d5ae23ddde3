// The ERP pages on the demo ERP rows: JXS01's shipment notices by date and order number, and the label data
// of a batch with the inspection-report request of the selected barcodes under one batch id.
#include "reports/ufrmFhtzd.h"

#include "controls/RzEdit.h"
#include "forms/base/ufrmzjbg_download.h"
#include "tests/reports/ReportsFixture.h"

#include <QItemSelectionModel>

namespace {

// Every test runs as the JXS01 dealer; the login comes after the base SetUp, which starts the
// server and connects the session.
class ErpQueriesTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        loginDealer();
    }
    void TearDown() override
    {
        // The hook is static, and one test's hook captures a local by reference, so it is cleared
        // before the base teardown and no later test can call into it.
        Tfrmzjbg_download::ShowModalHook = nullptr;
        ReportsTest::TearDown();
    }
    // Reads the filed requests straight from the server, each as batch id, product code, name and
    // barcode, joined by '|'; the cases with nothing filed expect an empty string.
    QString requests() { return scalar(QStringLiteral("select group_concat(batchid || ' ' || cpbm || ' ' || mc || ' ' || txm, '|') from zjbg_scjl")); }
};

}  // namespace

TEST_F(ErpQueriesTest, ShipmentNoticesByDateAndOrderNumberNewestFirst)
{
    const QDate today = ServerTime.date();
    // A null date leaves that bound open, an empty order number leaves that filter off, and rows
    // is the expected order of order numbers in the grid.
    struct Case {
        const char* name;
        QDate from, to;
        QString orderNo, rows;
    } cases[] = {
        {"no dates: every notice of the dealer code, newest first", {}, {}, {},
         QStringLiteral("DD-JXS01-0101 | DD-JXS01-0102 | DD-JXS01-0011")},
        {"today as opened: the notice shipped this afternoon", today, today, {}, QStringLiteral("DD-JXS01-0101")},
        {"only an end date: that whole day and before", {}, today.addDays(-3), {},
         QStringLiteral("DD-JXS01-0102 | DD-JXS01-0011")},
        {"an order number matches exactly", {}, {}, QStringLiteral("DD-JXS01-01"), QString()},
        {"the whole order number", {}, {}, QStringLiteral("DD-JXS01-0102"), QStringLiteral("DD-JXS01-0102")},
    };
    auto page = std::make_unique<TfrmFhtzd>();
    page->initialize();
    EXPECT_EQ(page->edtRq1->Date(), today);
    EXPECT_EQ(page->edtRq2->Date(), today);
    // One page serves every case, so each case sets both dates and the order number again and none
    // inherits the last case's filter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->edtRq1->SetDate(c.from);
        page->edtRq2->SetDate(c.to);
        page->edtddbm->setText(c.orderNo);
        MessageRecorder boxes;
        page->QueryData();
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(Rows(*page->rsData, {QStringLiteral("订单编号")}), c.rows);
    }
}

TEST_F(ErpQueriesTest, LabelDataNeedsTheBatch)
{
    auto page = std::make_unique<TfrmZjbg_cx>();
    page->initialize();
    EXPECT_FALSE(page->btnDownloadZjbg->isHidden());
    MessageRecorder boxes;
    // With no batch typed, the page stops at one message and leaves the dataset closed.
    page->QueryData();
    EXPECT_EQ(boxes.single().text, QStringLiteral("批号为必输项"));
    EXPECT_FALSE(page->rsData->Active());
    boxes.clear();
    page->edtPh->setText(QStringLiteral("P2401"));
    page->QueryData();
    EXPECT_TRUE(boxes.boxes().empty());
    // The third row has an inspector but no barcode; the download test selects it as row 2.
    EXPECT_EQ(Rows(*page->rsData, {QStringLiteral("检验员"), QStringLiteral("检验日期批次序号条码")}),
              QStringLiteral("质检一,6901001000011 | 质检一,6901001000028 | 质检二,"));
}

TEST_F(ErpQueriesTest, SelectedBarcodesAreRequestedUnderOneBatch)
{
    struct Case {
        const char* name;
        std::vector<int> rows;
        QStringList boxes;
        QString requests;  // "<batch>" stands for the batch the dialog polled
        bool dialog;
    } cases[] = {
        {"three rows, one without barcode", {0, 1, 2},
         {QStringLiteral("下载报告将花费几分钟时间,\r\n确认进行下载?"), QStringLiteral("条码数据为空的数据将不进行下载")},
         QStringLiteral("<batch> S1001 脊柱椎弓根螺钉 6901001000011|<batch> S1001 脊柱椎弓根螺钉 6901001000028"), true},
        {"only the row without barcode: nothing is filed", {2},
         {QStringLiteral("下载报告将花费几分钟时间,\r\n确认进行下载?"), QStringLiteral("条码数据为空的数据将不进行下载"),
          QStringLiteral("所选数据行没有条码数据,不能下载")},
         QString(), false},
        {"no row selected", {}, {QStringLiteral("请选择要下载的数据行")}, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty request table and a fresh page queried on batch P2401.
        exec(QStringLiteral("delete from zjbg_scjl"));
        auto page = std::make_unique<TfrmZjbg_cx>();
        page->initialize();
        page->edtPh->setText(QStringLiteral("P2401"));
        page->QueryData();
        for (int r : c.rows)
            page->grd->selectionModel()->select(page->grd->model()->index(r, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QString polled;
        // The hook stands in for the download dialog and keeps its batch id; polled stays empty
        // when no dialog opens, which the dialog check relies on.
        Tfrmzjbg_download::ShowModalHook = [&](Tfrmzjbg_download& d) { polled = d.BatchId; };
        MessageRecorder boxes;
        // Only a selection reaches the download confirmation, so the yes answer is queued just
        // then.
        if (!c.rows.empty()) boxes.answer({true});
        page->btnDownloadZjbgClick();
        EXPECT_EQ(boxes.texts(), c.boxes);
        EXPECT_EQ(!polled.isEmpty(), c.dialog);
        // Both filed rows must carry the batch the dialog polled; with nothing filed, the expected
        // empty text is unchanged by the replace.
        EXPECT_EQ(requests(), QString(c.requests).replace(QStringLiteral("<batch>"), polled));
    }
}
