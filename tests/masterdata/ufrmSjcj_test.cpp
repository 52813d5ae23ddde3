// Data collection against centrald: a task published to every live dealer, the dealer's uploads (100 rows,
// a re-upload replacing them, a failed upload leaving them, the batch dialog's txm check) and the export.
#include "masterdata/ufrmSjcjEdit.h"
#include "masterdata/ufrmSjcjList.h"
#include "masterdata/ufrmSjscEdit.h"
#include "masterdata/ufrmSjscList.h"

#include "common/uGridExport.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/XlsxWriter.h"
#include "controls/RzBtnEdt.h"
#include "tests/masterdata/MasterdataFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// Fixture for collection tasks. It swaps the file-dialog providers and restores them in TearDown,
// and it gives each test its own temporary directory for workbooks.
class SjcjTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        // Tests replace OpenFile or SaveFile, so the previous providers are kept here.
        saved = FileDialogs();
        // The demo tasks stay out of the way of the ones made here.
        exec("delete from sjcj");
        exec("delete from sjcj_zb");
        exec("delete from sjcj_kc");
    }
    void TearDown() override
    {
        FileDialogs() = saved;
        MasterdataTest::TearDown();
    }
    // A task made and published by the head office; returns its id.
    QString publish(int kind, const QString& description)
    {
        // The task is created with kind as 1-based combo position, a fixed year and month, and the
        // description. Once saved, it is published with a yes to the confirmation.
        loginAs("0", "999", "admin888");
        auto page = OpenPage<TfrmSjcjList>();
        MessageRecorder boxes;
        {
            ModalScript s([&](QDialog& d) {
                auto& e = static_cast<TfrmSjcjEdit&>(d);
                e.edtLx->setCurrentIndex(kind - 1);
                e.edtNd->setValue(2026);
                e.edtYF->setValue(11);
                e.edtBz->setText(description);
                e.btnOkClick();
                return e.result();
            });
            page->btnNewClick();
        }
        page->rsData->First();
        const QString id = page->rsData->FieldByName(u"id").AsString();
        boxes.answer({true});
        page->BtnOKClick();
        EXPECT_EQ(boxes.texts(), (QStringList{"保存成功", "确认要发布吗？"}));
        // The session is rebuilt at the end, so callers can log in as a dealer next.
        ResetSession();
        testsupport::ConnectSession(*central);
        return id;
    }
    QString workbookOf(const std::vector<QStringList>& rows)
    {
        // The counter gives each workbook a new file name within the test.
        const QString path = dir.filePath(QStringLiteral("up%1.xlsx").arg(++files));
        workbook::XlsxWriter w(path);
        // Only the first header cell is written, and data begins on the second sheet row. The n-th
        // data row therefore sits on sheet row n+1, 1-based: the second data row is row 3 in the
        // error messages.
        w.writeText(0, 0, "产品编码");
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < int(rows[size_t(r)].size()); ++c) w.writeText(r + 1, c, rows[size_t(r)][c]);
        w.close();
        return path;
    }
    // Runs the dealer's upload of the first task with the workbook; returns the dialog's result.
    int upload(TfrmSjscList& page, bool withBatch, const QString& path)
    {
        // The open-file dialog answers with this workbook without user input.
        FileDialogs().OpenFile = [path](const QString&) { return path; };
        int result = -1;
        ModalScript s([&](QDialog& d) {
            auto& e = static_cast<TfrmSjscEdit&>(d);
            EXPECT_EQ(e.WithBatch(), withBatch);
            e.FormShow();
            e.btnFileClick();
            // The OK click runs inside Guarded. The file field must still be visible afterwards,
            // and the dialog's result is what the caller gets.
            Guarded([&] { e.btnOkClick(); });
            EXPECT_FALSE(e.edtFile->isHidden());
            result = e.result();
            return result;
        });
        page.rsData->First();
        // The batch upload and the plain upload open the same dialog type; WithBatch tells them
        // apart.
        if (withBatch) page.BtnUp1Click();
        else page.BtnUpClick();
        // Stays -1 if no dialog opened.
        return result;
    }
    VouchFileDialogs saved;
    QTemporaryDir dir;
    int files = 0;
};

TEST_F(SjcjTest, PublishUploadReplaceAndFail)
{
    const QString task = publish(2, "请上传11月销售数据");
    // Publishing creates one sjcj_zb row for each live non-class dealer, leaving out ids 0 and 1.
    EXPECT_EQ(scalar("select count(*) from sjcj_zb where sjcjid='" + task + "'"),
              scalar("select count(*) from dealer where id not in ('0', '1') and flbz=0 and scbz=0"));
    EXPECT_EQ(scalar("select count(*) from sjcj_zb where sjcjid='" + task + "' and did in ('0', '1')"), "0");
    EXPECT_EQ(scalar("select sffb from sjcj where id='" + task + "'"), "1");

    loginAs("JXS01", "999", "jxs1001");
    auto page = OpenPage<TfrmSjscList>();
    ASSERT_EQ(page->rsData->RecordCount(), 1);
    std::vector<QStringList> rows;
    const char* codes[] = {"S1001", "S1002", "B2001", "C3001"};
    // 100 rows cycle through four product codes with quantity 2 each, so the dealer's total is 100
    // rows summing to 200.
    for (int i = 0; i < 100; ++i) rows.push_back({codes[i % 4], QStringLiteral("医院%1").arg(i), "2", "2026-11-03"});
    MessageRecorder boxes;
    EXPECT_EQ(upload(*page, false, workbookOf(rows)), int(QDialog::Accepted));
    EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    const QString mine = "select count(*) || '|' || sum(sl) from sjcj_xs where did='200' and sjcjid='" + task + "'";
    EXPECT_EQ(scalar(mine), "100|200");
    page->rsData->First();
    EXPECT_EQ(page->rsData->FieldByName(u"cnt").AsInteger(), 100);

    boxes.clear();
    boxes.answer({true});
    // A second upload to the same task asks first, then replaces the earlier rows: 1 row of
    // quantity 5.
    EXPECT_EQ(upload(*page, false, workbookOf({{"S1001", "人民医院", "5", "2026-11-04"}})), int(QDialog::Accepted));
    EXPECT_EQ(scalar(mine), "1|5");  // replaced
    EXPECT_EQ(boxes.texts().first(), "该任务已经上传数据，重复上传会覆盖前一次上传的数据。\n是否继续？");

    // The server refuses the second row (customer too long): nothing of the upload stays, the earlier rows do.
    boxes.clear();
    boxes.answer({true});
    // A 300-character customer name is refused by the server. The upload reports a network failure
    // and the previous single row stays.
    EXPECT_NE(upload(*page, false, workbookOf({{"S1002", "x", "1", "d"}, {"S1002", QString(300, 'k'), "1", "d"}})),
              int(QDialog::Accepted));
    EXPECT_EQ(scalar(mine), "1|5");
    EXPECT_EQ(boxes.texts().last(), "网络故障，请检查网络是否畅通");

    // Checks: an unknown product and a quantity that is no number stop before anything is sent.
    struct Case {
        const char* name;
        std::vector<QStringList> rows;
        QString error;
    } cases[] = {
        {"unknown code", {{"S1001", "a", "1", "d"}, {"NOPE", "b", "1", "d"}}, "第3行，产品编码不正确"},
        {"bad quantity", {{"S1001", "a", "1", "d"}, {"S1002", "b", "two", "d"}}, "第3行，数量必须是整数"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        boxes.answer({true});
        EXPECT_NE(upload(*page, false, workbookOf(c.rows)), int(QDialog::Accepted)) << c.name;
        EXPECT_EQ(boxes.texts().last(), c.error) << c.name;
        EXPECT_EQ(scalar(mine), "1|5") << c.name;
    }
}

TEST_F(SjcjTest, BatchDialogChecksTxmAndExportKeepsRowsWithoutDiscount)
{
    const QString task = publish(1, "请上传11月库存数据");
    loginAs("JXS01", "999", "jxs1001");
    auto page = OpenPage<TfrmSjscList>();
    MessageRecorder boxes;
    std::vector<QStringList> rows;
    // 150 good rows and one bad one: the bad row is data row 151, hence sheet row 152.
    for (int i = 0; i < 150; ++i) rows.push_back({"S1001", "P2401", "1"});
    rows.push_back({"S1002", "P2401", "1"});  // sheet row 152: S1002 has no such batch
    EXPECT_NE(upload(*page, true, workbookOf(rows)), int(QDialog::Accepted));
    EXPECT_EQ(boxes.texts(), QStringList{"第152行，批号不正确"});
    // Any bad row refuses the whole upload; not even the 150 good rows are stored.
    EXPECT_EQ(scalar("select count(*) from sjcj_kc"), "0");

    boxes.clear();
    EXPECT_EQ(upload(*page, true, workbookOf({{"S1001", "P2401", "3"}, {"B2001", "B2405", "2"}})), int(QDialog::Accepted));
    EXPECT_EQ(scalar("select group_concat(cpbm || ':' || ph || ':' || sl, ',') from sjcj_kc where sjcjid='" + task + "'"),
              "S1001:P2401:3,B2001:B2405:2");
    page->QueryData();
    // Double-clicking the task loads its uploaded lines into rsData2.
    page->grdDblClick();
    EXPECT_EQ(page->rsData2->RecordCount(), 2);

    // One product with a class and a discount of the dealer, the other with neither.
    exec("delete from cpabc");
    exec("delete from dealer_abczk where did = '200'");
    exec("insert into cpabc (cpbm, abc) values ('S1001', 'A')");
    exec("insert into dealer_abczk (did, abc, zk, dszk) values ('200', 'A', 0.5, 0.5)");
    ResetSession();
    testsupport::ConnectSession(*central);
    loginAs("0", "999", "admin888");
    auto list = OpenPage<TfrmSjcjList>();
    list->rsData->First();
    list->grdDblClick();
    ASSERT_EQ(list->rsData2->RecordCount(), 1);
    // The head office sees one dealer row for the task, counting both uploaded lines.
    EXPECT_EQ(list->rsData2->FieldByName(u"cnt").AsInteger(), 2);
    const QString out = dir.filePath("export.xlsx");
    // The previous save-file provider is put back right after the export, so later code sees the
    // usual one.
    const auto previous = SetSaveFileNameProvider([&](const QString&, const QString&) { return out; });
    list->BtnDown1Click();
    SetSaveFileNameProvider(previous);
    const workbook::Workbook book = workbook::Workbook::Load(out);
    const workbook::Sheet& sheet = book.Sheets(0);
    ASSERT_EQ(sheet.RowCount(), 3);  // title row and both lines
    int priceCol = -1;
    // The price column is found by its heading, while column 3 is read as the product code.
    for (int c = 0; c <= sheet.LastCol(); ++c)
        if (sheet.Cells(0, c).AsString() == "价格") priceCol = c;
    ASSERT_GE(priceCol, 0);
    QStringList prices;
    for (int r = 1; r < 3; ++r) prices << sheet.Cells(r, 3).AsString() + "=" + sheet.Cells(r, priceCol).AsString();
    // The exporter writes an empty number as 0; what matters is that the row is there.
    EXPECT_EQ(prices, (QStringList{"B2001=0", "S1001=640"}));
}

}  // namespace

namespace {

TEST_F(SjcjTest, TemplatesHoldTheColumnsTheUploadReads)
{
    loginAs("JXS01", "999", "jxs1001");
    auto page = OpenPage<TfrmSjscList>();
    struct Case {
        // Each case names the template button to call, the file name it must propose and the
        // headings its first row must hold.
        void (TfrmSjscList::*button)();
        const char* proposed;
        QStringList heads;
    } cases[] = {
        {&TfrmSjscList::BtnDownClick, "库存数据上传模板.xlsx", {"产品编码", "数量"}},
        {&TfrmSjscList::BtnDown1Click, "销售数据上传模板.xlsx", {"产品编码", "客户名称", "数量", "销售日期"}},
    };
    for (const Case& c : cases) {
        const QString target = dir.filePath(QString::fromUtf8(c.proposed));
        FileDialogs().SaveFile = [&](const QString& proposed, const QString&) {
            EXPECT_EQ(proposed, QString::fromUtf8(c.proposed));
            return target;
        };
        MessageRecorder boxes;
        (page.get()->*c.button)();
        EXPECT_TRUE(boxes.boxes().empty()) << c.proposed;
        const workbook::Workbook book = workbook::Workbook::Load(target);
        QStringList heads;
        // Headings are read left to right until the first empty cell, so the template must have no
        // gaps between its columns.
        for (int col = 0; !book.Sheets(0).Cells(0, col).IsEmpty(); ++col) heads << book.Sheets(0).Cells(0, col).AsString();
        EXPECT_EQ(heads, c.heads) << c.proposed;
    }
}

}  // namespace
