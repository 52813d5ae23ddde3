// The query page's inspection-report button end to end against centrald: requests for the selected rows
// polled by the download dialog, and the direct look-up of the current row through the ERP notes and the
// report register.
#include "tests/forms/base/ufrmBaseVouchFixture.h"

#include "common/uGridExport.h"
#include "forms/base/ufrmBaseCx.h"
#include "forms/base/ufrmzjbg_download.h"
#include "platform/workbook/Workbook.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>

namespace {

// A query page over the test table cxrows; without barcodes it neither selects nor shows the txm column.
class TfrmTestZjbgCx : public TfrmBaseCx {
public:
    // Builds the grid's columns before initialize() runs. Without barcodes, txm is skipped here
    // and is also left out of the query's select, so both the grid and the dataset lack it; the
    // "no barcode column" refusal cases depend on this.
    explicit TfrmTestZjbgCx(bool withBarcode) : withBarcode_(withBarcode) {
        for (const char* f : {"cpbm", "cpmc", "txm"}) {
            if (!withBarcode && QLatin1String(f) == QLatin1String("txm")) continue;
            ui::GridColumn c;
            c.FieldName = QString::fromLatin1(f);
            c.Title = c.FieldName;
            grd->AddColumn(c);
        }
        initialize();
    }
    // The dataset is closed before its SQL is replaced and it is reopened through WebDbTool.
    // Ordering by xh makes record n the row with xh = n. For example, SetRecNo(4) lands on S1001
    // with barcode 6901001000028.
    void QueryData() override {
        rsData->Close();
        rsData->SQL = QStringList{withBarcode_ ? QStringLiteral("select xh, cpbm, cpmc, txm from cxrows order by xh")
                                               : QStringLiteral("select xh, cpbm, cpmc from cxrows order by xh")};
        WebDbTool->OpenSql(*rsData);
    }

private:
    bool withBarcode_;
};

// Each test gets a cxrows table with six rows. Both save dialogs are redirected into tmp/out, and
// the names they were offered are recorded, so the tests can check which files were proposed and
// exported.
class CxZjbg : public VouchFixture {
protected:
    void SetUp() override {
        VouchFixture::SetUp();
        server->exec("mirovell", "create table cxrows (xh INTEGER, cpbm TEXT, cpmc TEXT, txm TEXT)");
        // Rows 1 and 4 share a record card; rows 2 and 3 have no barcode; row 6 is unknown to the ERP.
        server->exec("mirovell",
                     "insert into cxrows values (1, 'S1001', '脊柱椎弓根螺钉', '6901001000011');"
                     "insert into cxrows values (2, 'S1002', '脊柱连接棒', '');"
                     "insert into cxrows values (3, 'S1002', '脊柱连接棒', null);"
                     "insert into cxrows values (4, 'S1001', '脊柱椎弓根螺钉', '6901001000028');"
                     "insert into cxrows values (5, 'B2001', '骨板', '6902001000019');"
                     "insert into cxrows values (6, 'C3001', '骨钉', '6903001000018')");
        // Both save providers below return paths inside out/, and outFiles() lists this folder, so
        // it has to exist before any test saves.
        ASSERT_TRUE(QDir().mkpath(tmp.filePath("out")));
        // Records each proposed file name, so a test can tell what was offered. An empty proposals
        // list means the save dialog never opened.
        FileDialogs().SaveFile = [this](const QString& proposed, const QString&) {
            proposals << proposed;
            return tmp.filePath("out/") + proposed;
        };
        // Keeps the spreadsheet path in exported. The refusal tests read an empty exported as "no
        // list was written".
        SetSaveFileNameProvider([this](const QString& name, const QString&) {
            exported = tmp.filePath("out/" + name + ".xlsx");
            return exported;
        });
    }
    // The static hook and the provider are cleared because the tests' lambdas capture their locals
    // by reference, and those locals are gone once the test ends.
    void TearDown() override {
        Tfrmzjbg_download::ShowModalHook = nullptr;
        SetSaveFileNameProvider(nullptr);
        page.reset();
        VouchFixture::TearDown();
    }

    // Replaces any earlier page with a fresh one and runs its query, so each call starts from a
    // new result set.
    TfrmTestZjbgCx& query(bool withBarcode = true) {
        page = std::make_unique<TfrmTestZjbgCx>(withBarcode);
        page->btnQryClick();
        return *page;
    }
    // Selects result rows (0-based), as clicks with Ctrl held do.
    void select(std::initializer_list<int> rows) {
        // The Select flag adds each row to the existing selection instead of replacing it, and
        // Rows selects the whole row. These indices are 0-based, while SetRecNo is 1-based.
        for (int r : rows)
            page->grd->selectionModel()->select(page->grd->model()->index(r, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Writes the file under the server's files/D/QXRT_UPLOADS/zjbg folder, which is where a
    // register path of the form D:\QXRT_UPLOADS\zjbg\… resolves.
    void storeReport(const QString& name, const QByteArray& text) {
        const QString dir = server->root() + "/files/D/QXRT_UPLOADS/zjbg";
        ASSERT_TRUE(QDir().mkpath(dir));
        QFile f(dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString sequence() const { return server->scalar("mirovell", "select value from ora_sequences where name='xid'"); }
    QStringList outFiles() const { return QDir(tmp.filePath("out")).entryList(QDir::Files, QDir::Name); }

    std::unique_ptr<TfrmTestZjbgCx> page;
    QStringList proposals;
    QString exported;
};

// The selected rows have xh 1, 2, 3 and 5. Rows 2 and 3 have an empty or null barcode and are
// dropped after a single warning. That leaves S1001 and B2001 as the two requests, and only S1001
// has a stored report, so the batch is only partly generated.
TEST_F(CxZjbg, SelectedRowsAreRequestedAndThePartlyGeneratedBatchDownloaded) {
    CanExportPdfZjbg = true;
    storeReport("KH-S1001-01.pdf", "%PDF-1.4 registered report of S1001");
    query();
    select({0, 1, 2, 4});  // row 4 (0-based 3) is left out
    page->rsData->SetRecNo(4);  // the current row plays no part here
    MessageRecorder boxes;
    QString batch;
    // Runs in place of the modal loop. The server-side procedure is called between FormShow and
    // the timer tick, which makes the poll find the batch processed.
    Tfrmzjbg_download::ShowModalHook = [&](Tfrmzjbg_download& d) {
        batch = d.BatchId;
        d.FormShow();
        EXPECT_EQ(d.tblmain->RecordCount(), 2);
        data::Query q;
        q.SQL << "{call qxrt.zjbg_scjl_process()}";
        WebDbTool->ExecSql(q);
        boxes.answer({true});
        d.Timer1Timer();
        EXPECT_TRUE(d.Finished);
    };
    // Answers the confirmation question asked before the dialog opens. The "partly generated"
    // question gets its own answer inside the hook, so the order of the two answers matters.
    boxes.answer({true});
    page->btnDownloadZjbgClick();

    ASSERT_FALSE(batch.isEmpty());
    // Requests are sorted by txm. Both requests carry did 200, and only the rows with a barcode
    // were inserted.
    EXPECT_EQ(server->scalar("mirovell", "select group_concat(did || ' ' || cpbm || ' ' || mc || ' ' || txm, '|') from "
                                         "(select * from zjbg_scjl where batchid='" + batch + "' order by txm)"),
              "200 S1001 脊柱椎弓根螺钉 6901001000011|200 B2001 骨板 6902001000019");
    // Two selected rows without barcode warn once.
    EXPECT_EQ(boxes.texts(), (QStringList{"下载报告将花费几分钟时间,\r\n确认进行下载?", "条码数据为空的数据将不进行下载",
                                          "部分报告已经生成成功, 是否下载?", "下载完毕"}));
    // Only the report that exists was downloaded. B2001's request produced no file.
    EXPECT_EQ(outFiles(), QStringList{"S1001_P2401_6901001000011.pdf"});
}

// A fresh page is built for each case. An answer is queued only when the first expected box is the
// confirmation question. After all cases, no request rows exist and the dialog never opened.
TEST_F(CxZjbg, ServerReportRefusalsSendNothing) {
    struct Case {
        const char* name;
        bool withBarcode, queried, selectRows, untick, answer;  // answer: to the question whether to go on
        std::initializer_list<int> rows;
        QStringList boxes;
    } cases[] = {
        {"no result yet", true, false, false, false, true, {}, {}},
        {"no barcode column", false, true, true, false, true, {0}, {"该页面没有条码数据"}},
        {"nothing selected", true, true, false, false, true, {}, {"请选择要下载的数据行"}},
        {"selection switched off", true, true, true, true, true, {0}, {"请选择要下载的数据行"}},
        {"declined", true, true, true, false, false, {0}, {"下载报告将花费几分钟时间,\r\n确认进行下载?"}},
        {"only rows without barcode", true, true, true, false, true, {1, 2},
         {"下载报告将花费几分钟时间,\r\n确认进行下载?", "条码数据为空的数据将不进行下载"}},
    };
    CanExportPdfZjbg = true;
    int dialogs = 0;
    Tfrmzjbg_download::ShowModalHook = [&](Tfrmzjbg_download&) { ++dialogs; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page = std::make_unique<TfrmTestZjbgCx>(c.withBarcode);
        if (c.queried) page->btnQryClick();
        if (c.selectRows) select(c.rows);
        // Switching selection off makes the selected rows count as none, giving the same message
        // as an empty selection.
        if (c.untick) page->chkSel->click();
        MessageRecorder boxes;
        if (!c.boxes.isEmpty() && c.boxes[0].startsWith("下载报告")) boxes.answer({c.answer});
        page->btnDownloadZjbgClick();
        EXPECT_EQ(boxes.texts(), c.boxes);
    }
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from zjbg_scjl"), "0");
    EXPECT_EQ(dialogs, 0);
}

// With PDF export off, the button looks up the current row instead of the selection. Row xh 4
// shares card KH-S1001-01 with xh 1. The card's register holds the stored file, an entry without a
// file (P2409), and a withdrawn entry whose file is missing.
TEST_F(CxZjbg, DirectLookupSavesTheCurrentRowsReportsAndListsThoseWithoutFile) {
    CanExportPdfZjbg = false;
    storeReport("KH-S1001-01.pdf", "%PDF-1.4 registered report of S1001");
    // More register rows of the card: one without a file, one withdrawn whose file is gone.
    server->exec("mirovell",
                 "insert into zjbg (id, khao, ph, cpbm, mc, filename, file_path, tybz) values "
                 "('3', 'KH-S1001-01', 'P2409', 'S1001', '脊柱椎弓根螺钉', 'KH-S1001-09.pdf', null, 0);"
                 "insert into zjbg (id, khao, ph, cpbm, mc, filename, file_path, tybz) values "
                 "('4', 'KH-S1001-01', 'P2400', 'S1001', '脊柱椎弓根螺钉', 'old.pdf', 'D:\\QXRT_UPLOADS\\zjbg\\gone.pdf', 1)");
    query();
    select({0, 4});               // the selection plays no part here
    page->rsData->SetRecNo(4);    // 6901001000028: its ERP card is kept in lower case
    MessageRecorder boxes;
    page->btnDownloadZjbgClick();
    // No message box appears on this path, not even a completion notice.
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join("|").toStdString();
    EXPECT_EQ(proposals, QStringList{"质检报告-KH-S1001-01.pdf"});
    QFile saved(tmp.filePath("out/质检报告-KH-S1001-01.pdf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "%PDF-1.4 registered report of S1001");

    // Row 1 is the only row after row 0 and holds P2409, so the withdrawn entry is not listed
    // among those without a file.
    const workbook::Workbook book = workbook::Workbook::Load(exported);
    EXPECT_EQ(QFileInfo(exported).fileName(), "无报告清单.xlsx");
    const workbook::Sheet& sheet = book.Sheets(0);
    ASSERT_EQ(sheet.LastRow(), 1);
    QStringList row;
    for (int c = 0; c <= sheet.LastCol(); ++c) row << sheet.Cells(1, c).AsString();
    EXPECT_TRUE(row.contains("P2409")) << row.join("|").toStdString();
}

// Each case ends with exactly one message box. recNo 2 has an empty barcode, recNo 6 is C3001, and
// recNo 5 is B2001.
TEST_F(CxZjbg, DirectLookupRefusals) {
    struct Case {
        const char* name;
        bool withBarcode;
        int recNo;
        QString box;
    } cases[] = {
        {"no barcode column", false, 1, "该页面没有条码数据"},
        {"row without barcode", true, 2, "没有找到对应的出库记录,不能下载"},
        {"barcode the ERP never shipped", true, 6, "没有找到对应的出库记录,不能下载"},
        // A transfer note is found here (unlike the editors), but its card has no report.
        {"card without report", true, 5, "没有找到质检报告"},
    };
    CanExportPdfZjbg = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // query() replaces the page for every case, so no selection or record position carries
        // over between cases.
        query(c.withBarcode);
        page->rsData->SetRecNo(c.recNo);
        MessageRecorder boxes;
        page->btnDownloadZjbgClick();
        EXPECT_EQ(boxes.single().text, c.box);
    }
    // Across all cases, no report was offered for saving and no list was exported.
    EXPECT_TRUE(proposals.isEmpty());
    EXPECT_TRUE(exported.isEmpty());
}

}  // namespace
